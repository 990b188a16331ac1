#pragma once
// The tax credits window "TAX CREDITS": how one party's federal credits are
// made up in the most recent tax computation, as lines of text.  Either
// result window's "Show Tax Credits" buttons open it, for the claimant or
// the other party; each showing reloads it and writes the breakdown once,
// so later computations leave it as it was.

#include "platform/forms.h"
#include "state/party.h"

class TaxCreditsWindow : public q::Window {
public:
    TaxCreditsWindow();

    q::PictureBox CreditsBox{this, "CreditsBox"};
    q::CommonDialog SystemDialog{this, "SystemDialog"};
    q::MenuItem PrintCred{this, "PrintCred"};
    q::MenuItem PrintCredits{PrintCred, "PrintCredits"};

    // "Print Tax Credits": the printer dialog, then PrintTaxCredits.
    void PrintCredits_Click();
    // One page on the printer: both parties' credits from the records as
    // they are now, whichever party the window shows.
    void PrintTaxCredits();

protected:
    void design() override;
};

// The program-wide window, loaded.
TaxCreditsWindow& taxCreditsWindow();

namespace tax_credits {

// The child tax credit that fits within the federal tax once the other
// entered credits and the child care credit have taken their part, and the
// credits that are not refundable, limited to the federal tax.
float ChildTaxCreditWithinTax(float fedTax, float otherCredits, float careCredit, float childTaxCredit);
float NonRefundableSubtotal(float fedTax, float otherCredits, float careCredit, float childTaxCredit);

// Reloads the window, writes the party's breakdown from its PartyTax and
// PartyIncome records and shows it beside the window that asked.
void ShowTaxCredits(Party party);

}  // namespace tax_credits
