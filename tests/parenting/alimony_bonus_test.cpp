// The alimony bonus calculator after the "Alimony Recommendation" command:
// the awards with the bonus are those of the case with the wages raised by
// hand, the case is as before afterwards (also when a computation fails),
// and the calculator opens over the alimony result window.

#include <gtest/gtest.h>

#include "case_entry/command_fixture.h"
#include "parenting/alimony_bonus_window.h"
#include "parenting/what_if.h"
#include "results/alimony_result_window.h"
#include "what_if_fixture.h"

namespace {

class AlimonyBonusTest : public CommandFixture {
protected:
    // Two minors with the claimant, who earns 36,000; the other party earns
    // `payerEarned`; the recommendation computed as the command does.
    void recommend(const char* payerEarned) {
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, "36000"}});
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, payerEarned}});
        custodialFacts();
        alimonyFacts();
        q::ui::click(w().AlimonyButton);
        ASSERT_TRUE(alimonyResultWindow().Visible);
    }

    AlimonyBonusWindow& calculate(const char* bonus) {
        AlimonyBonusWindow& b = alimonyBonusWindow();
        b.Show();  // without blocking, so that the test types into it
        q::ui::type(b.BonusBox, bonus);
        q::ui::click(b.CalculateButton);
        return b;
    }

    void restart() {
        q::forms().discardAll();
        resetRecords();
        mainWindow().Show();
    }
};

TEST_F(AlimonyBonusTest, AwardsWithTheBonusAreThoseOfTheRaisedWages) {
    recommend("90000");
    const float awardRaised = alimonyResult().SuggestedAward;
    const float supportRaised = alimonyResult().EstChildSupport;
    restart();
    recommend("60000");
    const float award = alimonyResult().SuggestedAward;
    const float support = alimonyResult().EstChildSupport;
    ASSERT_NE(award, awardRaised);
    const CaseSnapshot before = snapshotCase();

    AlimonyBonusWindow& b = calculate("$30,000");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(b.BonusAmount, 30000);
    EXPECT_EQ(b.AlimonyBefore, award);
    EXPECT_EQ(b.AlimonyAfter, awardRaised);
    EXPECT_EQ(b.ChildSupportBefore, support);
    EXPECT_EQ(b.ChildSupportAfter, supportRaised);
    const float change = awardRaised - award;
    EXPECT_EQ(b.PercentBox.Text(), q::Format(q::f32(change / 30000.0), "##.#0%"));
    using what_if::Dollars;
    auto line = [](const char* label, float yearly) {
        return label + Dollars(yearly / 12.0) + " (" + Dollars(yearly) + "/Yr)";
    };
    EXPECT_EQ(b.AmountsBox.textLines(),
              (std::vector<std::string>{line("Alimony/Mo Without Bonus: ", award),
                                        line("Alimony/Mo With Bonus: ", awardRaised),
                                        line("Difference In Alimony Recommendations/Mo: ", change), "",
                                        "Child Support Amounts Used In The Alimony Calculations",
                                        "Child Support/Mo Without Bonus: " + q::Format(support, "$##0"),
                                        "Child Support/Mo With Bonus: " + Dollars(supportRaised)}));
    EXPECT_EQ(snapshotCase(), before);
}

// The child support the alimony computations used stays the case's while
// the bonus changes it for a moment.  Inside the recommendation the
// estimate and the main window's child support box are as they were; after
// the child support command (no recommendation running) the box holds the
// case's child support again, as a plain number, and the estimate is it.
TEST_F(AlimonyBonusTest, ChildSupportBoxAndEstimateStayTheCases) {
    for (bool insideAlimony : {true, false}) {
        SCOPED_TRACE(insideAlimony);
        restart();
        recommend("60000");
        if (!insideAlimony) {
            mainWindow().Show();
            q::ui::click(w().ChildSupportButton);
            ASSERT_EQ(calcOptions().AlimonyRun, 0);
        }
        const std::string box = mainWindow().ChildSupport.Text();
        const float shown = what_if::LeadingAmount(box);
        const float estimate = alimonyResult().EstChildSupport;
        AlimonyBonusWindow& b = calculate("30000");
        ASSERT_TRUE(messages.empty());
        ASSERT_GT(b.ChildSupportAfter, b.ChildSupportBefore);  // the bonus raised it meanwhile
        if (insideAlimony) {
            EXPECT_EQ(mainWindow().ChildSupport.Text(), box);
            EXPECT_EQ(alimonyResult().EstChildSupport, estimate);
        } else {
            ASSERT_GT(shown, 0);
            EXPECT_EQ(mainWindow().ChildSupport.Text(), q::Str(shown));
            EXPECT_EQ(alimonyResult().EstChildSupport, shown);
        }
    }
}

TEST_F(AlimonyBonusTest, FailedComputationLeavesTheCaseAsBefore) {
    recommend("60000");
    FailingMeasure failing(host);
    const CaseSnapshot before = snapshotCase();
    AlimonyBonusWindow& b = alimonyBonusWindow();
    b.Show();
    q::ui::type(b.BonusBox, "30000");
    failing.arm();
    EXPECT_THROW(b.CalculateButton_Click(), q::RuntimeError);
    EXPECT_EQ(failing.failures, 1);
    EXPECT_EQ(snapshotCase(), before);
}

TEST_F(AlimonyBonusTest, OpensModallyOverTheResultWindow) {
    recommend("60000");
    const std::vector<std::string> award = alimonyResultWindow().AwardBox.textLines();
    host.onModal("AlimonyBonusWindow", [&](q::Window&) {
        AlimonyBonusWindow& b = alimonyBonusWindow();
        EXPECT_TRUE(b.scaledSinceLoad());
        q::ui::type(b.BonusBox, "-5000");
        q::ui::click(b.CalculateButton);
        EXPECT_EQ(messages,
                  std::vector<std::string>{"Entry Error: Please ReEnter The Other Party's Average Yearly Bonus"});
        b.BonusBox.Text = "";
        q::ui::type(b.BonusBox, "20000");
        q::ui::click(b.CalculateButton);
        q::ui::closeBox(b);
    });
    q::ui::menu(alimonyResultWindow().RunAlmBonus);
    EXPECT_FALSE(q::forms().isLoaded<AlimonyBonusWindow>());
    EXPECT_TRUE(alimonyResultWindow().Visible);
    EXPECT_EQ(alimonyResultWindow().AwardBox.textLines(), award);
    EXPECT_EQ(alimonyResult().UserAwardFlag, "N");
}

}  // namespace
