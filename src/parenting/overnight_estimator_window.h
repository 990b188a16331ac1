#pragma once
// "Overnight Count Organizer/Estimator": from a school-year parenting
// schedule and the treatment of the winter holiday, the school breaks and
// the summer vacation, the overnights a year that a child spends with one
// parent.  It reads nothing of the case and writes nothing into it.
//
// Each entry box has a value, renewed from the box at every calculation; a
// box whose text is not a number takes its default (the weeks boxes show
// it again, the nights boxes are emptied).  The first failed check of the
// calculation ends it with its message and the focus on the box to correct;
// the total keeps its text then.  A number beyond what an entry may hold is
// refused before the checks, with the message of its box's check.
//
// The window is modeless, opened from the Tools menu of the main window and
// of both result windows (OpenOvernightEstimator); closing it unloads it, so
// the next opening starts from the design's texts.

#include "platform/forms.h"

class OvernightEstimatorWindow : public q::Window {
public:
    OvernightEstimatorWindow();

    q::Frame SchoolFrame{this, "SchoolFrame"};
    q::Label SchoolWeeksLabel{SchoolFrame, "SchoolWeeksLabel"};
    q::TextBox SchoolWeeks{SchoolFrame, "SchoolWeeks"};
    q::Label SchoolNightsLabel{SchoolFrame, "SchoolNightsLabel"};
    q::TextBox SchoolNights{SchoolFrame, "SchoolNights"};  // overnights per two school weeks

    q::Frame XMassFrame{this, "XMassFrame"};
    q::Label XMassWeeksLabel{XMassFrame, "XMassWeeksLabel"};
    q::TextBox XMassWeeks{XMassFrame, "XMassWeeks"};
    q::OptionButton XMassCon{XMassFrame, "XMassCon"};
    q::OptionButton XMassHalf{XMassFrame, "XMassHalf"};
    q::OptionButton XMassOther{XMassFrame, "XMassOther"};
    q::TextBox XMassNights{XMassFrame, "XMassNights"};

    q::Frame BreakFrame{this, "BreakFrame"};
    q::Label BreakWeeksLabel{BreakFrame, "BreakWeeksLabel"};
    q::TextBox BreakWeeks{BreakFrame, "BreakWeeks"};
    q::OptionButton BreakCon{BreakFrame, "BreakCon"};
    q::OptionButton BreakHalf{BreakFrame, "BreakHalf"};
    q::OptionButton BreakOther{BreakFrame, "BreakOther"};
    q::TextBox BreakNights{BreakFrame, "BreakNights"};

    q::Frame SummerFrame{this, "SummerFrame"};
    q::Label SummerWeeksLabel{SummerFrame, "SummerWeeksLabel"};
    q::TextBox SummerWeeks{SummerFrame, "SummerWeeks"};
    q::OptionButton SummerCon{SummerFrame, "SummerCon"};
    q::OptionButton SummerHalf{SummerFrame, "SummerHalf"};
    q::OptionButton SummerConPlus{SummerFrame, "SummerConPlus"};
    q::TextBox SummerConWeeks{SummerFrame, "SummerConWeeks"};  // uninterrupted weeks with each parent
    q::Label SummerConWeeksLabel{SummerFrame, "SummerConWeeksLabel"};
    q::OptionButton SummerOther{SummerFrame, "SummerOther"};
    q::TextBox SummerNights{SummerFrame, "SummerNights"};

    q::Frame OtherFrame{this, "OtherFrame"};
    q::Label OtherNightsLabel{OtherFrame, "OtherNightsLabel"};
    q::TextBox OtherNights{OtherFrame, "OtherNights"};

    q::Frame TotalFrame{this, "TotalFrame"};
    q::Label TotalNightsLabel{TotalFrame, "TotalNightsLabel"};
    q::TextBox TotalNights{TotalFrame, "TotalNights"};  // "###.0", locked

    q::Frame ButtonFrame{this, "ButtonFrame"};
    q::CommandButton Clear{ButtonFrame, "Clear"};
    q::CommandButton OvernightCalc{ButtonFrame, "OvernightCalc"};

    q::MenuItem Print{this, "Print"};
    q::MenuItem PrintImage{Print, "PrintImage"};

    void OvernightCalc_Click();
    void Clear_Click();
    void PrintImage_Click();
    // The buttons shown and the panels back in the colour scheme after a
    // screen image.
    void MakeFormOnightGrey();

    // The values last read from the boxes.
    double SchoolWeeksValue = 37, SchoolNightsValue = 0, XMassWeeksValue = 2, XMassNightsValue = 0,
           BreakWeeksValue = 2, BreakNightsValue = 0, SummerWeeksValue = 11, SummerConWeeksValue = 0,
           SummerNightsValue = 0, OtherNightsValue = 0;

protected:
    void design() override;
    bool designIsFixed() const override { return true; }

private:
    // The panels a screen image turns white and the scheme restores.
    std::vector<q::Colors*> imagePanels();
    // The values from the boxes; false when one is refused.
    bool readBoxes();
    // The checks in order; false after the first that fails.
    bool checked(double total);
};

// The program-wide window, loaded.
OvernightEstimatorWindow& overnightEstimatorWindow();

// The estimator opened beside the calling window: scaled when it is not
// loaded yet, then shown without blocking.
void OpenOvernightEstimator();
