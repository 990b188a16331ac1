/*
 * Does the arithmetic that surrounds the alimony tax runs. GrossUpFactors turns a party's taxes
 * into factors that restate after-tax amounts as pre-tax ones, and its result belongs in
 * AvailableParty.Factors before AvailableIncomesFor and DifferentialAfterFica read them.
 * AvailableIncomesFor starts from gross plus grossed-up exempt income, subtracts FICA, prior
 * support and child costs, and shifts this case's child support between the parties.
 * DifferentialFactor maps the after-FICA differential to F. ComputeNetIncomes writes the monthly
 * prior alimony and both net incomes into the AlimonyResult it is given.
 */
#include "engines/alimony_income.h"

#include <algorithm>
#include <cmath>

#include "platform/numeric.h"

namespace alimony {

namespace {

bool finitePositive(double v) { return std::isfinite(v) && v > 0; }

// True when the taxes, alone or together, take the whole gross income (a
// party without income and without tax is fine).
bool taxesReachGross(float gross, float fedTax, float stateLocalTax) {
    // Takes the largest of the federal tax, the state tax and their sum, so one tax above the
    // gross counts even when the other is negative. Requiring most > 0 lets a party with no income
    // and no tax pass.
    const double most = std::max({static_cast<double>(fedTax), static_cast<double>(stateLocalTax),
                                  static_cast<double>(fedTax) + stateLocalTax});
    return most > 0 && most >= gross;
}

// A tax of 10000 on a gross of 50000 gives 1 / (1 - 0.2) = 1.25.
double factorFromTax(float tax, double grossWithAddend) { return 1 / (1 - tax / grossWithAddend); }

}  // namespace

GrossUp GrossUpFactors(Party party, float yearlyGross, float fedTax, float stateLocalTax,
                       float fedExcluded, float stateExcluded) {
    // The addends keep the rates defined for a party without income; the
    // two parties' addends differ and are kept as they are.
    const double gross = yearlyGross + (party == Party::Claim ? 0.00001 : 0.0000001);
    GrossUp g;
    g.FedFactor = factorFromTax(fedTax, gross);
    g.StateFactor = factorFromTax(stateLocalTax, gross);
    // Average rates of 0.2 federal and 0.05 state give G = 1.2 / 0.75 = 1.6.
    g.Factor = 1.2 / (1 - ((1 - 1 / g.FedFactor) + (1 - 1 / g.StateFactor)));
    // Taxes that reach the gross income would divide by (nearly) zero or turn
    // the factors negative; such an award would be meaningless.
    if (taxesReachGross(yearlyGross, fedTax, stateLocalTax) || !finitePositive(g.FedFactor) ||
        !finitePositive(g.StateFactor) || !finitePositive(g.Factor)) {
        const char* who = party == Party::Claim ? "Claimant's" : "Other Party's";
        throw AlimonyEntryError(std::string("The ") + who + " Federal And State Taxes Reach The " + who +
                                " Gross Income. Please Check The " + who +
                                " Income And State Tax Entries.");
    }
    // 1000 of federally excluded income at f 1.25 adds 250 to X.
    g.Exempt = fedExcluded * (g.FedFactor - 1) + stateExcluded * (g.StateFactor - 1);
    return g;
}

AvailableIncomes AvailableIncomesFor(const std::string& caseType, float estChildSupport,
                                     const AvailableParty& claim, const AvailableParty& payer) {
    const bool noMinors = caseType == "NoMinors";
    auto base = [noMinors](const AvailableParty& p) {
        const double g = p.Factors.Factor;
        // Yearly day care less its credit, grossed up by G below. Without minors it counts as 0.
        const double care = noMinors ? 0.0 : 12.0 * p.DayCare - p.CareCredit;
        return p.YearlyGross + p.Factors.Exempt - p.FicaTax - p.PriorMaintPaid - p.PriorMaintPaid2 -
               g * p.PriorChildSupport - g * care;
    };
    auto expenses = [noMinors](const AvailableParty& p) {
        if (noMinors) return 0.0;
        const double g = p.Factors.Factor;
        // The four monthly expenses are made yearly and grossed up by the payer's own G.
        return g * 12 * p.HealthCare + g * 12 * p.Extraord + g * 12 * p.Special + g * 12 * p.Med;
    };

    const double support = noMinors ? 0.0 : 12.0 * estChildSupport;
    const double claimSupport = claim.Factors.Factor * support;
    const double payerSupport = payer.Factors.Factor * support;
    AvailableIncomes a;
    // In "NonCust" the claimant pays this case's support, so it is subtracted from the claimant
    // and added to the payer. Otherwise the direction is reversed. Each side is grossed up by its
    // own G.
    if (caseType == "NonCust") {
        a.Claim = base(claim) - claimSupport;
        a.Payer = base(payer) + payerSupport;
    } else {
        a.Claim = base(claim) + claimSupport;
        a.Payer = base(payer) - payerSupport;
    }
    a.Claim -= expenses(claim);
    a.Payer -= expenses(payer);
    return a;
}

double DifferentialAfterFica(const AvailableParty& claim, const AvailableParty& payer) {
    return (payer.YearlyGross + payer.Factors.Exempt - payer.FicaTax) -
           (claim.YearlyGross + claim.Factors.Exempt - claim.FicaTax);
}

double DifferentialFactor(double dn) {
    double f;
    // The factor falls in steps up to 90000 and then straight-line. For example, 190000 gives 0.91
    // - 0.212 * 0.5 = 0.804, and 390000 gives 0.698 - 0.04 = 0.658. The floor of 0.48 is reached
    // at about 835000.
    if (dn <= 20000) f = 1;
    else if (dn <= 25000) f = 0.98;
    else if (dn <= 30000) f = 0.96;
    else if (dn <= 35000) f = 0.94;
    else if (dn <= 40000) f = 0.92;
    else if (dn <= 90000) f = 0.91;
    else if (dn <= 290000) f = 0.91 - 0.212 * (dn - 90000) / 200000;
    else f = 0.698 - 0.01 * (dn - 290000) / 25000;
    return f < 0.48 ? 0.48 : f;
}

float OtherStateTaxWithAward(float stateTax, double fedAgiWithAward, double fedAgiWithoutAward) {
    // The tiny addend avoids a division by zero. A tax of 2000 on an AGI of 50000 is a rate of
    // 0.04, so an AGI of 40000 with the award gives 1600.
    const double rate = stateTax / (fedAgiWithoutAward + 0.0000001);
    // The scaled tax is a single-precision amount before it is rounded to
    // whole dollars.
    const float tax = rate > 0 && rate < 0.4 ? q::f32(fedAgiWithAward * rate) : stateTax;
    return q::f32(q::RoundWhole(tax));
}

PriorChildSupportMonthly ComputeNetIncomes(const std::string& caseType, const NetIncomeParty& claim,
                                           const NetIncomeParty& payer, AlimonyResult& result) {
    // The two yearly prior-maintenance amounts are combined into one monthly figure.
    result.PayerPriorAlimMonthly = q::f32(payer.PriorMaintPaid2 / 12.0 + payer.PriorMaintPaid / 12.0);
    result.ClaimPriorAlimMonthly = q::f32(claim.PriorMaintPaid2 / 12.0 + claim.PriorMaintPaid / 12.0);
    PriorChildSupportMonthly cs;
    cs.Payer = q::f32(payer.PriorChildSupport / 12.0);
    cs.Claim = q::f32(claim.PriorChildSupport / 12.0);

    // Gross less yearly prior alimony, prior child support and the monthly multifamily amount
    // times 12.
    const double qc = result.AlimClaimGross - 12.0 * result.ClaimPriorAlimMonthly - 12.0 * cs.Claim -
                      12.0 * claim.Multifamily;
    const double qp = result.AlimPayerGross - 12.0 * result.PayerPriorAlimMonthly - 12.0 * cs.Payer -
                      12.0 * payer.Multifamily;

    // Child support of this case: received by the claimant except in
    // "NonCust", none without minors.
    double support = 12.0 * result.EstChildSupport;
    // A case type outside the five known ones counts no support.
    if (caseType == "NoMinors") support = 0;
    else if (caseType == "NonCust") support = -support;
    else if (caseType != "Cust" && caseType != "Shared" && caseType != "Split") support = 0;

    const double w = result.SuggestedAward;
    // The award is added to the claimant and taken from the payer, and the sign of support moves
    // it the same way.
    result.ClaimNetIncome =
        q::f32(qc + w - claim.FicaTax - claim.StateLocalTax - claim.FedTax + claim.FedCredits + support);
    result.PayerNetIncome =
        q::f32(qp - w - payer.FicaTax - payer.StateLocalTax - payer.FedTax + payer.FedCredits - support);
    return cs;
}

}  // namespace alimony
