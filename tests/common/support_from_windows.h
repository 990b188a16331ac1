#pragma once
// The child support computation from the windows as they stand, without the
// command's validation: the income dialogs to yearly amounts, then what the
// "Child Support Calculator" command runs once the case is validated.

#include "case_entry/support_run.h"

inline void computeSupportFromWindows() {
    support_run::IncomeDialogsToYearly();
    support_run::ComputeChildSupport();
}
