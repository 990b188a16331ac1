/*
 * Runs the guideline once for each child count k from 1 up to min(MinChild, 6), and each pass
 * overwrites the shared SupportResult. Each pass looks up the basic obligation and splits it and
 * the additional expenses by income share. It then picks the transfer by case type and method
 * ticks and stores tier k's support. The caller must clear the results and set the income shares
 * and the combined income before the first pass.
 */
#include "engines/support_passes.h"

#include <algorithm>

#include "platform/numeric.h"
#include "state/records.h"

namespace child_support {

namespace {

// Whole dollars of a product that is first stored in single precision.
float roundedProduct(double a, double b) { return q::f32(q::RoundWhole(q::f32(a * b))); }

// Sums the party's five expense fields in double precision, so all five add before any rounding.
double expensesOf(const CaseParty& c) {
    return double(c.Special) + c.DayCare + c.Extraord + c.HealthCare + c.Med;
}

// The basic obligation of family 1 (and family 2 in split custody).  In
// split custody each family is looked up with its own count among the k
// youngest children, and a family with none of them has no obligation, in
// the first pass as in the others.
void lookUpBasic(SupportEnvironment& env, bool priorSchedule, int k) {
    SupportResult& r = supportResult();
    const CaseData& c = caseData();
    const short extrapolate = calcOptions().ExtrapolateFlag;
    auto look = [&](double children, float current) {
        return env.basicObligation(priorSchedule, children, current, r.CombinedIncome, extrapolate);
    };
    if (c.CaseType == "Split") {
        const float claimChildren = c.Claim.SplitChildren[k - 1];
        const float payerChildren = c.Payer.SplitChildren[k - 1];
        // The current value passed in is the previous pass's obligation. For a count that selects
        // no column, that stale value comes back unchanged, which is why the next two lines zero
        // it.
        r.BasicObligation = look(claimChildren, r.BasicObligation);
        r.BasicObligation2 = look(payerChildren, r.BasicObligation2);
        if (claimChildren == 0) r.BasicObligation = 0;
        if (payerChildren == 0) r.BasicObligation2 = 0;
    } else {
        r.BasicObligation = look(c.MinChild, r.BasicObligation);
    }
}

// Transfer between parties sharing the nights N1 (claimant) and N2.
float nightsWeighted(double n1, double n2, double payerTotal, double claimTotal) {
    return q::f32(q::div(n1 * payerTotal - n2 * claimTotal, n2 + n1));
}

void runPass(SupportEnvironment& env, bool priorSchedule, int k) {
    CaseData& c = caseData();
    SupportResult& r = supportResult();
    PartySupport& claim = r.Claim;
    PartySupport& payer = r.Payer;
    const MethodTicks ticks = env.methodTicks();
    const bool split = c.CaseType == "Split";
    const bool shared = c.CaseType == "Shared";

    // MinChild is overwritten here, so after the passes it holds the last k rather than the case's
    // count.
    c.MinChild = static_cast<std::int16_t>(k);
    lookUpBasic(env, priorSchedule, k);
    // Under the Colorado method a shared case starts from 1.5 times the schedule obligation, for
    // example 1,000 becomes 1,500.
    if (shared && ticks.colorado) r.BasicObligation = q::f32(1.5 * r.BasicObligation);

    r.AddExpenses = q::f32(expensesOf(c.Claim) + expensesOf(c.Payer));
    r.AddExpenses2 = 0;
    r.AdjustedBasic = r.BasicObligation;

    if (split && ticks.dualWS) {
        r.AdjustedBasic2 = r.BasicObligation2;
        r.AddExpenses = q::f32(expensesOf(c.Claim));
        r.AddExpenses2 = q::f32(expensesOf(c.Payer));
        // With the dual worksheet, the expenses are kept per family. Each party's share of family
        // 2's obligation is rounded to whole dollars, just as the family 1 shares are below.
        r.ClaimBasicToFam2 = roundedProduct(r.AdjustedBasic2, claim.IncomeShare);
        r.PayerBasicToFam1 = roundedProduct(r.AdjustedBasic2, payer.IncomeShare);
    }
    claim.BasicShare = roundedProduct(r.AdjustedBasic, claim.IncomeShare);
    payer.BasicShare = roundedProduct(r.AdjustedBasic, payer.IncomeShare);

    const double allExpenses = double(r.AddExpenses2) + r.AddExpenses;
    for (Party p : kParties) {
        PartySupport& s = partOf(r, p);
        s.ExpensesPaid = q::f32(expensesOf(partOf(c, p)));
        // For an income share of 0.6 and expenses of 450, ExpenseOb is 270.
        s.ExpenseOb = roundedProduct(allExpenses, s.IncomeShare);
        s.TotalSupport = q::f32(double(s.ExpenseOb) + s.BasicShare - s.ExpensesPaid);
    }

    // The transfer by custody status.  A pass that no rule covers (split
    // custody without the dual worksheet, shared custody without a method)
    // has no transfer.
    bool ruled = false;
    if (c.CaseType == "Cust") {
        r.SupportTransfer = payer.TotalSupport;
        ruled = true;
    }
    // A negative transfer means the claimant pays.
    if (c.CaseType == "NonCust") {
        r.SupportTransfer = -claim.TotalSupport;
        ruled = true;
    }
    if (split && ticks.dualWS) {
        claim.TotalSupport =
            q::f32((double(claim.ExpenseOb) - claim.ExpensesPaid) / 2 + r.ClaimBasicToFam2);
        payer.TotalSupport = q::f32((double(payer.ExpenseOb) - payer.ExpensesPaid) / 2 + payer.BasicShare);
        r.SplitNet = q::f32(double(payer.TotalSupport) - claim.TotalSupport);
        r.SupportTransfer = r.SplitNet;
        ruled = true;
    }
    // When several methods are ticked, the later assignments win, in the order squared days, then
    // sum of days, then Colorado.
    if (shared && (ticks.squaredDays || ticks.sumDays || ticks.colorado)) {
        const ParentingTime& nights = parentingTime();
        claim.CurrentNights = nights.Claim.TierNights[k];
        payer.CurrentNights = nights.Payer.TierNights[k];
        const double n1 = claim.CurrentNights;
        const double n2 = payer.CurrentNights;
        if (ticks.squaredDays)
            r.SupportTransfer = nightsWeighted(n1 * n1, n2 * n2, payer.TotalSupport, claim.TotalSupport);
        // For 200 claimant and 165 payer nights, with payer total 1,000 and claimant total 400:
        // (200·1000 − 165·400) / 365 = 367.12.
        if (ticks.sumDays) r.SupportTransfer = nightsWeighted(n1, n2, payer.TotalSupport, claim.TotalSupport);
        if (ticks.colorado) {
            claim.SharedFactor = ColoradoFactor(claim.CurrentNights);
            payer.SharedFactor = ColoradoFactor(payer.CurrentNights);
            for (Party p : kParties) {
                PartySupport& s = partOf(r, p);
                s.TotalSupport =
                    q::f32(double(s.SharedFactor) * s.BasicShare + s.ExpenseOb - s.ExpensesPaid);
            }
            r.SupportTransfer = nightsWeighted(n1, n2, payer.TotalSupport, claim.TotalSupport);
        }
        ruled = true;
    }
    if (!ruled) r.SupportTransfer = 0;

    const double payerNetExpense = double(payer.ExpenseOb) - payer.ExpensesPaid;
    // Tier k keeps the transfer without the payer's net expense obligation. Only pass 1 records
    // that net expense itself.
    r.tierSupport(k) = q::f32(r.SupportTransfer - payerNetExpense);
    if (k == 1) r.TierNetExpenseOb = q::f32(payerNetExpense);
}

}  // namespace

// For 100 nights the factor is 1.06. At 110 or more nights it is 1.0, so the shares stay
// unchanged.
float ColoradoFactor(float nights) {
    if (nights <= 94) return 1.1f;
    if (nights <= 98) return 1.08f;
    if (nights <= 102) return 1.06f;
    if (nights <= 105) return 1.04f;
    if (nights <= 109) return 1.02f;
    return 1.0f;
}

void ClearPassResults() {
    SupportResult& r = supportResult();
    for (Party p : kParties) {
        PartySupport& s = partOf(r, p);
        s.BasicShare = s.ExpenseOb = s.ExpensesPaid = s.TotalSupport = 0;
        s.SharedFactor = s.CurrentNights = 0;
    }
    r.BasicObligation = r.BasicObligation2 = r.AdjustedBasic = r.AdjustedBasic2 = 0;
    r.AddExpenses = r.AddExpenses2 = 0;
    r.ClaimBasicToFam2 = r.PayerBasicToFam1 = r.SplitNet = 0;
    r.SupportTransfer = 0;
    for (int k = 1; k <= 6; ++k) r.tierSupport(k) = 0;
    r.TierNetExpenseOb = 0;
}

void RunSupportPasses(SupportEnvironment& env, bool priorSchedule) {
    SupportResult& r = supportResult();
    r.BasicObligation = 0;
    r.BasicObligation2 = 0;
    // A MinChild of 0 or less runs no pass, so the cleared results stand.
    const int n = std::min<int>(caseData().MinChild, 6);
    for (int k = 1; k <= n; ++k) runPass(env, priorSchedule, k);
}

}  // namespace child_support
