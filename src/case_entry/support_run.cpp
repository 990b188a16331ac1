/*
 * Adapts the main, worksheet, result and income windows to the child support engine's
 * SupportWindows interface, and strings together the steps a calculation command runs.
 * ComputeChildSupport sets the run options, mirrors the extrapolation ticks, rebuilds income
 * records and parenting time from the dialogs and applies the multifamily adjustment. It then runs
 * the engine with an environment built on AppSupportWindows. Each override reads or writes the
 * windows at the moment it is called, so the engine always sees the live ticks and boxes.
 */
#include "case_entry/support_run.h"

#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "engines/child_support.h"
#include "engines/multifamily.h"
#include "income/income_dialog.h"
#include "income/business_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/numeric.h"
#include "results/support_result_window.h"
#include "results/support_summary.h"
#include "state/records.h"
#include "worksheets/worksheet_page_window.h"

namespace support_run {

bool AppSupportWindows::dontExtrapolate() { return mainWindow().dont.Checked; }

child_support::MethodTicks AppSupportWindows::methodTicks() {
    MainWindow& f = mainWindow();
    return {f.Colorado.Checked, f.SumDays.Checked, f.SquaredDays.Checked, f.DualWS.Checked};
}

child_support::ExtrapolationTicks AppSupportWindows::extrapolationTicks() {
    // A tick on either window counts: Linear unticked on the main window but ticked on the
    // worksheet page gives Linear true.
    return {mainWindow().Linear.Checked || worksheetPageWindow().Linear.Checked, mainWindow().Curve.Checked || worksheetPageWindow().Curve.Checked};
}

void AppSupportWindows::applyMarkers(child_support::MarkerChange change) {
    // Keep leaves both markers as they stand; Show and Hide set both families' markers together.
    if (change == child_support::MarkerChange::Keep) return;
    const bool shown = change == child_support::MarkerChange::Show;
    worksheetPageWindow().ExtrapolatedMarker[0].Visible = shown;
    worksheetPageWindow().ExtrapolatedMarker[1].Visible = shown;
}

void AppSupportWindows::showSummary() { child_support::ShowSupportSummary(); }

void AppSupportWindows::showMessage(const std::string& prompt, const std::string& title) {
    messages::ShowMessage(prompt, 0, title);
}

void AppSupportWindows::setChildSupportText(const std::string& text) { mainWindow().ChildSupport.Text = text; }

tax_run::TaxRunInputs AppSupportWindows::taxRunInputs() {
    MainWindow& f = mainWindow();
    tax_run::TaxRunInputs in;
    in.OptionTaxedToPayee = f.OptionTaxedToPayee.Value;
    in.OptionTaxedToPayer = f.OptionTaxedToPayer.Value;
    in.Claim.StateTaxCombo = f.ClaimStateTaxCombo.Text;
    in.Payer.StateTaxCombo = f.PayerStateTaxCombo.Text;
    in.Claim.EICCheck = static_cast<std::int16_t>(claimIncomeDialog().ClaimEICCheck.Value());
    in.Payer.EICCheck = static_cast<std::int16_t>(payerIncomeDialog().PayerEICCheck.Value());
    in.Claim.Trades = claimBusinessDialog().ServiceTrades();
    in.Payer.Trades = payerBusinessDialog().ServiceTrades();
    return in;
}

void AdditionalChildrenDeduction() {
    const child_support::MultifamilyAdjustment adj = child_support::AdditionalChildrenDeduction(
        partyIncome(Party::Claim).NumAddChild, partyIncome(Party::Claim).YearlyGross,
        partyIncome(Party::Payer).NumAddChild, partyIncome(Party::Payer).YearlyGross);
    caseData().Claim.Multifamily = adj.claim;
    caseData().Payer.Multifamily = adj.payer;
    // AppSupportWindows holds no state of its own, so a temporary one is enough to set the
    // markers.
    AppSupportWindows().applyMarkers(adj.markers);
}

namespace {

// The main window's extrapolation choice, ticked on another window.
template <class W>
void mirrorExtrapolation(W& w) {
    MainWindow& f = mainWindow();
    if (f.dont.Checked) extrapolation::tick(w, extrapolation::Choice::Dont);
    if (f.Curve.Checked) extrapolation::tick(w, extrapolation::Choice::Curve);
    if (f.Linear.Checked) extrapolation::tick(w, extrapolation::Choice::Linear);
}

}  // namespace

bool IncomeDialogsToYearly() {
    // Both calls run before the results are combined, so the payer's dialog is converted even when
    // the claimant's refuses a box; an && over the calls themselves would skip it.
    const bool claimRead = claimIncomeDialog().Yearly_Click();
    const bool payerRead = payerIncomeDialog().Yearly_Click();
    return claimRead && payerRead;
}

void BuildIncomeRecords() {
    // The same order the case file's rebuild uses for the income dialogs.
    claimIncomeDialog().AssignPopUpVars();
    payerIncomeDialog().AssignPopUpVars();
    claimIncomeDialog().AddIncomeVars();
    claimIncomeDialog().AssignDeductVars();
    payerIncomeDialog().AddIncomeVars();
    payerIncomeDialog().AssignDeductVars();
}

void BuildParentingTime() {
    ParentingTimeDialog& d = parentingTimeDialog();
    d.AssignTierVars();
    d.CalculateAvTime();
    d.CalculateTierTotal();
}

void MirrorExtrapolation() {
    mirrorExtrapolation(supportResultWindow());
    mirrorExtrapolation(worksheetPageWindow());
}

void RunChildSupport() {
    AppSupportWindows windows;
    // windows is declared first, so it outlives env, which is built on it.
    child_support::AppSupportEnvironment env(windows);
    child_support::CalculateChildSupport(env);
}

void ComputeChildSupport() {
    CalcOptions& options = calcOptions();
    // Set before any step below runs, so each one runs with these options in place.
    options.WhatIfState = 1;
    options.AlimonyRun = 0;
    MirrorExtrapolation();
    BuildIncomeRecords();
    BuildParentingTime();
    // Runs after BuildIncomeRecords because it reads each party's NumAddChild and YearlyGross from
    // the rebuilt income records.
    AdditionalChildrenDeduction();
    // Only the exact text "Shared" gives 1; any other case type gives 0.
    options.SharedCaseFlag = caseData().CaseType == "Shared" ? 1 : 0;
    RunChildSupport();
}

}  // namespace support_run
