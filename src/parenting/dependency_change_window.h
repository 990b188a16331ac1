#pragma once
// "Change In Dependency And/Or Shared Overnights Calculator": how child
// support and each party's taxes and net income would change with other
// state tax exemptions, other children under 17 for the federal child tax
// credit or, in shared custody, other yearly overnights.
//
// The user types the revised values and presses Calculate: the calculator
// puts them into the case for a moment, runs the child support
// computation, prints the differences, then puts the case back and runs the
// computation again, so that the case and the child support window show
// the unchanged case.  Should the computation fail meanwhile, the case is
// put back and computed again before the failure is reported.
//
// Opened from the child support result window (OpenDependencyChangeWindow),
// without blocking; it reads the child support of the case from the main
// window's child support box, which the computation writes outside an
// alimony recommendation.

#include <string>

#include "platform/forms.h"

class DependencyChangeWindow : public q::Window {
public:
    DependencyChangeWindow();

    // The case's present values; captioned by the opener.
    q::Frame InitialFrame{this, "InitialFrame"};
    q::PictureBox ClaimInitialBox{InitialFrame, "ClaimInitialBox"};
    q::PictureBox PayerInitialBox{InitialFrame, "PayerInitialBox"};
    q::CommandButton Calculate{InitialFrame, "Calculate"};
    q::CommandButton Reset{InitialFrame, "Reset"};

    // The revised values; captioned by the opener.
    q::Frame RevisedFrame{this, "RevisedFrame"};
    q::Label ClaimDependentsLabel{RevisedFrame, "ClaimDependentsLabel"};
    q::TextBox ClaimDependents{RevisedFrame, "ClaimDependents"};
    q::Label ClaimDepend17Label{RevisedFrame, "ClaimDepend17Label"};
    q::TextBox ClaimDepend17{RevisedFrame, "ClaimDepend17"};
    q::Label PayerDependentsLabel{RevisedFrame, "PayerDependentsLabel"};
    q::TextBox PayerDependents{RevisedFrame, "PayerDependents"};
    q::Label PayerDepend17Label{RevisedFrame, "PayerDepend17Label"};
    q::TextBox PayerDepend17{RevisedFrame, "PayerDepend17"};
    q::Label ClaimNightsLabel{RevisedFrame, "ClaimNightsLabel"};
    q::TextBox ClaimNights{RevisedFrame, "ClaimNights"};  // shared custody only
    q::Label PayerNightsLabel{RevisedFrame, "PayerNightsLabel"};
    q::TextBox PayerNights{RevisedFrame, "PayerNights"};
    q::Label ExemptionNote{RevisedFrame, "ExemptionNote"};

    // The differences; captioned by the opener.
    q::Frame DifferenceFrame{this, "DifferenceFrame"};
    q::PictureBox SupportLinesBox{DifferenceFrame, "SupportLinesBox"};  // the child support lines
    q::PictureBox NotesBox{DifferenceFrame, "NotesBox"};  // payer and payee switched, overnights warnings
    // Each party's income adjustments per year: 0 the claimant, 1 the other party.
    q::ControlArray<q::PictureBox> Adjustments{DifferenceFrame, "Adjustments", 0, 1};

    q::MenuItem PrintMenu{this, "PrintMenu"};
    q::MenuItem PrintRevised{PrintMenu, "PrintRevised"};

    void Calculate_Click();
    void Reset_Click();
    // A key released in a nights box: the other box shows the rest of the
    // year.  A number beyond what an entry may hold is refused with the
    // box's own message, and both boxes show again what they showed when
    // the focus came into the box (or when Reset filled them).
    void ClaimNights_KeyUp();
    void PayerNights_KeyUp();
    void PrintRevised_Click();
    // The panels in the scheme's colour, or white for a screen image.
    void MakeFormDependsGrey();
    void MakeFormDependsWhite();

    // The revised values last read, as typed (the counts not yet rounded).
    float NewClaimDependents = 0, NewPayerDependents = 0, NewClaimDepend17 = 0, NewPayerDepend17 = 0;
    float NewPayerNights = 0, NewClaimNights = 0;
    // The monthly child support of the case; negative when the claimant pays.
    float OrigChildSupport = 0;

protected:
    void design() override;
    bool designIsFixed() const override { return true; }

private:
    // 0 when the entries may be used, 1 when the user must correct one.
    int CheckRevisedEntries();
    void CalculateRevised();
    // The six boxes filled from the case.
    void FillBoxes();
    // Both nights boxes and their values kept as they stand, and put back.
    void keepNights();
    void putBackNights();
    void followNights(q::TextBox& box, float& typed, q::TextBox& otherBox, float& other, const char* refusal);
    void setPanelColor(q::Color color);

    // What a refused number in a nights box puts back.
    struct KeptNights {
        std::string claimText, payerText;
        float claim = 0, payer = 0;
    } keptNights_;

    friend void OpenDependencyChangeWindow();
};

DependencyChangeWindow& dependencyChangeWindow();

// The calculator set up with the case's present values and shown without
// blocking: scaled when it is not loaded yet, the present values printed,
// the boxes filled, the overnights shown in shared custody only.
void OpenDependencyChangeWindow();
