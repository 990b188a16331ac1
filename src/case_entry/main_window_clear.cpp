// Clearing the case: after the user confirms, the inputs of this window
// and of its income, business, pension and parenting-time dialogs go back
// to their blank state for the next case.  The controls' own handling does
// the rest (the custody layout, each dialog's standard-deduction layout).
//
// Nothing of the last case stays in the next one unnoticed: the county
// boxes read "Select County", whose own handling empties the county tax
// codes, and the exempt earned income of the income dialogs is emptied.
// The records the dialogs fill when they close (the business split for
// the tax run, the pension exclusion, the number of earned income credit
// children) are set back to zero with the rest of the entered case, so a
// party whose dialog is not opened again is computed on nothing.

#include "case_entry/main_window.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace {

void empty(std::initializer_list<q::TextBox*> boxes) {
    for (q::TextBox* b : boxes) b->Text = "";
}

void clearOptions(std::initializer_list<q::OptionButton*> options) {
    for (q::OptionButton* o : options) o->Value = false;
}

void untickAndHide(q::CheckBox& check) {
    check.Value = 0;
    check.Visible = false;
}

void clearIncomeDialog(IncomeDialog& d) {
    empty({&d.Earned, &d.Self, &d.Free, &d.LT, &d.ST, &d.PriorMaint, &d.TotalPension, &d.Gov, &d.OSMuni, &d.PT,
           &d.SS, &d.Tips, &d.OT, &d.EarnedExempt, &d.Total});
    empty({&d.IRADeduct, &d.SelfRetirementDeduct, &d.SelfHealthDeduct, &d.PriorMaintPaid, &d.PriorMaintPaid2,
           &d.OtherDeduct});
    empty({&d.ItemizedAmount, &d.StateItemizedAmount, &d.ItemizedNoLimit, &d.OtherCredits});
    empty({&d.PriorChildSupport, &d.NumAddChild, &d.NightsAddChild});
    d.StandardDeduction.Value = true;
    d.ItemizedDeduction.Value = false;
    d.EICCheck.Value = 0;
    clearOptions({&d.EICNone, &d.EICOne, &d.EICTwo, &d.EICThree});
    d.Age65.Value = 0;
    d.NotFullTime.Value = 0;
}

// Both columns, the hidden second one and its tips included: a value left
// there would be saved with the next case.
void clearBusinessDialog(BusinessDialog& d) {
    for (auto* amounts : {&d.AWages, &d.BWages, &d.CWages, &d.DWages, &d.CPass, &d.DPass, &d.REIT, &d.AW2, &d.BW2,
                          &d.CW2, &d.DW2, &d.ACap, &d.BCap, &d.CCap, &d.DCap, &d.ANot, &d.BNot, &d.ATips, &d.BTips,
                          &d.CTips})
        for (q::TextBox& box : *amounts) box.Text = "";
    for (auto* trades : {&d.ATrade, &d.BTrade, &d.CTrade, &d.DTrade})
        for (q::CheckBox& box : *trades) box.Value = 0;
}

void clearPensionDialog(PensionDialog& d) {
    empty({&d.RRPension, &d.MilitaryPension, &d.SafetyPension, &d.RangerPension, &d.PrivatePension, &d.TotalPension});
    d.PensionAge[2].Value = true;
    clearOptions({&d.PensionAge[0], &d.PensionAge[1]});
}

void clearParentingTime(ParentingTimeDialog& d) {
    for (auto* boxes : {&d.ClaimDays, &d.PayerDays, &d.PercentOfTimeValue, &d.PayerPerCent})
        for (q::TextBox& box : *boxes) box.Text = "";
}

// A party's county row in its Maryland state: no amount, the county box
// asking for a county (which leaves no county code).
void resetCountyRow(q::TextBox& amount, q::ComboBox& county, q::Label& label, q::Label& rule) {
    amount.Text = "";
    amount.Visible = false;
    county.Visible = true;
    county.Text = "Select County";
    label.Visible = true;
    rule.Visible = true;
}

}  // namespace

void MainWindow::ClearAll_Click() {
    if (messages::ShowMessage("Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All Entries?", 4,
                              "Clear All Data?") != 6)
        return;
    ClearCase();
}

void MainWindow::ClearCase() {

    // The case facts, custody, caregiver and filing choices, the incomes,
    // counts and expenses.
    empty({&ClaimantName, &NumChild, &MinChild, &ClaimAge, &YrsMarriage, &EdSkillScore});
    CustodialOption.Value = true;
    clearOptions({&NoMinorOption, &NonCustodialOption, &SharedOption, &SplitOption});
    clearOptions({&ClaimCaregiverOption, &SharedCaregiverOption, &PayerCaregiverOption});
    empty({&ClaimantPossessionSplit, &OtherPossessionSplit, &PercentOfTimeValue, &PayerPerCent, &ClaimDays, &PayerDays});
    clearOptions({&ClaimHeadHouse, &ClaimSingle, &ClaimMarried, &PayerHeadHouse, &PayerSingle, &PayerMarried});
    untickAndHide(ClaimItemizedCheck);
    untickAndHide(PayerItemizedCheck);
    untickAndHide(ClaimSelfCheck);
    untickAndHide(PayerSelfCheck);
    empty({&ClaimGrossInc, &PayGrossInc, &ClaimDependents, &PayerDependents, &ClaimDepend17, &PayerDepend17,
           &ClaimDepend6, &PayerDepend6});
    for (q::TextBox* b : childBoxes()) b->Text = "";
    empty({&CurrentMaintTransfer, &ChildSupport});
    ClaimStateTaxCombo.Text = "Maryland";
    PayerStateTaxCombo.Text = "Maryland";

    // The income dialogs, and the claimant as "Parent 1".
    clearIncomeDialog(claimIncomeDialog());
    clearIncomeDialog(payerIncomeDialog());
    OptionMother.Value = true;
    OptionFather.Value = false;

    // The tax residence rows.
    resetCountyRow(ClaimStateTax, ClaimLocalTaxCombo, ClaimLocalTaxLabel, ClaimLocalTaxRule);
    resetCountyRow(PayerStateTax, PayerLocalTaxCombo, PayerLocalTaxLabel, PayerLocalTaxRule);
    // As a pick of "Select County": the lists' change handlers leave a text
    // set while the list has the focus to be taken as typing.
    ClaimLocalTaxCombo_Click();
    PayerLocalTaxCombo_Click();

    // The split-custody grid.
    for (int i = 0; i < 6; ++i) clearOptions({&ClaimChild[i], &OtherChild[i]});

    // The business dialogs.
    clearBusinessDialog(claimBusinessDialog());
    clearBusinessDialog(payerBusinessDialog());

    // The pension dialogs and the nights of the parenting-time dialog.
    clearPensionDialog(claimPensionDialog());
    clearPensionDialog(payerPensionDialog());
    clearParentingTime(parentingTimeDialog());

    resetCaseRecords();
}
