#include "results/support_summary.h"

namespace Module2 {
namespace {
int requests = 0;
}

void ShowSupportSummary() { ++requests; }

int SupportSummaryRequests() { return requests; }

void ResetSupportSummaryRequests() { requests = 0; }

}  // namespace Module2
