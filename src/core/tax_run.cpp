#include "core/tax_run.h"

#include "core/credits.h"
#include "core/federal_tax.h"
#include "core/maryland_tax.h"
#include "platform/numeric.h"
#include "state/records.h"

namespace TaxRun {
namespace {

// The records of one party the run binds to the routines.
struct PartyRecords {
    explicit PartyRecords(Party p)
        : party(p), income(partyIncome(p)), business(partyBusiness(p)), tax(partyTax(p)),
          entry(partOf(caseData(), p)) {}

    Party party;
    PartyIncome& income;
    PartyBusiness& business;
    PartyTax& tax;
    CaseParty& entry;

    float& seEarnings() { return business.SEEarnings[0]; }
    float ficaWages() const { return business.FicaWages[0]; }
    // Earned income of the earned income credit and the Maryland routine.
    float earned() const {
        return q::f32(double(income.EarnedExempt) + business.FicaWages[0] + business.SEEarnings[0]);
    }
    float yearlyCare() const { return q::f32(12.0 * entry.DayCare); }
};

const PartyTaxControls& controlsOf(const TaxRunInputs& in, Party p) {
    return p == Party::Claim ? in.Claim : in.Payer;
}

// Step 3: the incomes handed to the federal and state routines.  The
// claimant receives the alimony, the other party pays it; `alimony` is 0
// when it is neither taxable nor deductible.  The state base already holds
// the out-of-state municipal interest, so the credit income takes the base
// as it is; neither state figure subtracts the business deduction, and the
// credit income keeps the half of the self-employment tax.
void assignIncomes(PartyRecords& r, double nontaxableSocSec, double alimony) {
    PartyTax& t = r.tax;
    t.FedAGI = q::f32(double(r.income.FedBase) - t.HalfSETax - nontaxableSocSec + alimony);
    t.StateAGI = q::f32(double(r.income.StateBase) - t.HalfSETax + alimony);
    t.StateCreditIncome = q::f32(alimony + r.income.StateBase);
}

void stateTax(PartyRecords& r, const PartyTaxControls& controls, double signedAlimony, bool payee) {
    PartyTax& t = r.tax;
    const PartyIncome& in = r.income;
    if (controls.StateTaxCombo == "Maryland") {
        const float earned = r.earned();
        const float care = r.yearlyCare();
        Module7::CalcMarylandTax(t.StateAGI, in.StateItemizedAmount, in.ItemizedNoLimit, t.StateCreditIncome,
                                 earned, r.entry.FilingStatus, r.entry.Dependents, r.entry.Depend6, in.Age65,
                                 t.MdFlag, care, r.entry.NumCare, t.CareCredit, t.EIC, r.entry.LocalTaxCode,
                                 t.StateLocalTax);
        return;
    }
    t.StateLocalTax = OtherStateTax(r.entry.StateTax, double(t.FedAGI) + signedAlimony, t.FedAGI, payee);
}

}  // namespace

float OtherStateTax(float enteredTax, double base, float fedAGI, bool alimonyTaxedToPayee) {
    // The small addition keeps a base of exactly 0 from dividing by zero.
    const double rate = q::div(enteredTax, base + 0.0000001);
    float tax = rate > 0 && rate < 0.4 ? q::f32(rate * fedAGI) : enteredTax;
    tax = q::f32(q::RoundWhole(tax));
    if (!alimonyTaxedToPayee) tax = enteredTax;
    return tax;
}

void RunTaxes(const TaxRunInputs& inputs) {
    PartyRecords claim(Party::Claim);
    PartyRecords payer(Party::Payer);
    PartyRecords* both[] = {&claim, &payer};
    const bool payee = inputs.alimonyTaxedToPayee();
    const std::string& caseType = caseData().CaseType;

    // 1. Employee FICA, self-employment and additional Medicare tax.
    for (PartyRecords* r : both) {
        float wages = q::f32(double(r->income.EarnedExempt) + r->ficaWages() + r->income.Tips + r->income.OT);
        Module7::CalcFicaTax(r->entry.FilingStatus, wages, r->seEarnings(), r->tax.FicaTax, r->tax.HalfSETax);
    }

    // 2. The share of the Social Security benefits that is not taxed.
    const double adjustments[2] = {q::f32(double(claim.income.AGIAdjustments) + claim.tax.HalfSETax),
                                   q::f32(double(payer.income.AGIAdjustments) + payer.tax.HalfSETax)};
    double nontaxable[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const PartyIncome& in = both[i]->income;
        const float otherIncome = q::f32(double(in.Total) - in.SS);
        Module7::CalcNontaxableSocSec(in.SS, otherIncome, both[i]->entry.FilingStatus, adjustments[i],
                                      nontaxable[i]);
    }

    // 3. Current alimony, paid by the other party to the claimant.
    const double alimony = q::f32(12.0 * caseData().CurrentMaintTransfer);
    const double moved = payee ? alimony : 0.0;
    assignIncomes(claim, nontaxable[0], moved);
    assignIncomes(payer, nontaxable[1], -moved);

    // 4-7. The federal income tax is computed on the adjusted gross income
    // less the business income deduction; the credits see it without.
    for (PartyRecords* r : both) {
        const float figure = r->tax.FedAGI;
        BusinessDeduction::GetBusinessDeduction(figure, r->entry.FilingStatus, r->income, r->business,
                                                controlsOf(inputs, r->party).Trades, r->tax);
    }
    for (PartyRecords* r : both) r->tax.FedAGI = q::f32(double(r->tax.FedAGI) - r->tax.BusinessDeduction);
    for (PartyRecords* r : both) {
        const PartyIncome& in = r->income;
        Module7::CalcFederalTax(r->tax.FedAGI, in.LT, in.ItemizedAmount, in.ItemizedNoLimit, in.RealSD,
                                Module7::age65(in.Age65 == -1), r->entry.FilingStatus, r->entry.Dependents,
                                r->tax.HalfSETax, r->tax.FedTax, in.NIIBase);
    }
    for (PartyRecords* r : both) r->tax.FedAGI = q::f32(double(r->tax.BusinessDeduction) + r->tax.FedAGI);

    // 8. Child tax credit, then the dependent care credit.
    for (PartyRecords* r : both)
        Module7::CalcChildTaxCredit(r->tax.FedAGI, r->entry.FilingStatus, r->entry.Depend17, r->tax.ChildTaxCredit);
    for (PartyRecords* r : both) {
        const float care = r->yearlyCare();
        Module7::CalcDependentCareCredit(r->tax.FedAGI, r->entry.FilingStatus, care, r->entry.NumCare,
                                         r->tax.CareCredit);
    }

    // 9. Earned income credit, only for a party whose box is ticked.
    for (PartyRecords* r : both) {
        if (controlsOf(inputs, r->party).EICCheck != 1) {
            r->tax.EIC = 0;
            continue;
        }
        const float earned = r->earned();
        const float investment = q::f32(double(r->income.LT) + r->business.NonFicaIncome[0] + r->income.Free);
        Module7::CalcEarnedIncomeCredit(r->tax.FedAGI, earned, investment, r->tax.HalfSETax, r->entry.FilingStatus,
                                        r->income.EICChildren, r->tax.EIC);
    }

    // 10. The care credit belongs to the parent the children live with.
    if (claim.entry.FilingStatus == "MarriedSep" || caseType == "NonCust") claim.tax.CareCredit = 0;
    if (payer.entry.FilingStatus == "MarriedSep" || caseType == "Cust") payer.tax.CareCredit = 0;

    // 11. The credits against the federal tax.
    for (PartyRecords* r : both) {
        PartyTax& t = r->tax;
        const float wages = q::f32(double(r->income.EarnedExempt) + r->ficaWages());
        Module7::ApplyTaxCredits(wages, r->seEarnings(), r->entry.Depend17, t.FedTax, t.FicaTax, t.HalfSETax,
                                 t.CareCredit, t.ChildTaxCredit, t.EIC, r->income.OtherCredits, t.FedCredits,
                                 t.AddChildTaxCredit);
    }

    // 12. State and county tax, the other party first.  For another state
    // the entered tax is scaled from the income without current alimony.
    stateTax(payer, inputs.Payer, alimony, payee);
    stateTax(claim, inputs.Claim, -alimony, payee);
}

}  // namespace TaxRun
