#include "results/support_summary.h"

namespace child_support {
namespace {
int requests = 0;
}

void ShowSupportSummary() { ++requests; }

int SupportSummaryRequests() { return requests; }

void ResetSupportSummaryRequests() { requests = 0; }

}  // namespace child_support
