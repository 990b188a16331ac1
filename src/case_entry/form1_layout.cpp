// The custody layout of the main window: which parts are shown, hidden,
// enabled or cleared for each custody status and for the child counts.

#include "case_entry/form1.h"
#include "core/message_box.h"
#include "platform/number_text.h"

namespace {

constexpr q::Color kRunButtonColor = 12632319;  // red 255, green 192, blue 192

}  // namespace

// The twelve child expense boxes, the claimant's and the other party's alternating; childLabels
// lists their labels in the same order, though each list is only ever walked on its own.
std::array<q::TextBox*, 12> Form1::childBoxes() {
    return {&ClaimDayCare,  &OtherDayCare,  &ClaimNumCare, &OtherNumCare, &ClaimHealthCare, &OtherHealthCare,
            &ClaimExtraord, &OtherExtraord, &ClaimMed,     &OtherMed,     &ClaimSpecial,    &OtherSpecial};
}

std::array<q::Label*, 12> Form1::childLabels() {
    return {&ClaimDayCareLabel,  &OtherDayCareLabel,  &ClaimNumCareLabel, &PayerNumCareLabel,
            &ClaimHealthCareLabel, &OtherHealthCareLabel, &ClaimExtraordLabel, &OtherExtraordLabel,
            &ClaimMedLabel,      &OtherMedLabel,      &ClaimSpecialLabel, &OtherSpecialLabel};
}

// The window opens in the layout of the custody status selected in its
// design, the custodial one.
void Form1::Form_Load() {
    // Only the custodial option triggers a layout here; if another status is set at load, the
    // window stays as designed until a custody click or a change of a child count.
    if (CustodialOption.Value) CustodialOption_Click();
}

void Form1::EnableChildFields() {
    RunWaWs.Enabled = true;
    // The red color is set only here; DisableChildFields turns the buttons off but leaves their
    // color as it is.
    RunWaWs.BackColor = kRunButtonColor;
    ChildSupportButton.Enabled = true;
    ChildSupportButton.BackColor = kRunButtonColor;
    ChildSupport.Visible = true;
    CSLabel.Visible = true;
    for (q::TextBox* b : childBoxes()) b->Visible = true;
    for (q::Label* l : childLabels()) l->Visible = true;
}

// Unlike the shared and split parts, which keep their texts when hidden, this empties the child
// support box and all twelve expense boxes, so the entries are lost.
void Form1::DisableChildFields() {
    RunWaWs.Enabled = false;
    ChildSupportButton.Enabled = false;
    ChildSupport.Visible = false;
    CSLabel.Visible = false;
    ChildSupport.Text = "";
    for (q::TextBox* b : childBoxes()) b->Visible = false;
    for (q::Label* l : childLabels()) l->Visible = false;
    for (q::TextBox* b : childBoxes()) b->Text = "";
}

// Only the frame is both enabled and made visible; the listed controls change visibility alone.
void Form1::ShowSharedPart(bool shown) {
    ShareSplitFrame.Enabled = shown;
    ShareSplitFrame.Visible = shown;
    for (q::Control* c : std::initializer_list<q::Control*>{&SharedCalc, &Label17, &PercentOfTime, &Label18, &Label19,
                                                             &PayerPerCent, &PercentOfTimeValue, &ClaimDays, &PayerDays})
        c->Visible = shown;
}

void Form1::ShowSplitPart(bool shown) {
    Frame10.Enabled = shown;
    Frame10.Visible = shown;
    OtherPossessionSplit.Visible = shown;
    ClaimantPossessionSplit.Visible = shown;
}

// Hiding keeps every text of the hidden sections.
void Form1::HideSharedFrame() { ShowSharedPart(false); }
void Form1::ShowSharedFrame() { ShowSharedPart(true); }
void Form1::HideSplitFrame() { ShowSplitPart(false); }
void Form1::ShowSplitFrame() { ShowSplitPart(true); }

void Form1::EnableCaregiverOptions() {
    // All three caregiver choices are cleared as well as shown. Every branch of
    // UpdateCustodyLayout calls this, so each custody click and each change of a child count
    // empties the caregiver choice.
    for (q::OptionButton* o : {&CharOption1, &CharOption2, &CharOption3}) {
        o->Visible = true;
        o->Value = false;
    }
    CharacterizationFrame.Enabled = true;
}

void Form1::DisableCaregiverOptions() {
    for (q::OptionButton* o : {&CharOption1, &CharOption2, &CharOption3}) {
        o->Visible = false;
        o->Value = false;
    }
    CharacterizationFrame.Enabled = false;
}

// Leaves "No Minor Children" as the only custody option that can be picked.
void Form1::ForceNoMinorOption() {
    NoMinorOption.Enabled = true;
    NoMinorOption.Value = true;  // its click lays the window out
    for (q::OptionButton* o : {&CustodialOption, &SplitOption, &SharedOption, &NonCustodialOption})
        o->Enabled = false;
}

void Form1::EnableCustodyOptions() {
    NoMinorOption.Enabled = true;
    // Only the "No Minor Children" choice is cleared; whichever other status was set stays set.
    NoMinorOption.Value = false;
    for (q::OptionButton* o : {&CustodialOption, &SplitOption, &SharedOption, &NonCustodialOption})
        o->Enabled = true;
}

void Form1::UpdateCustodyLayout() {
    // The first option found set decides the layout, so "No Minor Children" wins over any other.
    // With no option set, the last branch gives the custodial layout.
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
    // With no children born, the caregiver options are hidden as well. For example, NumChild "0"
    // with "No Minor Children" set: the first branch shows the caregiver options, then this block
    // hides them. With NumChild "2" and MinChild "0", they stay shown.
    if (q::Val(NumChild.Text()) == 0 && NoMinorOption.Value) {
        HideSharedFrame();
        HideSplitFrame();
        DisableCaregiverOptions();
        DisableChildFields();
    }
}

void Form1::NoMinorOption_Click() { UpdateCustodyLayout(); }
void Form1::CustodialOption_Click() { UpdateCustodyLayout(); }
void Form1::NonCustodialOption_Click() { UpdateCustodyLayout(); }
void Form1::SharedOption_Click() { UpdateCustodyLayout(); }

// Children born: none leaves only "No Minor Children" to choose.
void Form1::NumChild_Change() {
    // An emptied box leaves the layout unchanged until a number is typed.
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
        // If this assignment runs MinChild_Change, that handler returns at once because the text
        // is empty.
        MinChild.Text = "";
    }
    UpdateCustodyLayout();
}

// Minor children: none forces "No Minor Children"; some rule it out.
void Form1::MinChild_Change() {
    if (MinChild.Text().empty()) return;
    // For example, 2 born and 3 minors: the message is shown, the minors box is emptied, and the
    // layout is left as it was.
    if (q::Val(NumChild.Text()) < q::Val(MinChild.Text())) {
        MsgModule::ShowMessage("Minor Children Can Not Exceed Number Of Children Born", 0, "Entry Error");
        MinChild.Text = "";
        return;
    }
    if (q::Val(MinChild.Text()) != 0) {
        EnableCustodyOptions();
        EnableChildFields();
        // Once there are minor children, "No Minor Children" cannot be picked.
        NoMinorOption.Enabled = false;
    } else {
        ForceNoMinorOption();
        DisableChildFields();
    }
    // A new count of minors makes the split entries stale. Both split boxes are emptied and the
    // split handlers run again before the layout is updated.
    if (SplitOption.Value) {
        ClaimantPossessionSplit.Text = "";
        OtherPossessionSplit.Text = "";
        SplitOption_Click();
        ClaimChild_Click(0);
    }
    UpdateCustodyLayout();
}
