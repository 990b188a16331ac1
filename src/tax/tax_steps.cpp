/*
 * Fills each party's PartyTax by handing the program-wide income, business and case records to the
 * tax routines, with PartyRecords binding a party's records once so every step works on the same
 * objects. The steps share state through those tax fields: HalfSETax from FicaTaxes feeds the
 * Social Security share, the federal tax, the credits and ApplyCredits; FedAGI, set by the caller,
 * feeds the federal tax and the credits; and CareCredit and EIC feed ApplyCredits and MarylandTax.
 * FicaTaxes must therefore run first, and the credit steps before ApplyCredits and MarylandTax.
 */
#include "tax/tax_steps.h"

#include "tax/credits.h"
#include "tax/federal_tax.h"
#include "tax/maryland_tax.h"
#include "platform/numeric.h"

namespace tax_run {

PartyRecords::PartyRecords(Party p)
    : party(p), income(partyIncome(p)), business(partyBusiness(p)), tax(partyTax(p)),
      entry(partOf(caseData(), p)) {}

float PartyRecords::earned() const {
    // Wages and self-employment earnings from column 0 of the business record only; tips and
    // overtime stay out, unlike the FICA wages in FicaTaxes.
    return q::f32(double(income.EarnedExempt) + business.FicaWages[0] + business.SEEarnings[0]);
}

// DayCare is taken as a monthly figure: 500 gives 6,000 a year.
float PartyRecords::yearlyCare() const { return q::f32(12.0 * entry.DayCare); }

void FicaTaxes(BothParties& p) {
    for (PartyRecords* r : p.both) {
        // FICA wages, unlike earned(), also take tips and overtime.
        float wages = q::f32(double(r->income.EarnedExempt) + r->business.FicaWages[0] + r->income.Tips +
                             r->income.OT);
        tax::CalcFicaTax(r->status(), wages, r->business.SEEarnings[0], r->tax.FicaTax, r->tax.HalfSETax);
    }
}

double NontaxableSocSec(const PartyRecords& r) {
    // HalfSETax must already hold this run's figure, so FicaTaxes has to run before this step.
    const double adjustments = q::f32(double(r.income.AGIAdjustments) + r.tax.HalfSETax);
    const float otherIncome = q::f32(double(r.income.Total) - r.income.SS);
    double nontaxable = 0;
    tax::CalcNontaxableSocSec(r.income.SS, otherIncome, r.status(), adjustments, nontaxable);
    return nontaxable;
}

void FederalTax(PartyRecords& r, const float& figure) {
    const PartyIncome& in = r.income;
    tax::CalcFederalTax(figure, in.LT, in.ItemizedAmount, in.ItemizedNoLimit, in.RealSD,
                            tax::age65(in.Age65 == -1), r.status(), r.entry.Dependents, r.tax.HalfSETax,
                            r.tax.FedTax, in.NIIBase);
}

void FederalTaxLessBusinessDeduction(BothParties& p, const PartyTaxControls& claim,
                                     const PartyTaxControls& payer) {
    for (PartyRecords* r : p.both) {
        // FedAGI still holds the figure without the business deduction; the deduction is worked
        // out from it.
        const float figure = r->tax.FedAGI;
        const PartyTaxControls& controls = r->party == Party::Claim ? claim : payer;
        business_deduction::GetBusinessDeduction(figure, r->status(), r->income, r->business, controls.Trades,
                                                r->tax);
    }
    // Each loop finishes for both parties before the next begins. With FedAGI at 80,000 and a
    // deduction of 5,000, FedTax is computed on 75,000, and FedAGI then goes back to 80,000 for
    // the credits.
    for (PartyRecords* r : p.both) r->tax.FedAGI = q::f32(double(r->tax.FedAGI) - r->tax.BusinessDeduction);
    for (PartyRecords* r : p.both) FederalTax(*r, r->tax.FedAGI);
    for (PartyRecords* r : p.both) r->tax.FedAGI = q::f32(double(r->tax.FedAGI) + r->tax.BusinessDeduction);
}

void ChildTaxCredits(BothParties& p) {
    for (PartyRecords* r : p.both)
        tax::CalcChildTaxCredit(r->tax.FedAGI, r->status(), r->entry.Depend17, r->tax.ChildTaxCredit);
}

void CareCredits(BothParties& p) {
    for (PartyRecords* r : p.both) {
        const float care = r->yearlyCare();
        tax::CalcDependentCareCredit(r->tax.FedAGI, r->status(), care, r->entry.NumCare, r->tax.CareCredit);
    }
    const std::string& caseType = caseData().CaseType;
    // The care credit stays only with the parent the case type names as custodial, and never with
    // one filing separately.
    if (p.claim.status() == "MarriedSep" || caseType == "NonCust") p.claim.tax.CareCredit = 0;
    if (p.payer.status() == "MarriedSep" || caseType == "Cust") p.payer.tax.CareCredit = 0;
}

void EarnedIncomeCredits(BothParties& p, const PartyTaxControls& claim, const PartyTaxControls& payer) {
    for (PartyRecords* r : p.both) {
        PartyTax& t = r->tax;
        const PartyTaxControls& controls = r->party == Party::Claim ? claim : payer;
        // An unticked box still writes 0, so EIC is set on every run.
        if (controls.EICCheck != 1) {
            t.EIC = 0;
            continue;
        }
        const float earned = r->earned();
        const float investment = q::f32(double(r->income.LT) + r->business.NonFicaIncome[0] + r->income.Free);
        tax::CalcEarnedIncomeCredit(t.FedAGI, earned, investment, t.HalfSETax, r->status(),
                                        r->income.EICChildren, t.EIC);
    }
}

void ApplyCredits(BothParties& p) {
    for (PartyRecords* r : p.both) {
        PartyTax& t = r->tax;
        // Tips and overtime stay out of the wages passed to ApplyTaxCredits, as they do in
        // earned().
        const float wages = q::f32(double(r->income.EarnedExempt) + r->business.FicaWages[0]);
        tax::ApplyTaxCredits(wages, r->business.SEEarnings[0], r->entry.Depend17, t.FedTax, t.FicaTax,
                                 t.HalfSETax, t.CareCredit, t.ChildTaxCredit, t.EIC, r->income.OtherCredits,
                                 t.FedCredits, t.AddChildTaxCredit);
    }
}

void MarylandTax(PartyRecords& r, float stateAGI, const float& creditIncome) {
    const PartyIncome& in = r.income;
    PartyTax& t = r.tax;
    const float earned = r.earned();
    const float care = r.yearlyCare();
    // The state income comes from the caller, so each caller can tax an income of its own rather
    // than the one held in PartyTax.
    tax::CalcMarylandTax(stateAGI, in.StateItemizedAmount, in.ItemizedNoLimit, creditIncome, earned, r.status(),
                             r.entry.Dependents, r.entry.Depend6, in.Age65, t.MdFlag, care, r.entry.NumCare,
                             t.CareCredit, t.EIC, r.entry.LocalTaxCode, t.StateLocalTax);
}

}  // namespace tax_run
