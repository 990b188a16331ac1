/*
 * Implements the helpers the what-if calculators share: refusing an entry, reading and writing
 * whole-dollar amounts, and setting the other party's earned wages and rebuilding the records
 * derived from them.
 */
#include "parenting/what_if.h"

#include <cmath>

#include "income/amount_box.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/exact_amounts.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace what_if {

void refuse(q::Control* box, const std::string& message, bool beep) {
    // The focus moves before the message box opens, so the user is back in the refused box once OK
    // is pressed.
    if (box) box->SetFocus();
    if (beep) q::host().beep();
    messages::ShowMessage(message, 0, "Entry Error");
}

bool TooLarge(const q::TextBox& box) {
    double typed = 0;
    // A text that does not read as an amount gives false; only a readable amount beyond the limit
    // counts as too large.
    return q::ReadAmount(box.Text(), typed) && std::fabs(typed) > amount_box::kLargestAmount;
}

double LeadingAmount(const std::string& text) {
    std::string cleaned = text;
    q::RemoveCurrencyChars(cleaned);
    return q::Val(cleaned);
}

std::string Dollars(double amount) { return q::Format(amount, "$####0"); }

void SetPayerEarned(const std::string& text) {
    PayerIncomeDialog& payer = payerIncomeDialog();
    payer.PayerEarned.Text = text;
    payer.AssignPopUpVars();
    payer.AddIncomeVars();
    payer.AssignDeductVars();
    claimBusinessDialog().AssignNewVars();
    payerBusinessDialog().AssignNewVars();
}

std::string PayerEarnedWithBonus(double bonus) {
    return q::Str(exact_amounts::Exact(partyIncome(Party::Payer).Earned) + bonus);
}

}  // namespace what_if
