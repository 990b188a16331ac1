#include "case_entry/support_run.h"

#include "case_entry/form1.h"
#include "core/message_box.h"
#include "engines/child_support.h"
#include "engines/multifamily.h"
#include "income/form12.h"
#include "income/form26.h"
#include "parenting/form16.h"
#include "platform/numeric.h"
#include "results/form5.h"
#include "results/support_summary.h"
#include "state/records.h"
#include "worksheets/form9.h"

namespace SupportRun {

bool AppSupportWindows::dontExtrapolate() { return Form1().dont.Checked; }

Module2::MethodTicks AppSupportWindows::methodTicks() {
    Form1Window& f = Form1();
    return {f.Colorado.Checked, f.SumDays.Checked, f.SquaredDays.Checked, f.DualWS.Checked};
}

Module2::ExtrapolationTicks AppSupportWindows::extrapolationTicks() {
    return {Form1().Linear.Checked || Form9().Linear.Checked, Form1().Curve.Checked || Form9().Curve.Checked};
}

void AppSupportWindows::applyMarkers(Module2::MarkerChange change) {
    if (change == Module2::MarkerChange::Keep) return;
    const bool shown = change == Module2::MarkerChange::Show;
    Form9().ExText2[0].Visible = shown;
    Form9().ExText2[1].Visible = shown;
}

void AppSupportWindows::showSummary() { Module2::ShowSupportSummary(); }

void AppSupportWindows::showMessage(const std::string& prompt, const std::string& title) {
    MsgModule::ShowMessage(prompt, 0, title);
}

void AppSupportWindows::setChildSupportText(const std::string& text) { Form1().ChildSupport.Text = text; }

TaxRun::TaxRunInputs AppSupportWindows::taxRunInputs() {
    Form1Window& f = Form1();
    TaxRun::TaxRunInputs in;
    in.OptionTaxedToPayee = f.OptionTaxedToPayee.Value;
    in.OptionTaxedToPayer = f.OptionTaxedToPayer.Value;
    in.Claim.StateTaxCombo = f.ClaimStateTaxCombo.Text;
    in.Payer.StateTaxCombo = f.PayerStateTaxCombo.Text;
    in.Claim.EICCheck = static_cast<std::int16_t>(Form12().ClaimEICCheck.Value());
    in.Payer.EICCheck = static_cast<std::int16_t>(Form13().PayerEICCheck.Value());
    in.Claim.Trades = Form26().ServiceTrades();
    in.Payer.Trades = Form27().ServiceTrades();
    return in;
}

void AdditionalChildrenDeduction() {
    const Module2::MultifamilyAdjustment adj = Module2::AdditionalChildrenDeduction(
        partyIncome(Party::Claim).NumAddChild, partyIncome(Party::Claim).YearlyGross,
        partyIncome(Party::Payer).NumAddChild, partyIncome(Party::Payer).YearlyGross);
    caseData().Claim.Multifamily = adj.claim;
    caseData().Payer.Multifamily = adj.payer;
    AppSupportWindows().applyMarkers(adj.markers);
}

namespace {

// The main window's extrapolation choice, ticked on another window.
template <class W>
void mirrorExtrapolation(W& w) {
    Form1Window& f = Form1();
    if (f.dont.Checked) Extrapolation::tick(w, Extrapolation::Choice::Dont);
    if (f.Curve.Checked) Extrapolation::tick(w, Extrapolation::Choice::Curve);
    if (f.Linear.Checked) Extrapolation::tick(w, Extrapolation::Choice::Linear);
}

}  // namespace

void CalculateChildSupport() {
    Form12().Yearly_Click();
    Form13().Yearly_Click();

    calcOptions().WhatIfState = 1;
    calcOptions().AlimonyRun = 0;
    mirrorExtrapolation(Form5());
    mirrorExtrapolation(Form9());

    Form12().AssignPopUpVars();
    Form13().AssignPopUpVars();
    Form12().AddIncomeVars();
    Form12().AssignDeductVars();
    Form13().AddIncomeVars();
    Form13().AssignDeductVars();

    Form16().CalculateTierTotal();
    AdditionalChildrenDeduction();

    calcOptions().SharedCaseFlag = caseData().CaseType == "Shared" ? 1 : 0;
    AppSupportWindows windows;
    Module2::AppSupportEnvironment env(windows);
    Module2::CalculateChildSupport(env);
}

}  // namespace SupportRun
