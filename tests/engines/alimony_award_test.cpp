/*
 * Checks the alimony award engine with fixed inputs and expected numbers. TargetShare is run over
 * a table of custody types, child counts, split possession and time shares. SuggestAward writes
 * the award into an AlimonyResult and returns a flag. It may also replace the result's
 * description, and in the case without minors tried here it zeroes the child support. Two helpers
 * fill the input structs, so each row names only the values it needs.
 */
#include <gtest/gtest.h>

#include "engines/alimony_award.h"

namespace {

using alimony::AwardInput;
using alimony::TargetShareInput;

// The counts are narrowed to int16 and default to zero, so most rows give only the type and the
// number of minors.
TargetShareInput custody(const char* type, int n, int claimKids = 0, int payerKids = 0, float p = 0) {
    TargetShareInput in;
    in.CaseType = type;
    in.MinChild = static_cast<std::int16_t>(n);
    in.ClaimPossessionSplit = static_cast<std::int16_t>(claimKids);
    in.PayerPossessionSplit = static_cast<std::int16_t>(payerKids);
    in.PercentOfTimeValue = p;
    return in;
}

TEST(TargetShare, ByCustodyStatus) {
    // For split rows, the claimant's share of the children, claimKids / (claimKids + payerKids),
    // picks the band: 1 and 4 give 0.2. Shared rows write the expected value as its formula,
    // mixing in the same float percent so the double comparison sees the same rounding. For
    // example, 0.60 gives 0.52 + 0.02 + 0.05 / 5 = 0.55.
    struct { TargetShareInput in; double share; } cases[] = {
        {custody("Cust", 1), 0.55},      {custody("Cust", 4), 0.65},     {custody("Cust", 6), 0.66},
        {custody("NonCust", 2), 0.40},   {custody("NonCust", 5), 0.34},  {custody("NoMinors", 0), 0.5},
        {custody("Cust", 0), 0},         // no minors outside shared custody
        {custody("Split", 2, 1, 4), 0.36},  // r = 0.2
        {custody("Split", 2, 1, 3), 0.38},  // r = 0.25
        {custody("Split", 2, 1, 2), 0.45},  // r = 1/3
        {custody("Split", 2, 2, 4), 0.45},  // 2 of 6 is 1/3 as well
        {custody("Split", 2, 2, 3), 0.47},  // r = 0.4
        {custody("Split", 2, 1, 1), 0.50},
        {custody("Split", 2, 3, 2), 0.53},  // r = 0.6
        {custody("Split", 2, 2, 1), 0.55},  // r = 2/3
        {custody("Split", 2, 3, 1), 0.62},  // r = 0.75
        {custody("Split", 2, 5, 1), 0.64},
        {custody("Shared", 2, 0, 0, 0.60f), 0.52 + 0.02 + (0.60f - 0.55) / 5},
        {custody("Shared", 1, 0, 0, 0.70f), 0.55},
        {custody("Shared", 3, 0, 0, 0.55f), 0.52},
        {custody("Shared", 3, 0, 0, 0.50f), 0.50},
        {custody("Shared", 3, 0, 0, 0.45f), 0.48},
        {custody("Shared", 2, 0, 0, 0.40f), 0.48 - 0.02 - (0.45 - 0.40f) / 5},
        {custody("Shared", 3, 0, 0, 0.35f), 0.48 - 0.04 - (0.45 - 0.35f) / 5},
        {custody("Shared", 2, 0, 0, 0.20f), 0.40},
        {custody("Shared", 0, 0, 0, 0.80f), 0.36},  // no row applies: raised to the floor
        {custody("Shared", 6, 0, 0, 0.65f), 0.62 + (0.65f - 0.55) / 5},  // 0.65 itself: formula row
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(alimony::TargetShare(c.in), c.share)
            << c.in.CaseType << " n=" << c.in.MinChild << " split " << c.in.ClaimPossessionSplit << "/"
            << c.in.PayerPossessionSplit << " p=" << c.in.PercentOfTimeValue;
}

// r here is the target share typed into the input, not a result.
AwardInput award(const char* type, int n, float score, float claimGross, float payerGross, double r,
                 double ac, double ap, double f) {
    AwardInput in;
    in.CaseType = type;
    in.MinChild = static_cast<std::int16_t>(n);
    in.CaseScore = score;
    in.ClaimYearlyGross = claimGross;
    in.PayerYearlyGross = payerGross;
    in.TargetShare = r;
    in.ClaimAvailable = ac;
    in.PayerAvailable = ap;
    in.DiffFactor = f;
    return in;
}

TEST(SuggestedAward, WorkedExampleAndWholeMonths) {
    AlimonyResult r;
    r.CaseDescription = "kept";
    // This input is expected to keep the description and return false. WholeMonthsAward turns
    // 23205, which is 1933.75 a month, into 1934 × 12 = 23208.
    bool reprint = alimony::SuggestAward(award("Cust", 1, 60, 30000, 120000, 0.55, 40000, 110000, 0.91), r);
    EXPECT_EQ(r.SuggestedAward, 23205.0f);
    EXPECT_FALSE(reprint);
    EXPECT_EQ(r.CaseDescription, "kept");
    EXPECT_EQ(alimony::WholeMonthsAward(r.SuggestedAward), 23208.0f);
}

TEST(SuggestedAward, Limits) {
    // Each row carries its own tolerance, since the awards are float and some expectations are
    // float arithmetic themselves.
    struct Case {
        const char* name;
        AwardInput in;
        float expected;
        double tolerance;
    } cases[] = {
        // 38675 x 0.4199 less 0.2 x (1250000 / 41.99 - 25000).
        {"weak case, small differential", award("Cust", 1, 41.99f, 30000, 55000, 0.55, 40000, 110000, 0.91),
         16239.633f - 0.2f * (29768.994f - 25000), 0.05},
        {"score 42 skips the weak-case reduction",
         award("Cust", 1, 42, 30000, 55000, 0.55, 40000, 110000, 0.91), 16243.5f, 0.01},
        {"250 stays", award("NoMinors", 0, 100, 0, 100000, 0.5, 0, 500, 1), 250, 0},
        {"249 becomes 0", award("NoMinors", 0, 100, 0, 100000, 0.5, 0, 498, 1), 0, 0},
        {"negative becomes 0", award("Cust", 1, 60, 0, 100000, 0.55, 90000, 10000, 1), 0, 0},
        {"score 18, differential 70000 or more", award("NoMinors", 0, 18, 10000, 90000, 0.5, 0, 100000, 1),
         9000, 0.01},
        {"score 18, differential below 70000", award("NoMinors", 0, 18, 10000, 75000, 0.5, 0, 100000, 1), 0,
         0},
        {"well-earning claimant", award("NoMinors", 0, 100, 600000, 2000000, 0.5, 0, 100000, 1),
         50000 * (1 - 0.53f), 0.01},
        {"claimant cut by 90 per cent at most",
         award("NoMinors", 0, 100, 1000000, 2000000, 0.5, 0, 100000, 1), 5000, 0.01},
        {"capped at half the other party's gross", award("NoMinors", 0, 100, 0, 30000, 0.5, 0, 100000, 1),
         15000, 0},
        {"non-custodial claimant: 3 points off per child",
         award("NonCust", 2, 60, 20000, 100000, 0.40, 20000, 100000, 1), 15120, 0.01},
    };
    for (const auto& c : cases) {
        // A fresh result is used for each row so nothing carries over; the returned flag is not
        // checked here.
        AlimonyResult r;
        alimony::SuggestAward(c.in, r);
        EXPECT_NEAR(r.SuggestedAward, c.expected, c.tolerance) << c.name;
    }
}

TEST(SuggestedAward, UnlikelyCaseReplacesTheDescription) {
    AlimonyResult r;
    r.CaseDescription = "before";
    // A score of 30 with equal incomes gives no award, returns true and puts the fixed
    // unlikely-case text in the description.
    EXPECT_TRUE(alimony::SuggestAward(award("Cust", 1, 30, 40000, 40000, 0.55, 50000, 50000, 1), r));
    EXPECT_EQ(r.SuggestedAward, 0);
    EXPECT_EQ(r.CaseDescription,
              " This Is An Unlikely Alimony Case,\r\n Barring Some Unusual Or Compelling Circumstance.");

    // Below 42 with an award of 250 or more: reprinted, not replaced.
    r.CaseDescription = "before";
    EXPECT_TRUE(alimony::SuggestAward(award("Cust", 1, 30, 0, 200000, 0.55, 0, 200000, 1), r));
    EXPECT_EQ(r.CaseDescription, "before");

    r.EstChildSupport = 400;
    // Only the effect on EstChildSupport matters here: it is 400 before and 0 after a case without
    // minors.
    alimony::SuggestAward(award("NoMinors", 0, 60, 0, 100000, 0.5, 0, 100000, 1), r);
    EXPECT_EQ(r.EstChildSupport, 0);
}

TEST(SuggestedAward, PayerTreatmentKeepsTheClaimantsShare) {
    // 60000 of a 150000 total is 0.4. Then 0.4 × 150000 − 40000 fits the 20000 expected, and 70000
    // already exceeds 60000, which gives 0.
    double share = alimony::NetIncomeShare(60000, 90000);
    EXPECT_NEAR(share, 0.4, 1e-9);
    EXPECT_NEAR(alimony::PayerTreatmentAward(share, 40000, 110000), 20000, 0.01);
    EXPECT_EQ(alimony::PayerTreatmentAward(share, 70000, 80000), 0);  // already above the share
}

}  // namespace
