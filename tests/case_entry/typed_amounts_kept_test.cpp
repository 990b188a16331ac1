// Amounts typed into the income dialogs stay as typed however often the
// program reads the dialogs again: a box that shows whole dollars (alimony
// paid, the adjustments, the credits, the itemized amounts) shows 1,234.56
// as "$ 1,235", and neither a command nor the dialog shown again reads that
// text back as 1,235.

#include "command_fixture.h"

#include <gmock/gmock.h>

#include "casefile/case_file.h"
#include "casefile/case_file_table.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/support_bonus_window.h"
#include "platform/case_record.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/exact_amounts.h"

namespace {

class TypedAmountsKeptTest : public CommandFixture {
protected:
    // The fields of the case file the case renders now, numbered from 1.
    static std::vector<std::string> fileFields(std::initializer_list<int> numbers) {
        const auto fields = q::ParseRecord(case_file::RenderCase(), case_file::kFieldCount).fields;
        std::vector<std::string> texts;
        for (int n : numbers) texts.push_back(fields.at(std::size_t(n - 1)).text);
        return texts;
    }
};

// The claimant has tips, so that the alimony command folds them into the
// wages for its first pass and reads the claimant's dialog three times;
// the bonus calculator reads the other party's dialog with the bonus and
// again without it.
TEST_F(TypedAmountsKeptTest, CommandsKeepTheAlimonyPaidAsTyped) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "36000"},
                               {&IncomeDialog::Tips, "100"},
                               {&IncomeDialog::PriorMaintPaid, "1234.56"},
                               {&IncomeDialog::PriorMaintPaid2, "2345.67"}});
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "90000"},
                               {&IncomeDialog::PriorMaintPaid, "3456.78"},
                               {&IncomeDialog::PriorMaintPaid2, "4567.89"}});
    custodialFacts();
    alimonyFacts();
    // The claimant's fields 117 and 485, the other party's 118 and 486.
    const std::vector<std::string> typed{"$ 1,234.56", "$ 2,345.67", "$ 3,456.78", "$ 4,567.89"};
    auto keptAsTyped = [&](const std::string& after) {
        EXPECT_EQ(fileFields({117, 485, 118, 486}), typed) << after;
        const PartyIncome& claim = partyIncome(Party::Claim);
        const PartyIncome& payer = partyIncome(Party::Payer);
        EXPECT_EQ(exact_amounts::Exact(claim.PriorMaintPaid), 1234.56) << after;
        EXPECT_EQ(exact_amounts::Exact(claim.PriorMaintPaid2), 2345.67) << after;
        EXPECT_EQ(exact_amounts::Exact(payer.PriorMaintPaid), 3456.78) << after;
        EXPECT_EQ(exact_amounts::Exact(payer.PriorMaintPaid2), 4567.89) << after;
    };
    keptAsTyped("as entered");

    q::ui::click(w().AlimonyButton);
    ASSERT_TRUE(alimonyResultWindow().Visible()) << ::testing::PrintToString(messages);
    q::ui::click(alimonyResultWindow().ReturnToDataCommand);
    keptAsTyped("after the alimony recommendation");

    w().CurrentMaintTransfer.Text = "";
    q::ui::type(w().CurrentMaintTransfer, "0");
    q::ui::click(w().ChildSupportButton);
    ASSERT_TRUE(supportResultWindow().Visible()) << ::testing::PrintToString(messages);
    host.onModal("SupportBonusWindow", [](q::Window&) {
        SupportBonusWindow& b = supportBonusWindow();
        q::ui::focus(b.BonusBox);
        q::ui::type(b.BonusBox, "10000");
        q::ui::click(b.CalculateButton);
        q::ui::closeBox(b);
    });
    q::ui::menu(supportResultWindow().RunCSBonus);
    q::ui::click(supportResultWindow().ReturnToDataCommand);
    keptAsTyped("after the bonus calculator");
    EXPECT_THAT(messages, ::testing::IsEmpty());
}

// Each whole-dollar box of the claimant's dialog keeps its cents when the
// dialog closes, when it is shown again after a message, and when a command
// reads it.
TEST_F(TypedAmountsKeptTest, WholeDollarBoxesKeepTheirCents) {
    struct Box {
        q::TextBox IncomeDialog::*box;
        float PartyIncome::*field;
        const char* typed;
        const char* shown;
    };
    const Box boxes[] = {
        {&IncomeDialog::IRADeduct, &PartyIncome::IRADeduct, "1234.56", "$ 1,235"},
        {&IncomeDialog::OtherDeduct, &PartyIncome::OtherDeduct, "2345.67", "$ 2,346"},
        {&IncomeDialog::SelfRetirementDeduct, &PartyIncome::SelfRetirementDeduct, "345.5", "$ 346"},
        {&IncomeDialog::SelfHealthDeduct, &PartyIncome::SelfHealthDeduct, "456.78", "$ 457"},
        {&IncomeDialog::OtherCredits, &PartyIncome::OtherCredits, "99.99", "$ 100"},
        {&IncomeDialog::ItemizedAmount, &PartyIncome::ItemizedAmount, "30000.49", "$ 30,000"},
        {&IncomeDialog::StateItemizedAmount, &PartyIncome::StateItemizedAmount, "28000.51", "$ 28,001"},
        {&IncomeDialog::PriorMaintPaid, &PartyIncome::PriorMaintPaid, "1234.56", nullptr},
    };
    ClaimIncomeDialog& d = claimIncomeDialog();
    auto keptAsTyped = [&](const std::string& after) {
        for (const Box& b : boxes)
            EXPECT_EQ(exact_amounts::Exact(partyIncome(Party::Claim).*b.field), q::Val(b.typed))
                << (d.*b.box).Name() << ", " << after;
    };

    host.onModal("ClaimIncomeDialog", [&](q::Window&) {
        q::ui::selectTab(d.Tabs, 0);
        // Entered first, so that the amount shown is selected and replaced.
        q::ui::focus(d.Earned);
        ASSERT_TRUE(q::ui::type(d.Earned, "80000"));
        // The self-employed deductions need business income.
        host.onModal("ClaimBusinessDialog", [](q::Window&) {
            ASSERT_TRUE(q::ui::type(claimBusinessDialog().AWages[0], "20000"));
            q::ui::closeBox(claimBusinessDialog());
        });
        q::ui::click(d.BusinessButton);
        ASSERT_EQ(partyIncome(Party::Claim).Self, 20000);
        q::ui::selectTab(d.Tabs, 2);
        q::ui::click(d.ItemizedDeduction);
        for (const Box& b : boxes) {
            q::TextBox& box = d.*b.box;
            q::ui::selectTab(d.Tabs, box.tabNumber());
            box.Text = "";
            ASSERT_TRUE(q::ui::type(box, b.typed)) << box.Name();
        }
        q::ui::closeBox(d);
    });
    q::ui::click(w().EnterClaimIncome);
    keptAsTyped("closed");
    for (const Box& b : boxes) {
        if (b.shown) {
            EXPECT_EQ((d.*b.box).Text(), b.shown) << (d.*b.box).Name();
        }
    }

    // A message over the dialog, which is then active again; the user
    // tabs through the adjustments, which changes no text.
    messages.clear();
    host.onModal("ClaimIncomeDialog", [&](q::Window&) {
        q::ui::selectTab(d.Tabs, 0);
        q::ui::focus(d.OT);
        ASSERT_TRUE(q::ui::paste(d.OT, std::string(31, '9')));
        q::ui::selectTab(d.Tabs, 1);
        q::ui::focus(d.IRADeduct);
        q::ui::key(d.IRADeduct, q::vbKeyTab);
        q::ui::selectTab(d.Tabs, 3);
        q::ui::focus(d.PriorMaintPaid);
        q::ui::key(d.PriorMaintPaid, q::vbKeyTab);
        q::ui::closeBox(d);
    });
    q::ui::click(w().EnterClaimIncome);
    EXPECT_THAT(messages, ::testing::ElementsAre("Entry Error: Overtime is too large"));
    keptAsTyped("shown again after a message");

    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "120000"}});
    custodialFacts();
    alimonyFacts();
    q::ui::click(w().AlimonyButton);
    ASSERT_TRUE(alimonyResultWindow().Visible()) << ::testing::PrintToString(messages);
    q::ui::click(alimonyResultWindow().ReturnToDataCommand);
    keptAsTyped("after the alimony recommendation");
}

// Amounts typed yearly show in the month a twelfth of them, to the cent;
// moving through the boxes with Tab, which changes no text, leaves each a
// twelfth of the year typed, not the cents shown (50,000 showed as
// 4,166.67 and came back as 50,000.04).
TEST_F(TypedAmountsKeptTest, TabbingThroughMonthlyAmountsKeepsTheYearTyped) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "50000"}, {&IncomeDialog::PriorChildSupport, "1000"}});
    q::ui::menu(w().MonthlyData);
    ClaimIncomeDialog& d = claimIncomeDialog();
    host.onModal("ClaimIncomeDialog", [&](q::Window&) {
        EXPECT_EQ(d.Earned.Text(), "$ 4,166.67");
        EXPECT_EQ(d.PriorChildSupport.Text(), "$ 83.33");
        for (q::TextBox* box : {&d.Earned, &d.PriorChildSupport}) {
            q::ui::selectTab(d.Tabs, box->tabNumber());
            q::ui::focus(*box);
            q::ui::key(*box, q::vbKeyTab);
        }
        q::ui::closeBox(d);
    });
    q::ui::click(w().EnterClaimIncome);
    EXPECT_EQ(d.Earned.Text(), "$ 50,000.00");
    EXPECT_EQ(d.PriorChildSupport.Text(), "$ 1,000.00");
    EXPECT_DOUBLE_EQ(exact_amounts::Exact(partyIncome(Party::Claim).YearlyGross), 50000);
    EXPECT_DOUBLE_EQ(exact_amounts::Exact(partyIncome(Party::Claim).PriorChildSupport), 1000);
}

// The same in the business and pension dialogs, opened from the income
// dialog: 50,000 a year typed, shown as 4,166.67 a month, Tab.
TEST_F(TypedAmountsKeptTest, TabbingThroughMonthlyBusinessAndPensionAmountsKeepsTheYearTyped) {
    ClaimIncomeDialog& income = claimIncomeDialog();
    ClaimBusinessDialog& business = claimBusinessDialog();
    ClaimPensionDialog& pension = claimPensionDialog();
    struct Box {
        q::Window& dialog;
        q::CommandButton& opens;
        q::TextBox& box;
    };
    const Box boxes[] = {{business, income.BusinessButton, business.AWages[0]},
                         {pension, income.PensionButton, pension.RRPension}};
    // In each dialog in turn, the steps on its box.
    auto inEach = [&](const std::function<void(q::TextBox&)>& steps) {
        host.onModal("ClaimIncomeDialog", [&](q::Window&) {
            q::ui::selectTab(income.Tabs, 0);
            for (const Box& b : boxes) {
                host.onModal(b.dialog.Name(), [&](q::Window&) {
                    steps(b.box);
                    q::ui::closeBox(b.dialog);
                });
                q::ui::click(b.opens);
            }
            q::ui::closeBox(income);
        });
        q::ui::click(w().EnterClaimIncome);
    };
    inEach([](q::TextBox& box) { ASSERT_TRUE(q::ui::type(box, "50000")) << box.Name(); });
    q::ui::menu(w().MonthlyData);
    inEach([](q::TextBox& box) {
        EXPECT_EQ(box.Text(), "$ 4,166.67") << box.Name();
        q::ui::focus(box);
        q::ui::key(box, q::vbKeyTab);
    });
    EXPECT_DOUBLE_EQ(exact_amounts::Exact(partyBusiness(Party::Claim).AWages[0]), 50000);
    EXPECT_DOUBLE_EQ(exact_amounts::Exact(partyPension(Party::Claim).RRPension), 50000);
    EXPECT_DOUBLE_EQ(exact_amounts::Exact(partyIncome(Party::Claim).YearlyGross), 100000);
}

}  // namespace
