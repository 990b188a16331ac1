#pragma once
// The child support computation run from the windows: the program's
// SupportWindows (the live menu ticks of the main and worksheet windows,
// the worksheet's extrapolation markers, the result window's summary, the
// message box, the main window's child support box and the controls the
// tax run reads), the multifamily adjustment, and the run itself as the
// "Child Support Calculator" command makes it once the case is validated.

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

// The child support computation from the windows, for a case whose inputs
// the main window has validated into CaseData: both income dialogs to
// yearly amounts, the main window's extrapolation choice onto the result
// and worksheet windows, each party's income record and bases from its
// dialog (claimant first), the overnights by number of children, the
// multifamily adjustments, SharedCaseFlag from the custody status, then
// child_support::CalculateChildSupport with the program's environment.
void CalculateChildSupport();

}  // namespace support_run
