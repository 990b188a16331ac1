// The sole-custody comparison, the "Case Type Notice" and the hand-over of
// the transfer.

#include "support_fixture.h"

#include "platform/errors.h"

namespace support_test {
namespace {

// A shared case as the "Child Support Calculator" command runs it: one
// child, basic obligation 1,000, the Colorado method.
class ComparisonTest : public SupportTest {
protected:
    // Sets the flag after the base setup so that the sole-custody comparison is armed, and clears
    // AlimonyRun so that the amount is written as text.
    void sharedCase(float claimMonthly, float payerMonthly, float claimantNights) {
        SupportTest::sharedCase(claimMonthly, payerMonthly, claimantNights);
        calcOptions().SharedCaseFlag = 1;
        calcOptions().AlimonyRun = 0;
    }
};

TEST_F(ComparisonTest, SoleCustodyLowerGivesTheNotice) {
    // The other party's share of 1,500 is 1,350, and 1,350 × 1.06 = 1,431. The transfer is 1,431 ×
    // 265/365 - 150 × 100/365 ≈ 997.85. The sole case is 0.9 × 1,000 = 900.
    sharedCase(1000, 9000, 265);  // shares 0.1 and 0.9; the other party's factor 1.06
    run();
    ASSERT_EQ(env.prompts.size(), 1u);
    EXPECT_EQ(env.prompts[0],
              "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be $900 Which Is "
              "Lower Than The Shared Custody Support Of $998 Just Calculated. You Probably Want To Run This "
              "Case As Sole Custody. ");
    EXPECT_EQ(env.titles[0], "Case Type Notice");
    EXPECT_EQ(env.childSupportText, "$998");
    EXPECT_NEAR(r.SupportTransfer, 997.85, 0.005);
    EXPECT_EQ(r.Payer.SharedFactor, 1.06f);
    EXPECT_EQ(env.summaries, 3);
    EXPECT_EQ(env.taxRuns, 3);
    // The sole case, then the shared case twice; the notice after the last display.
    EXPECT_EQ(env.events, (std::vector<std::string>{"summary", "handover", "summary", "handover", "summary",
                                                    "notice", "handover"}));
    // After the comparison the case type is put back and the flag is cleared to 0, which is what
    // stops a second comparison on the next run (see "after a comparison" below).
    EXPECT_EQ(caseData().CaseType, "Shared");
    EXPECT_EQ(calcOptions().SharedCaseFlag, 0);
}

TEST_F(ComparisonTest, WhenSoleCustodyIsNotLowerNoNotice) {
    sharedCase(5000, 5000, 100);  // S about -371.71, the sole run NonCust with -500
    run();
    EXPECT_TRUE(env.prompts.empty());
    EXPECT_EQ(env.summaries, 3);
    // The shared transfer of -371.71 is shown with its sign, rounded to whole dollars.
    EXPECT_EQ(env.childSupportText, "-$372");
    EXPECT_EQ(caseData().CaseType, "Shared");
}

TEST_F(ComparisonTest, RunsOnlyWhenItApplies) {
    struct Case {
        const char* what;
        float claimantNights;
        std::int16_t sharedCaseFlag;
        child_support::MethodTicks ticks;
    };
    const Case cases[] = {
        {"both parents above 109 nights", 200, 1, {true, false, false, true}},
        {"after a comparison", 265, 0, {true, false, false, true}},
        {"simple sum of days", 265, 1, {false, true, false, true}},
        {"sum of days squared", 265, 1, {false, false, true, true}},
    };
    // Each case fails one condition for the comparison, so it shows one summary and no notice, and
    // leaves the flag as it was set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetRecords();
        // The environment is replaced so that the counters and event lists start at zero for each
        // case.
        env = ScriptedEnvironment{};
        sharedCase(1000, 9000, c.claimantNights);
        calcOptions().SharedCaseFlag = c.sharedCaseFlag;
        env.ticks = c.ticks;
        run();
        EXPECT_EQ(env.summaries, 1);
        EXPECT_TRUE(env.prompts.empty());
        EXPECT_EQ(calcOptions().SharedCaseFlag, c.sharedCaseFlag);
    }
}

TEST_F(ComparisonTest, CaseTypeIsRestoredWhenTheSoleRunFails) {
    sharedCase(1000, 9000, 265);
    // The throw escapes CalculateChildSupport, yet the case type and the flag are still restored.
    env.taxes = [](int run) {
        if (run == 2) throw q::RuntimeError(q::ErrorKind::Overflow, "tax run");
    };
    EXPECT_THROW(run(), q::RuntimeError);
    EXPECT_EQ(caseData().CaseType, "Shared");
    EXPECT_EQ(calcOptions().SharedCaseFlag, 0);
}

TEST_F(SupportTest, HandOverByAlimonyRun) {
    struct Case {
        const char* caseType;
        std::int16_t alimonyRun;
        const char* text;
        float est;
    };
    // With AlimonyRun 0 the amount goes out as text and est keeps only the sign, -1 or 1. With
    // AlimonyRun 1 the text is left alone and est takes 520 or 480.
    const Case cases[] = {
        {"Cust", 0, "$520", -1},
        {"NonCust", 0, "-$480", 1},  // the sign rule applies whatever the run
        {"Cust", 1, "unchanged", 520},
        {"NonCust", 1, "unchanged", 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caseType) + (c.alimonyRun ? " alimony" : ""));
        resetRecords();
        env = ScriptedEnvironment{};
        // Starting est at -1 makes any write to it visible.
        env.est = -1;  // what the alimony side last left
        soleCase(c.caseType);
        calcOptions().AlimonyRun = c.alimonyRun;
        run();
        EXPECT_EQ(env.childSupportText, c.text);
        EXPECT_EQ(env.est, c.est);
    }
}

TEST_F(SupportTest, SharedCaseInAnAlimonyRunKeepsANegativeAmount) {
    sharedCase(5000, 5000, 100);
    calcOptions().AlimonyRun = 1;
    run();
    // Unlike the sole NonCust case, which leaves 480, a shared transfer keeps its sign in est.
    EXPECT_NEAR(env.est, -371.71, 0.005);
    EXPECT_EQ(env.childSupportText, "unchanged");
}

TEST(CaseTypeNotice, SoleAmountOfZeroShowsTheDollarSignAlone) {
    ScriptedEnvironment env;
    // The zero sole amount formats to nothing after the dollar sign, and the shared amount -997.85
    // shows as $998.
    EXPECT_EQ(child_support::CaseTypeNoticeText(env, 0, -997.85f),
              "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be $ Which Is Lower "
              "Than The Shared Custody Support Of $998 Just Calculated. You Probably Want To Run This Case As "
              "Sole Custody. ");
}

}  // namespace
}  // namespace support_test
