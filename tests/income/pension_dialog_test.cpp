// The pension dialogs and the state pension exclusion: typed amounts, the
// total, the entry periods, closing into the income dialog, and the
// exempt part by age group.

#include <gtest/gtest.h>

#include "case_entry/main_window.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "income/pension_exclusion.h"
#include "platform/scripted_host.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace {

using pension_exclusion::AgeGroup;

TEST(PensionExclusion, ByAgeGroup) {
    struct Row {
        const char* what;
        AgeGroup age;
        float ss, rr, military, safety, ranger, other;
        float expected;
    };
    const Row rows[] = {
        {"65+: other pensions up to the room left by Social Security", AgeGroup::From65, 30000, 0, 0, 0, 0, 20000,
         11200},
        {"65+: no room, military capped at 20000", AgeGroup::From65, 45000, 0, 25000, 0, 0, 10000, 20000},
        {"65+: ranger shares the room, no cap of its own", AgeGroup::From65, 0, 0, 0, 0, 30000, 0, 30000},
        {"65+: ranger gets what the other pensions leave", AgeGroup::From65, 0, 1200, 0, 0, 30000, 30000,
         1200 + 30000 + 10000},
        {"65+: railroad in full, safety capped", AgeGroup::From65, 0, 5000, 0, 20000, 0, 0, 5000 + 15000},
        {"55-64: ranger capped at 15000, other pensions nothing", AgeGroup::From55To64, 0, 0, 0, 0, 30000, 10000,
         15000},
        {"55-64: Social Security and railroad exactly at the limit", AgeGroup::From55To64, 40000, 1200, 0, 0, 5000,
         0, 1200},
        {"55-64: ranger bounded by the room", AgeGroup::From55To64, 40000, 0, 21000, 16000, 5000, 0,
         20000 + 15000 + 1200},
        // 41199.99609375 + 0.005 is above the limit in double but rounds to
        // 41200 in single: the ranger part is 0, not a tiny negative room.
        {"55-64: the sum compared in double", AgeGroup::From55To64, 41199.99609375f, 0.005f, 0, 0, 100, 0, 0.005f},
        {"under 55: military capped at 12500, safety nothing", AgeGroup::Under55, 0, 5000, 15000, 15000, 9000, 9000,
         17500},
        {"no age group: nothing", AgeGroup::None, 0, 5000, 15000, 15000, 9000, 9000, 0},
        {"a negative amount passes uncapped", AgeGroup::Under55, 0, 0, -300, 0, 0, 0, -300},
    };
    for (const Row& r : rows) {
        PartyPension p;
        p.RRPension = r.rr;
        p.MilitaryPension = r.military;
        p.SafetyPension = r.safety;
        p.RangerPension = r.ranger;
        p.PrivatePension = r.other;
        EXPECT_FLOAT_EQ(pension_exclusion::StateExclusion(p, r.ss, r.age), r.expected) << r.what;
    }
}

class PensionDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        resetRecords();
        host.onEveryModal("MessageDialog", [this](q::Window&) {
            messages.push_back(messageDialog().PromptText.Text());
            q::ui::click(messageDialog().AcceptButton);
        });
    }
    void TearDown() override { q::forms().discardAll(); }

    q::ScriptedHost host;
    std::vector<std::string> messages;  // the message boxes' prompts
};

TEST_F(PensionDialogTest, AnEmptyDialogClosedShowsZeroInTheIncomeDialog) {
    host.onModal("PayerPensionDialog", [](q::Window& w) { q::ui::closeBox(w); });
    payerPensionDialog().Show(q::vbModal);
    EXPECT_EQ(payerIncomeDialog().PayerTotalPension.Text(), "$0.00");
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).TotalPension, 0);
    EXPECT_FALSE(payerPensionDialog().Visible);
    EXPECT_TRUE(payerPensionDialog().PensionAge[2].Value);
    EXPECT_EQ(payerPensionDialog().AgeLabel.Caption(), "AGE (OtherParty):");
}

// Typing stores at each key release; the total follows when the box is
// left.  A quote becomes an apostrophe; a pasted number is stored.
TEST_F(PensionDialogTest, TypingPastingAndTheTotal) {
    PensionDialog& d = claimPensionDialog();
    PartyPension& p = partyPension(Party::Claim);
    host.onModal("ClaimPensionDialog", [&](q::Window&) {
        q::ui::focus(d.RRPension);
        d.RRPension.SelLength = 20;
        q::ui::type(d.RRPension, "$1,200");
        EXPECT_FLOAT_EQ(p.RRPension, 1200);
        EXPECT_EQ(d.TotalPension.Text(), "$ .00");
        q::ui::key(d.RRPension, q::vbKeyReturn);
        EXPECT_EQ(q::forms().focused(), &d.MilitaryPension);
        EXPECT_EQ(d.RRPension.Text(), "$ 1,200.00");
        EXPECT_EQ(d.TotalPension.Text(), "$ 1,200.00");

        // A letter after digits: the 12 typed stays, refused on leaving;
        // letters alone empty the box and count as 0.
        d.MilitaryPension.SelLength = 20;
        q::ui::type(d.MilitaryPension, "12a");
        EXPECT_FLOAT_EQ(p.MilitaryPension, 12);
        q::ui::focus(d.PrivatePension);
        EXPECT_EQ(d.MilitaryPension.Text(), "$ 12.00");
        EXPECT_FLOAT_EQ(p.MilitaryPension, 12);
        EXPECT_EQ(messages, std::vector<std::string>{"Military Retirement Income is not a number"});
        d.MilitaryPension.SelLength = 20;
        q::ui::type(d.MilitaryPension, "none");
        q::ui::focus(d.PrivatePension);
        EXPECT_EQ(d.MilitaryPension.Text(), "");
        EXPECT_FLOAT_EQ(p.MilitaryPension, 0);

        q::ui::type(d.PrivatePension, "\"");
        EXPECT_EQ(d.PrivatePension.Text(), "$'");
        d.PrivatePension.SelStart = 0;
        d.PrivatePension.SelLength = 20;
        q::ui::paste(d.PrivatePension, "300\"");
        EXPECT_EQ(d.PrivatePension.Text(), "300'");
        d.PrivatePension.SelStart = 0;
        d.PrivatePension.SelLength = 20;
        q::ui::paste(d.PrivatePension, "300");
        EXPECT_FLOAT_EQ(p.PrivatePension, 300);
        q::ui::key(d.PrivatePension, q::vbKeyReturn);
        EXPECT_EQ(q::forms().focused(), &d.RRPension);
        EXPECT_EQ(d.TotalPension.Text(), "$ 1,500.00");
        q::ui::menu(d.ExitOut);
    });
    d.Show(q::vbModal);
    EXPECT_FALSE(d.Visible);
    EXPECT_EQ(claimIncomeDialog().ClaimTotalPension.Text(), "$1,500.00");
}

// The boxes read into the record: a text with a digit that is no amount
// leaves its field as it was; letters alone store 0.
TEST_F(PensionDialogTest, AssignPensionVarsKeepsAFieldWhoseBoxIsNoAmount) {
    PensionDialog& d = claimPensionDialog();
    PartyPension& p = partyPension(Party::Claim);
    p.SafetyPension = 500;
    p.RangerPension = 700;
    d.SafetyPension.Text = "1500$ 500.00";
    d.RangerPension.Text = "n/a";
    d.RRPension.Text = "$ 1,200.00";
    d.AssignPensionVars();
    EXPECT_FLOAT_EQ(p.SafetyPension, 500);
    EXPECT_FLOAT_EQ(p.RangerPension, 0);
    EXPECT_FLOAT_EQ(p.RRPension, 1200);
}

TEST_F(PensionDialogTest, EntryPeriods) {
    PensionDialog& d = payerPensionDialog();
    PartyPension& p = partyPension(Party::Payer);
    d.SafetyPension.Text = "3650";
    d.AssignPensionVars();
    d.Weekly_Click();
    EXPECT_FLOAT_EQ(p.SafetyPension, 70);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).TotalPension, 70);
    EXPECT_EQ(d.PTimeLabel.Caption(), "WEEKLY");
    d.SemiWeekly_Click();
    EXPECT_FLOAT_EQ(p.SafetyPension, 140);
    d.Weekly_Click();
    EXPECT_FLOAT_EQ(p.SafetyPension, 70);
    d.Weekly_Click();  // the ticked period: no change, the boxes shown again
    EXPECT_FLOAT_EQ(p.SafetyPension, 70);
    EXPECT_EQ(d.RRPension.Text(), "$ .00");
    d.Monthly_Click();
    EXPECT_NEAR(p.SafetyPension, 304.1667, 0.0001);
    d.Yearly_Click();
    EXPECT_NEAR(p.SafetyPension, 3650, 0.001);
    EXPECT_TRUE(d.Yearly.Checked && !d.Monthly.Checked && !d.Weekly.Checked && !d.SemiWeekly.Checked);
    EXPECT_EQ(claimPensionDialog().PTimeLabel.Caption(), "YEARLY");
}

// The total after a conversion is the sum of the converted amounts as
// their boxes show them, as a case file opens it: 1,000 a year of railroad
// and of military retirement are $ 83.33 a month each, $ 166.66 together
// (2,000 times the factor would show $ 166.67).
TEST_F(PensionDialogTest, TheTotalIsTheSumOfTheAmountsAsShown) {
    PensionDialog& d = payerPensionDialog();
    d.RRPension.Text = "1000";
    d.MilitaryPension.Text = "1000";
    d.AssignPensionVars();
    d.Monthly_Click();
    EXPECT_EQ(d.RRPension.Text(), "$ 83.33");
    EXPECT_EQ(d.MilitaryPension.Text(), "$ 83.33");
    EXPECT_EQ(d.TotalPension.Text(), "$ 166.66");
    EXPECT_EQ(partyIncome(Party::Payer).TotalPension, 166.66f);
    d.Yearly_Click();
    EXPECT_EQ(d.TotalPension.Text(), "$ 2,000.00");
}

// With monthly entry preferred: 1,000 a month of military retirement is
// 12,000 a year once closed; the exclusion counts a monthly Social
// Security of 2,000 as 24,000 against the limit and changes with the age
// group only when the dialog closes.
TEST_F(PensionDialogTest, ClosingMakesItYearlyAndComputesTheExclusion) {
    mainWindow().MonthlyData.Checked = true;  // "Enter Income As Monthly"
    ClaimIncomeDialog& income = claimIncomeDialog();
    partyIncome(Party::Claim).SS = 2000;
    income.SS.Text = "2000";  // the income dialog holds its amounts monthly
    PensionDialog& d = claimPensionDialog();
    PartyPension& p = partyPension(Party::Claim);
    host.onModal("ClaimPensionDialog", [&](q::Window&) {
        EXPECT_EQ(d.PTimeLabel.Caption(), "MONTHLY");
        q::ui::focus(d.MilitaryPension);
        q::ui::type(d.MilitaryPension, "1000");
        q::ui::focus(d.PrivatePension);
        q::ui::type(d.PrivatePension, "2000");
        q::ui::click(d.PensionAge[0]);
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).PensionStateExclusion, 0);
        q::ui::closeBox(d);
    });
    d.Show(q::vbModal);
    EXPECT_FLOAT_EQ(p.MilitaryPension, 12000);
    EXPECT_FLOAT_EQ(p.PrivatePension, 24000);
    EXPECT_EQ(d.PTimeLabel.Caption(), "YEARLY");
    EXPECT_EQ(income.ClaimTotalPension.Text(), "$36,000.00");
    EXPECT_TRUE(income.Yearly.Checked);
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).SS, 24000);
    // 12,000 military and 41,200 - 24,000 of the other pensions.
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).PensionStateExclusion, 12000 + 17200);
    EXPECT_TRUE(payerIncomeDialog().Monthly.Checked);  // the other party's dialog untouched

    // Opened again: monthly, the amounts of a month.
    host.onModal("ClaimPensionDialog", [&](q::Window&) {
        EXPECT_EQ(d.MilitaryPension.Text(), "$ 1,000.00");
        d.PensionAge[0].Value = false;
        d.PensionAge[1].Value = false;
        d.PensionAge[2].Value = false;
        q::ui::closeBox(d);
    });
    d.Show(q::vbModal);
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).PensionStateExclusion, 0);
}

// 55 to 64 with all five boxes typed: railroad 1 and military 2 in full,
// safety 4 under its cap, ranger 30,000 capped at 15,000 (the limit leaves
// 41,200 - 1), other pensions nothing: 15,007 of a total of 40,007.
TEST_F(PensionDialogTest, From55To64WithEveryKindOfPension) {
    PensionDialog& d = payerPensionDialog();
    host.onModal("PayerPensionDialog", [&](q::Window&) {
        for (auto [box, text] : {std::pair{&d.RRPension, "1"}, std::pair{&d.MilitaryPension, "2"},
                                 std::pair{&d.SafetyPension, "4"}, std::pair{&d.RangerPension, "30000"},
                                 std::pair{&d.PrivatePension, "10000"}}) {
            q::ui::focus(*box);
            box->SelStart = 0;
            box->SelLength = 20;
            q::ui::type(*box, text);
        }
        q::ui::click(d.PensionAge[1]);
        q::ui::focus(d.RRPension);
        EXPECT_EQ(d.TotalPension.Text(), "$ 40,007.00");
        q::ui::closeBox(d);
    });
    d.Show(q::vbModal);
    EXPECT_EQ(payerIncomeDialog().PayerTotalPension.Text(), "$40,007.00");
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).TotalPension, 40007);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).PensionStateExclusion, 15007);
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).PensionStateExclusion, 0);
}

}  // namespace
