// The income dialogs: typed amounts reaching the party's record, the
// totals, the entry periods, the income bases from the deduction boxes,
// and the business dialogs' service-trade boxes.

#include <gtest/gtest.h>

#include "case_entry/form1.h"
#include "core/message_box.h"
#include "income/form12.h"
#include "income/form26.h"
#include "platform/scripted_host.h"
#include "state/records.h"

namespace {

class IncomeDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        resetRecords();
        host.onEveryModal("Box", [](q::Window&) { q::ui::click(Box().Command1); });
    }
    void TearDown() override { q::forms().discardAll(); }

    // Shows the dialog modally, runs `steps` in it and closes it.
    void inDialog(IncomeDialog& d, std::function<void(IncomeDialog&)> steps) {
        host.onModal(d.Name(), [&d, steps](q::Window&) {
            steps(d);
            q::ui::closeBox(d);
        });
        d.Show(q::vbModal);
    }

    q::ScriptedHost host;
};

TEST_F(IncomeDialogTest, TwinsCarryTheirPartysNamesAndCaptions) {
    EXPECT_EQ(Form12().Caption(), "Claimant's Income");
    EXPECT_EQ(Form13().Caption(), "Other Party's Income");
    EXPECT_EQ(Form12().ClaimEICCheck.Name(), "ClaimEICCheck");
    EXPECT_EQ(Form13().PayerEICCheck.Name(), "PayerEICCheck");
    EXPECT_EQ(Form12().ClaimantAge65.Name(), "ClaimantAge65");
    EXPECT_EQ(Form13().OtherAge65.Name(), "OtherAge65");
    EXPECT_EQ(Form13().PayerEICCheck.Caption(),
              "Check If You Want Program To Calculate An Earned Income Credit (If Applicable)");
    EXPECT_TRUE(Form12().ClaimStandardDeduction.Value);
    EXPECT_FALSE(Form12().ClaimItemizedAmount.Visible);
    EXPECT_FALSE(Form12().ClaimNightsAddChild.Visible);
    EXPECT_EQ(Form12().ClaimNightsAddChild.Text(), "365");
    EXPECT_TRUE(Form12().Monthly.Checked);
    EXPECT_EQ(Form12().TimeLabel.Caption(), "MONTHLY");
    EXPECT_TRUE(Form12().ClaimTotal.Locked);
    EXPECT_EQ(Form12().Impute.Caption(), "     Impute Income");
}

// Each key release stores the box's amount; a text that is not a number
// keeps the last one until the totals empty the box.
TEST_F(IncomeDialogTest, TypedAmountsReachOnlyTheirPartysRecord) {
    host.onModal("Form12", [](q::Window&) {
        q::ui::type(Form12().ClaimEarned, "$1,200");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Earned, 1200);
        q::ui::type(Form12().ClaimST, "12x");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).ST, 12);
        Form12().AddIncomeVars();
        EXPECT_EQ(Form12().ClaimEarned.Text(), "$ 1,200.00");
        EXPECT_EQ(Form12().ClaimST.Text(), "");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).ST, 0);
        Form12().Hide();
    });
    Form12().Show(q::vbModal);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).Earned, 0);
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Total, 1200);
}

TEST_F(IncomeDialogTest, AssignPopUpVarsKeepsAFieldWhoseBoxIsNoNumber) {
    IncomeDialog& d = Form13();
    partyIncome(Party::Payer).OtherCredits = 300;
    d.OtherCredits.Text = "n/a";
    d.IRADeduct.Text = "$ 2,000";
    d.EICCheck.Value = 1;
    d.EICTwo.Value = true;
    d.AssignPopUpVars();
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).OtherCredits, 300);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).IRADeduct, 2000);
    EXPECT_EQ(partyIncome(Party::Payer).EICChildren, 2);
    EXPECT_TRUE(d.EICTwo.Visible);  // the check box shows its options
}

TEST_F(IncomeDialogTest, TotalsGiveTheYearlyAndMonthlyGross) {
    IncomeDialog& d = Form12();
    PartyIncome& in = partyIncome(Party::Claim);
    in.Earned = 5000;
    in.SS = 1000;
    d.Earned.Text = "5000";
    d.SS.Text = "1000";
    d.AddIncomeVars();  // held monthly
    EXPECT_FLOAT_EQ(in.Total, 6000);
    EXPECT_FLOAT_EQ(in.YearlyGross, 72000);
    EXPECT_EQ(d.Total.Text(), "$ 6,000.00");
    EXPECT_EQ(Form1().ClaimGrossInc.Text(), "$ 6,000");
}

TEST_F(IncomeDialogTest, EntryPeriodsConvertTheAmounts) {
    IncomeDialog& d = Form12();
    PartyIncome& in = partyIncome(Party::Claim);
    d.Yearly_Click();
    in.Earned = 1000;
    in.IRADeduct = 500;
    d.Earned.Text = "1000";
    d.IRADeduct.Text = "500";
    d.Monthly_Click();
    EXPECT_FLOAT_EQ(in.Earned, 83.33334f);
    EXPECT_EQ(d.Earned.Text(), "$ 83.33");
    EXPECT_FLOAT_EQ(in.IRADeduct, 500);  // yearly whatever the period
    EXPECT_EQ(d.TimeLabel2.Caption(), "MONTHLY");
    d.Yearly_Click();
    EXPECT_NEAR(in.Earned, 1000, 0.001);
    EXPECT_EQ(d.Earned.Text(), "$ 1,000.00");
    EXPECT_FALSE(d.Monthly.Checked);

    in.Earned = 52000;
    d.Earned.Text = "52000";
    d.Weekly_Click();
    EXPECT_NEAR(in.Earned, 997.26, 0.005);
    d.Hourly_Click();
    EXPECT_NEAR(in.Earned, 24.93, 0.005);
    EXPECT_EQ(d.TimeLabel.Caption(), "HOURLY");
    EXPECT_TRUE(Form13().Monthly.Checked);  // the other dialog keeps its own period
}

// Closing leaves the amounts yearly, the bases derived and the income split
// for the tax engine; a business income shows the main window's box.
TEST_F(IncomeDialogTest, ClosingLeavesTheRecordYearlyWithItsBases) {
    // The business dialog has left a yearly business income.
    Form13().Yearly_Click();
    partyIncome(Party::Payer).Self = 12000;
    Form13().PayerSelf.Text = "$ 12,000.00";
    inDialog(Form13(), [](IncomeDialog& d) {
        d.Monthly_Click();
        q::ui::type(d.Earned, "4000");
        q::ui::selectTab(d.SSTab1, 3);
        q::ui::type(d.PriorChildSupport, "100");
    });
    const PartyIncome& in = partyIncome(Party::Payer);
    EXPECT_FALSE(Form13().Visible);
    EXPECT_TRUE(Form13().isLoaded());
    EXPECT_TRUE(Form13().Yearly.Checked);
    EXPECT_FLOAT_EQ(in.Earned, 48000);
    EXPECT_FLOAT_EQ(in.PriorChildSupport, 1200);
    EXPECT_EQ(Form13().PayerPriorChildSupport.Text(), "$ 1,200.00");
    EXPECT_FLOAT_EQ(in.YearlyGross, 48000 + 12000);
    EXPECT_FLOAT_EQ(in.FedBase, in.Total);
    EXPECT_FLOAT_EQ(partyBusiness(Party::Payer).FicaWages[0], 48000);
    EXPECT_FLOAT_EQ(partyBusiness(Party::Payer).SEEarnings[0], 12000);
    EXPECT_TRUE(Form1().PayerSelfCheck.Visible);
    EXPECT_EQ(Form1().PayerSelfCheck.Value(), 1);
    EXPECT_FALSE(Form1().ClaimSelfCheck.Visible);
}

TEST_F(IncomeDialogTest, DeductionBoxesAreRewrittenInTheirPatterns) {
    IncomeDialog& d = Form12();
    d.ItemizedDeduction.Value = true;
    d.ItemizedAmount.Text = "25000";
    d.OtherCredits.Text = "";
    d.NumAddChild.Text = "x";
    d.Age65.Value = 1;
    d.AssignDeductVars();
    const PartyIncome& in = partyIncome(Party::Claim);
    EXPECT_EQ(d.ItemizedAmount.Text(), "$ 25,000");
    EXPECT_FLOAT_EQ(in.ItemizedAmount, 25000);
    EXPECT_EQ(d.OtherCredits.Text(), "$");
    EXPECT_EQ(d.NumAddChild.Text(), "");
    EXPECT_EQ(in.Age65, -1);
    d.StandardDeduction.Value = true;
    d.AssignDeductVars();
    EXPECT_FLOAT_EQ(in.ItemizedAmount, 0);
}

TEST_F(IncomeDialogTest, ServiceTradeBoxesAreReadThroughTheirParty) {
    EXPECT_EQ(Form26().Caption(), "Claimant's Business Income");
    EXPECT_EQ(Form27().DTrade[1].Caption(), "Service Trade");
    Form26().BTrade[0].Value = 1;
    Form26().CTrade[1].Value = 1;  // the new spouse's column is not read
    Form27().ATrade[0].Value = 1;
    const auto claim = BusinessDialogOf(Party::Claim).ServiceTrades();
    EXPECT_EQ(claim.BTrade, 1);
    EXPECT_EQ(claim.ATrade + claim.CTrade + claim.DTrade, 0);
    EXPECT_EQ(BusinessDialogOf(Party::Payer).ServiceTrades().ATrade, 1);
    q::forms().discardAll();
    EXPECT_EQ(BusinessDialogOf(Party::Claim).ServiceTrades().BTrade, 0);  // loaded again, boxes clear
}

}  // namespace
