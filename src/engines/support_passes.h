#pragma once
// The passes over the number of children of the child support computation
// (internal to child_support.cpp).

#include "engines/child_support.h"

namespace child_support {

// Sets every field the passes write back to 0.
void ClearPassResults();

// Before the passes BasicObligation and BasicObligation2 are 0; then one
// pass for each k = 1 to min(MinChild, 6), leaving MinChild at the last k.
void RunSupportPasses(SupportEnvironment& env, bool priorSchedule);

}  // namespace child_support
