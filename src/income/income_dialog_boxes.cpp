// The income dialogs' boxes as the user types: the amount selected on
// entering (the rule of every amount box, income/amount_box.h), the
// amount stored at each key release and each edit of the user's own, Enter
// moving through a fixed cycle, the first tab rewritten on leaving, and the
// double quote, which a case file cannot hold, turned into an apostrophe.

#include <algorithm>
#include <optional>
#include <string>

#include "income/amount_box.h"
#include "income/income_dialog.h"
#include "platform/text.h"
#include "state/exact_amounts.h"
#include "windows/quote_filter.h"

std::vector<IncomeDialog::AmountBox> IncomeDialog::amountBoxes() {
    const bool claim = party() == Party::Claim;
    return {
        // "Gross Income", top to bottom; the cycle ends in the total.
        {&Earned, &PartyIncome::Earned, &Tips, false, "Wages and Salaries"},
        {&Tips, &PartyIncome::Tips, &OT, false, "Tips"},
        {&OT, &PartyIncome::OT, &EarnedExempt, false, "Overtime"},
        {&EarnedExempt, &PartyIncome::EarnedExempt, &Self, false, "Earned Income Only Subject to FICA"},
        {&Self, &PartyIncome::Self, &ST, true, "Business Income"},
        {&ST, &PartyIncome::ST, &LT, true, "Short Term Capital Gains, Annuities, Interest"},
        {&LT, &PartyIncome::LT, &PT, true, "Long Term Capital Gains"},
        {&PT, &PartyIncome::PT, &TotalPension, true, "Unemployment and Other Income"},
        {&TotalPension, &PartyIncome::TotalPension, &Gov, true, "Pensions"},
        {&Gov, &PartyIncome::Gov, &OSMuni, true, "Income Subject to Fed Tax but not State Tax"},
        {&OSMuni, &PartyIncome::OSMuni, &Free, true, "Income Subject to State Tax but not Fed Tax"},
        {&Free, &PartyIncome::Free, &PriorMaint, true, "Income Not Subject to Fed/State Tax"},
        {&PriorMaint, &PartyIncome::PriorMaint, &SS, true, "Alimony Received From Prior Marriages"},
        {&SS, &PartyIncome::SS, &Total, true, "Social Security Benefits"},
        // Adjustments: Enter in the second box keeps the focus.
        {&IRADeduct, &PartyIncome::IRADeduct, &OtherDeduct, false, "IRA Deduction"},
        {&OtherDeduct, &PartyIncome::OtherDeduct, nullptr, false, "Other Income Adjustments"},
        // Support paid.  The claimant's cycle leaves out the number of
        // additional children; the hidden overnights box, and the number
        // of children after it, lead back to the first box.
        {&PriorMaintPaid, &PartyIncome::PriorMaintPaid, &PriorMaintPaid2, false, "Alimony Paid (Orders Before 2019)"},
        {&PriorMaintPaid2, &PartyIncome::PriorMaintPaid2, &PriorChildSupport, false,
         "Alimony Paid (Orders After 2018)"},
        {&PriorChildSupport, &PartyIncome::PriorChildSupport, claim ? &PriorMaintPaid : &NumAddChild, false,
         "Child Support Paid For Prior-Born Children"},
        {&NumAddChild, &PartyIncome::NumAddChild, &PriorMaintPaid, false, "Number of Additional Children"},
        {&NightsAddChild, &PartyIncome::NightsAddChild, &PriorMaintPaid, false, "Overnights With Additional Children"},
    };
}

std::vector<IncomeDialog::AssignedBox> IncomeDialog::assignedBoxes() {
    return {
        {&SelfRetirementDeduct, &PartyIncome::SelfRetirementDeduct, "Self-Employed Retirement Deduction"},
        {&SelfHealthDeduct, &PartyIncome::SelfHealthDeduct, "Self-Employed Health Insurance Deduction"},
        {&ItemizedAmount, &PartyIncome::ItemizedAmount, "Federal Itemized Amount"},
        {&StateItemizedAmount, &PartyIncome::StateItemizedAmount, "State Itemized Amount"},
        {&ItemizedNoLimit, &PartyIncome::ItemizedNoLimit, "Itemized Amount Without Limit"},
        {&OtherCredits, &PartyIncome::OtherCredits, "Other Federal Credits"},
    };
}

void IncomeDialog::wireBoxes() {
    amountBoxes_ = amountBoxes();
    for (const AmountBox& b : amountBoxes_) {
        q::TextBox* box = b.box;
        box->KeyPress = [](int& keyAscii) {
            if (keyAscii == q::vbKeyReturn) keyAscii = 0;
        };
        box->KeyUp = [this, box](int& keyCode, int&) { amountKeyUp(amountBox(*box), keyCode); };
    }
    // A pasted amount is stored as a typed one is; text set by code is not
    // (the display pattern would round the stored amount).  The boxes
    // assigned later refuse an amount too large at once.
    const std::vector<AssignedBox> assigned = assignedBoxes();
    for (q::Control* c : Controls()) {
        auto* box = dynamic_cast<q::TextBox*>(c);
        if (!box) continue;
        const auto kept = std::find_if(assigned.begin(), assigned.end(),
                                       [box](const AssignedBox& b) { return b.box == box; });
        box->Edited = [this, box, kept = kept == assigned.end() ? std::optional<AssignedBox>() : *kept] {
            // A pasted double quote becomes an apostrophe like a typed one.
            quote_filter::quoteToApostrophe(*box);
            auto it = std::find_if(amountBoxes_.begin(), amountBoxes_.end(),
                                   [box](const AmountBox& b) { return b.box == box; });
            if (it != amountBoxes_.end()) storeBox(*it);
            else if (kept) {
                const double stored = exact_amounts::Exact(partyIncome(party_).*kept->field);
                if (amount_box::RefuseTooLarge(*box, kept->name, stored)) readingOf(*box).shown(box->Text(), stored);
            }
        };
    }
    // Entering a box selects the amount after its "$", so that typing
    // replaces it.
    amount_box::SelectOnEntry({&Earned, &Tips, &OT, &EarnedExempt, &Self, &ST, &LT, &PT, &TotalPension, &Gov, &OSMuni,
                               &Free, &PriorMaint, &SS, &IRADeduct, &OtherDeduct, &SelfRetirementDeduct,
                               &SelfHealthDeduct, &ItemizedAmount, &StateItemizedAmount, &OtherCredits,
                               &PriorMaintPaid, &PriorMaintPaid2, &PriorChildSupport});
    // Leaving a box of the first tab shows the whole tab again from the
    // record, with the totals.
    for (q::TextBox* box : {&Earned, &Tips, &OT, &EarnedExempt, &Self, &ST, &LT, &PT, &TotalPension, &Gov, &OSMuni,
                            &Free, &PriorMaint, &SS})
        box->LostFocus = [this] { AddIncomeVars(); };
    // Leaving a box of the other tabs reads it only when its text is no
    // amount, to refuse it there (the deduction step shows it again).
    for (q::TextBox* box : {&IRADeduct, &OtherDeduct, &SelfRetirementDeduct, &SelfHealthDeduct, &OtherCredits,
                            &ItemizedAmount, &StateItemizedAmount, &PriorMaintPaid, &PriorMaintPaid2,
                            &PriorChildSupport, &NumAddChild})
        box->LostFocus = [this, box] {
            if (Visible && amount_box::IsNoAmount(box->Text())) AssignDeductVars();
        };
}

const IncomeDialog::AmountBox& IncomeDialog::amountBox(const q::TextBox& box) {
    return *std::find_if(amountBoxes_.begin(), amountBoxes_.end(), [&](const AmountBox& b) { return b.box == &box; });
}

void IncomeDialog::storeBox(const AmountBox& b) {
    float& field = partyIncome(party_).*b.field;
    income_bases::BoxReading& reading = readingOf(*b.box);
    if (amount_box::RefuseTooLarge(*b.box, b.name, exact_amounts::Exact(field))) {
        reading.shown(b.box->Text(), exact_amounts::Exact(field));
        return;
    }
    // A key that leaves the text as the dialog showed it (Tab, an arrow)
    // leaves the field as it is.
    if (const auto amount = reading.of(b.box->Text(), field)) exact_amounts::Hold(field, *amount);
}

// Every key release stores the box's value; Enter (whatever Shift, Ctrl or
// Alt) then moves to the box's successor, after the totals where marked
// (a box the totals refuse keeps the focus).
void IncomeDialog::amountKeyUp(const AmountBox& b, int keyCode) {
    storeBox(b);
    if (keyCode != q::vbKeyReturn || !b.next) return;
    if (b.totalsFirst && !AddIncomeVars()) return;
    b.next->SetFocus();
}

void IncomeDialog::Earned_KeyUp(int& keyCode, int&) { amountKeyUp(amountBox(Earned), keyCode); }
void IncomeDialog::EarnedExempt_KeyUp(int& keyCode, int&) { amountKeyUp(amountBox(EarnedExempt), keyCode); }
void IncomeDialog::Tips_KeyUp(int& keyCode, int&) { amountKeyUp(amountBox(Tips), keyCode); }
void IncomeDialog::OT_KeyUp(int& keyCode, int&) { amountKeyUp(amountBox(OT), keyCode); }
void IncomeDialog::PriorMaintPaid_KeyUp(int& keyCode, int&) { amountKeyUp(amountBox(PriorMaintPaid), keyCode); }
void IncomeDialog::PriorMaintPaid2_KeyUp(int& keyCode, int&) { amountKeyUp(amountBox(PriorMaintPaid2), keyCode); }
void IncomeDialog::PriorChildSupport_KeyUp(int& keyCode, int&) {
    amountKeyUp(amountBox(PriorChildSupport), keyCode);
}
void IncomeDialog::NumAddChild_KeyUp(int& keyCode, int&) { amountKeyUp(amountBox(NumAddChild), keyCode); }
void IncomeDialog::NightsAddChild_KeyUp(int& keyCode, int&) { amountKeyUp(amountBox(NightsAddChild), keyCode); }

// Every character typed in the dialog passes here first.
void IncomeDialog::Form_KeyPress(int& keyAscii) { quote_filter::quoteKeyToApostrophe(keyAscii); }
