#pragma once
// Target share and suggested yearly award of the alimony guideline.

#include <cstdint>
#include <string>

#include "state/alimony_result.h"

namespace alimony {

// The custody facts the target share reads from the case record.
struct TargetShareInput {
    std::string CaseType;              // "NoMinors", "Cust", "NonCust", "Shared", "Split"
    std::int16_t MinChild = 0;         // minor children, at most 6
    std::int16_t ClaimPossessionSplit = 0;  // split custody: children with each party
    std::int16_t PayerPossessionSplit = 0;
    float PercentOfTimeValue = 0;      // shared custody: the claimant's share of overnights

    // From the validated case record.
    static TargetShareInput FromCase();
};

// The claimant's target part R of the parties' combined available income
// (double).  A custody status other than "NoMinors" with no minors outside
// shared custody gives 0.
double TargetShare(const TargetShareInput& in);

struct AwardInput {
    std::string CaseType;
    std::int16_t MinChild = 0;
    float CaseScore = 0;
    float ClaimYearlyGross = 0;
    float PayerYearlyGross = 0;
    double TargetShare = 0;      // R
    double ClaimAvailable = 0;   // A_c
    double PayerAvailable = 0;   // A_p
    double DiffFactor = 1;       // F
};

// The description that replaces a weak case's when its award falls below 250.
extern const char* const kUnlikelyCaseDescription;

// Computes SuggestedAward (single, yearly, before rounding to whole months)
// with its limits.  May replace CaseDescription by the unlikely-case text;
// sets EstChildSupport to 0 for "NoMinors".  Returns true when the window
// must clear the alimony result window's description box and print CaseDescription again (every case
// scored below 42, replaced or not).
bool SuggestAward(const AwardInput& in, AlimonyResult& result);

// The award rounded to whole months: RoundWhole(award / 12) x 12.
float WholeMonthsAward(float award);

// Payer treatment: the claimant's share of the parties' combined net income
// under the payee treatment.
double NetIncomeShare(float claimNet, float payerNet);
// Payer treatment: the award (single, not rounded to whole months, never
// negative) that gives the claimant `share` of the combined net income
// computed without alimony.
float PayerTreatmentAward(double share, float claimNetWithout, float payerNetWithout);

}  // namespace alimony
