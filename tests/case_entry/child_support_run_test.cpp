// The child support computation run from the windows: incomes typed into
// the income dialogs, the case chosen on the main window, the results in
// the records, the main window's child support box and the message box.

#include "command_fixture.h"

#include "case_entry/support_run.h"
#include "income/income_dialog.h"
#include "income/business_dialog.h"
#include "tax/income_bases.h"
#include "platform/numeric.h"
#include "platform/settings.h"
#include "results/support_result_window.h"
#include "results/support_summary.h"
#include "worksheets/worksheet_page_window.h"

namespace {

class ChildSupportRunTest : public CommandFixture {
protected:
    std::vector<std::string> notices() const {
        std::vector<std::string> found;
        for (const std::string& m : messages)
            if (m.rfind("Case Type Notice: ", 0) == 0) found.push_back(m.substr(18));
        return found;
    }
};

// A shared case of three children at a combined income of 3,150 a month,
// where the schedule in force until July 2022 gives 1,000 (1,500 shared),
// chosen by the stored setting read at the run: the claimant earns a tenth
// and has each child 265 nights a year.  The other party's Colorado factor
// is 1.06 at 100 nights, so the shared transfer is (265 x 1.06 x 1,350 -
// 100 x 150) / 365 = 997.85, while the other party would pay 900 in sole
// custody.
TEST_F(ChildSupportRunTest, SharedCaseComparedWithSoleCustody) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "$3,780"}});
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "34020"}});
    q::ui::type(w().NumChild, "3");
    q::ui::type(w().MinChild, "3");
    q::ui::click(w().SharedOption);
    // What the parenting-time dialog hands back: the nights per child and
    // their average in the main window's shared-time boxes.
    w().ClaimDays.Text = "265.0";
    w().PercentOfTimeValue.Text = ".726";
    q::ui::click(w().ClaimSingle);
    q::ui::click(w().PayerSingle);
    zerosInEmptyBoxes();
    for (int child = 0; child < 3; ++child) parentingTime().Claim.ChildNights[std::size_t(child)] = 265;
    q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Prior");
    messages.clear();
    answerNo();  // the claimant's filing status is probably head of household

    q::ui::click(w().ChildSupportButton);

    ASSERT_EQ(notices().size(), 1u) << ::testing::PrintToString(messages);
    EXPECT_EQ(notices()[0],
              "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be $900 Which Is "
              "Lower Than The Shared Custody Support Of $998 Just Calculated. You Probably Want To Run This "
              "Case As Sole Custody. ");
    EXPECT_EQ(w().ChildSupport.Text(), "$998");
    EXPECT_EQ(child_support::SupportSummaryRequests(), 3);
    const SupportResult& r = supportResult();
    EXPECT_NEAR(r.SupportTransfer, 997.85, 0.005);
    EXPECT_FLOAT_EQ(r.Claim.IncomeShare, 0.1f);
    EXPECT_FLOAT_EQ(parentingTime().Payer.TierNights[3], 100);
    EXPECT_EQ(caseData().CaseType, "Shared");
    EXPECT_EQ(calcOptions().SharedCaseFlag, 0);
    EXPECT_EQ(calcOptions().AlimonyRun, 0);
    EXPECT_FLOAT_EQ(caseData().PercentOfTimeValue, 0.726f);
    EXPECT_TRUE(supportResultWindow().Visible);
    EXPECT_FALSE(w().Visible);
    EXPECT_EQ(supportResultWindow().ScheduleFrame.Caption(), "Using The Child Support Tables In Effect UNTIL 7/1/22");
}

// One whole case: the claimant has the child and earns 36,000 in Maryland
// without county tax; the other party earns 60,000, is taxed by another
// state (3,000 entered) and pays alimony of 500 a month, taxable to the
// payee.
//
// Claimant: FICA 2,754; federal AGI 42,000, tax 1,240 + 12% of 13,500 =
// 2,860 less the child tax credit 2,200; Maryland 42,000 - 3,350 - 2 x 3,200
// = 32,250 taxable, 90 + 4.75% of 29,250 = 1,479.  Net (36,000 + 6,000 -
// 4,893) / 12 = 3,092.25.
// Other party: FICA 4,590; federal AGI 54,000, tax 1,240 + 12% of 25,500 =
// 4,300; other state 3,000 x 54,000 / 60,000 = 2,700.  Net (60,000 - 6,000
// - 11,590) / 12.
// Adjusted incomes 3,500 and 4,500: the other party's 56.25% of the basic
// obligation 1,221 for one child at 8,000 is 687.
TEST_F(ChildSupportRunTest, WholeCaseThroughTheWindows) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "36000"}, {&IncomeDialog::IRADeduct, "abc"}});
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "$60,000"}});
    EXPECT_EQ(claimIncomeDialog().ClaimEarned.Text(), "$ 36,000.00");
    EXPECT_EQ(claimIncomeDialog().ClaimIRADeduct.Text(), "$");
    EXPECT_FALSE(w().ClaimSelfCheck.Visible);
    EXPECT_FLOAT_EQ(partyBusiness(Party::Payer).FicaWages[0], 60000);

    q::ui::type(w().NumChild, "1");
    q::ui::type(w().MinChild, "1");
    q::ui::click(w().CustodialOption);
    q::ui::click(w().ClaimSingle);
    q::ui::click(w().PayerSingle);
    q::ui::type(w().ClaimDependents, "2");
    q::ui::type(w().ClaimDepend17, "1");
    q::ui::type(w().PayerDependents, "1");
    q::ui::pick(w().PayerStateTaxCombo, 1);
    ASSERT_EQ(w().PayerStateTaxCombo.Text(), "Other");
    w().PayerStateTax.Text = "";
    q::ui::type(w().PayerStateTax, "3000");
    q::ui::type(w().CurrentMaintTransfer, "500");
    q::ui::click(w().OptionTaxedToPayee);
    q::ui::type(w().ClaimantName, "Doe v. Doe");
    zerosInEmptyBoxes();
    messages.clear();
    answerNo();

    q::ui::click(w().ChildSupportButton);

    EXPECT_EQ(messages, std::vector<std::string>{"Entry Warning: Claimant Is The Custodial Parent, So Claimant's "
                                                 "Filing Status Is Probably Head Of Household, Do You Want To "
                                                 "ReEnter This Value?"});
    EXPECT_EQ(caseData().CurrentMaintTransfer, 500);
    EXPECT_EQ(supportResultWindow().ClaimantName.Text(), " Doe v. Doe");
    EXPECT_EQ(supportResultWindow().ScheduleFrame.Caption(), "Using The Child Support Tables Effective 7/1/22");
    const SupportResult& r = supportResult();
    EXPECT_FLOAT_EQ(partyTax(Party::Claim).StateLocalTax, 1479);
    EXPECT_FLOAT_EQ(partyTax(Party::Payer).StateLocalTax, 2700);
    EXPECT_FLOAT_EQ(r.Claim.NetMonthly, 3092.25f);
    EXPECT_FLOAT_EQ(r.Payer.NetMonthly, 42410.0f / 12);
    EXPECT_FLOAT_EQ(r.SupportTransfer, 687);
    EXPECT_EQ(w().ChildSupport.Text(), "$687");
    EXPECT_EQ(child_support::SupportSummaryRequests(), 1);
    EXPECT_EQ(w().ClaimGrossInc.Text(), "$ 3,000");
}

// The run mirrors the main window's extrapolation choice onto the result
// and worksheet windows and takes the worksheet markers from the lookups.
TEST_F(ChildSupportRunTest, ExtrapolationChoiceAndMarkers) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "240000"}});
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "240000"}});
    q::ui::type(w().NumChild, "1");
    q::ui::type(w().MinChild, "1");
    q::ui::click(w().CustodialOption);
    q::ui::click(w().ClaimHeadHouse);
    q::ui::click(w().PayerSingle);
    zerosInEmptyBoxes();
    q::ui::menu(w().Linear);
    worksheetPageWindow().ExtrapolatedMarker[0].Visible = false;

    q::ui::click(w().ChildSupportButton);

    EXPECT_TRUE(supportResultWindow().Linear.Checked);
    EXPECT_FALSE(supportResultWindow().dont.Checked);
    EXPECT_TRUE(worksheetPageWindow().Linear.Checked);
    EXPECT_FALSE(worksheetPageWindow().dont.Checked);
    EXPECT_EQ(calcOptions().ExtrapolateFlag, 1);
    EXPECT_TRUE(worksheetPageWindow().ExtrapolatedMarker[0].Visible);
    EXPECT_TRUE(worksheetPageWindow().ExtrapolatedMarker[1].Visible);
    EXPECT_FALSE(worksheetPageWindow().ExtrapolatedMarker[2].Visible);
}

// The multifamily adjustment: three quarters of the 2022 schedule's amount
// for the party's additional children at the party's own monthly gross,
// never extrapolated, and the worksheet's extrapolation markers hidden.
TEST_F(ChildSupportRunTest, MultifamilyAdjustmentForEachParty) {
    partyIncome(Party::Claim).NumAddChild = 2;
    partyIncome(Party::Claim).YearlyGross = 60000;   // 5,000 a month: 1,356 for two
    partyIncome(Party::Payer).NumAddChild = 1;
    partyIncome(Party::Payer).YearlyGross = 60000;   // 924 for one
    q::ui::menu(w().Linear);
    worksheetPageWindow().ExtrapolatedMarker[0].Visible = true;
    worksheetPageWindow().ExtrapolatedMarker[1].Visible = true;

    support_run::AdditionalChildrenDeduction();

    EXPECT_EQ(caseData().Claim.Multifamily, 1017.0f);
    EXPECT_EQ(caseData().Payer.Multifamily, 693.0f);
    EXPECT_FALSE(worksheetPageWindow().ExtrapolatedMarker[0].Visible);
    EXPECT_FALSE(worksheetPageWindow().ExtrapolatedMarker[1].Visible);

    partyIncome(Party::Claim).NumAddChild = 0;
    partyIncome(Party::Payer).YearlyGross = 12 * 40000.0f;  // above the last row: never extrapolated
    support_run::AdditionalChildrenDeduction();
    EXPECT_EQ(caseData().Claim.Multifamily, 0.0f);
    EXPECT_EQ(caseData().Payer.Multifamily, 2372.25f);  // the last row, 3,163
}

}  // namespace
