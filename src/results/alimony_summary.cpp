#include "results/alimony_summary.h"

namespace alimony {
namespace {
int requests = 0;
}

void ShowAlimonySummary() { ++requests; }

int AlimonySummaryRequests() { return requests; }

void ResetAlimonySummaryRequests() { requests = 0; }

}  // namespace alimony
