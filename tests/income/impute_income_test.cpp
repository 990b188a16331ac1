// The income imputation dialog: its tables, the figures it shows, the
// choices, and what its close writes into the party's income, opened from
// the income dialog that the main window opens.

#include <cmath>
#include <set>
#include <vector>
#include <string>

#include "case_entry/main_window.h"
#include "income/impute_income_dialog.h"
#include "income/impute_tables.h"
#include "income_fixture.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "state/app_state.h"
#include "state/display_state.h"

namespace {

using ImputeIncomeTest = IncomeFixture;

constexpr double kMonthlyHours = 365.0 / 84 * 40;

int rowOf(const q::ComboBox& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == text) return i;
    ADD_FAILURE() << text << " is not listed";
    return -1;
}

TEST_F(ImputeIncomeTest, TablesHaveTheirShape) {
    std::set<std::string> names;
    for (const auto& row : impute_tables::MinimumWages) {
        names.insert(row.jurisdiction);
        EXPECT_EQ(row.hourly[0], '$') << row.jurisdiction;
    }
    EXPECT_EQ(names.size(), 61u);  // names are unique
    EXPECT_STREQ(impute_tables::MinimumWages[0].jurisdiction, "Alabama");
    EXPECT_STREQ(impute_tables::MinimumWages[60].jurisdiction, "Wyoming");
    EXPECT_STREQ(impute_tables::MedianIncomes[0].age, "15-24");
    EXPECT_STREQ(impute_tables::MedianIncomes[9].age, "65+");
    EXPECT_STREQ(impute_tables::MedianIncomes[9].yearly[impute_tables::FullTimeMale], "$100,100");
}

// A fresh opening: Maryland's minimum wage and the median of a man aged
// 15-24 among all workers, with both groups disabled until chosen.
TEST_F(ImputeIncomeTest, AFreshOpeningShowsTheMarylandDefaults) {
    ImputeIncomeDialog& d = imputeIncomeDialog();
    EXPECT_EQ(d.WageCombo.ListCount(), 61);
    EXPECT_EQ(d.AgeCombo.ListCount(), 10);
    EXPECT_EQ(d.Hourly.Text(), "$15.50");
    EXPECT_EQ(d.MoMin.Text(), "$2,694");
    EXPECT_EQ(d.YrMin.Text(), "$32,329");
    EXPECT_EQ(d.GrossMedianYr.Text(), "$25,090");
    EXPECT_EQ(d.GrossMedian.Text(), "$2,091");
    EXPECT_TRUE(d.DoNotImpute.Value);
    EXPECT_FALSE(d.WageCombo.Enabled);
    EXPECT_FALSE(d.AgeCombo.Enabled);
    EXPECT_TRUE(d.DoNot.Enabled);
}

TEST_F(ImputeIncomeTest, ChoicesEnableTheirGroupAndLookUpTheTables) {
    ImputeIncomeDialog& d = imputeIncomeDialog();
    d.Show();
    q::ui::click(d.WageImpute);
    EXPECT_TRUE(d.WageCombo.Enabled);
    EXPECT_FALSE(d.AgeCombo.Enabled);
    EXPECT_FALSE(d.DoNot.Enabled);
    // The District is listed twice, at two rates.
    q::ui::pick(d.WageCombo, rowOf(d.WageCombo, "Wash D.C."));
    EXPECT_EQ(d.Hourly.Text(), "$17.00");
    q::ui::pick(d.WageCombo, rowOf(d.WageCombo, "Washington DC"));
    EXPECT_EQ(d.Hourly.Text(), "$16.10");
    q::ui::pick(d.WageCombo, rowOf(d.WageCombo, "MD-Montgomery (51+ employees)"));
    EXPECT_EQ(d.Hourly.Text(), "$17.65");
    EXPECT_EQ(d.MoMin.Text(), q::Format(17.65 * kMonthlyHours, "$###,##0"));

    q::ui::click(d.MedianImpute);
    EXPECT_FALSE(d.WageCombo.Enabled);
    EXPECT_TRUE(d.AgeCombo.Enabled);
    q::ui::click(d.FemaleOption);
    q::ui::click(d.CPSFull);
    q::ui::pick(d.AgeCombo, rowOf(d.AgeCombo, "65+"));
    EXPECT_EQ(d.GrossMedianYr.Text(), "$67,210");
    EXPECT_EQ(d.GrossMedian.Text(), "$5,601");
    // Choosing again selects "Male" and shows its median.
    q::ui::click(d.WageImpute);
    q::ui::click(d.MedianImpute);
    EXPECT_TRUE(d.MaleOption.Value);
    EXPECT_EQ(d.GrossMedianYr.Text(), "$100,100");
}

// The road a user takes: the main window opens the party's income dialog,
// wages are typed, a period is chosen, the imputation dialog is opened from
// the menu and closed with a choice; closing the income dialog leaves the
// record, the boxes and the main window's gross income yearly.
class ImputeRoadTest : public ImputeIncomeTest, public ::testing::WithParamInterface<Party> {
protected:
    void SetUp() override {
        ImputeIncomeTest::SetUp();
        mainWindow().Show();
        q::ui::menu(mainWindow().MonthlyData);
    }

    IncomeDialog& dialog() { return incomeDialogOf(GetParam()); }
    PartyIncome& income() { return partyIncome(GetParam()); }
    q::TextBox& grossBox() {
        return GetParam() == Party::Claim ? mainWindow().ClaimGrossInc : mainWindow().PayGrossInc;
    }

    // Opens the income dialog from the main window with monthly wages of
    // 5000 typed, chooses weekly entry, runs `choose` in the imputation
    // dialog, checks the dialog with `afterImpute` and closes it.
    void imputeFromMainWindow(std::function<void(ImputeIncomeDialog&)> choose,
                              std::function<void(IncomeDialog&)> afterImpute) {
        host.onModal("ImputeIncomeDialog", [this, choose](q::Window& w) {
            EXPECT_EQ(w.Caption(), GetParam() == Party::Claim ? "IMPUTE CLAIMANT'S INCOME" : "IMPUTE OTHER PARTY'S INCOME");
            choose(static_cast<ImputeIncomeDialog&>(w));
            q::ui::closeBox(w);
        });
        host.onModal(dialog().Name(), [&](q::Window&) {
            IncomeDialog& d = dialog();
            q::ui::focus(d.Earned);
            q::ui::type(d.Earned, "5000");
            q::ui::menu(d.Weekly);
            EXPECT_EQ(d.TimeLabel.Caption(), "WEEKLY");
            q::ui::menu(d.Impute);
            EXPECT_EQ(appState().ImputeParty, GetParam() == Party::Claim ? "Claimant" : "Other Party");
            afterImpute(d);
            q::ui::menu(d.ExitOut);
        });
        q::ui::click(GetParam() == Party::Claim ? mainWindow().EnterClaimIncome : mainWindow().EnterPayerIncome);
        EXPECT_FALSE(dialog().Visible);
        EXPECT_TRUE(dialog().Yearly.Checked);
    }
};

TEST_P(ImputeRoadTest, AMinimumWageIsImputedMonthly) {
    const float monthly = q::f32(17.65 * kMonthlyHours);  // not rounded
    imputeFromMainWindow(
        [](ImputeIncomeDialog& d) {
            q::ui::click(d.WageImpute);
            q::ui::pick(d.WageCombo, rowOf(d.WageCombo, "MD-Montgomery (51+ employees)"));
        },
        [&](IncomeDialog& d) {
            // Active again: back in the preferred monthly period.
            EXPECT_TRUE(d.Monthly.Checked);
            EXPECT_EQ(income().Earned, monthly);
            EXPECT_EQ(d.Earned.Text(), q::Format(monthly, "$ ###,###.#0"));
        });
    EXPECT_EQ(income().Earned, q::f32(double(monthly) * 12));
    EXPECT_EQ(income().YearlyGross, 36812.86f);  // the wages as their box shows them
    EXPECT_EQ(dialog().Earned.Text(), "$ 36,812.86");
    EXPECT_EQ(grossBox().Text(), "$ 3,068");
    EXPECT_EQ(partyIncome(GetParam() == Party::Claim ? Party::Payer : Party::Claim).Earned, 0);
}

TEST_P(ImputeRoadTest, AMedianIncomeIsImputedYearly) {
    imputeFromMainWindow(
        [](ImputeIncomeDialog& d) {
            q::ui::click(d.MedianImpute);
            q::ui::click(d.FemaleOption);
            q::ui::click(d.CPSFull);
            q::ui::pick(d.AgeCombo, rowOf(d.AgeCombo, "65+"));
        },
        [&](IncomeDialog& d) { EXPECT_EQ(d.Earned.Text(), "$ 5,600.83"); });
    EXPECT_NEAR(income().Earned, 67210, 0.01);
    EXPECT_EQ(dialog().Earned.Text(), "$ 67,210.00");
    EXPECT_EQ(grossBox().Text(), "$ 5,601");
}

// Closing with "Do Not Impute" set the wages to 0, so that looking up a
// rate lost the wages entered.
TEST_P(ImputeRoadTest, DoNotImputeLeavesTheWagesAsEntered) {
    imputeFromMainWindow([](ImputeIncomeDialog& d) { q::ui::pick(d.WageCombo, 3); },
                         [&](IncomeDialog& d) { EXPECT_EQ(d.Earned.Text(), "$ 5,000.00"); });
    EXPECT_EQ(income().Earned, 60000);
    EXPECT_EQ(dialog().Earned.Text(), "$ 60,000.00");
    EXPECT_EQ(income().YearlyGross, 60000);
    EXPECT_EQ(grossBox().Text(), "$ 5,000");
}

// The window is unloaded on closing: the next opening starts from its
// design again, its lines scaled once more from their design coordinates.
TEST_F(ImputeIncomeTest, EachOpeningStartsAfresh) {
    host.screenMetrics.widthPx = 1024;
    host.screenMetrics.heightPx = 768;
    std::vector<double> ruleEnds;
    host.onEveryModal("ImputeIncomeDialog", [&](q::Window& w) {
        auto& d = static_cast<ImputeIncomeDialog&>(w);
        ruleEnds.push_back(d.ChoiceRule.X2);
        EXPECT_TRUE(d.DoNotImpute.Value);
        EXPECT_TRUE(d.MaleOption.Value);
        EXPECT_EQ(d.WageCombo.Text(), "Maryland");
        q::ui::click(d.WageImpute);
        q::ui::pick(d.WageCombo, 0);
        q::ui::click(d.MedianImpute);
        q::ui::click(d.FemaleOption);
        q::ui::click(d.DoNotImpute);
        q::ui::closeBox(w);
    });
    inDialog(claimIncomeDialog(), [](IncomeDialog& d) {
        q::ui::menu(d.Impute);
        q::ui::menu(d.Impute);
    });
    EXPECT_EQ(ruleEnds, (std::vector<double>{q::f32(8640 * displayState().ScaleX), q::f32(8640 * displayState().ScaleX)}));
    EXPECT_NE(displayState().ScaleX, 1);
}

INSTANTIATE_TEST_SUITE_P(BothParties, ImputeRoadTest, ::testing::Values(Party::Claim, Party::Payer),
                         [](const auto& info) { return info.param == Party::Claim ? "Claimant" : "OtherParty"; });

}  // namespace
