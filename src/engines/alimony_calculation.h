#pragma once
// The alimony recommendation as the result window reruns it.

namespace alimony {

// Recomputes the alimony recommendation from the records and repaints the
// alimony result window: the present value is reset, the award in force
// is the user's own (the cleaned number in the window's NewAward) while
// UserAwardFlag is "Y", else the suggested award; the run ends with
// ShowAlimonySummary.
void CalculateAlimony();

}  // namespace alimony
