#pragma once
// The child support result on the "Child Support" window: the custody
// captions, each party's income column, the case data, each parent's
// presumed obligation, the transfer with its method and notes, the family's
// total obligation and the tiered support.  The child support computation
// calls it at the end of every run, its own inner runs included; inside an
// alimony computation the window is loaded hidden and painted all the same,
// so that it shows the latest results when it is opened.

namespace child_support {

// Repaints the child support result window from the records and, outside
// an alimony computation, writes the transfer into the main window's child
// support box.  Nothing of it throws out of the computation: a shared case
// whose two night counts are both 0 shows both fractions as .000.
void ShowSupportSummary();

// How many times the summary ran since the program started (or since the
// count was reset).
int SupportSummaryRequests();
void ResetSupportSummaryRequests();

}  // namespace child_support
