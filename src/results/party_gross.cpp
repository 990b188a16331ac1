/*
 * Works out the gross income shown for a party, choosing between the exact typed amount and a
 * computation's adjusted figure.
 */
#include "results/party_gross.h"

#include "platform/numeric.h"
#include "state/exact_amounts.h"
#include "state/records.h"

namespace party_gross {

double Typed(Party party) { return exact_amounts::Exact(partyIncome(party).YearlyGross); }

double SupportAdjusted(Party party) {
    const PartySupport& s = partOf(supportResult(), party);
    // Nothing was subtracted only when alimony, prior support and multifamily adjustments are all
    // zero.
    const bool nothingSubtracted = s.AlimonyAdjust == 0 && s.PriorCSMonthly == 0 &&
                                   partOf(caseData(), party).Multifamily == 0;
    return nothingSubtracted ? Typed(party) : s.AdjGross;
}

double Alimony(Party party) {
    const AlimonyResult& r = alimonyResult();
    const bool claimant = party == Party::Claim;
    const float gross = claimant ? r.AlimClaimGross : r.AlimPayerGross;
    const float priorAlimony = claimant ? r.ClaimPriorAlimMonthly : r.PayerPriorAlimMonthly;
    const float priorSupport = partOf(supportResult(), party).PriorCSMonthly;
    // For example, a gross of 60000 with no prior amounts that equals the held field shows as
    // typed.
    if (priorAlimony == 0 && priorSupport == 0 && gross == partyIncome(party).YearlyGross) return Typed(party);
    // With a gross of 60000, prior alimony of 500 and prior support of 200, this gives 60000 −
    // 6000 = 54000, then 54000 − 2400 = 51600, rounded to single precision after each step.
    return q::f32(q::f32(gross - 12 * priorAlimony) - 12 * priorSupport);
}

}  // namespace party_gross
