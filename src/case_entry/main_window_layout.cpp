// The custody layout of the main window: which parts are shown, hidden,
// enabled or cleared for each custody status and for the child counts.

#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "platform/number_text.h"

namespace {

// The colour is packed with red in the lowest byte: 255 + 192 × 256 + 192 × 65536 = 12632319.
constexpr q::Color kRunButtonColor = 12632319;  // red 255, green 192, blue 192

}  // namespace

// The callers shown only walk these arrays whole to show, hide or empty every box, so the order of
// entries matters to none of them.
std::array<q::TextBox*, 12> MainWindow::childBoxes() {
    return {&ClaimDayCare,  &OtherDayCare,  &ClaimNumCare, &OtherNumCare, &ClaimHealthCare, &OtherHealthCare,
            &ClaimExtraord, &OtherExtraord, &ClaimMed,     &OtherMed,     &ClaimSpecial,    &OtherSpecial};
}

std::array<q::Label*, 12> MainWindow::childLabels() {
    return {&ClaimDayCareLabel,  &OtherDayCareLabel,  &ClaimNumCareLabel, &PayerNumCareLabel,
            &ClaimHealthCareLabel, &OtherHealthCareLabel, &ClaimExtraordLabel, &OtherExtraordLabel,
            &ClaimMedLabel,      &OtherMedLabel,      &ClaimSpecialLabel, &OtherSpecialLabel};
}

// The window opens in the layout of the custody status selected in its
// design, the custodial one, its state and county lists as designed.
void MainWindow::Form_Load() {
    // If CustodialOption is not selected, no layout is computed at load.
    taken_ = {};
    // CustodialOption_Click only calls UpdateCustodyLayout, so this lays out the window once for
    // the custodial status.
    if (CustodialOption.Value) CustodialOption_Click();
}

// Enabling repaints both run buttons. Disabling changes only Enabled and leaves their colour as it
// is.
void MainWindow::EnableChildFields() {
    RunWaWs.Enabled = true;
    RunWaWs.BackColor = kRunButtonColor;
    ChildSupportButton.Enabled = true;
    ChildSupportButton.BackColor = kRunButtonColor;
    ChildSupport.Visible = true;
    CSLabel.Visible = true;
    for (q::TextBox* b : childBoxes()) b->Visible = true;
    for (q::Label* l : childLabels()) l->Visible = true;
}

// Unlike the shared and split sections, this empties ChildSupport and every child box, so amounts
// typed there are lost once a layout disables them.
void MainWindow::DisableChildFields() {
    RunWaWs.Enabled = false;
    ChildSupportButton.Enabled = false;
    ChildSupport.Visible = false;
    CSLabel.Visible = false;
    ChildSupport.Text = "";
    for (q::TextBox* b : childBoxes()) b->Visible = false;
    for (q::Label* l : childLabels()) l->Visible = false;
    for (q::TextBox* b : childBoxes()) b->Text = "";
}

// Only Enabled and Visible change here. The texts of the nights and share boxes stay, so showing
// the part again brings back the earlier entries.
void MainWindow::ShowSharedPart(bool shown) {
    SharedFrame.Enabled = shown;
    SharedFrame.Visible = shown;
    for (q::Control* c : std::initializer_list<q::Control*>{&SharedCalc, &PayerTimeLabel, &ClaimTimeLabel, &NightsHeadLabel, &ShareHeadLabel,
                                                             &PayerPerCent, &PercentOfTimeValue, &ClaimDays, &PayerDays})
        c->Visible = shown;
}

void MainWindow::ShowSplitPart(bool shown) {
    SplitFrame.Enabled = shown;
    SplitFrame.Visible = shown;
    OtherPossessionSplit.Visible = shown;
    ClaimantPossessionSplit.Visible = shown;
}

// Hiding keeps every text of the hidden sections.
void MainWindow::HideSharedFrame() { ShowSharedPart(false); }
void MainWindow::ShowSharedFrame() { ShowSharedPart(true); }
void MainWindow::HideSplitFrame() { ShowSplitPart(false); }
void MainWindow::ShowSplitFrame() { ShowSplitPart(true); }

// Every branch of UpdateCustodyLayout calls this, so any layout update clears the caregiver
// choice. MakeScreenGrey saves that choice before the update and restores it afterwards.
void MainWindow::EnableCaregiverOptions() {
    for (q::OptionButton* o : {&ClaimCaregiverOption, &SharedCaregiverOption, &PayerCaregiverOption}) {
        o->Visible = true;
        o->Value = false;
    }
    CharacterizationFrame.Enabled = true;
}

void MainWindow::DisableCaregiverOptions() {
    for (q::OptionButton* o : {&ClaimCaregiverOption, &SharedCaregiverOption, &PayerCaregiverOption}) {
        o->Visible = false;
        o->Value = false;
    }
    CharacterizationFrame.Enabled = false;
}

// The four other custody statuses are disabled, so "No Minor Children" stays the only status the
// user can pick.
void MainWindow::ForceNoMinorOption() {
    NoMinorOption.Enabled = true;
    NoMinorOption.Value = true;  // its click lays the window out
    for (q::OptionButton* o : {&CustodialOption, &SplitOption, &SharedOption, &NonCustodialOption})
        o->Enabled = false;
}

// No other status is selected here. Unless one already is, UpdateCustodyLayout falls to its final
// branch, which gives the custodial layout.
void MainWindow::EnableCustodyOptions() {
    NoMinorOption.Enabled = true;
    NoMinorOption.Value = false;
    for (q::OptionButton* o : {&CustodialOption, &SplitOption, &SharedOption, &NonCustodialOption})
        o->Enabled = true;
}

// The checks run in order, so a set NoMinorOption wins over any other status. With no status set,
// the result matches the custodial layout.
void MainWindow::UpdateCustodyLayout() {
    if (NoMinorOption.Value) {
        HideSharedFrame();
        HideSplitFrame();
        EnableCaregiverOptions();
        DisableChildFields();
    } else if (NonCustodialOption.Value || CustodialOption.Value) {
        HideSharedFrame();
        HideSplitFrame();
        EnableCaregiverOptions();
        EnableChildFields();
    } else if (SharedOption.Value) {
        ShowSharedFrame();
        HideSplitFrame();
        EnableCaregiverOptions();
        EnableChildFields();
    } else if (SplitOption.Value) {
        // The shared and split parts are disjoint, so it does not matter which one is hidden
        // first.
        ShowSplitFrame();
        HideSharedFrame();
        EnableCaregiverOptions();
        EnableChildFields();
    } else {
        EnableCaregiverOptions();
        HideSharedFrame();
        HideSplitFrame();
        EnableChildFields();
    }
    // This runs after the chain. For example, with zero children born and NoMinorOption set, the
    // first branch shows the caregiver options, and this step then hides and clears them.
    if (q::Val(NumChild.Text()) == 0 && NoMinorOption.Value) {
        HideSharedFrame();
        HideSplitFrame();
        DisableCaregiverOptions();
        DisableChildFields();
    }
}

// SplitOption_Click has its own handler, because it labels the child rows before it calls
// UpdateCustodyLayout.
void MainWindow::NoMinorOption_Click() { UpdateCustodyLayout(); }
void MainWindow::CustodialOption_Click() { UpdateCustodyLayout(); }
void MainWindow::NonCustodialOption_Click() { UpdateCustodyLayout(); }
void MainWindow::SharedOption_Click() { UpdateCustodyLayout(); }

// Children born: none leaves only "No Minor Children" to choose.
void MainWindow::NumChild_Change() {
    // Emptying the box leaves the layout as it was until a number is typed.
    if (NumChild.Text().empty()) return;
    if (q::Val(NumChild.Text()) != 0) {
        MinChildLabel.Enabled = true;
        MinChild.Enabled = true;
        EnableCustodyOptions();
        EnableChildFields();
    } else {
        ForceNoMinorOption();
        DisableChildFields();
        MinChildLabel.Enabled = false;
        MinChild.Enabled = false;
        // A minor count cannot stand when no children were born.
        MinChild.Text = "";
    }
    UpdateCustodyLayout();
}

// Minor children: none forces "No Minor Children"; some rule it out.
void MainWindow::MinChild_Change() {
    if (MinChild.Text().empty()) return;
    // For example, 2 born and 3 minors shows the message and empties the minor count, and the
    // layout is left unchanged.
    if (q::Val(NumChild.Text()) < q::Val(MinChild.Text())) {
        messages::ShowMessage("Minor Children Can Not Exceed Number Of Children Born", 0, "Entry Error");
        MinChild.Text = "";
        return;
    }
    if (q::Val(MinChild.Text()) != 0) {
        EnableCustodyOptions();
        EnableChildFields();
        // EnableCustodyOptions has just enabled and cleared "No Minor Children". With minors
        // present, that status is then ruled out.
        NoMinorOption.Enabled = false;
    } else {
        ForceNoMinorOption();
        DisableChildFields();
    }
    // A split grid has to follow the new minor count. SplitOption_Click relabels the rows, or
    // falls back to custodial below two minors, and ClaimChild_Click recounts. Its argument is
    // ignored.
    if (SplitOption.Value) {
        ClaimantPossessionSplit.Text = "";
        OtherPossessionSplit.Text = "";
        SplitOption_Click();
        ClaimChild_Click(0);
    }
    // When the split step ran, this repeats the layout that SplitOption_Click already made, which
    // has the same result.
    UpdateCustodyLayout();
}
