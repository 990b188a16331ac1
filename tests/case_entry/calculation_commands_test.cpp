// The "Child Support Calculator" and "Alimony Recommendation" commands from
// the main window: the case typed as a user types it, the command clicked,
// the records, the boxes and the windows afterwards.

#include "command_fixture.h"

#include <cmath>

#include <gmock/gmock.h>

#include "case_entry/alimony_run.h"
#include "case_entry/support_run.h"
#include "engines/alimony_income.h"
#include "engines/alimony_score.h"
#include "platform/errors.h"
#include "income/business_dialog.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "worksheets/worksheet_frame_window.h"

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

    void resultShownInstead(q::Window& result) {
        EXPECT_TRUE(result.Visible);
        EXPECT_FALSE(w().Visible);
    }
};

using ::testing::IsSupersetOf;

// Split custody, one child with each parent, combined 8,000 a month: each
// parent owes its income share of the one-child obligation 1,221 for the
// child with the other, 62.5% x 1,221 = 763.125 against 37.5% x 1,221 =
// 457.875, each in whole dollars, so the other party pays 763 - 458 = 305.
// Both file as head of household: the claimant's federal tax is 10% of
// 36,000 - 24,150 = 1,185, Maryland's 90 + 4.75% of 36,000 - 6,700 - 3,000
// = 1,339; the other party's 1,770 + 12% of 60,000 - 24,150 - 17,700 =
// 3,948 and 90 + 4.75% of 50,300 = 2,479.  The claimant nets 36,000 -
// 1,339 - 2,754 - 1,185 = 30,722 a year, 2,560 a month, 2,865 with the
// support.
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
    SupportResultWindow& result = supportResultWindow();
    resultShownInstead(result);
    EXPECT_THAT(result.ClaimColumn.textLines(),
                IsSupersetOf({" State/Local Tax\t-$1,339", " FICA/SE\t-$2,754", " Federal Tax\t-$1,185",
                              " Net Income/Yr\t$30,722", " Child Support/Month\t$305", " Net Income/Month\t$2,865",
                              " % Of Combined Adj. Gross\t37.50%"}));
    EXPECT_THAT(result.PayerColumn.textLines(),
                IsSupersetOf({" State/Local Tax\t-$2,479", " Federal Tax\t-$3,948", " Net Income/Yr\t$48,983",
                              " Child Support/Month\t-$305"}));
    EXPECT_THAT(result.ClaimObligationBox.textLines(), ::testing::Contains(" Claimant's Basic Ob. To Fam 2 \t$458"));
    EXPECT_THAT(result.PayerObligationBox.textLines(), ::testing::Contains(" Other's Basic Ob. To Fam 1 \t$763"));
    ASSERT_FALSE(result.TransferBox.textLines().empty());
    EXPECT_EQ(result.TransferBox.textLines()[0],
              " Child Support Is $305 Per Month.  Payable By Other Parent.  Uses Dual Worksheets For Split Custody.");
}

// A failed check ends the command: no result window, the main window stays
// with the focus on the field, the income dialogs hold yearly amounts.  The
// alimony command has emptied the current alimony and set its switches
// before its checks.
// The commands' conversion called on its own, both dialogs left monthly by
// a window's code and a text that is no amount written into a box of one
// of them (an income item, or a support paid that the deduction step
// reads): the box's message and false, and both dialogs yearly all the
// same, the wages 36,000 and 60,000 again.  The box then shows its amount,
// and the next call goes through.
TEST_F(CalculationCommandsTest, DialogsToYearlyConvertPastARefusedBox) {
    const struct {
        q::TextBox IncomeDialog::*box;
        const char* name;
    } boxes[] = {{&IncomeDialog::ST, "Short Term Capital Gains, Annuities, Interest"},
                 {&IncomeDialog::PriorMaintPaid, "Alimony Paid (Orders Before 2019)"}};
    for (Party party : {Party::Claim, Party::Payer}) {
        for (const auto& b : boxes) {
            SCOPED_TRACE(std::string(party == Party::Claim ? "claimant's " : "other party's ") + b.name);
            startAgain();
            custodialCase();
            for (Party p : {Party::Claim, Party::Payer}) ASSERT_TRUE(incomeDialogOf(p).Monthly_Click());
            (incomeDialogOf(party).*b.box).Text = "1500$0";
            messages.clear();

            EXPECT_FALSE(support_run::IncomeDialogsToYearly());

            EXPECT_THAT(messages, ::testing::ElementsAre(std::string("Entry Error: ") + b.name + " is not a number"));
            expectDialogsYearly(36000, 60000);
            messages.clear();
            EXPECT_TRUE(support_run::IncomeDialogsToYearly());
            EXPECT_THAT(messages, ::testing::IsEmpty());
        }
    }
}

TEST_F(CalculationCommandsTest, FailedCheckShowsNoResult) {
    custodialCase();
    q::ui::click(incomeDialogOf(Party::Claim).Monthly);
    w().ClaimHealthCare.Text = "lots";
    q::ui::type(w().CurrentMaintTransfer, "500");
    calcOptions().AlimonyRun = 0;

    q::ui::click(w().ChildSupportButton);

    EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: Please ReEnter Claimant's Monthly Health Care Cost, Or "
                                                 "Enter A $0 If There Are No Payments"});
    EXPECT_TRUE(w().Visible);
    EXPECT_FALSE(q::forms().instance<SupportResultWindow>().isLoaded());
    EXPECT_EQ(w().ActiveControl(), &w().ClaimHealthCare);
    EXPECT_TRUE(incomeDialogOf(Party::Claim).Yearly.Checked);
    EXPECT_EQ(w().CurrentMaintTransfer.Text(), "500");

    q::ui::click(incomeDialogOf(Party::Claim).Monthly);
    w().NumChild.Text = "two";
    messages.clear();
    q::ui::click(w().AlimonyButton);

    EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: Please ReEnter Number Of Children Born During Marriage"});
    EXPECT_TRUE(w().Visible);
    EXPECT_FALSE(q::forms().instance<AlimonyResultWindow>().isLoaded());
    EXPECT_EQ(w().ActiveControl(), &w().NumChild);
    EXPECT_TRUE(incomeDialogOf(Party::Claim).Yearly.Checked);
    EXPECT_EQ(w().CurrentMaintTransfer.Text(), "");
    EXPECT_EQ(caseData().CurrentMaintTransfer, 0);
    EXPECT_EQ(calcOptions().AlimonyRun, 1);
}

// A settings store whose schedule choice fails from its `failing`th
// reading on.  Each child support run reads it, and so does its summary.
class ScheduleReadFails : public q::MemorySettings {
public:
    explicit ScheduleReadFails(int failing) : failing_(failing) {}
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) override {
        if (key == "Formula" && ++reads_ >= failing_) throw std::runtime_error("the settings cannot be read");
        return q::MemorySettings::GetSetting(app, section, key);
    }

private:
    int failing_;
    int reads_ = 0;
};

// A computation that ends in an error leaves no blank result window: the
// result window is unloaded and the main window shown again, as a failed
// check leaves them, before the error goes on to its report.  The child
// support command reads the schedule choice for its caption, then fails in
// its computation, its window already shown; the alimony command fails in
// the award's child support run, after the estimate's run and summary.
TEST_F(CalculationCommandsTest, FailedComputationLeavesNoResultWindow) {
    struct Command {
        q::CommandButton MainWindow::*button;
        bool (*loaded)();
        int failingRead;
    };
    for (const Command& c : {Command{&MainWindow::ChildSupportButton,
                                     [] { return q::forms().instance<SupportResultWindow>().isLoaded(); }, 2},
                             Command{&MainWindow::AlimonyButton,
                                     [] { return q::forms().instance<AlimonyResultWindow>().isLoaded(); }, 3}}) {
        q::forms().discardAll();
        resetRecords();
        w().Show();
        custodialCase();
        ScheduleReadFails failing(c.failingRead);
        q::setSettings(&failing);
        messages.clear();

        EXPECT_THROW(q::ui::click(w().*c.button), std::runtime_error);

        q::setSettings(&store);
        EXPECT_THAT(messages, ::testing::IsEmpty());
        EXPECT_TRUE(w().Visible);
        EXPECT_FALSE(c.loaded());
        EXPECT_FALSE(worksheetFrameWindow().Visible);
    }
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

    // With neither option selected the last treatment stays.
    w().Show();
    w().OptionTaxedToPayer.Value = false;
    q::ui::click(w().AlimonyButton);
    EXPECT_EQ(calcOptions().AlimonyTaxMode, kAlimonyTaxedToPayer);
    EXPECT_EQ(alimonyResult().AlimonyNote, "The Calculation Shown Has Alimony Taxed To Payer.");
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
// typed afterwards, and the records are those of the typed entries, the
// business wages and tips included.
TEST_F(CalculationCommandsTest, FoldedTipsComeBackAfterTheRun) {
    custodialCase();
    ClaimBusinessDialog& business = claimBusinessDialog();
    host.onModal("ClaimBusinessDialog", [&](q::Window&) {
        for (auto [boxes, text] : {std::pair{&business.AWages, "20000.40"}, std::pair{&business.ATips, "1000.30"}}) {
            q::TextBox& box = (*boxes)[0];
            q::ui::focus(box);
            box.SelStart = 0;
            box.SelLength = 20;
            q::ui::type(box, text);
        }
        q::ui::closeBox(business);
    });
    host.onModal("ClaimIncomeDialog", [&](q::Window&) {
        q::ui::click(claimIncomeDialog().BusinessButton);
        q::ui::closeBox(claimIncomeDialog());
    });
    q::ui::click(w().EnterClaimIncome);
    enterIncome(Party::Claim, {{&IncomeDialog::Tips, "3000"}, {&IncomeDialog::OT, "1500"}});
    support_run::BuildIncomeRecords();  // the records as the command builds them
    const PartyIncome before = partyIncome(Party::Claim);
    const PartyBusiness businessBefore = partyBusiness(Party::Claim);
    ASSERT_FLOAT_EQ(businessBefore.ATips[0], 1000.3f);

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
    EXPECT_EQ(after.Self, before.Self);
    const PartyBusiness& businessAfter = partyBusiness(Party::Claim);
    EXPECT_EQ(businessAfter.AWages[0], businessBefore.AWages[0]);
    EXPECT_EQ(businessAfter.ATips[0], businessBefore.ATips[0]);
    EXPECT_EQ(businessAfter.FicaWages[0], businessBefore.FicaWages[0]);
    EXPECT_GT(after.TipsDeductA, 0);
    EXPECT_FALSE(alimonyResultWindow().AwardBox.textLines().empty());  // the summary was drawn
    resultShownInstead(alimonyResultWindow());
}

// The first pass takes each business's tips into its wages in whole
// dollars, as the wages box shows them ("$###,###"), halves away from zero.
TEST_F(CalculationCommandsTest, BusinessTipsBecomeWholeDollarsOfWages) {
    PartyBusiness b;
    b.AWages[0] = 20000.40f, b.ATips[0] = 1000.30f;
    b.BWages[0] = 0, b.BTips[0] = 99.50f;
    b.CWages[0] = 5000, b.CTips[0] = 0;
    b.AWages[1] = 7.25f, b.ATips[1] = 3;  // the hidden column stays as it is

    const PartyBusiness folded = alimony_run::TipsTakenAsWages(b);

    EXPECT_EQ(folded.AWages[0], 21001);
    EXPECT_EQ(folded.BWages[0], 100);
    EXPECT_EQ(folded.CWages[0], 5000);
    for (const auto& tips : {folded.ATips, folded.BTips, folded.CTips}) EXPECT_EQ(tips[0], 0);
    EXPECT_EQ(folded.AWages[1], 7.25f);
    EXPECT_EQ(folded.ATips[1], 3);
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

// Both parties taxed by another state with no tax entered, alimony taxable
// to the payee; the claimant 45, married 20 years, skills score 5.
class AlimonyCommandTest : public CalculationCommandsTest {
protected:
    void otherStatesAndPayee() {
        q::ui::pick(w().ClaimStateTaxCombo, 1);
        q::ui::pick(w().PayerStateTaxCombo, 1);
        q::ui::click(w().OptionTaxedToPayee);
        messages.clear();
    }

    // No children; the claimant earns 12,000 (or the amounts given) and the
    // other party 100,000, both single.
    void noChildrenCase(const Amounts& claimant = {{&IncomeDialog::Earned, "12000"}}) {
        enterIncome(Party::Claim, claimant);
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, "100000"}});
        q::ui::type(w().NumChild, "0");
        q::ui::click(w().ClaimSingle);
        q::ui::click(w().PayerSingle);
        alimonyFacts();
        otherStatesAndPayee();
    }
};

// One child with the claimant, who earns 24,000 as head of household (no
// federal tax under the 24,150 standard deduction; FICA 1,836); the other
// party earns 96,000 single (FICA 7,344, federal tax on 79,900: 1,240 +
// 4,560 + 22% of 29,500 = 12,290).
//   Child support: 80% of the obligation 1,345 for one child at 10,000 a
//   month, 1,076.
//   Score: 24.5 (20 years) + 4 (age 45) + 5 (one child) + 5 (skills) +
//   income points (42,000 - (24,000 - 500 - 52,000 x 0.2393939)) / 1,000 x
//   0.714 = 22.11, 60.61.
//   Available incomes, gross-up 1.2 and 1.2 / (1 - 12,290 / 96,000) =
//   1.37618: 22,164 + 1.2 x 12,912 = 37,658.40 and 88,656 - 1.37618 x 12,912
//   = 70,886.77; differential after FICA 66,492: factor 0.91.
//   Award: (0.55 x 108,545.17 - 37,658.40) x 0.91 x 0.6061 = 12,156.98, in
//   whole months 1,013 x 12 = 12,156; term for 60 to 66 points and 20 years.
//   With the award: child support 69.87% of 1,345, 940; the claimant's
//   federal tax on 36,156 - 24,150: 10% = 1,201; the other party's on 83,844
//   - 16,100: 1,240 + 4,560 + 22% of 17,344 = 9,616.
//   Net: 24,000 + 12,156 - 1,836 - 1,201 + 12 x 940 = 44,399 and 96,000 -
//   12,156 - 7,344 - 9,616 - 11,280 = 55,604.
TEST_F(AlimonyCommandTest, CustodialCaseWithOneChild) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "24000"}});
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "96000"}});
    MainWindow& f = w();
    q::ui::type(f.NumChild, "1");
    q::ui::type(f.MinChild, "1");
    q::ui::click(f.CustodialOption);
    q::ui::click(f.ClaimHeadHouse);
    q::ui::click(f.PayerSingle);
    q::ui::type(f.ClaimantName, "Roe");
    alimonyFacts();
    otherStatesAndPayee();

    q::ui::click(f.AlimonyButton);

    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    const AlimonyResult& r = alimonyResult();
    EXPECT_FLOAT_EQ(r.BaseChildSupport, 1076);
    EXPECT_FLOAT_EQ(r.CaseScore, 60.61f);
    EXPECT_FLOAT_EQ(r.DisplayedAward, 12156);
    EXPECT_FLOAT_EQ(r.SuggestedAward, 12156);
    EXPECT_EQ(r.TermLine1, " Alimony Should Run For A period Between 6 And 7.0 Years.");
    EXPECT_EQ(r.AlimonyNote, "The Calculation Shown Has Alimony Taxed To Payee.");
    EXPECT_FLOAT_EQ(r.EstChildSupport, 940);
    EXPECT_FLOAT_EQ(partyTax(Party::Claim).FedTax, 1201);
    EXPECT_FLOAT_EQ(partyTax(Party::Payer).FedTax, 9616);
    EXPECT_FLOAT_EQ(r.ClaimNetIncome, 44399);
    EXPECT_FLOAT_EQ(r.PayerNetIncome, 55604);
    EXPECT_EQ(calcOptions().AlimonyRun, 1);
    EXPECT_EQ(f.CurrentMaintTransfer.Text(), "");

    AlimonyResultWindow& result = alimonyResultWindow();
    resultShownInstead(result);
    EXPECT_EQ(result.CaseScore.Text(), "60.61");
    EXPECT_EQ(result.ClaimantName.Text(), " Roe");
    EXPECT_EQ(result.CommentsFrame.Caption(), "Using The Child Support Tables Effective 7/1/22");
    EXPECT_EQ(result.AwardBox.textLines(),
              std::vector<std::string>{" Recommended Alimony Is $12,156 Per Year  Or  $1,013 Per Month."});
    EXPECT_EQ(result.TermBox.textLines(),
              std::vector<std::string>{" Alimony Should Run For A period Between 6 And 7.0 Years."});
    EXPECT_EQ(result.TaxNoteBox.textLines(),
              std::vector<std::string>{"The Calculation Shown Has Alimony Taxed To Payee."});
    EXPECT_THAT(result.ClaimColumn.textLines(),
                IsSupersetOf({" FICA/SE\t-$1,836", " Alimony\t$12,156", " Federal Tax\t-$1,201",
                              " Est. Child Support\t$11,280", " Net Income\t$44,399"}));
    EXPECT_THAT(result.PayerColumn.textLines(),
                IsSupersetOf({" FICA/SE\t-$7,344", " Alimony\t-$12,156", " Federal Tax\t-$9,616",
                              " Est. Child Support\t-$11,280", " Net Income \t$55,604"}));
}

// No children: the claimant earns 12,000 (FICA 918, no federal tax), the
// other party 100,000 (FICA 7,650).
//   Score: 24.5 + 4 - 5 (no children) + 5 + 30 (the claimant's income is
//   below the differential's allowance) = 58.5.
//   Award: target share 0.5, (0.5 x (11,082 + 92,350) - 11,082) x 0.91 x
//   0.585 = 21,631.51, in whole months 1,803 x 12 = 21,636.
//   Net: the claimant's federal tax on 33,636 - 16,100: 1,240 + 12% of 5,136
//   = 1,856, 12,000 + 21,636 - 918 - 1,856 = 30,862; the other party's on
//   78,364 - 16,100: 1,240 + 4,560 + 22% of 11,864 = 8,410, 100,000 -
//   21,636 - 7,650 - 8,410 = 62,304.
TEST_F(AlimonyCommandTest, CaseWithoutChildren) {
    noChildrenCase();
    MainWindow& f = w();
    ASSERT_TRUE(f.NoMinorOption.Value);
    ASSERT_FALSE(f.CharacterizationFrame.Enabled);

    q::ui::click(f.AlimonyButton);

    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    const AlimonyResult& r = alimonyResult();
    EXPECT_EQ(caseData().CaseType, "NoMinors");
    EXPECT_FLOAT_EQ(r.CaseScore, 58.5f);
    EXPECT_FLOAT_EQ(r.DisplayedAward, 21636);
    EXPECT_EQ(r.TermLine1, " Alimony Should Run For 5 To 6.4 Years.");
    EXPECT_FLOAT_EQ(r.EstChildSupport, 0);
    EXPECT_FLOAT_EQ(r.ClaimNetIncome, 30862);
    EXPECT_FLOAT_EQ(r.PayerNetIncome, 62304);
    AlimonyResultWindow& result = alimonyResultWindow();
    resultShownInstead(result);
    EXPECT_EQ(result.AwardBox.textLines(),
              std::vector<std::string>{" Recommended Alimony Is $21,636 Per Year  Or  $1,803 Per Month."});
    EXPECT_EQ(result.TermBox.textLines(), std::vector<std::string>{" Alimony Should Run For 5 To 6.4 Years."});
    EXPECT_THAT(result.ClaimColumn.textLines(),
                IsSupersetOf({" Alimony\t$21,636", " Federal Tax\t-$1,856", " Net Income\t$30,862"}));
    EXPECT_THAT(result.PayerColumn.textLines(),
                IsSupersetOf({" Alimony\t-$21,636", " Federal Tax\t-$8,410", " Net Income \t$62,304"}));
}

// The payer treatment converts the award to the amount that leaves the
// claimant the share of the combined net income it has under the payee
// treatment, and the treatment is back at "payer" afterwards.
TEST_F(AlimonyCommandTest, PayerTreatmentKeepsTheClaimantsShare) {
    noChildrenCase();
    MainWindow& f = w();
    q::ui::click(f.OptionTaxedToPayer);

    q::ui::click(f.AlimonyButton);

    const AlimonyResult& r = alimonyResult();
    EXPECT_EQ(calcOptions().AlimonyTaxMode, kAlimonyTaxedToPayer);
    EXPECT_EQ(r.AlimonyNote, "The Calculation Shown Has Alimony Taxed To Payer.");
    EXPECT_NEAR(r.ClaimNetIncome / (r.ClaimNetIncome + r.PayerNetIncome), 30862.0 / (30862 + 62304), 1e-6);
    EXPECT_FLOAT_EQ(r.SuggestedAward, r.DisplayedAward);
    EXPECT_LT(r.SuggestedAward, 21636);
}

// Overtime (or tips) of the claimant under "Alimony Taxable to Payer": the
// first pass takes them as wages, the second as typed, and the second
// converts its award with the share of the first.  No children; the
// claimant earns 20,000 and 4,000 of overtime or tips, single (FICA 1,836),
// the other party 100,000 single (FICA 7,650, federal tax 1,240 + 4,560 +
// 22% of 33,500 = 13,170), neither taxed by Maryland.
//   Score: 24.5 + 4 - 5 + 5 + income points (42,000 - (24,000 - 500 -
//   56,000 x 0.2393939)) / 1,000 x 0.714 = 22.79, 51.29.
//   First pass, 24,000 of wages: available 22,164 and 92,350, factor 0.91,
//   award (0.5 x 114,514 - 22,164) x 0.91 x 0.5129 = 16,379.27, in whole
//   months 16,380.  With it the claimant's federal tax on 40,380 - 16,100 is
//   1,240 + 12% of 11,880 = 2,666, the other party's on 83,620 - 16,100 is
//   1,240 + 4,560 + 22% of 17,120 = 9,566: nets 35,878 and 66,404, the
//   claimant's share 0.3507753.
//   Second pass, 4,000 deducted: federal base 20,000, the exempt 4,000
//   grossed up by 1 / (1 - 790 / 24,000) gives 136.15 more available.
//   Without alimony the claimant's federal tax is 10% of 3,900 = 390: nets
//   21,774 and 79,180, so the award is 0.3507753 x 100,954 - 21,774 =
//   13,638.17, and the nets with it 24,000 + 13,638.17 - 1,836 - 390 =
//   35,412.17 and 100,000 - 13,638.17 - 7,650 - 13,170 = 65,541.83.
TEST_F(AlimonyCommandTest, PayerTreatmentWithOvertimeOrTips) {
    for (auto item : {&IncomeDialog::OT, &IncomeDialog::Tips}) {
        SCOPED_TRACE(item == &IncomeDialog::OT ? "overtime" : "tips");
        startAgain();
        noChildrenCase({{&IncomeDialog::Earned, "20000"}, {item, "4000"}});
        q::ui::click(w().OptionTaxedToPayer);

        q::ui::click(w().AlimonyButton);

        EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
        const AlimonyResult& r = alimonyResult();
        EXPECT_FLOAT_EQ(r.CaseScore, 51.29f);
        EXPECT_NEAR(r.SuggestedAward, 13638.17, 0.01);
        EXPECT_NEAR(r.ClaimNetIncome, 35412.17, 0.01);
        EXPECT_NEAR(r.PayerNetIncome, 65541.83, 0.01);
        EXPECT_FLOAT_EQ(partyTax(Party::Claim).FedTax, 390);
    }
}

}  // namespace
