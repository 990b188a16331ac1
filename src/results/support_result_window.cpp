/*
 * Implements the child support result window. The constructor binds its own commands, the credit
 * buttons and the Tools calculators. design lays out the party columns, case data, totals,
 * obligation and transfer frames at fixed twip positions through the result_design helpers. The
 * commands change the extrapolation choice and recompute, toggle the tier panel, or return to data
 * entry. ShowSupportSummary paints the boxes; this file only arranges and switches them.
 */
#include "results/support_result_window.h"

#include "case_entry/main_window.h"
#include "calculators/calculator_window.h"
#include "case_entry/support_run.h"
#include "engines/child_support.h"
#include "engines/support_environment.h"
#include "parenting/dependency_change_window.h"
#include "parenting/support_bonus_window.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/settings.h"
#include "reports/print_preview_window.h"
#include "reports/support_report.h"
#include "results/result_design.h"
#include "results/tax_credits_window.h"
#include "state/records.h"
#include "worksheets/worksheet_page_window.h"

namespace {

using result_design::button;
using result_design::frame;
using result_design::surface;

constexpr const char* kObligationCaption = "Monthly Child Support Calculation";
// The frame caption colour of the "MS" colour scheme.
constexpr q::Color kSchemeCaption = 0xC00001;

}  // namespace

SupportResultWindow::SupportResultWindow() : ResultWindow("SupportResultWindow") {
    dont.Click = [this] { dont_Click(); };
    Curve.Click = [this] { Curve_Click(); };
    Linear.Click = [this] { Linear_Click(); };
    TierButton.Click = [this] { TierButton_Click(); };
    ReturnToDataCommand.Click = [this] { ReturnToDataCommand_Click(); };
    // The base sends the claimant's button to the claimant's tax credits and the other party's
    // button to the payer's.
    wireCreditButtons(ClaimCreditButton, OtherCreditButton);
    RunCSBonus.Click = [] { OpenSupportBonusWindow(); };
    FlipCalc.Click = [] { OpenDependencyChangeWindow(); };
    calculators::WireToolsMenu(DefinedBenefitCalculator, FinCalc, WithdrawalCalculator, *this,
                               ReturnWindow::SupportResult);
}

void SupportResultWindow::design() {
    designWindow("Child Support", 11880, 7935);

    // The two party frames are each 4170 twips wide, at 120 and 4350, which leaves a 60-twip gap
    // between 4290 and 4350.
    frame(ClaimFrame, "Claimant", 120, 75, 4170, 4605);
    surface(ClaimColumn, 225, 360, 3720, 4185, 8.25);
    // A top of 0 puts the button on the frame's caption line at its right side, ending at 2550 +
    // 1575 = 4125, inside the 4170 width.
    button(ClaimCreditButton, "Show Tax Credits", 2550, 0, 1575, 315);
    frame(PayerFrame, "Other Party", 4350, 75, 4170, 4605);
    surface(PayerColumn, 225, 360, 3720, 4185, 8.25);
    button(OtherCreditButton, "Show Tax Credits", 2550, 0, 1575, 315);

    frame(CaseNameFrame, "Case Name", 8580, 75, 3195, 600);
    ClaimantName.place(125, 260, 2940, 270);
    ClaimantName.setFont("Tahoma", 9, true);
    ClaimantName.BorderStyle = 0;

    frame(CaseDataFrame, "Case Data", 8580, 735, 3195, 3105);
    surface(CaseDataBox, 90, 285, 3000, 2760, 8.25);
    button(ReturnToDataCommand, "Return To Data Entry Screen", 165, 2685, 2895, 375, true);
    // TradeMark covers about the same area as the return button (150,2595 against 165,2685), so on
    // a screen image the product label stands where the button was.
    TradeMark.place(150, 2595, 2925, 465);
    result_design::tradeMark(TradeMark, lblProductName, lblVersion);
    lblProductName.place(525, 0, 2190, 210);
    lblVersion.place(630, 210, 1830, 195);

    frame(TotalFrame, "Total Support Obligation", 8580, 3900, 3195, 2460);
    surface(TotalBox, 90, 300, 3000, 2085, 8.25);
    button(TierButton, "Show/Hide Tier", 660, 1680, 1785, 405, true);

    frame(ObligationFrame, kObligationCaption, 120, 4740, 8400, 1620);
    surface(ClaimObligationBox, 90, 270, 4005, 1200, 8.25);
    surface(PayerObligationBox, 4200, 270, 4005, 1200, 8.25);
    // TierPanel spans both obligation boxes, 8265 wide from 60, and starts hidden;
    // TierButton_Click lays it over them.
    surface(TierPanel, 60, 240, 8265, 1305, 8.25);
    TierPanel.Visible = false;

    frame(TransferFrame, "Child Support Transfer", 105, 6420, 11670, 1380);
    surface(TransferBox, 90, 240, 11460, 1095, 8.25);
    designMenus();
}

void SupportResultWindow::designMenus() {
    designSharedMenus("", "Defined Benefit Calculator", "Print/Preview Child Support Report Or Save As PDF");
    Extrap.Caption = "Extrapolation Default";
    extrapolation::designItems(*this, "Don't Extrapolate Child Support For Combined Income > $30,000");
    SupportBonus.Caption = " Bonus Calculator";
    RunCSBonus.Caption = "Run A Bonus Calculation";
    Flip.Caption = "Dependency/Overnight Flip Tool";
    FlipCalc.Caption = "Run Dependency/Overnight Flip Tool";
}

void SupportResultWindow::PickExtrapolation(extrapolation::Choice choice) {
    // Only Dont stores 0, while Curve and Linear both store 1, so the flag cannot tell those two
    // apart; printTransfer tells them apart by this window's ticked menu item.
    calcOptions().ExtrapolateFlag = choice == extrapolation::Choice::Dont ? 0 : 1;
    extrapolation::tick(worksheetPageWindow(), choice);
    extrapolation::tick(mainWindow(), choice);
    extrapolation::tick(*this, choice);
    // WhatIfState is set to 1 before the run; ReturnToDataCommand_Click clears it to 0 again.
    calcOptions().WhatIfState = 1;
    support_run::AppSupportWindows windows;
    child_support::AppSupportEnvironment env(windows);
    // The recompute comes last, after all three windows are ticked, so the summary it paints reads
    // the new choice from this window's menu items.
    child_support::CalculateChildSupport(env);
}

void SupportResultWindow::dont_Click() { PickExtrapolation(extrapolation::Choice::Dont); }
void SupportResultWindow::Curve_Click() { PickExtrapolation(extrapolation::Choice::Curve); }
void SupportResultWindow::Linear_Click() { PickExtrapolation(extrapolation::Choice::Linear); }

// Shows the tier panel over the two obligations, with the net expense
// obligation that the tiered amounts leave out in red in the caption, or
// hides it again.  The summary paints the panel at every run either way.
void SupportResultWindow::TierButton_Click() {
    if (TierPanel.Visible) {
        TierPanel.Visible = false;
        // The leading space matches the caption of the tier branch below.
        ObligationFrame.Caption = std::string(" ") + kObligationCaption;
        // Only the value "MS" picks kSchemeCaption; any other value, or no setting at all, gives
        // the system caption colour.
        const bool ms = q::GetSetting("Brovendale2026", "UserPrefs", "ScreenDefault") == "MS";
        ObligationFrame.ForeColor = ms ? kSchemeCaption : q::SysActiveCaption;
    } else {
        ObligationFrame.ForeColor = q::Red;
        TierPanel.Visible = true;
        // For example, a TierNetExpenseOb of 1234 appears in the caption as "$1,234".
        ObligationFrame.Caption = " Tier - Without Net Expense Obligation of " +
                                  q::Format(supportResult().TierNetExpenseOb, "$###,##0");
    }
}

void SupportResultWindow::ReturnToDataCommand_Click() {
    // The main window is shown before Unload, and WhatIfState is cleared only after the window is
    // gone.
    mainWindow().Show();
    Unload();
    calcOptions().WhatIfState = 0;
}

void SupportResultWindow::setPanelColor(q::Color color) {
    // Only the seven frames are recoloured; the picture boxes inside them keep their own white.
    for (q::Frame* f : {&ClaimFrame, &PayerFrame, &ObligationFrame, &CaseDataFrame, &TotalFrame, &CaseNameFrame,
                        &TransferFrame})
        f->BackColor = color;
}

void SupportResultWindow::HideButtonsForImage() {
    ReturnToDataCommand.Visible = false;
    // Each call must be paired with RestoreButtonsAfterImage, or the buttons stay hidden and the
    // label stays shown.
    TradeMark.Visible = true;
    TierButton.Visible = false;
    ClaimCreditButton.Visible = false;
    OtherCreditButton.Visible = false;
}

void SupportResultWindow::RestoreButtonsAfterImage() {
    ReturnToDataCommand.Visible = true;
    TierButton.Visible = true;
    ClaimCreditButton.Visible = true;
    OtherCreditButton.Visible = true;
    TradeMark.Visible = false;
}

const char* SupportResultWindow::previewSource() const { return preview::kFromSupportResult; }

// The report goes into the print preview window's Document, which PreviewReport_Click has already
// started.
void SupportResultWindow::writeReport() { child_support::PrintSupportReport(printPreviewWindow().Document); }

SupportResultWindow& supportResultWindow() { return q::forms().open<SupportResultWindow>(); }
