#pragma once
// The tax-calling steps of one pass of the alimony recommendation:
//
//   1. ComputeAvailableIncomes: the taxes without any alimony of this case,
//      the gross-up factors, each party's available income and the
//      differential factor that the suggested award is computed from;
//   2. (the award, its limits and the term: alimony_award.h, alimony_term.h)
//   3. TaxPassWithAward: both parties' taxes with the pass's award, the
//      award fed back into the child support computation, and the net
//      incomes.
//
// The steps work on the program-wide records (CaseData, PartyIncome,
// PartyBusiness, PartyTax, AlimonyResult, CalcOptions) like the tax run of
// the child support computation.  What they need of the windows is read by
// the caller into AlimonyTaxInputs just before the step; the steps show
// nothing and let no event through.

#include "tax/tax_run.h"
#include "engines/alimony_income.h"
#include "engines/child_support.h"

namespace alimony {

// The controls the alimony tax steps read, per party: the text of
// MainWindow.ClaimStateTaxCombo / PayerStateTaxCombo, the value of
// ClaimIncomeDialog.ClaimEICCheck / PayerIncomeDialog.PayerEICCheck and item 0 of the "Service
// Trade" boxes of ClaimBusinessDialog / PayerBusinessDialog (the same controls as the child support
// tax run's).
struct AlimonyTaxInputs {
    tax_run::PartyTaxControls Claim;
    tax_run::PartyTaxControls Payer;

    // The party controls of a tax run's inputs (the alimony options are not
    // read here: CalcOptions.AlimonyTaxMode steers the alimony steps).
    static AlimonyTaxInputs From(const tax_run::TaxRunInputs& run) { return {run.Claim, run.Payer}; }
};

// What the available incomes step hands to the suggested award.
struct AvailableIncomeResult {
    GrossUp Claim;               // f, s, X and G of the claimant
    GrossUp Payer;               // the same of the other party
    AvailableIncomes Incomes;    // A_c, A_p
    double Differential = 0;     // income differential after FICA, other party minus claimant
    double DiffFactor = 1;       // F, 0.48 to 1
};

// The available yearly incomes without alimony.  Writes FicaTax, HalfSETax,
// FedAGI, BusinessDeduction (with the loss carryover), FedTax (the tax on
// the whole income), CareCredit and StateLocalTax of both PartyTax records.
// The Maryland tax reads the StateCreditIncome and EIC the last tax run
// left.  In a case without minors it also sets EstChildSupport and the
// case's health care, extraordinary medical, special and cash medical
// expenses of both parties to 0 (the child care cost stays).
//
// Throws AlimonyEntryError (message naming the party, title "Entry Error")
// when a party's taxes reach its gross income; the command then shows the
// message and ends.
AvailableIncomeResult ComputeAvailableIncomes(const AlimonyTaxInputs& inputs);

// Both parties' federal and state taxes and credits with a yearly award W
// taxable to the claimant and deductible by the other party (W is 0 in the
// payer treatment's second tax pass).  FicaTax and HalfSETax stay as the
// available incomes step left them.  Writes FedAGI, StateAGI,
// StateCreditIncome, BusinessDeduction, FedTax, CareCredit,
// ChildTaxCredit, EIC, FedCredits, AddChildTaxCredit and StateLocalTax
// (never below 0) of both parties.
void TaxesWithAward(const AlimonyTaxInputs& inputs, float award);

// The award as current alimony in the child support computation:
// CurrentMaintTransfer := the award per month in whole dollars, the child
// support computation runs (rewriting both PartyTax records and handing
// its transfer to EstChildSupport of AlimonyResult, as the program's
// environment does), and EstChildSupport is rounded to whole dollars, halves
// up.
void FeedAwardIntoChildSupport(float award, child_support::SupportEnvironment& env);

// ClaimNetIncome, PayerNetIncome and the prior alimony per month in
// AlimonyResult, the prior child support per month in SupportResult, from
// SuggestedAward, EstChildSupport and the PartyTax records as they stand.
void NetIncomesWithAward();

// The whole tax pass of a pass: TaxesWithAward with SuggestedAward, the
// feed-back when AlimonyTaxMode is 0 and AlimonyRun is 1, then the net
// incomes.
void TaxPassWithAward(const AlimonyTaxInputs& inputs, child_support::SupportEnvironment& env);

}  // namespace alimony
