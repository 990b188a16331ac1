#include "tax/tax_run.h"

#include "tax/tax_steps.h"
#include "platform/numeric.h"
#include "state/records.h"

namespace tax_run {
namespace {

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
    if (controls.StateTaxCombo == "Maryland") {
        MarylandTax(r, t.StateAGI, t.StateCreditIncome);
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
    BothParties p;
    const bool payee = inputs.alimonyTaxedToPayee();

    // 1. Employee FICA, self-employment and additional Medicare tax.
    FicaTaxes(p);

    // 2. The share of the Social Security benefits that is not taxed.
    const double nontaxable[2] = {NontaxableSocSec(p.claim), NontaxableSocSec(p.payer)};

    // 3. Current alimony, paid by the other party to the claimant.
    const double alimony = q::f32(12.0 * caseData().CurrentMaintTransfer);
    const double moved = payee ? alimony : 0.0;
    assignIncomes(p.claim, nontaxable[0], moved);
    assignIncomes(p.payer, nontaxable[1], -moved);

    // 4-7. The federal income tax is computed on the adjusted gross income
    // less the business income deduction; the credits see it without.
    FederalTaxLessBusinessDeduction(p, inputs.Claim, inputs.Payer);

    // 8-10. Child tax credit, the dependent care credit (for the parent the
    // children live with) and the earned income credit (only for a party
    // whose box is ticked).
    ChildTaxCredits(p);
    CareCredits(p);
    EarnedIncomeCredits(p, inputs.Claim, inputs.Payer);

    // 11. The credits against the federal tax.
    ApplyCredits(p);

    // 12. State and county tax, the other party first.  For another state
    // the entered tax is scaled from the income without current alimony.
    stateTax(p.payer, inputs.Payer, alimony, payee);
    stateTax(p.claim, inputs.Claim, -alimony, payee);
}

}  // namespace tax_run
