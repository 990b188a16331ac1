#pragma once
// The child support computation run from the windows: the program's
// SupportWindows (the live menu ticks of the main and worksheet windows,
// the worksheet's extrapolation markers, the result window's summary, the
// message box, the main window's child support box and the controls the
// tax run reads), the multifamily adjustment, and the steps both
// calculation commands take to bring the dialogs into the records and run
// the computation (main_window's ChildSupportButton_Click and
// AlimonyButton_Click put them in order).

#include "engines/support_environment.h"

namespace support_run {

class AppSupportWindows final : public child_support::SupportWindows {
public:
    bool dontExtrapolate() override;
    child_support::MethodTicks methodTicks() override;
    child_support::ExtrapolationTicks extrapolationTicks() override;
    void applyMarkers(child_support::MarkerChange change) override;
    void showSummary() override;
    void showMessage(const std::string& prompt, const std::string& title) override;
    void setChildSupportText(const std::string& text) override;
    tax_run::TaxRunInputs taxRunInputs() override;
};

// MainWindow.AdditionalChildrenDeduction: each party's monthly multifamily
// adjustment, the other party first: 0.75 x the basic obligation of the
// schedule effective July 1, 2022 for the party's additional children at
// the party's own monthly gross income, not extrapolated; 0 without
// additional children or for a number that selects no column.
void AdditionalChildrenDeduction();

// The steps the calculation commands share.

// Both income dialogs to yearly amounts, the claimant's first, also where
// a box is refused (amount_box.h: its message shown, its field's amount
// shown again and converted).  False when one was: a command that reads
// the dialogs goes no further.
bool IncomeDialogsToYearly();
// Each party's income record, yearly gross and deduction bases rebuilt from
// its dialog: both dialogs' boxes into the records, then the claimant's
// totals and bases, then the other party's.
void BuildIncomeRecords();
// ParentingTime rebuilt from the parenting-time dialog, with the averages
// by number of children.
void BuildParentingTime();
// The main window's extrapolation choice ticked on the child support result
// window and the worksheet page.
void MirrorExtrapolation();
// child_support::CalculateChildSupport with the program's environment.
void RunChildSupport();
// The "Child Support Calculator" command's computation once the case is
// validated and the result window shown: the records rebuilt from the
// windows, the multifamily adjustments, the engine run.
void ComputeChildSupport();

}  // namespace support_run
