#pragma once
// The child support bonus calculator, opened from the child support result
// window: the monthly child support of the case with and without the other
// party's average yearly bonus, and the yearly difference as a share of the
// bonus.  It reads the child support before and after from the main
// window's child support box, which the computation writes outside an
// alimony recommendation.

#include "parenting/bonus_calculator_window.h"

class SupportBonusWindow : public BonusCalculatorWindow {
public:
    SupportBonusWindow();

    // The last calculation's amounts, monthly; positive when the other party
    // pays the claimant.
    float ChildSupportBefore = 0;
    float ChildSupportAfter = 0;
    float ChildSupportChange = 0;
    float AlimonyAssumed = 0;  // the current alimony of the main window

protected:
    void Calculate(double bonus) override;
    void PrintBonusCalc() override;
};

SupportBonusWindow& supportBonusWindow();

// The calculator opened over the child support result window, scaled and
// shown modally.
void OpenSupportBonusWindow();
