#pragma once
// The drawing of an alimony recommendation on its result window.

namespace alimony {

// Redraws the alimony result window from the records.  Until the window
// draws its results this only counts the requests.
void ShowAlimonySummary();

// How many times the summary was asked for since the program started (or
// since the count was reset).
int AlimonySummaryRequests();
void ResetAlimonySummaryRequests();

}  // namespace alimony
