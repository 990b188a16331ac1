#pragma once
// The alimony bonus calculator, opened from the alimony result window: the
// suggested yearly alimony with and without the other party's average
// yearly bonus, the difference as a share of the bonus, and the child
// support each alimony computation used.  Each computation starts the
// alimony from nothing (the current alimony box emptied), as the alimony
// recommendation does.

#include "parenting/bonus_calculator_window.h"

class AlimonyBonusWindow : public BonusCalculatorWindow {
public:
    AlimonyBonusWindow();

    // The last calculation's suggested yearly alimony and the monthly child
    // support used by the alimony computation, without and with the bonus.
    float AlimonyBefore = 0;
    float AlimonyAfter = 0;
    float AlimonyChange = 0;
    float ChildSupportBefore = 0;
    float ChildSupportAfter = 0;

protected:
    void Calculate(double bonus) override;
    void PrintBonusCalc() override;

private:
    // The case without the bonus computed again, also after a failure.
    void restoreCase();
};

AlimonyBonusWindow& alimonyBonusWindow();

// The calculator opened over the alimony result window, scaled and shown
// modally.
void OpenAlimonyBonusWindow();
