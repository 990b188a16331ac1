#include "engines/alimony_road.h"

#include "tax/tax_steps.h"
#include "platform/numeric.h"
#include "state/records.h"

namespace alimony {

namespace {

using tax_run::BothParties;
using tax_run::PartyRecords;

// +1 for the claimant, who receives the award; -1 for the other party.
double awardSign(const PartyRecords& r) { return r.party == Party::Claim ? 1.0 : -1.0; }

bool taxedByMaryland(const AlimonyTaxInputs& in, Party p) {
    return (p == Party::Claim ? in.Claim : in.Payer).StateTaxCombo == "Maryland";
}

// State tax without the award: Maryland's on the whole income, with the
// credit income and earned income credit the last tax run left; another
// state's as entered.
void stateTaxOnWholeIncome(PartyRecords& r, const AlimonyTaxInputs& inputs) {
    if (taxedByMaryland(inputs, r.party))
        tax_run::MarylandTax(r, r.income.Total, r.tax.StateCreditIncome);
    else
        r.tax.StateLocalTax = r.entry.StateTax;
}

void stateTaxWithAward(PartyRecords& r, const AlimonyTaxInputs& inputs, double award) {
    if (taxedByMaryland(inputs, r.party)) {
        tax_run::MarylandTax(r, r.tax.StateAGI, r.tax.StateCreditIncome);
        return;
    }
    const double withoutAward = double(r.tax.FedAGI) - awardSign(r) * award;
    r.tax.StateLocalTax = OtherStateTaxWithAward(r.entry.StateTax, r.tax.FedAGI, withoutAward);
}

AvailableParty availableParty(const PartyRecords& r, const GrossUp& factors) {
    AvailableParty a;
    a.YearlyGross = r.income.YearlyGross;
    a.FicaTax = r.tax.FicaTax;
    a.PriorMaintPaid = r.income.PriorMaintPaid;
    a.PriorMaintPaid2 = r.income.PriorMaintPaid2;
    a.PriorChildSupport = r.income.PriorChildSupport;
    a.CareCredit = r.tax.CareCredit;
    a.DayCare = r.entry.DayCare;
    a.HealthCare = r.entry.HealthCare;
    a.Extraord = r.entry.Extraord;
    a.Special = r.entry.Special;
    a.Med = r.entry.Med;
    a.Factors = factors;
    return a;
}

GrossUp grossUpOf(const PartyRecords& r) {
    return GrossUpFactors(r.party, r.income.YearlyGross, r.tax.FedTax, r.tax.StateLocalTax, r.income.FedExcluded,
                          r.income.StateExcluded);
}

NetIncomeParty netIncomeParty(const PartyRecords& r) {
    NetIncomeParty n;
    n.PriorMaintPaid = r.income.PriorMaintPaid;
    n.PriorMaintPaid2 = r.income.PriorMaintPaid2;
    n.PriorChildSupport = r.income.PriorChildSupport;
    n.Multifamily = r.entry.Multifamily;
    n.FicaTax = r.tax.FicaTax;
    n.StateLocalTax = r.tax.StateLocalTax;
    n.FedTax = r.tax.FedTax;
    n.FedCredits = r.tax.FedCredits;
    return n;
}

}  // namespace

AvailableIncomeResult ComputeAvailableIncomes(const AlimonyTaxInputs& inputs) {
    BothParties p;
    CaseData& c = caseData();

    // FICA and self-employment tax, then the income without the award.
    tax_run::FicaTaxes(p);
    for (PartyRecords* r : p.both)
        r->tax.FedAGI = q::f32(double(r->income.FedBase) - r->tax.HalfSETax - tax_run::NontaxableSocSec(*r));

    tax_run::FederalTaxLessBusinessDeduction(p, inputs.Claim, inputs.Payer);
    tax_run::CareCredits(p);
    for (PartyRecords* r : p.both)
        if (r->tax.CareCredit >= r->tax.FedTax) r->tax.CareCredit = r->tax.FedTax;

    // The rates of the gross-up are those of the whole income.
    for (PartyRecords* r : p.both) tax_run::FederalTax(*r, r->income.Total);
    stateTaxOnWholeIncome(p.payer, inputs);
    stateTaxOnWholeIncome(p.claim, inputs);

    AvailableIncomeResult result;
    result.Claim = grossUpOf(p.claim);
    result.Payer = grossUpOf(p.payer);

    // Without minor children neither child support nor child expenses
    // count; the case keeps them cleared.  The child care cost stays.
    AlimonyResult& alimony = alimonyResult();
    if (c.CaseType == "NoMinors") {
        alimony.EstChildSupport = 0;
        for (PartyRecords* r : p.both) r->entry.Med = r->entry.Special = r->entry.Extraord = r->entry.HealthCare = 0;
    }

    const AvailableParty claim = availableParty(p.claim, result.Claim);
    const AvailableParty payer = availableParty(p.payer, result.Payer);
    result.Incomes = AvailableIncomesFor(c.CaseType, alimony.EstChildSupport, claim, payer);
    result.Differential = DifferentialAfterFica(claim, payer);
    result.DiffFactor = DifferentialFactor(result.Differential);
    return result;
}

void TaxesWithAward(const AlimonyTaxInputs& inputs, float award) {
    BothParties p;
    const double w = award;

    // The award is income of the claimant and a deduction of the other
    // party; the state income also loses the health care the party pays for
    // the children.  The state base already holds the out-of-state municipal
    // interest, so the credit income takes the base as it is (as the child
    // support tax run does).
    for (PartyRecords* r : p.both) {
        const double moved = awardSign(*r) * w;
        const PartyIncome& in = r->income;
        PartyTax& t = r->tax;
        const double nontaxable = tax_run::NontaxableSocSec(*r);
        t.FedAGI = q::f32(double(in.FedBase) + moved - t.HalfSETax - nontaxable);
        t.StateAGI = q::f32(double(in.StateBase) - t.HalfSETax + moved - 12.0 * r->entry.HealthCare);
        t.StateCreditIncome = q::f32(double(in.StateBase) + moved);
    }

    tax_run::FederalTaxLessBusinessDeduction(p, inputs.Claim, inputs.Payer);
    tax_run::CareCredits(p);
    tax_run::ChildTaxCredits(p);
    tax_run::EarnedIncomeCredits(p, inputs.Claim, inputs.Payer);
    tax_run::ApplyCredits(p);

    stateTaxWithAward(p.payer, inputs, w);
    stateTaxWithAward(p.claim, inputs, w);
    // A refund, entered or computed, counts as no state tax.
    for (PartyRecords* r : p.both)
        if (r->tax.StateLocalTax < 0) r->tax.StateLocalTax = 0;
}

void FeedAwardIntoChildSupport(float award, child_support::SupportEnvironment& env) {
    caseData().CurrentMaintTransfer = q::f32(q::RoundWhole(award / 12.0));
    child_support::CalculateChildSupport(env);
    float& est = alimonyResult().EstChildSupport;
    est = q::f32(q::Int(double(est) + 0.5));
}

void NetIncomesWithAward() {
    BothParties p;
    const PriorChildSupportMonthly cs =
        ComputeNetIncomes(caseData().CaseType, netIncomeParty(p.claim), netIncomeParty(p.payer), alimonyResult());
    supportResult().Claim.PriorCSMonthly = cs.Claim;
    supportResult().Payer.PriorCSMonthly = cs.Payer;
}

void TaxPassWithAward(const AlimonyTaxInputs& inputs, child_support::SupportEnvironment& env) {
    const float award = alimonyResult().SuggestedAward;
    TaxesWithAward(inputs, award);
    const CalcOptions& options = calcOptions();
    if (options.AlimonyTaxMode == kAlimonyTaxedToPayee && options.AlimonyRun == 1)
        FeedAwardIntoChildSupport(award, env);
    NetIncomesWithAward();
}

}  // namespace alimony
