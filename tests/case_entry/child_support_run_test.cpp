// The child support computation run from the windows: incomes typed into
// the income dialogs, the case chosen on the main window, the results in
// the records, the main window's child support box and the message box.

#include "command_fixture.h"

#include <gmock/gmock.h>

#include "case_entry/support_run.h"
#include "income/income_dialog.h"
#include "income/business_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "income/pension_dialog.h"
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
// and has the children 200, 265 and 330 nights a year, entered in the
// parenting time, 265 on average.  The other party's Colorado factor is
// 1.06 at 100 nights, so the shared transfer is (265 x 1.06 x 1,350 - 100 x
// 150) / 365 = 997.85, while the other party would pay 900 in sole
// custody.  Fewer children are computed at the average of the youngest.
TEST_F(ChildSupportRunTest, SharedCaseComparedWithSoleCustody) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "$3,780"}});
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "34020"}});
    q::ui::type(w().NumChild, "3");
    q::ui::type(w().MinChild, "3");
    q::ui::click(w().SharedOption);
    q::ui::click(w().ClaimSingle);
    q::ui::click(w().PayerSingle);
    host.onModal("ParentingTimeDialog", [](q::Window&) {
        ParentingTimeDialog& d = parentingTimeDialog();
        for (int child = 0; child < 3; ++child) q::ui::type(d.ClaimDays[child], std::to_string(200 + 65 * child));
        q::ui::closeBox(d);
    });
    ASSERT_TRUE(q::ui::click(w().SharedCalc));
    EXPECT_EQ(w().ClaimDays.Text(), "265.0");
    EXPECT_EQ(w().PercentOfTimeValue.Text(), ".726");
    EXPECT_EQ(w().PayerDays.Text(), "100.0");
    EXPECT_EQ(w().PayerPerCent.Text(), ".274");
    zerosInEmptyBoxes();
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
    const float payerTiers[] = {0, 165, 132.5f, 100};
    for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(parentingTime().Payer.TierNights[std::size_t(k)], payerTiers[k]);
    EXPECT_EQ(caseData().CaseType, "Shared");
    EXPECT_EQ(calcOptions().SharedCaseFlag, 0);
    EXPECT_EQ(calcOptions().AlimonyRun, 0);
    EXPECT_FLOAT_EQ(caseData().PercentOfTimeValue, 0.726f);
    EXPECT_TRUE(supportResultWindow().Visible);
    EXPECT_FALSE(w().Visible);
    EXPECT_EQ(supportResultWindow().TransferFrame.Caption(), "Using The Child Support Tables In Effect UNTIL 7/1/22");
    EXPECT_THAT(supportResultWindow().TotalBox.textLines(),
                ::testing::IsSupersetOf({" Basic Support: \t$1,000", " 1.5 Times Basic: \t$1,500"}));
    EXPECT_THAT(supportResultWindow().PayerObligationBox.textLines(),
                ::testing::Contains(" Other's Basic (Adjusted by 1.06)  \t$1,431"));
    EXPECT_EQ(supportResultWindow().TransferBox.textLines().at(0),
              " Child Support Is $998 Per Month.  Payable By Other Parent.  Shared: Sum Of Days Formula (Using 1.5 "
              "Times Basic).");
    EXPECT_THAT(supportResultWindow().CaseDataBox.textLines(),
                ::testing::IsSupersetOf({" Claimant's Nights\t = 265.0", " Other's Nights\t = 100.0"}));

    // Every child at the average: three children give the same support,
    // fewer children do not.
    const float tiers[] = {r.TierSupport1, r.TierSupport2, r.TierSupport3};
    for (int child = 0; child < 3; ++child) parentingTimeDialog().ClaimDays[child].Text = "265";
    support_run::BuildParentingTime();
    support_run::RunChildSupport();
    EXPECT_NE(r.TierSupport1, tiers[0]);
    EXPECT_NE(r.TierSupport2, tiers[1]);
    EXPECT_FLOAT_EQ(r.TierSupport3, tiers[2]);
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
    EXPECT_EQ(supportResultWindow().TransferFrame.Caption(), "Using The Child Support Tables Effective 7/1/22");
    const SupportResult& r = supportResult();
    EXPECT_FLOAT_EQ(partyTax(Party::Claim).StateLocalTax, 1479);
    EXPECT_FLOAT_EQ(partyTax(Party::Payer).StateLocalTax, 2700);
    EXPECT_FLOAT_EQ(r.Claim.NetMonthly, 3092.25f);
    EXPECT_FLOAT_EQ(r.Payer.NetMonthly, 42410.0f / 12);
    EXPECT_FLOAT_EQ(r.SupportTransfer, 687);
    EXPECT_EQ(w().ChildSupport.Text(), "$687");
    EXPECT_EQ(child_support::SupportSummaryRequests(), 1);
    EXPECT_EQ(w().ClaimGrossInc.Text(), "$ 3,000");
    SupportResultWindow& result = supportResultWindow();
    EXPECT_THAT(result.ClaimColumn.textLines(),
                ::testing::IsSupersetOf({" Current Alimony Received\t+$6,000", " Adj. Gross/Yr\t$42,000",
                                         " State/Local Tax\t-$1,479", " FICA/SE\t-$2,754", " Federal Tax\t-$2,860",
                                         " Federal Tax Credits\t$2,200", " Net Income/Yr\t$37,107",
                                         " Income/Month\t$3,092", " Child Support/Month\t$687"}));
    EXPECT_THAT(result.PayerColumn.textLines(),
                ::testing::IsSupersetOf({" Current Alimony Paid\t-$6,000", " State/Local Tax\t-$2,700",
                                         " Federal Tax\t-$4,300", " Net Income/Yr\t$42,410",
                                         " % Of Combined Adj. Gross\t56.25%"}));
    EXPECT_THAT(result.TotalBox.textLines(), ::testing::Contains(" Basic Support: \t$1,221"));
    EXPECT_EQ(result.TransferBox.textLines().at(0), " Child Support Is $687 Per Month.  Payable By Other Parent. ");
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

namespace {

// The claimant's business and pension income entered as a user does, with
// monthly entry preferred: business A nets 700 a week (36,500 a year) and
// a new spouse's column, hidden, holds 2,400 a year from a case file; the
// claimant, 55 to 64, draws 1,000 a month of military retirement.  With
// wages of 100,000 the business deduction is 20% of 36,500 (below the
// threshold and the taxable-income cap), and the whole 12,000 of military
// retirement leaves the Maryland base; without it the 5.25% bracket taxes
// 12,000 more.
TEST_F(ChildSupportRunTest, BusinessAndPensionIncomeReachTheTaxRun) {
    q::ui::menu(w().MonthlyData);
    ClaimBusinessDialog& business = claimBusinessDialog();
    business.BWages[1].Text = "2400";
    business.AssignBusinessVars(1);
    business.AddBusinessVars(1);
    ClaimIncomeDialog& income = claimIncomeDialog();
    ClaimPensionDialog& pension = claimPensionDialog();
    host.onModal("ClaimBusinessDialog", [&](q::Window&) {
        EXPECT_FALSE(business.BWages[1].isShown());
        EXPECT_EQ(business.PTimeLabel.Caption(), "MONTHLY");
        q::ui::menu(business.Weekly);
        q::ui::focus(business.AWages[0]);
        q::ui::type(business.AWages[0], "700");
        q::ui::closeBox(business);
    });
    host.onModal("ClaimPensionDialog", [&](q::Window&) {
        q::ui::focus(pension.MilitaryPension);
        q::ui::type(pension.MilitaryPension, "1000");
        q::ui::click(pension.PensionAge[1]);
        q::ui::closeBox(pension);
    });
    host.onModal("ClaimIncomeDialog", [&](q::Window&) {
        q::ui::focus(income.ClaimEarned);
        income.ClaimEarned.SelStart = 0;
        income.ClaimEarned.SelLength = 20;
        q::ui::type(income.ClaimEarned, "$8,333.33");
        q::ui::click(income.BusinessButton);
        EXPECT_NEAR(partyIncome(Party::Claim).Self, 36500.0f / 12, 0.01);  // back in monthly entry
        q::ui::click(income.PensionButton);
        EXPECT_EQ(income.ClaimTotalPension.Text(), "$ 1,000.00");
        q::ui::closeBox(income);
    });
    q::ui::click(w().EnterClaimIncome);
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "5000"}});

    const PartyIncome& in = partyIncome(Party::Claim);
    EXPECT_FLOAT_EQ(in.Self, 36500);
    EXPECT_EQ(income.ClaimSelf.Text(), "$ 36,500.00");
    EXPECT_FLOAT_EQ(partyBusiness(Party::Claim).SEEarnings[0], 36500);
    EXPECT_NEAR(partyBusiness(Party::Claim).BWages[1], 2400, 0.001);  // converted and back, never counted
    EXPECT_FLOAT_EQ(partyPension(Party::Claim).MilitaryPension, 12000);
    EXPECT_FLOAT_EQ(in.TotalPension, 12000);
    EXPECT_FLOAT_EQ(in.PensionStateExclusion, 12000);

    q::ui::type(w().NumChild, "1");
    q::ui::type(w().MinChild, "1");
    q::ui::click(w().CustodialOption);
    q::ui::click(w().ClaimSingle);
    q::ui::click(w().PayerSingle);
    q::ui::type(w().ClaimDependents, "1");
    q::ui::type(w().PayerDependents, "1");
    zerosInEmptyBoxes();
    answerNo();  // the claimant's filing status is probably head of household
    q::ui::click(w().ChildSupportButton);
    ASSERT_TRUE(supportResultWindow().Visible);

    EXPECT_NEAR(in.YearlyGross, 100000 + 36500 + 12000, 0.1);
    EXPECT_NEAR(partyTax(Party::Claim).BusinessDeduction, 7300, 0.01);
    EXPECT_NEAR(in.StateBase, 100000 + 36500, 0.1);
    const float stateTax = partyTax(Party::Claim).StateLocalTax;

    // Without the pension exclusion the state tax is higher by 5.25% of it.
    host.onModal("ClaimPensionDialog", [&](q::Window&) {
        pension.PensionAge[1].Value = false;
        q::ui::closeBox(pension);
    });
    pension.Show(q::vbModal);
    EXPECT_FLOAT_EQ(in.PensionStateExclusion, 0);
    support_run::BuildIncomeRecords();
    support_run::RunChildSupport();
    EXPECT_FLOAT_EQ(partyTax(Party::Claim).StateLocalTax - stateTax, 630);
}

}  // namespace
