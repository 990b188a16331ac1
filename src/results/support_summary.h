#pragma once
// The drawing of a child support result on the result window.

namespace child_support {

// Redraws the child support result window from the records.  Until the
// window draws its results this only counts the requests.
void ShowSupportSummary();

// How many times the summary was asked for since the program started (or
// since the count was reset).
int SupportSummaryRequests();
void ResetSupportSummaryRequests();

}  // namespace child_support
