#pragma once
// The alimony case score: how strong the claimant's claim is, on a scale
// from 1 to 100, and the sentence that describes it.

#include <cstdint>
#include <string>

#include "state/alimony_result.h"

namespace alimony {

// What the score reads of the case (all from the validated case record, the
// two income records and the child support estimated for the alimony run).
struct CaseScoreInput {
    float YrsMarriage = 0;
    float ClaimAge = 0;
    std::int16_t NumChild = 0;     // children born of the marriage
    std::int16_t CharOption = 0;   // 1 primary caregiver, 2 half the care, 3 the other party
    float EdSkillScore = 0;        // 0 to 15
    float ClaimYearlyGross = 0;
    float PayerYearlyGross = 0;
    float EstChildSupport = 0;     // monthly

    // From the validated case, both income records and EstChildSupport.
    static CaseScoreInput FromRecords();
};

// Points of the single components (double precision).
double MarriagePoints(double years);
double AgePoints(double age);
double ChildrenPoints(std::int16_t numChild);
// Income points from both gross incomes (0 to 30).
double IncomePoints(float claimGross, float payerGross);

// The total in single precision, clamped to 1..100, before rounding.
float CaseScoreTotal(const CaseScoreInput& in);

// The description for score s (before rounding) and the income
// differential d (other party's gross less the claimant's, single).
std::string CaseDescriptionFor(float s, float d);

// Computes the score and writes AlimClaimGross, AlimPayerGross,
// BaseChildSupport, CaseScore (two decimals, halves to even),
// CaseDescription and UserAwardFlag ("N").
//
// The window shows CaseScore with "##0.00" in AlimonyResultWindow.CaseScore and prints
// CaseDescription into the window's cleared description box.
void ComputeCaseScore(const CaseScoreInput& in, AlimonyResult& result);

}  // namespace alimony
