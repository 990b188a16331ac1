// The "Child Support Calculator" and "Alimony Recommendation" commands from
// the main window: the case typed as a user types it, the command clicked,
// the records, the boxes and the windows afterwards.

#include "command_fixture.h"

#include <cmath>

#include "case_entry/support_run.h"
#include "engines/alimony_income.h"
#include "engines/alimony_score.h"
#include "income/business_dialog.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"

namespace {

class CalculationCommandsTest : public CommandFixture {
protected:
    // Two minors, the claimant custodial and filing as head of household,
    // the other party single; the claimant earns 36,000 a year and the
    // other party 60,000, both in Maryland.
    void custodialCase(const char* claimEarned = "36000", const char* payerEarned = "60000") {
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, claimEarned}});
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, payerEarned}});
        custodialFacts();
        alimonyFacts();
    }

    // The facts only the alimony recommendation reads.
    void alimonyFacts() {
        MainWindow& f = w();
        q::ui::type(f.ClaimAge, "45");
        q::ui::type(f.YrsMarriage, "20");
        q::ui::type(f.EdSkillScore, "5");
        if (f.CharacterizationFrame.Enabled) q::ui::click(f.ClaimCaregiverOption);
        zerosInEmptyBoxes();
        messages.clear();
    }

    void resultShownInstead(q::Window& result) {
        EXPECT_TRUE(result.Visible);
        EXPECT_FALSE(w().Visible);
    }
};

// Split custody, one child with each parent, combined 8,000 a month: each
// parent owes its income share of the one-child obligation 1,221 for the
// child with the other, 62.5% x 1,221 = 763.125 against 37.5% x 1,221 =
// 457.875, each in whole dollars, so the other party pays 763 - 458 = 305.
TEST_F(CalculationCommandsTest, SplitCaseChildSupport) {
    custodialCase();
    MainWindow& f = w();
    q::ui::click(f.SplitOption);
    q::ui::click(f.ClaimChild[0]);
    q::ui::click(f.OtherChild[1]);
    q::ui::click(f.PayerHeadHouse);
    zerosInEmptyBoxes();
    ASSERT_EQ(f.ClaimantPossessionSplit.Text(), "1");
    ASSERT_EQ(f.OtherPossessionSplit.Text(), "1");
    messages.clear();

    q::ui::click(f.ChildSupportButton);

    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    EXPECT_EQ(caseData().CaseType, "Split");
    EXPECT_EQ(caseData().Claim.PossessionSplit, 1);
    EXPECT_FLOAT_EQ(supportResult().SupportTransfer, 305);
    EXPECT_EQ(f.ChildSupport.Text(), "$305");
    resultShownInstead(supportResultWindow());
}

// A failed check ends the command: no result window, the main window stays
// with the focus on the field, the income dialogs hold yearly amounts.
TEST_F(CalculationCommandsTest, FailedCheckShowsNoResult) {
    custodialCase();
    q::ui::click(incomeDialogOf(Party::Claim).Monthly);
    w().ClaimHealthCare.Text = "lots";

    q::ui::click(w().ChildSupportButton);

    EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: Please ReEnter Claimant's Monthly Health Care Cost, Or "
                                                 "Enter A $0 If There Are No Payments"});
    EXPECT_TRUE(w().Visible);
    EXPECT_FALSE(q::forms().instance<SupportResultWindow>().isLoaded());
    EXPECT_EQ(w().ActiveControl(), &w().ClaimHealthCare);
    EXPECT_TRUE(incomeDialogOf(Party::Claim).Yearly.Checked);
}

// The child support command takes the alimony tax treatment from the two
// options as the alimony command does: a current alimony under "Alimony
// Taxable to Payer" is not the payee's income, even before any alimony
// command ran.
TEST_F(CalculationCommandsTest, ChildSupportCommandTakesTheAlimonyTaxOption) {
    custodialCase();
    q::ui::type(w().CurrentMaintTransfer, "500");
    ASSERT_TRUE(w().OptionTaxedToPayer.Value);
    ASSERT_EQ(calcOptions().AlimonyTaxMode, kAlimonyTaxedToPayee);  // as the program starts

    q::ui::click(w().ChildSupportButton);

    EXPECT_EQ(calcOptions().AlimonyTaxMode, kAlimonyTaxedToPayer);
    EXPECT_FLOAT_EQ(partyTax(Party::Claim).FedAGI, 36000);
    EXPECT_FLOAT_EQ(partyTax(Party::Payer).FedAGI, 60000);
}

// The alimony command computes the multifamily adjustments of the case
// itself: two additional children of the other party at 5,000 a month give
// 0.75 x 1,356, also when no child support command ran before, and a later
// case without them gets 0 instead of the last case's adjustment.
TEST_F(CalculationCommandsTest, AlimonyUsesThisCasesMultifamilyAdjustment) {
    custodialCase();
    enterIncome(Party::Payer, {{&IncomeDialog::NumAddChild, "2"}});

    q::ui::click(w().AlimonyButton);
    EXPECT_FLOAT_EQ(caseData().Payer.Multifamily, 1017);
    EXPECT_FLOAT_EQ(caseData().Claim.Multifamily, 0);

    w().Show();
    enterIncome(Party::Payer, {{&IncomeDialog::NumAddChild, "0"}});
    q::ui::click(w().AlimonyButton);
    EXPECT_FLOAT_EQ(caseData().Payer.Multifamily, 0);
}

// Tips and overtime are wages in the first pass; the dialog shows them as
// typed afterwards, and the records are those of the typed entries.
TEST_F(CalculationCommandsTest, FoldedTipsComeBackAfterTheRun) {
    custodialCase();
    enterIncome(Party::Claim, {{&IncomeDialog::Tips, "3000"}, {&IncomeDialog::OT, "1500"}});
    const PartyIncome before = partyIncome(Party::Claim);

    q::ui::click(w().AlimonyButton);

    IncomeDialog& d = incomeDialogOf(Party::Claim);
    EXPECT_EQ(d.Earned.Text(), "$ 36,000.00");
    EXPECT_EQ(d.Tips.Text(), "$ 3,000.00");
    EXPECT_EQ(d.OT.Text(), "$ 1,500.00");
    const PartyIncome& after = partyIncome(Party::Claim);
    EXPECT_EQ(after.Earned, before.Earned);
    EXPECT_EQ(after.Tips, 3000);
    EXPECT_EQ(after.OT, 1500);
    EXPECT_EQ(after.FedBase, before.FedBase);
    EXPECT_GT(after.TipsDeduction, 0);
    EXPECT_EQ(alimony::AlimonySummaryRequests(), 1);
    resultShownInstead(alimonyResultWindow());
}

// An entry that makes the guideline meaningless (the other party's tax,
// entered for another state, as high as its gross income) ends the command
// after the folded tips are back: the message names the party, no result
// window is shown and the next save would write the incomes as typed.
TEST_F(CalculationCommandsTest, EntryErrorPutsTheFoldedTipsBack) {
    custodialCase();
    enterIncome(Party::Claim, {{&IncomeDialog::Tips, "3000"}});
    q::ui::pick(w().PayerStateTaxCombo, 1);
    w().PayerStateTax.Text = "60000";
    const PartyIncome before = partyIncome(Party::Claim);

    q::ui::click(w().AlimonyButton);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Entry Error: ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("Other Party's"), std::string::npos) << messages[0];
    IncomeDialog& d = incomeDialogOf(Party::Claim);
    EXPECT_EQ(d.Earned.Text(), "$ 36,000.00");
    EXPECT_EQ(d.Tips.Text(), "$ 3,000.00");
    EXPECT_EQ(partyIncome(Party::Claim).Earned, before.Earned);
    EXPECT_EQ(partyIncome(Party::Claim).Tips, 3000);
    EXPECT_EQ(partyIncome(Party::Claim).FedBase, before.FedBase);
    EXPECT_FALSE(q::forms().instance<AlimonyResultWindow>().isLoaded());
    EXPECT_TRUE(w().Visible);
    EXPECT_EQ(calcOptions().AlimonyTaxMode, kAlimonyTaxedToPayer);
}

}  // namespace
