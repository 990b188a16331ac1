/*
 * Holds one party's five pension amounts in their boxes and in the party's PartyPension record,
 * moving them between entry periods and totaling them into the party's PartyIncome. The
 * constructor wires the period menu, the exit item and each box's Enter chain, and design() lays
 * the controls out. AddPensionVars re-shows every box from the record and shows the total, and
 * periodOperation runs it before each period conversion. Closing converts to yearly, computes the
 * state exclusion from the age options, copies the total into the income dialog and hides the
 * window.
 */
#include "income/pension_dialog.h"

#include <vector>

#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/exact_amounts.h"
#include "state/party_income.h"
#include "windows/dialog_design.h"

namespace {

using dialog_design::kLightCyan;
using amount_box::kAmountPattern;

using exact_amounts::Exact;
using exact_amounts::Hold;

// The five amounts' total, each amount as its box shows it.
double totalOf(const PartyPension& p) {
    return exact_amounts::ShownSum({Exact(p.RRPension), Exact(p.PrivatePension), Exact(p.RangerPension),
                                    Exact(p.SafetyPension), Exact(p.MilitaryPension)});
}

}  // namespace

PensionDialog::PensionDialog(Party party, const char* name, const char* caption)
    : PartyDialog(party, name, caption) {
    // Menu items stop at a refused box, while the public *_Click methods use the default
    // AtRefusal::Convert and convert anyway.
    periodMenu().wire([this](Period p) { periodOperation(p, AtRefusal::Stop); });
    ExitOut.Click = [this] { ExitOut_Click(); };
    // Top to bottom, each box's Enter leads to the next, the last to the first.
    const Kind cycle[] = {Kind::RR, Kind::Military, Kind::Safety, Kind::Ranger, Kind::Private};
    // The getter looks up partyPension(party_) on each call instead of holding a reference. The
    // next box wraps around with % 5, so Private (i = 4) leads back to cycle[0], RR.
    for (int i = 0; i < 5; ++i) {
        const Amount a = amount(cycle[i]);
        amount_box::wire(
            *a.box, a.name, [this, field = a.field]() -> float& { return partyPension(party_).*field; },
            amount(cycle[(i + 1) % 5]).box, [this] { AddPensionVars(); });
    }
}

// Private is reached through the break, so any Kind value outside the four listed cases also maps
// to the Private box.
PensionDialog::Amount PensionDialog::amount(Kind kind) {
    switch (kind) {
        case Kind::RR: return {&RRPension, &PartyPension::RRPension, "Railroad Retirement Income"};
        case Kind::Military: return {&MilitaryPension, &PartyPension::MilitaryPension, "Military Retirement Income"};
        case Kind::Safety:
            return {&SafetyPension, &PartyPension::SafetyPension, "Public Safety Retirement Income"};
        case Kind::Ranger: return {&RangerPension, &PartyPension::RangerPension, "Ranger Retirement Income"};
        case Kind::Private: break;
    }
    return {&PrivatePension, &PartyPension::PrivatePension, "Other Pension and Retirement Income"};
}

ClaimPensionDialog::ClaimPensionDialog() : PensionDialog(Party::Claim, "ClaimPensionDialog", "Claimant's Pensions") {}
PayerPensionDialog::PayerPensionDialog()
    : PensionDialog(Party::Payer, "PayerPensionDialog", "Other Party's Pensions") {}

// Rows follow the same top-to-bottom order as the Enter cycle (RR, Military, Safety, Ranger,
// Private). Each row starts 450 below the last from 240, with the label 45 lower than its box.
void PensionDialog::design() {
    const bool claim = party_ == Party::Claim;
    dialog_design::fixedDialog(*this, caption_, 10200, 4560);
    FontName = "Tahoma";
    periodMenu().design(Time);
    ExitOut.Caption = "      Exit";
    dialog_design::tahomaControls(*this, true);
    const char* dots = " ..........................................................................................";
    const std::pair<q::Label*, const char*> rows[] = {
        {&RRPensionLabel, "Rail Road Retirement Income (All exempt from State Tax)"},
        {&MilitaryPensionLabel, "Military Retirement Income (Portion Exempt from State Tax Depending on Age)"},
        {&SafetyPensionLabel,
         "Police, Fire, Rescue, Public Safety Retirement Income (Portion Exempt to State Tax Depending on Age)"},
        {&RangerPensionLabel, "Forest, Wildllife, Park Ranger Ranger Income (Portion Exempt to State Tax Depending on Age)"},
        {&PrivatePensionLabel,
         "Other Pension and Retirement Income Except Social Security (Portion Exempt to State Tax if Age 65+)"},
    };
    q::TextBox* boxes[] = {&RRPension, &MilitaryPension, &SafetyPension, &RangerPension, &PrivatePension};
    double top = 240;
    for (int i = 0; i < 5; ++i) {
        rows[i].first->place(240, top + 45, 7700, 255);
        rows[i].first->Caption = std::string(rows[i].second) + dots;
        boxes[i]->place(8040, top, 1920, 315);
        top += 450;
    }
    // After the loop top is 240 + 5 × 450 = 2490, so the total box sits at 2610 and its label at
    // 2655.
    TotalPensionLabel.place(5640, top + 165, 2300, 255);
    TotalPensionLabel.Caption = "Total Pensions";
    TotalPensionLabel.Alignment = 1;
    TotalPensionLabel.FontBold = true;
    TotalPension.place(8040, top + 120, 1920, 315);
    TotalPension.Locked = true;
    TotalPension.TabStop = false;
    TotalPension.BackColor = kLightCyan;

    AgeFrame.place(120, 3240, 9960, 480);
    AgeFrame.BorderStyle = 0;
    AgeLabel.place(120, 120, 1800, 255);
    AgeLabel.Caption = claim ? "AGE (Claimant):" : "AGE (OtherParty):";
    AgeLabel.FontBold = true;
    const char* ages[] = {"Age is 65 or Greater", "Age is between 55 and 64 Inclusive", "Age is Less Than 55"};
    const double lefts[] = {2040, 4200, 7320};
    const double widths[] = {2040, 3000, 2640};
    for (int i = 0; i < 3; ++i) {
        // Positions are relative to AgeFrame, so the three options start at 1920, 4080 and 7200.
        PensionAge[i].place(lefts[i] - 120, 90, widths[i], 315);
        PensionAge[i].Caption = ages[i];
    }
    // A freshly designed dialog reports Under55 from ageGroup().
    PensionAge[2].Value = true;

    PTimeLabel.place(240, 4020, 9720, 255);
    PTimeLabel.Alignment = 2;
    PTimeLabel.FontBold = true;
}

// The options are tested in order 0, 1, 2, so the first ticked one decides.
pension_exclusion::AgeGroup PensionDialog::ageGroup() const {
    using pension_exclusion::AgeGroup;
    if (PensionAge[0].Value) return AgeGroup::From65;
    if (PensionAge[1].Value) return AgeGroup::From55To64;
    if (PensionAge[2].Value) return AgeGroup::Under55;
    return AgeGroup::None;
}

// Both dialogs are made yearly first so that the pensions and in.SS are yearly amounts. Their
// results are ignored, and with the default Convert the amounts are converted even when a box is
// refused.
void PensionDialog::GetPensionDeduction() {
    Yearly_Click();
    incomeDialogOf(party_).Yearly_Click();
    PartyIncome& in = partyIncome(party_);
    in.PensionStateExclusion = pension_exclusion::StateExclusion(partyPension(party_), in.SS, ageGroup());
}

// Boxes that IsNoAmount reports are skipped. Every other box stores what AmountOf reads, or 0 when
// it reads nothing.
void PensionDialog::AssignPensionVars() {
    PartyPension& p = partyPension(party_);
    for (Kind k : {Kind::Private, Kind::RR, Kind::Military, Kind::Safety, Kind::Ranger}) {
        const Amount a = amount(k);
        if (!amount_box::IsNoAmount(a.box->Text)) Hold(p.*a.field, AmountOf(a.box->Text).value_or(0.0));
    }
}

// A pension box answers with ShownAmountOf its own record field. TotalPension and any other box
// fall through to nullopt.
std::optional<double> PensionDialog::takenAmount(const q::TextBox& box) {
    for (Kind k : {Kind::RR, Kind::Military, Kind::Safety, Kind::Ranger, Kind::Private}) {
        const Amount a = amount(k);
        if (a.box == &box) return amount_box::ShownAmountOf(box, partyPension(party_).*a.field);
    }
    return std::nullopt;
}

std::string PensionDialog::amountName(const q::TextBox& box) {
    for (Kind k : {Kind::RR, Kind::Military, Kind::Safety, Kind::Ranger, Kind::Private}) {
        const Amount a = amount(k);
        if (a.box == &box) return a.name;
    }
    // The total box is named by its label's caption, "Total Pensions".
    if (&box == &TotalPension) return TotalPensionLabel.Caption();
    return box.Name();
}

// The record, not the text, is the source here. A box that reads as an amount, or may hold a
// digit, is rewritten from its field, and any other text empties the box and zeroes the field.
bool PensionDialog::AddPensionVars() {
    PartyPension& p = partyPension(party_);
    std::vector<Amount> refused;
    for (Kind k : {Kind::Private, Kind::RR, Kind::Safety, Kind::Ranger, Kind::Military}) {
        const Amount a = amount(k);
        const bool read = AmountOf(a.box->Text).has_value();
        if (read || q::MayHoldDigit(a.box->Text())) {
            // A text that may hold a digit but is no amount keeps the amount.
            a.box->Text = q::Format(Exact(p.*a.field), kAmountPattern);
            if (!read) refused.push_back(a);
        } else {
            a.box->Text = "";
            p.*a.field = 0;
        }
    }
    // The total is shown before any refusal message, so it already reflects the re-shown boxes.
    // The result is true only when no box was refused.
    showTotal();
    for (const Amount& a : refused) amount_box::ReportNoAmount(*a.box, a.name);
    return refused.empty();
}

void PensionDialog::showTotal() {
    const double total = totalOf(partyPension(party_));
    // The same total goes to the income record through Hold and to the box formatted with
    // kAmountPattern.
    Hold(partyIncome(party_).TotalPension, total);
    TotalPension.Text = q::Format(total, kAmountPattern);
}

// A fresh PeriodMenu over the same four items and label is built on every call.
entry_period::PeriodMenu PensionDialog::periodMenu() { return {Yearly, Monthly, SemiWeekly, Weekly, PTimeLabel}; }

// Example: with Stop and one refused box, nothing is scaled and false returns. With Convert, the
// amounts are still scaled by choose(to)'s factor and false returns.
bool PensionDialog::periodOperation(Period to, AtRefusal atRefusal) {
    const bool read = AddPensionVars();
    if (!read && atRefusal == AtRefusal::Stop) return false;
    PensionTimeAdjust(periodMenu().choose(to));
    return read;
}

void PensionDialog::PensionTimeAdjust(double factor) {
    PartyPension& p = partyPension(party_);
    // Each field is scaled in place and its box rewritten from the scaled field.
    for (Kind k : {Kind::Private, Kind::Military, Kind::Safety, Kind::Ranger, Kind::RR}) {
        const Amount a = amount(k);
        exact_amounts::Scale(p.*a.field, factor);
        a.box->Text = q::Format(Exact(p.*a.field), kAmountPattern);
    }
    // The total of the scaled amounts, as AddPensionVars makes it.
    showTotal();
}

bool PensionDialog::Yearly_Click() { return periodOperation(Period::Yearly); }
bool PensionDialog::Monthly_Click() { return periodOperation(Period::Monthly); }
bool PensionDialog::SemiWeekly_Click() { return periodOperation(Period::SemiWeekly); }
bool PensionDialog::Weekly_Click() { return periodOperation(Period::Weekly); }

// Shown: the amounts in the preferred period (a box refused on the way
// leaves them in the period they are in).
void PensionDialog::Form_Activate() {
    // AddPensionVars runs only after a conversion that nothing refused.
    if (periodOperation(entry_period::Preferred(), AtRefusal::Stop)) AddPensionVars();
}

// The exit item closes through the same path as closing the window.
void PensionDialog::ExitOut_Click() {
    int cancel = 1;
    Form_Unload(cancel);
}

// Closing hides the dialog with its amounts yearly, the exclusion computed
// and the yearly total in the income dialog; the dialog is never unloaded.
// A box refused keeps the dialog open on it.
void PensionDialog::Form_Unload(int& cancel) {
    // cancel is set to 1 before anything else, so the window is never unloaded. On a refusal the
    // early return leaves it shown.
    cancel = 1;
    if (!periodOperation(Period::Yearly, AtRefusal::Stop)) return;
    // The exclusion is computed from yearly amounts, then the boxes and total are re-shown. The
    // income dialog's box gets the yearly total with a dollar-sign pattern before its
    // AssignDeductVars runs and this window hides.
    GetPensionDeduction();
    AddPensionVars();
    IncomeDialog& income = incomeDialogOf(party_);
    income.TotalPension.Text = q::Format(Exact(partyIncome(party_).TotalPension), "$###,##0.00");
    income.AssignDeductVars();
    Hide();
}

ClaimPensionDialog& claimPensionDialog() { return q::forms().open<ClaimPensionDialog>(); }
PayerPensionDialog& payerPensionDialog() { return q::forms().open<PayerPensionDialog>(); }

// Any party other than Claim gets the payer's dialog.
PensionDialog& pensionDialogOf(Party party) {
    if (party == Party::Claim) return claimPensionDialog();
    return payerPensionDialog();
}
