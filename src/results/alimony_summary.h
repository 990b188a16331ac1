#pragma once
// The alimony result on the "Recommended Alimony" window: the term lines,
// the award sentence, the case data, the custody captions of the party
// frames, each party's column from gross to net income and the note on
// adjusted gross incomes.  The alimony computation calls it as its last
// step on every run; it reads the records as that run left them and
// stores each party's monthly child expenses in SupportResult.

namespace alimony {

// Repaints the alimony result window (loaded by the caller) from the
// records.  The case score, its description, the tax-treatment note and
// the present value are printed by the computation itself.
void ShowAlimonySummary();

}  // namespace alimony
