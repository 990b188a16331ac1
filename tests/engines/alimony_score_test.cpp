/*
 * Checks the alimony case score. ComputeCaseScore turns a CaseScoreInput into a point total,
 * clamped between 1 and 100 and rounded to hundredths. It writes that score into an AlimonyResult,
 * along with a description picked from the unrounded total and the income differential, the two
 * gross incomes and the estimated child support. The point functions and CaseDescriptionFor are
 * also tested alone, one band edge at a time.
 */
#include <gtest/gtest.h>

#include "engines/alimony_score.h"
#include "platform/format.h"

namespace {

using alimony::CaseScoreInput;

// Text for a score under 25 when the differential is below 70,000; like every description here, it
// starts with a space.
const char* const kVeryWeak = " This Represents A Very Weak Claim For Alimony.";

// Builds an input from positional values, narrowing kids and option to the int16 fields; any field
// not named here, such as EstChildSupport, keeps what a default CaseScoreInput holds.
CaseScoreInput input(float years, float age, int kids, int option, float skills, float claim, float payer) {
    CaseScoreInput in;
    in.YrsMarriage = years;
    in.ClaimAge = age;
    in.NumChild = static_cast<std::int16_t>(kids);
    in.CharOption = static_cast<std::int16_t>(option);
    in.EdSkillScore = skills;
    in.ClaimYearlyGross = claim;
    in.PayerYearlyGross = payer;
    return in;
}

// The total of 57.7112 is stored as 57.71 and falls in the band above 55. The incomes and the 812
// of child support are copied into the result, and a user award flag of Y is reset to N.
TEST(CaseScore, WorkedExampleWritesScoreDescriptionAndSnapshot) {
    CaseScoreInput in = input(15, 40, 2, 1, 5, 20000, 100000);
    in.EstChildSupport = 812;
    AlimonyResult r;
    r.UserAwardFlag = "Y";
    alimony::ComputeCaseScore(in, r);
    EXPECT_NEAR(alimony::CaseScoreTotal(in), 57.7112, 1e-4);
    EXPECT_EQ(r.CaseScore, 57.71f);
    EXPECT_EQ(r.CaseDescription, " This Is A Very Good Case For Short Term Alimony.");
    EXPECT_EQ(r.AlimClaimGross, 20000);
    EXPECT_EQ(r.AlimPayerGross, 100000);
    EXPECT_EQ(r.BaseChildSupport, 812);
    EXPECT_EQ(r.UserAwardFlag, "N");
}

// Each expected value is the stored, rounded score. A total of 105 is cut to 100, caregiver option
// 3 is held at the floor of 1, and with no children the option adds nothing while the -5 still
// applies.
TEST(CaseScore, TotalsClampRoundAndIgnoreCaregiverWithoutChildren) {
    struct Case {
        const char* name;
        CaseScoreInput in;
        float score;
    } cases[] = {
        // 8.225 + 10 - 5 = 13.225: the hundredths tie goes to the even 13.22.
        {"tie to even", input(10, 60, 0, 1, 0, 50000, 50000), 13.22f},
        {"highest total 105", input(30, 60, 5, 1, 15, 0, 50000), 100.0f},
        {"caregiver 3 floors at 1", input(0, 20, 1, 3, 0, 50000, 50000), 1.0f},
        {"caregiver 2", input(0, 20, 1, 2, 0, 50000, 50000), 4.0f},
        {"no children: -5, option ignored", input(0, 20, 0, 3, 10, 0, 0), 35.0f},
        {"exactly 20 years", input(20, 30, 0, 1, 0, 50000, 50000), 19.5f},
    };
    for (const auto& c : cases) {
        AlimonyResult r;
        alimony::ComputeCaseScore(c.in, r);
        EXPECT_EQ(r.CaseScore, c.score) << c.name;
    }
}

// Marriage points grow within a band (8.225 at 10 years, 8.3195 at 10.1), and the 20-year band
// restarts at 24.5, below the 24.60 reached at 19.999.
TEST(CaseScore, MarriageAgeAndIncomeBands) {
    EXPECT_DOUBLE_EQ(alimony::MarriagePoints(5), 0);
    EXPECT_NEAR(alimony::MarriagePoints(10), 8.225, 1e-12);
    EXPECT_NEAR(alimony::MarriagePoints(10.1), 8.3195, 1e-9);
    EXPECT_NEAR(alimony::MarriagePoints(19.999), 24.603355, 1e-6);
    EXPECT_DOUBLE_EQ(alimony::MarriagePoints(20), 24.5);
    EXPECT_DOUBLE_EQ(alimony::MarriagePoints(30), 35);
    EXPECT_NEAR(alimony::AgePoints(40), 2.5, 1e-12);
    EXPECT_NEAR(alimony::AgePoints(50), 6, 1e-12);
    EXPECT_DOUBLE_EQ(alimony::AgePoints(60), 10);

    // The differential is the payer's excess over the claimant. At 20,000 the allowance becomes
    // 500 and the multiplier of 0.714... goes from 12 to 12.5; points top out at 30.
    struct { float claim, payer; double points; } incomes[] = {
        {0, 19999, 30},                        // allowance 0, X = 0
        {30000, 49999, 12 * 0.71428571428},    // differential below 20000
        {30000, 50000, 12.5 * 0.71428571428},  // exactly 20000: allowance 500
        {30000, 230000, 30},                   // allowance 42000
        {42000, 42000, 0},
        {60000, 10000, 0},                     // the claimant earns more
    };
    for (auto c : incomes)
        EXPECT_NEAR(alimony::IncomePoints(c.claim, c.payer), c.points, 1e-9) << c.claim << " " << c.payer;
}

// Below 42 the differential also counts: 70,000 or more under 25, or 30,000 or more from 25 up,
// picks the differential texts. From 42 up only the score matters, and the long texts hold CRLF
// breaks.
TEST(CaseScore, DescriptionsByScoreAndDifferential) {
    struct { float s, d; std::string text; } cases[] = {
        {24.9f, 69999, kVeryWeak},
        {18.999f, 70000, " This Is A Very Weak Case. Only Income Differential Is Compelling."},
        {19, 70000, " This Is A Weak Case. Income Differential May Merit Some Consideration."},
        {25, 30000,
         " This Represents An Arguable Case For Alimony,\r\n Due To The Parties' Income Differential."},
        {41.9f, 29999,
         " This Is A Moderately Weak Alimony Case,\r\n Barring Some Unusual Or Compelling Circumstance."},
        {42, 30000, " This Is A Fair Case For Short Term Alimony."},
        {49.9f, 0, " This Is An Arguable/Possible Case For Short Term Alimony."},
        {55, 0, " This Is A Good Case For Short Term Alimony."},
        {55.01f, 0, " This Is A Very Good Case For Short Term Alimony."},
        {60, 0, " This Is A Strong Case For Alimony In Some Term Of Years.\r\n Long Term Alimony Is Possible."},
        {66, 0,
         " This Is A Very Good Case For Long Term Alimony.\r\n Certain Cases Where The Marriage Exceeds 20 "
         "Years And Children Were Born,\r\n Deserve Review For A Permanent Alimony Award."},
        {73, 0, " This Represents A Very Strong Case For Long Term Alimony.\r\n A Permanent Award Is Possible."},
        {82.99f, 0, " This Is A Good Case For Permanent Alimony.\r\n At A Minimum, A Long Term Award Is Justified."},
        {83, 0, " Permanent Alimony Is Justified."},
    };
    for (const auto& c : cases) EXPECT_EQ(alimony::CaseDescriptionFor(c.s, c.d), c.text) << c.s << " " << c.d;
}

TEST(CaseScore, DescriptionUsesTheScoreBeforeRounding) {
    // No marriage, age or skills points, no children (-5) and the income
    // points of 22,634 against 100,000 total 18.9993: shown as 19.00, the
    // case keeps the description of the band below 19.
    CaseScoreInput in = input(0, 20, 0, 1, 0, 22634, 100000);
    EXPECT_NEAR(alimony::CaseScoreTotal(in), 18.9993, 1e-4);
    AlimonyResult r;
    alimony::ComputeCaseScore(in, r);
    // The stored score rounds to 19.00, yet the description follows the unrounded 18.9993.
    EXPECT_EQ(r.CaseScore, 19.0f);
    EXPECT_EQ(r.CaseDescription, " This Is A Very Weak Case. Only Income Differential Is Compelling.");
}

}  // namespace
