#pragma once
// The child support guideline computation: adjusted actual incomes and
// income shares, the basic obligation for one to six children, the custody
// method (sole, shared by one of three methods, split by the dual
// worksheet), the additional expenses, the transfer, the tiered amounts,
// the sole-custody comparison and the hand-over of the result.
//
// The computation reads the shared records (CaseData, PartyIncome, PartyTax,
// ParentingTime, CalcOptions) and writes SupportResult, PartyTax (through the
// tax run), CalcOptions.ExtrapolateFlag, CaseData.MinChild and, for its
// comparison, CaseData.CaseType and CalcOptions.SharedCaseFlag.  Everything
// it needs from the windows, the settings store and the tax run goes through
// a SupportEnvironment.

#include <string>
#include <string_view>

#include "engines/basic_obligation.h"

namespace child_support {

// The main window's method menu items, read at every pass.
struct MethodTicks {
    bool colorado = false;     // MainWindow.Colorado
    bool sumDays = false;      // MainWindow.SumDays
    bool squaredDays = false;  // MainWindow.SquaredDays
    bool dualWS = false;       // MainWindow.DualWS
};

class SupportEnvironment {
public:
    virtual ~SupportEnvironment() = default;

    // The stored schedule choice: GetSetting("Quorell_2026_Md", "UserPrefs",
    // "Formula"), read afresh at every run; "" when missing.
    virtual std::string formula() = 0;
    // MainWindow.dont is ticked ("Don't Extrapolate ...").
    virtual bool dontExtrapolate() = 0;
    // The method ticks of the main window.
    virtual MethodTicks methodTicks() = 0;
    // The extrapolation method ticks the schedule lookups read
    // (MainWindow.Linear / WorksheetPageWindow.Linear, MainWindow.Curve / WorksheetPageWindow.Curve).
    virtual ExtrapolationTicks extrapolationTicks() = 0;
    // Shows or hides WorksheetPageWindow.ExtrapolatedMarker(0) and (1) as a lookup asks.
    virtual void applyMarkers(MarkerChange change) = 0;

    // The tax run of both parties: FICA, taxable Social Security, alimony
    // treatment, business deduction, federal tax, credits, state and county
    // tax, into partyTax(Party::Claim) and partyTax(Party::Payer).
    virtual void runTaxes() = 0;

    // child_support.ShowSupportSummary: redraws the result window from the records.
    virtual void showSummary() = 0;
    // messages.ShowMessage(prompt, 0, title): a modal OK box.
    virtual void showMessage(const std::string& prompt, const std::string& title) = 0;
    // q::Format of an amount with a display pattern.
    virtual std::string format(float value, std::string_view pattern) = 0;
    // MainWindow.ChildSupport.Text := text.
    virtual void setChildSupportText(const std::string& text) = 0;
    // EstChildSupport of AlimonyResult, the alimony computation's child support.
    virtual float& estChildSupport() = 0;

    // One basic obligation lookup under the chosen schedule: the current
    // value comes back unchanged for a number of children that selects no
    // column.  By default the schedules with the ticks, the markers and the
    // low-income amount of CalcOptions.
    virtual float basicObligation(bool priorSchedule, double children, float current,
                                  double combinedIncome, short extrapolate);
};

// child_support.CalculateChildSupport.
void CalculateChildSupport(SupportEnvironment& env);

// The Colorado method's shared-custody factor for a party's overnights.
float ColoradoFactor(float nights);

// The text of the "Case Type Notice".
std::string CaseTypeNoticeText(SupportEnvironment& env, float soleTransfer, float sharedTransfer);

}  // namespace child_support
