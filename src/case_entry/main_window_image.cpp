// The main window's screen image: its print look (buttons hidden, the
// product frame shown, the panels white) and its screen look back.

#include <vector>

#include "case_entry/main_window.h"
#include "reports/screen_image_window.h"
#include "state/display_state.h"
#include "windows/dialog_design.h"

namespace {

// Hidden in the image, in the order they are hidden.
std::vector<q::Control*> calculationButtons(MainWindow& w) {
    return {&w.AlimonyButton, &w.EdSkillsCommand, &w.ChildSupportButton, &w.RunWaWs, &w.EnterClaimIncome,
            &w.EnterPayerIncome};
}

// The frames, labels, options and check boxes that turn white in the
// image and take the scheme's colour on screen.  The alimony tax options
// and the product frame's labels keep theirs.
std::vector<q::Colors*> panels(MainWindow& w) {
    std::vector<q::Colors*> list{
        &w.ClaimCaregiverOption, &w.SharedCaregiverOption, &w.PayerCaregiverOption,
        &w.NoMinorOption, &w.CustodialOption, &w.NonCustodialOption, &w.SharedOption, &w.SplitOption,
        &w.CustodyFrame, &w.PayerIncomeFrame, &w.ClaimIncomeFrame, &w.CaseFactsFrame, &w.ClaimFilingFrame,
        &w.PayerFilingFrame, &w.CalculationFrame, &w.HealthFrame, &w.AdditionalExpensesFrame, &w.SplitFrame,
        &w.CharacterizationFrame, &w.SharedFrame, &w.ParentFrame, &w.DayCareFrame,
        &w.CaseNameLabel, &w.ClaimantIsLabel, &w.ClaimAgeLabel, &w.YrsMarriageLabel, &w.EdSkillScoreLabel,
        &w.CurrentMaintLabel, &w.ClaimGrossIncLabel, &w.PayerGrossIncLabel, &w.ClaimDependentsLabel,
        &w.PayerDependentsLabel, &w.ClaimDepend17Label, &w.PayerDepend17Label, &w.ClaimStateTaxLabel,
        &w.PayerStateTaxLabel, &w.ClaimDepend6Label, &w.PayerDepend6Label, &w.ClaimStateTaxNote,
        &w.PayerStateTaxNote, &w.ClaimLocalTaxLabel, &w.PayerLocalTaxLabel, &w.ClaimLocalTaxRule,
        &w.PayerLocalTaxRule, &w.PayerTimeLabel, &w.NightsHeadLabel, &w.ShareHeadLabel,
        &w.NumChildLabel, &w.MinChildLabel, &w.ClaimNumCareLabel, &w.PayerNumCareLabel,
        &w.ClaimHealthCareLabel, &w.OtherHealthCareLabel, &w.ClaimSpecialLabel, &w.OtherSpecialLabel,
        &w.ClaimExtraordLabel, &w.OtherExtraordLabel, &w.ClaimMedLabel, &w.OtherMedLabel,
        &w.ClaimDayCareLabel, &w.OtherDayCareLabel, &w.CSLabel, &w.ClaimTimeLabel,
        &w.ClaimSingle, &w.ClaimMarried, &w.ClaimHeadHouse, &w.PayerSingle, &w.PayerMarried, &w.PayerHeadHouse,
        &w.OptionMother, &w.OptionFather,
        &w.ClaimItemizedCheck, &w.ClaimSelfCheck, &w.PayerItemizedCheck, &w.PayerSelfCheck,
    };
    for (int i = 0; i <= 5; ++i)
        for (q::Colors* c : std::initializer_list<q::Colors*>{&w.ChildLabel[i], &w.ChildFrame[i], &w.ClaimChild[i],
                                                             &w.OtherChild[i]})
            list.push_back(c);
    return list;
}

// The computed boxes: white in the image, light cyan on screen.
std::vector<q::Colors*> computedBoxes(MainWindow& w) {
    return {&w.ClaimGrossInc, &w.PayGrossInc,           &w.ClaimDays,
            &w.PayerDays,     &w.PercentOfTimeValue,    &w.PayerPerCent,
            &w.ClaimantPossessionSplit, &w.OtherPossessionSplit};
}

}  // namespace

void MainWindow::MakeScreenWhite() {
    TradeMark.Visible = true;
    for (q::Control* b : calculationButtons(*this)) b->Visible = false;
    for (q::Colors* c : panels(*this)) c->BackColor = q::White;
    for (q::Colors* c : computedBoxes(*this)) c->BackColor = q::White;
    SharedCalc.Visible = false;
    ClearAll.Visible = false;
}

void MainWindow::MakeScreenGrey() {
    TradeMark.Visible = false;
    for (q::Control* b : calculationButtons(*this)) b->Visible = true;
    const q::Color scheme = displayState().ScreenColor;
    for (q::Colors* c : panels(*this)) c->BackColor = scheme;
    for (q::Colors* c : computedBoxes(*this)) c->BackColor = dialog_design::kLightCyan;
    SharedCalc.Visible = true;
    ClearAll.Visible = true;
    // The custody layout hides what the custody status does not use; it
    // also clears the caregiver choice, which is part of the case and must
    // survive the image.
    q::OptionButton* caregiver[] = {&ClaimCaregiverOption, &SharedCaregiverOption, &PayerCaregiverOption};
    bool chosen[3];
    for (int i = 0; i < 3; ++i) chosen[i] = caregiver[i]->Value;
    UpdateCustodyLayout();
    for (int i = 0; i < 3; ++i)
        if (chosen[i] && caregiver[i]->Visible) caregiver[i]->Value = true;
}

void MainWindow::PrintScreenImage_Click() {
    screen_image::TakeScreenImage({
        .window = *this,
        .returnTo = ReturnWindow::MainWindow,
        .prepare = [this] { MakeScreenWhite(); },
        .giveBack = [this] { MakeScreenGrey(); },
    });
}
