/*
 * Computes the multifamily deduction for each party with additional children in the home: the
 * monthly gross is looked up in the 2022 schedule without extrapolation, and three quarters of
 * that obligation is deducted.
 */
#include "engines/multifamily.h"

#include "platform/numeric.h"

namespace child_support {

// A fractional count selects no column, so the lookup returns the passed 0 and the amount is 0.
// The markers are still taken from the lookup.
float MultifamilyAmount(float numAddChild, float yearlyGross, MarkerChange& markers) {
    if (numAddChild == 0) return 0;
    float monthly = q::f32(yearlyGross / 12.0);
    ObligationLookup basic = BasicObligation2022(numAddChild, 0, monthly, 0, {});
    markers = basic.markers;
    return q::f32(0.75 * basic.result);
}

MultifamilyAdjustment AdditionalChildrenDeduction(float claimNumAddChild, float claimYearlyGross,
                                                  float payerNumAddChild, float payerYearlyGross) {
    MultifamilyAdjustment adj{0, 0, MarkerChange::Keep};
    // The payer is looked up first. The claimant's lookup, when it runs, sets the final marker
    // change.
    adj.payer = MultifamilyAmount(payerNumAddChild, payerYearlyGross, adj.markers);
    adj.claim = MultifamilyAmount(claimNumAddChild, claimYearlyGross, adj.markers);
    return adj;
}

}  // namespace child_support
