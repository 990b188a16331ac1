#pragma once
// The alimony recommendation run from the windows, once the case is
// validated, the income records are built and the child support computation
// has estimated the child support (AlimonyRun 1): the case score and the
// award computation, which the "Alimony Recommendation" command runs once
// and the result window's award commands run again.

struct PartyBusiness;

namespace alimony_run {

// The case score from the records (alimony::ComputeCaseScore), shown on the
// result window: the score in its box, the description in its picture.
void ComputeCaseScore();

// The award computation: one pass, or two when the claimant has tips or
// overtime (the first pass takes them as wages, the second as entered), each
// pass the target share, the available incomes, the award with its limits
// and term, the tax-treatment note and the tax pass with the award; in the
// payer treatment the award converted to the same share of the combined net
// income.  Ends with the result window's summary.
//
// The claimant's income dialog and business records are back as entered
// whenever the computation ends, also when it ends early.  A case whose
// entries make the guideline meaningless (taxes reaching a party's gross
// income) is reported under "Entry Error" after that; the answer is then
// false and nothing is shown.
bool CalculateAlimony();

// The party's business record as the first pass of the award computation
// sees it: each business's tips (A, B and C, the party's column) taken into
// its wages, in whole dollars, and its tips 0.
PartyBusiness TipsTakenAsWages(PartyBusiness business);

}  // namespace alimony_run
