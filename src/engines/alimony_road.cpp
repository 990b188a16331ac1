#include "engines/alimony_road.h"

#include <cstdint>

#include "core/business_deduction.h"
#include "core/credits.h"
#include "core/federal_tax.h"
#include "core/maryland_tax.h"
#include "platform/numeric.h"
#include "state/records.h"

namespace Module1 {

namespace {

// One party's records as the alimony steps hand them to the tax routines.
struct PartyBinding {
    explicit PartyBinding(Party p)
        : party(p), income(partyIncome(p)), business(partyBusiness(p)), tax(partyTax(p)),
          entry(partOf(caseData(), p)) {}

    Party party;
    PartyIncome& income;
    PartyBusiness& business;
    PartyTax& tax;
    CaseParty& entry;

    const std::string& status() const { return entry.FilingStatus; }
    float yearlyCare() const { return q::f32(12.0 * entry.DayCare); }
    // Earned income of the earned income credit and the Maryland routine.
    float earned() const {
        return q::f32(double(income.EarnedExempt) + business.FicaWages[0] + business.SEEarnings[0]);
    }
    // +1 for the claimant, who receives the award; -1 for the other party.
    double awardSign() const { return party == Party::Claim ? 1.0 : -1.0; }
};

struct Parties {
    PartyBinding claim{Party::Claim};
    PartyBinding payer{Party::Payer};
    PartyBinding* both[2] = {&claim, &payer};
};

const TaxRun::PartyTaxControls& controlsOf(const AlimonyTaxInputs& in, Party p) {
    return p == Party::Claim ? in.Claim : in.Payer;
}

bool taxedByMaryland(const AlimonyTaxInputs& in, Party p) { return controlsOf(in, p).StateTaxCombo == "Maryland"; }

// The share of the Social Security benefits that federal income tax does not
// reach, with the half of the self-employment tax among the adjustments.
double nontaxableSocSec(const PartyBinding& b) {
    const double adjustments = q::f32(double(b.income.AGIAdjustments) + b.tax.HalfSETax);
    const float otherIncome = q::f32(double(b.income.Total) - b.income.SS);
    double nontaxable = 0;
    Module7::CalcNontaxableSocSec(b.income.SS, otherIncome, b.status(), adjustments, nontaxable);
    return nontaxable;
}

void federalTaxOn(PartyBinding& b, const float& income) {
    const PartyIncome& in = b.income;
    Module7::CalcFederalTax(income, in.LT, in.ItemizedAmount, in.ItemizedNoLimit, in.RealSD,
                            Module7::age65(in.Age65 == -1), b.status(), b.entry.Dependents, b.tax.HalfSETax,
                            b.tax.FedTax, in.NIIBase);
}

// The qualified business income deduction (IRC section 199A) lowers only
// the figure the federal tax is computed on; FedAGI keeps it for the credits.
void federalTaxLessBusinessDeduction(Parties& p, const AlimonyTaxInputs& inputs) {
    for (PartyBinding* b : p.both) {
        const float figure = b->tax.FedAGI;
        BusinessDeduction::GetBusinessDeduction(figure, b->status(), b->income, b->business,
                                                controlsOf(inputs, b->party).Trades, b->tax);
    }
    for (PartyBinding* b : p.both) b->tax.FedAGI = q::f32(double(b->tax.FedAGI) - b->tax.BusinessDeduction);
    for (PartyBinding* b : p.both) federalTaxOn(*b, b->tax.FedAGI);
    for (PartyBinding* b : p.both) b->tax.FedAGI = q::f32(double(b->tax.FedAGI) + b->tax.BusinessDeduction);
}

// The dependent care credit, which belongs to the parent the children live
// with and is lost by a party filing separately from a spouse.
void careCredits(Parties& p) {
    for (PartyBinding* b : p.both) {
        const float care = b->yearlyCare();
        Module7::CalcDependentCareCredit(b->tax.FedAGI, b->status(), care, b->entry.NumCare, b->tax.CareCredit);
    }
    const std::string& caseType = caseData().CaseType;
    if (p.claim.status() == "MarriedSep" || caseType == "NonCust") p.claim.tax.CareCredit = 0;
    if (p.payer.status() == "MarriedSep" || caseType == "Cust") p.payer.tax.CareCredit = 0;
}

void marylandTax(PartyBinding& b, float stateAGI, const float& creditIncome) {
    const PartyIncome& in = b.income;
    const float earned = b.earned();
    const float care = b.yearlyCare();
    const std::int16_t unusedFlag = 0;
    Module7::CalcMarylandTax(stateAGI, in.StateItemizedAmount, in.ItemizedNoLimit, creditIncome, earned, b.status(),
                             b.entry.Dependents, b.entry.Depend6, in.Age65, unusedFlag, care, b.entry.NumCare,
                             b.tax.CareCredit, b.tax.EIC, b.entry.LocalTaxCode, b.tax.StateLocalTax);
}

// State tax without the award: Maryland's on the whole income, with the
// credit income and earned income credit the last tax run left; another
// state's as entered.
void stateTaxOnWholeIncome(PartyBinding& b, const AlimonyTaxInputs& inputs) {
    if (taxedByMaryland(inputs, b.party))
        marylandTax(b, b.income.Total, b.tax.StateCreditIncome);
    else
        b.tax.StateLocalTax = b.entry.StateTax;
}

void stateTaxWithAward(PartyBinding& b, const AlimonyTaxInputs& inputs, double award) {
    if (taxedByMaryland(inputs, b.party)) {
        marylandTax(b, b.tax.StateAGI, b.tax.StateCreditIncome);
        return;
    }
    const double withoutAward = double(b.tax.FedAGI) - b.awardSign() * award;
    b.tax.StateLocalTax = OtherStateTaxWithAward(b.entry.StateTax, b.tax.FedAGI, withoutAward);
}

AvailableParty availableParty(const PartyBinding& b, const GrossUp& factors) {
    AvailableParty a;
    a.YearlyGross = b.income.YearlyGross;
    a.FicaTax = b.tax.FicaTax;
    a.PriorMaintPaid = b.income.PriorMaintPaid;
    a.PriorMaintPaid2 = b.income.PriorMaintPaid2;
    a.PriorChildSupport = b.income.PriorChildSupport;
    a.CareCredit = b.tax.CareCredit;
    a.DayCare = b.entry.DayCare;
    a.HealthCare = b.entry.HealthCare;
    a.Extraord = b.entry.Extraord;
    a.Special = b.entry.Special;
    a.Med = b.entry.Med;
    a.Factors = factors;
    return a;
}

GrossUp grossUpOf(const PartyBinding& b) {
    return GrossUpFactors(b.party, b.income.YearlyGross, b.tax.FedTax, b.tax.StateLocalTax, b.income.FedExcluded,
                          b.income.StateExcluded);
}

NetIncomeParty netIncomeParty(const PartyBinding& b) {
    NetIncomeParty n;
    n.PriorMaintPaid = b.income.PriorMaintPaid;
    n.PriorMaintPaid2 = b.income.PriorMaintPaid2;
    n.PriorChildSupport = b.income.PriorChildSupport;
    n.Multifamily = b.entry.Multifamily;
    n.FicaTax = b.tax.FicaTax;
    n.StateLocalTax = b.tax.StateLocalTax;
    n.FedTax = b.tax.FedTax;
    n.FedCredits = b.tax.FedCredits;
    return n;
}

}  // namespace

AvailableIncomeResult ComputeAvailableIncomes(const AlimonyTaxInputs& inputs) {
    Parties p;
    CaseData& c = caseData();

    // FICA and self-employment tax; a negative self-employment figure is set
    // to 0 in the business record, as in the child support tax run.
    for (PartyBinding* b : p.both) {
        float wages = q::f32(double(b->income.EarnedExempt) + b->business.FicaWages[0] + b->income.Tips +
                             b->income.OT);
        Module7::CalcFicaTax(b->status(), wages, b->business.SEEarnings[0], b->tax.FicaTax, b->tax.HalfSETax);
    }
    for (PartyBinding* b : p.both)
        b->tax.FedAGI = q::f32(double(b->income.FedBase) - b->tax.HalfSETax - nontaxableSocSec(*b));

    federalTaxLessBusinessDeduction(p, inputs);
    careCredits(p);
    for (PartyBinding* b : p.both)
        if (b->tax.CareCredit >= b->tax.FedTax) b->tax.CareCredit = b->tax.FedTax;

    // The rates of the gross-up are those of the whole income.
    for (PartyBinding* b : p.both) federalTaxOn(*b, b->income.Total);
    stateTaxOnWholeIncome(p.payer, inputs);
    stateTaxOnWholeIncome(p.claim, inputs);

    AvailableIncomeResult r;
    r.Claim = grossUpOf(p.claim);
    r.Payer = grossUpOf(p.payer);

    // Without minor children neither child support nor child expenses
    // count; the case keeps them cleared.  The child care cost stays.
    AlimonyResult& result = alimonyResult();
    if (c.CaseType == "NoMinors") {
        result.EstChildSupport = 0;
        for (PartyBinding* b : p.both) b->entry.Med = b->entry.Special = b->entry.Extraord = b->entry.HealthCare = 0;
    }

    const AvailableParty claim = availableParty(p.claim, r.Claim);
    const AvailableParty payer = availableParty(p.payer, r.Payer);
    r.Incomes = AvailableIncomesFor(c.CaseType, result.EstChildSupport, claim, payer);
    r.Differential = DifferentialAfterFica(claim, payer);
    r.DiffFactor = DifferentialFactor(r.Differential);
    return r;
}

void TaxesWithAward(const AlimonyTaxInputs& inputs, float award) {
    Parties p;
    const double w = award;

    // The award is income of the claimant and a deduction of the other
    // party.  The state base already holds the out-of-state municipal
    // interest, so the credit income takes the base as it is (as the child
    // support tax run does).
    for (PartyBinding* b : p.both) {
        const double moved = b->awardSign() * w;
        const PartyIncome& in = b->income;
        PartyTax& t = b->tax;
        const double nontaxable = nontaxableSocSec(*b);
        t.FedAGI = q::f32(double(in.FedBase) + moved - t.HalfSETax - nontaxable);
        t.StateAGI = q::f32(double(in.StateBase) - t.HalfSETax + moved - 12.0 * b->entry.HealthCare);
        t.StateCreditIncome = q::f32(double(in.StateBase) + moved);
    }

    federalTaxLessBusinessDeduction(p, inputs);
    careCredits(p);
    for (PartyBinding* b : p.both)
        Module7::CalcChildTaxCredit(b->tax.FedAGI, b->status(), b->entry.Depend17, b->tax.ChildTaxCredit);

    // The earned income credit only for a party whose box is ticked.
    for (PartyBinding* b : p.both) {
        PartyTax& t = b->tax;
        if (controlsOf(inputs, b->party).EICCheck != 1) {
            t.EIC = 0;
            continue;
        }
        const float fedAGI = t.FedAGI;
        const float earned = b->earned();
        const float investment = q::f32(double(b->income.LT) + b->business.NonFicaIncome[0] + b->income.Free);
        Module7::CalcEarnedIncomeCredit(fedAGI, earned, investment, t.HalfSETax, b->status(), b->income.EICChildren,
                                        t.EIC);
    }

    for (PartyBinding* b : p.both) {
        PartyTax& t = b->tax;
        const float wages = q::f32(double(b->income.EarnedExempt) + b->business.FicaWages[0]);
        Module7::ApplyTaxCredits(wages, b->business.SEEarnings[0], b->entry.Depend17, t.FedTax, t.FicaTax,
                                 t.HalfSETax, t.CareCredit, t.ChildTaxCredit, t.EIC, b->income.OtherCredits,
                                 t.FedCredits, t.AddChildTaxCredit);
    }

    stateTaxWithAward(p.payer, inputs, w);
    stateTaxWithAward(p.claim, inputs, w);
    // A refund, entered or computed, counts as no state tax.
    for (PartyBinding* b : p.both)
        if (b->tax.StateLocalTax < 0) b->tax.StateLocalTax = 0;
}

void FeedAwardIntoChildSupport(float award, Module2::SupportEnvironment& env) {
    caseData().CurrentMaintTransfer = q::f32(q::RoundWhole(award / 12.0));
    Module2::CalculateChildSupport(env);
    float& est = alimonyResult().EstChildSupport;
    est = q::f32(q::Int(double(est) + 0.5));
}

void NetIncomesWithAward() {
    Parties p;
    const PriorChildSupportMonthly cs =
        ComputeNetIncomes(caseData().CaseType, netIncomeParty(p.claim), netIncomeParty(p.payer), alimonyResult());
    supportResult().Claim.PriorCSMonthly = cs.Claim;
    supportResult().Payer.PriorCSMonthly = cs.Payer;
}

void TaxPassWithAward(const AlimonyTaxInputs& inputs, Module2::SupportEnvironment& env) {
    const float award = alimonyResult().SuggestedAward;
    TaxesWithAward(inputs, award);
    const CalcOptions& options = calcOptions();
    if (options.AlimonyTaxMode == kAlimonyTaxedToPayee && options.AlimonyRun == 1)
        FeedAwardIntoChildSupport(award, env);
    NetIncomesWithAward();
}

}  // namespace Module1
