#pragma once
// The program's SupportEnvironment: the schedule choice from the settings
// store at every run, amounts formatted with q::Format, the tax run of both
// parties, and the alimony computation's child support in AlimonyResult.
// What lives in the windows (menu ticks, worksheet markers, the result
// window, the message box, the main window's child support box and the
// controls the tax run reads) comes through SupportWindows, which the
// windows implement.

#include <string>
#include <string_view>

#include "tax/tax_run.h"
#include "engines/child_support.h"

namespace child_support {

// The window side of a child support run.
class SupportWindows {
public:
    virtual ~SupportWindows() = default;

    // MainWindow.dont ticked.
    virtual bool dontExtrapolate() = 0;
    // MainWindow.Colorado, SumDays, SquaredDays and DualWS ticked.
    virtual MethodTicks methodTicks() = 0;
    // MainWindow.Linear or WorksheetPageWindow.Linear, MainWindow.Curve or WorksheetPageWindow.Curve ticked.
    virtual ExtrapolationTicks extrapolationTicks() = 0;
    // WorksheetPageWindow.ExtrapolatedMarker(0) and (1) shown or hidden.
    virtual void applyMarkers(MarkerChange change) = 0;
    // child_support.ShowSupportSummary on SupportResultWindow.
    virtual void showSummary() = 0;
    // messages.ShowMessage(prompt, 0, title).
    virtual void showMessage(const std::string& prompt, const std::string& title) = 0;
    // MainWindow.ChildSupport.Text.
    virtual void setChildSupportText(const std::string& text) = 0;
    // The controls the tax run reads, at the moment it runs:
    // MainWindow.OptionTaxedToPayee and OptionTaxedToPayer, the texts of
    // MainWindow.ClaimStateTaxCombo and PayerStateTaxCombo, the values of
    // ClaimIncomeDialog.ClaimEICCheck and PayerIncomeDialog.PayerEICCheck, and item 0 of the
    // "Service Trade" boxes of ClaimBusinessDialog and PayerBusinessDialog.
    virtual tax_run::TaxRunInputs taxRunInputs() = 0;
};

class AppSupportEnvironment final : public SupportEnvironment {
public:
    explicit AppSupportEnvironment(SupportWindows& windows) : windows_(windows) {}

    std::string formula() override;
    bool dontExtrapolate() override { return windows_.dontExtrapolate(); }
    MethodTicks methodTicks() override { return windows_.methodTicks(); }
    ExtrapolationTicks extrapolationTicks() override { return windows_.extrapolationTicks(); }
    void applyMarkers(MarkerChange change) override { windows_.applyMarkers(change); }
    void runTaxes() override;
    void showSummary() override { windows_.showSummary(); }
    void showMessage(const std::string& prompt, const std::string& title) override {
        windows_.showMessage(prompt, title);
    }
    std::string format(float value, std::string_view pattern) override;
    void setChildSupportText(const std::string& text) override { windows_.setChildSupportText(text); }
    float& estChildSupport() override;

private:
    SupportWindows& windows_;
};

}  // namespace child_support
