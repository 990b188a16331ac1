#include "engines/child_support.h"

#include <cmath>

#include "engines/support_passes.h"
#include "platform/numeric.h"
#include "state/records.h"

namespace child_support {

namespace {

// Monthly alimony and prior-born support adjustments.  Current alimony
// lowers the other party's income and raises the claimant's.
void monthlyAdjustments() {
    SupportResult& r = supportResult();
    const double current = caseData().CurrentMaintTransfer;
    for (Party p : {Party::Payer, Party::Claim}) {
        const PartyIncome& in = partyIncome(p);
        PartySupport& s = partOf(r, p);
        const double sign = p == Party::Payer ? 1 : -1;
        s.AlimonyAdjust = q::f32(in.PriorMaintPaid2 / 12.0 + in.PriorMaintPaid / 12.0 + sign * current);
        s.PriorCSMonthly = q::f32(in.PriorChildSupport / 12.0);
    }
}

void netMonthlyIncomes() {
    for (Party p : {Party::Payer, Party::Claim}) {
        const PartyIncome& in = partyIncome(p);
        const PartyTax& tax = partyTax(p);
        PartySupport& s = partOf(supportResult(), p);
        const double taxes = double(tax.FicaTax) + tax.StateLocalTax + tax.FedTax - tax.FedCredits;
        s.NetMonthly = q::f32((double(in.YearlyGross) - 12.0 * s.AlimonyAdjust - 12.0 * s.PriorCSMonthly -
                               12.0 * partOf(caseData(), p).Multifamily - taxes) /
                              12);
        s.NetMonthlyVar = s.NetMonthly;
    }
}

void adjustedIncomesAndShares() {
    SupportResult& r = supportResult();
    for (Party p : {Party::Payer, Party::Claim}) {
        PartySupport& s = partOf(r, p);
        s.AdjustedIncome = q::f32(partyIncome(p).YearlyGross / 12.0 - s.AlimonyAdjust - s.PriorCSMonthly -
                                  partOf(caseData(), p).Multifamily);
        s.AdjGross = q::f32(12.0 * s.AdjustedIncome);
    }
    r.CombinedIncome = q::f32(double(r.Claim.AdjustedIncome) + r.Payer.AdjustedIncome);
    // A combined income that rounds to 0.00 is no income to divide: both
    // shares are 0, also where the two incomes cancel to the cent but leave
    // a binary remainder, which would otherwise take each income millions
    // of millions of times over.
    const bool none = q::RoundsToNoCents(r.CombinedIncome);
    if (none) r.CombinedIncome = 1e-12f;
    for (Party p : kParties) {
        PartySupport& s = partOf(r, p);
        s.IncomeShare = none ? 0.0f : q::f32(q::div(s.AdjustedIncome, r.CombinedIncome));
    }
}

// The same case as sole custody, then as shared custody again; returns the
// sole-custody transfer.  CaseType reads "Shared" afterwards even when an
// inner run fails.
float compareWithSoleCustody(SupportEnvironment& env, float sharedTransfer) {
    CaseData& c = caseData();
    struct RestoreShared {
        CaseData& c;
        ~RestoreShared() { c.CaseType = "Shared"; }
    } restore{c};

    c.CaseType = sharedTransfer >= 0 ? "Cust" : "NonCust";
    calcOptions().SharedCaseFlag = 0;
    CalculateChildSupport(env);
    const float sole = supportResult().SupportTransfer;

    c.CaseType = "Shared";
    calcOptions().SharedCaseFlag = 0;
    CalculateChildSupport(env);
    return sole;
}

void handOver(SupportEnvironment& env) {
    const float transfer = supportResult().SupportTransfer;
    if (calcOptions().AlimonyRun != 0)
        env.estChildSupport() = transfer;
    else
        env.setChildSupportText(env.format(transfer, "$###,##0"));
    float& est = env.estChildSupport();
    if (caseData().CaseType == "NonCust" && est < 0) est = est * -1;
}

}  // namespace

float SupportEnvironment::basicObligation(bool priorSchedule, double children, float current,
                                          double combinedIncome, short extrapolate) {
    const ObligationLookup got =
        priorSchedule ? BasicObligationPrior(children, current, combinedIncome, extrapolate,
                                             extrapolationTicks(), calcOptions().LowIncomeAmount)
                      : BasicObligation2022(children, current, combinedIncome, extrapolate, extrapolationTicks());
    applyMarkers(got.markers);
    return got.result;
}

std::string CaseTypeNoticeText(SupportEnvironment& env, float soleTransfer, float sharedTransfer) {
    return "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be " +
           env.format(std::fabs(soleTransfer), "$###,###") +
           " Which Is Lower Than The Shared Custody Support Of " +
           env.format(std::fabs(sharedTransfer), "$###,###") +
           " Just Calculated. You Probably Want To Run This Case As Sole Custody. ";
}

void CalculateChildSupport(SupportEnvironment& env) {
    SupportResult& r = supportResult();
    CalcOptions& options = calcOptions();

    // Every result of the passes starts from 0, so a case without minor
    // children shows none of an earlier case's figures.
    ClearPassResults();
    for (Party p : kParties) partyTax(p).HalfSETax = 0;

    monthlyAdjustments();
    env.runTaxes();
    netMonthlyIncomes();
    options.ExtrapolateFlag = env.dontExtrapolate() ? 0 : 1;
    adjustedIncomesAndShares();
    const bool priorSchedule = env.formula() == "Prior";

    RunSupportPasses(env, priorSchedule);

    // The sole-custody comparison, for a case entered as shared custody
    // under the Colorado method, the only method that gives the factors.
    float shared = 0;
    float sole = 0;
    if (caseData().CaseType == "Shared" && options.SharedCaseFlag == 1 && env.methodTicks().colorado &&
        (r.Claim.SharedFactor > 1 || r.Payer.SharedFactor > 1)) {
        shared = r.SupportTransfer;
        sole = compareWithSoleCustody(env, shared);
    }

    env.showSummary();
    if (std::fabs(sole) < std::fabs(shared)) env.showMessage(CaseTypeNoticeText(env, sole, shared), "Case Type Notice");
    handOver(env);
}

}  // namespace child_support
