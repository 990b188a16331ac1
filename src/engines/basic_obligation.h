#pragma once
// Basic child support obligation lookups: the schedule effective July 1, 2022
// and the schedule in force until then, with extrapolation above their last
// rows.
//
// These are the computing cores.  The window-bound operations read the ticks
// of the extrapolation menu items (MainWindow.Linear / MainWindow.Curve on the main
// window, WorksheetPageWindow.Linear / WorksheetPageWindow.Curve on the worksheet window; a method counts
// as chosen when it is ticked on either) and apply the returned marker change
// to WorksheetPageWindow.ExtrapolatedMarker(0) and (1).

#include <cstdint>

namespace child_support {

// extrapolation method ticks, each ticked on the main or the worksheet window.
struct ExtrapolationTicks {
    bool linear = false;  // MainWindow.Linear or WorksheetPageWindow.Linear
    bool curve = false;   // MainWindow.Curve or WorksheetPageWindow.Curve
};

// What a lookup does to the worksheet's "*Extrapolated* --->" markers,
// elements 0 and 1 of WorksheetPageWindow.ExtrapolatedMarker (element 2 is never touched).
enum class MarkerChange { Keep, Show, Hide };

struct ObligationLookup {
    float result;          // obligation per month, or the caller's value
    MarkerChange markers;  // for WorksheetPageWindow.ExtrapolatedMarker(0) and (1)
};

// children: 1 to 5 select that column, 6 or more the last one, anything else
// (0, negative, a fraction) no column, and `result` comes back unchanged.
// result: the caller's current value.  combinedIncome: dollars per month.
// extrapolate: 1 extrapolates above $30,000 with the ticked method (both
// ticked: parabolic; none: the $30,000 row); any other value does not and
// hides the markers.
ObligationLookup BasicObligation2022(double children, float result, double combinedIncome,
                                     std::int16_t extrapolate, ExtrapolationTicks ticks);

// The same for the prior schedule (last row $15,000, parabolic method only;
// with the linear tick the $15,000 row stands).  A result of 20, whether from
// the rows up to $1,200 or from the caller, becomes lowIncomeAmount.
ObligationLookup BasicObligationPrior(double children, float result, double combinedIncome,
                                      std::int16_t extrapolate, ExtrapolationTicks ticks,
                                      float lowIncomeAmount);

}  // namespace child_support
