#pragma once
// The multifamily adjustment: for a party with additional children in the
// home, 75% of the basic obligation that the party's own monthly gross income
// gives for those children under the schedule effective July 1, 2022 (never
// extrapolated).  MainWindow.AdditionalChildrenDeduction binds it to the case: it
// reads NumAddChild and YearlyGross of both parties, stores the amounts in
// ClaimMultifamily and PayerMultifamily, and applies the marker change to
// WorksheetPageWindow.ExtrapolatedMarker(0) and (1).

#include "engines/basic_obligation.h"

namespace child_support {

struct MultifamilyAdjustment {
    float claim;           // ClaimMultifamily, per month
    float payer;           // PayerMultifamily, per month
    MarkerChange markers;  // Hide when a lookup ran, else Keep
};

// One party: 0 without additional children or when their number selects no
// schedule column (a fraction).
float MultifamilyAmount(float numAddChild, float yearlyGross, MarkerChange& markers);

// Both parties, the other party first.
MultifamilyAdjustment AdditionalChildrenDeduction(float claimNumAddChild, float claimYearlyGross,
                                                  float payerNumAddChild, float payerYearlyGross);

}  // namespace child_support
