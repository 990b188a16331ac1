/*
 * Scores how strong the claimant's alimony claim is and picks the sentence that describes it.
 * FromRecords gathers the inputs from the program-wide case, income and alimony records.
 * CaseScoreTotal sums four point functions and the education and skill score, applies the
 * caregiver adjustment and clamps the total. ComputeCaseScore writes that score into
 * AlimonyResult, rounded to two decimals, with the description chosen from the unrounded score.
 */
#include "engines/alimony_score.h"

#include "platform/format.h"
#include "platform/numeric.h"
#include "state/records.h"

namespace alimony {

// EstChildSupport is read as AlimonyResult holds it at this moment, so the child support estimate
// must already be stored there.
CaseScoreInput CaseScoreInput::FromRecords() {
    const CaseData& c = caseData();
    CaseScoreInput in;
    in.YrsMarriage = c.YrsMarriage;
    in.ClaimAge = c.ClaimAge;
    in.NumChild = c.NumChild;
    in.CharOption = c.CharOption;
    in.EdSkillScore = c.EdSkillScore;
    in.ClaimYearlyGross = partyIncome(Party::Claim).YearlyGross;
    in.PayerYearlyGross = partyIncome(Party::Payer).YearlyGross;
    in.EstChildSupport = alimonyResult().EstChildSupport;
    return in;
}

namespace {

const char* const kCrLf = "\r\n";

}  // namespace

double MarriagePoints(double y) {
    // The bands meet unevenly at 10 and 20 years; the figures are kept as
    // the guideline tables give them.
    if (y <= 5) return 0;
    // Worked values: 10 years give 8.225 points, just over 10 give 8.155, 19 give 22.96, 20 give
    // 24.5, 21 give 25.55 and 29.9 give 34.895.
    if (y <= 10) return (y - 5) * 4.7 * 0.35;
    if (y < 20) return ((y - 10) * 4.7 + 23.3) * 0.35;
    if (y == 20) return 24.5;
    if (y < 30) return ((y - 21) * 3 + 73) * 0.35;
    return 35;
}

double AgePoints(double g) {
    // Each band starts where the one before ends: 35 years of age give 1 point, 45 give 4, and
    // just under 60 nearly 10.
    if (g <= 30) return 0;
    if (g <= 35) return (g - 30) * 0.2;
    if (g <= 45) return (g - 35) * 3 * 0.1 + 1;
    if (g < 60) return (g - 45) * 0.4 + 4;
    return 10;
}

double ChildrenPoints(std::int16_t n) {
    switch (n) {
        case 0: return -5;
        case 1: return 5;
        case 2: return 7.5;
        case 3: return 10;
        case 4: return 12.5;
        default: return n >= 5 ? 15 : 0;
    }
}

double IncomePoints(float claimGross, float payerGross) {
    float d = q::f32(static_cast<double>(payerGross) - claimGross);
    double allowance;
    // The allowance is taken off the claimant's income before the points are counted. It grows
    // from 500 at a differential of 20000 to about 42000 at 193354, and the last band holds it at
    // 42000. A differential below 20000, negative included, allows nothing.
    if (d < 20000) {
        allowance = 0;
    } else if (d == 20000) {
        allowance = 500;
    } else if (d < 193354) {
        allowance = 500 + (d - 20000.0) * 0.2393939;
    } else {
        allowance = 42000;
    }
    double x = claimGross - allowance;
    if (x <= 0) return 30;
    if (x >= 42000) return 0;
    // Example: claimant 30000, other party 80000, so d = 50000, allowance = 500 + 30000 x
    // 0.2393939 = 7681.8, x = 22318.2, and points = 19.6818 x 0.71428571 = 14.06.
    return (42000 - x) / 1000 * 0.71428571428;
}

float CaseScoreTotal(const CaseScoreInput& in) {
    double total = MarriagePoints(in.YrsMarriage) + AgePoints(in.ClaimAge) +
                   ChildrenPoints(in.NumChild) + in.EdSkillScore +
                   IncomePoints(in.ClaimYearlyGross, in.PayerYearlyGross);
    // The caregiver option counts only when there are children: half the care takes off 1 point,
    // care by the other party takes off 15, and option 1 changes nothing.
    if (in.NumChild != 0) {
        if (in.CharOption == 2) total += -1;
        else if (in.CharOption == 3) total += -15;
    }
    float s = q::f32(total);
    if (s <= 1) s = 1;
    if (s > 100) s = 100;
    return s;
}

std::string CaseDescriptionFor(float s, float d) {
    const double dd = d;  // against 70000 in double, against 30000 in single
    std::string text;
    // Each test overwrites text, and for a finite score the ranges do not overlap. Below 25 the
    // wording splits on a differential of 70000, from 25 to below 50 on 30000, and from 50 up the
    // differential is not read.
    if (s < 25 && dd < 70000) text = " This Represents A Very Weak Claim For Alimony.";
    if (s < 19 && dd >= 70000)
        text = " This Is A Very Weak Case. Only Income Differential Is Compelling.";
    if (s >= 19 && s < 25 && dd >= 70000)
        text = " This Is A Weak Case. Income Differential May Merit Some Consideration.";
    if (s >= 25 && s < 42 && d >= 30000.0f)
        text = std::string(" This Represents An Arguable Case For Alimony,") + kCrLf +
               " Due To The Parties' Income Differential.";
    if (s >= 25 && s < 42 && d < 30000.0f)
        text = std::string(" This Is A Moderately Weak Alimony Case,") + kCrLf +
               " Barring Some Unusual Or Compelling Circumstance.";
    if (s >= 42 && s < 50 && d >= 30000.0f) text = " This Is A Fair Case For Short Term Alimony.";
    if (s >= 42 && s < 50 && d < 30000.0f)
        text = " This Is An Arguable/Possible Case For Short Term Alimony.";
    if (s >= 50 && s <= 55) text = " This Is A Good Case For Short Term Alimony.";
    if (s > 55 && s < 60) text = " This Is A Very Good Case For Short Term Alimony.";
    if (s >= 60 && s < 66)
        text = std::string(" This Is A Strong Case For Alimony In Some Term Of Years.") + kCrLf +
               " Long Term Alimony Is Possible.";
    if (s >= 66 && s < 73)
        text = std::string(" This Is A Very Good Case For Long Term Alimony.") + kCrLf +
               " Certain Cases Where The Marriage Exceeds 20 Years And Children Were Born," + kCrLf +
               " Deserve Review For A Permanent Alimony Award.";
    if (s >= 73 && s < 78)
        text = std::string(" This Represents A Very Strong Case For Long Term Alimony.") + kCrLf +
               " A Permanent Award Is Possible.";
    if (s >= 78 && s < 83)
        text = std::string(" This Is A Good Case For Permanent Alimony.") + kCrLf +
               " At A Minimum, A Long Term Award Is Justified.";
    if (s >= 83) text = " Permanent Alimony Is Justified.";
    return text;
}

void ComputeCaseScore(const CaseScoreInput& in, AlimonyResult& result) {
    result.AlimClaimGross = in.ClaimYearlyGross;
    result.AlimPayerGross = in.PayerYearlyGross;
    result.BaseChildSupport = in.EstChildSupport;

    float s = CaseScoreTotal(in);
    float d = q::f32(static_cast<double>(in.PayerYearlyGross) - in.ClaimYearlyGross);
    // The description uses the unrounded score. A score of 55.004 therefore shows as 55.00 but is
    // described as a very good case, because it is above 55.
    std::string description = CaseDescriptionFor(s, d);
    float rounded = q::f32(q::RoundTo(s, 2));

    result.CaseDescription = std::move(description);
    result.CaseScore = rounded;
    result.UserAwardFlag = "N";
}

}  // namespace alimony
