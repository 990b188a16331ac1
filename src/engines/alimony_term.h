#pragma once
// The term recommendation: how long alimony should run, or why none is
// suggested, in two lines for the result window and the report.

#include <string>

#include "state/alimony_result.h"

namespace alimony {

struct TermLines {
    std::string TermLine1;
    std::string TermLine2;
};

// From the case score, the years of marriage and the award before it is
// rounded to whole months (only whether it is above 0 matters).
TermLines TermRecommendation(float caseScore, float yrsMarriage, float suggestedAward);

// Writes TermLine1 and TermLine2 from CaseScore and SuggestedAward.
void SetTermLines(float yrsMarriage, AlimonyResult& result);

}  // namespace alimony
