// The child support summary on the result window: the text of every box
// for representative cases, the right-aligned amounts, the tier panel, a
// run inside an alimony computation and the guarded method line.

#include "common/support_from_windows.h"
#include "result_fixture.h"

#include "engines/child_support.h"
#include "engines/support_environment.h"
#include "platform/numeric.h"
#include "results/support_summary.h"

namespace {

using Lines = std::vector<std::string>;

class SupportSummaryTest : public ResultFixture {
protected:
    SupportResultWindow& w() { return supportResultWindow(); }

    // The engine alone, as an alimony computation runs it.
    void runInsideAlimony() {
        calcOptions().AlimonyRun = 1;
        support_run::AppSupportWindows windows;
        child_support::AppSupportEnvironment env(windows);
        child_support::CalculateChildSupport(env);
    }
};

// The claimant has the child and earns 36,000, the other party 60,000; the
// claimant pays 250 a month of expenses, the other party 100.  Basic
// obligation 1,221 at a combined 8,000: the other party's 62.5% is 763,
// plus 219 of the 350 expenses, less the 100 paid, is 882.
CaseSetup custodialCase() {
    CaseSetup s;
    s.claim = {"36000", "Head", 2, 1, 200, 50};
    s.payer = {"60000", "Single", 1, 0, 0, 100};
    return s;
}

TEST_F(SupportSummaryTest, CustodialCaseLineByLine) {
    runChildSupport(custodialCase());

    EXPECT_EQ(w().ClaimColumn.textLines(), (Lines{
        " Gross Income\t$36,000", "\t----------", " Adj. Gross/Yr\t$36,000", " State/Local Tax\t-$1,035",
        " FICA/SE\t-$2,754", " Federal Tax\t-$1,185", " Federal Tax Credits\t$2,200", "\t----------",
        " Net Income/Yr\t$33,226", "\t--------------------", " Income/Month\t$2,769", " Child Support/Month\t$882",
        " Expenses Paid\t-$250", "\t----------", " Net Income/Month\t$3,401", "",
        " % Of Combined Adj. Gross\t37.50%"}));
    EXPECT_EQ(w().PayerColumn.textLines(), (Lines{
        " Gross Income\t$60,000", "\t----------", " Adj. Gross/Yr\t$60,000", " State/Local Tax\t-$2,486",
        " FICA/SE\t-$4,590", " Federal Tax\t-$5,020", " Federal Tax Credits\t$0", "\t----------",
        " Net Income/Yr\t$47,904", "\t--------------------", " Income/Month\t$3,992", " Child Support/Month\t-$882",
        " Expenses Paid\t-$100", "\t----------", " Net Income/Month\t$3,010", "",
        " % Of Combined Adj. Gross\t62.50%"}));
    EXPECT_EQ(w().CaseDataBox.textLines(), (Lines{
        " Number Of Children\t =  1 ", " Number Of Minors\t =  1 ", " St. Exempts/Children < Age 17",
        " Claimant = 2/1", " Other Parent = 1/0", " Claimant's File Status: HH", " Other's File Status: S"}));
    EXPECT_EQ(w().ClaimObligationBox.textLines(), (Lines{
        " Claimant's Expenses Obligation\t$131", " Claimant's Expenses Credit\t-$250", "\t----------",
        " Claimant's Presumed Obligation \t$339"}));
    EXPECT_EQ(w().PayerObligationBox.textLines(), (Lines{
        " Other's Expenses Obligation\t$219", " Other's Expenses Credit\t-$100", "\t----------",
        " Other's Presumed Obligation  \t$882"}));
    EXPECT_EQ(w().TransferBox.textLines(), (Lines{
        " Child Support Is $882 Per Month.  Payable By Other Parent. ",
        " Negative Numbers in Support Amounts Indicate Transfers From Claimant to Other Parent"}));
    EXPECT_EQ(w().TotalBox.textLines(), (Lines{
        " Basic Support: \t$1,221", " Additional Expenses: \t$350", " Total Support: \t$1,571"}));
    EXPECT_EQ(w().TierPanel.textLines(), (Lines{"1 Child: \t Basic Support/Mo Is $763"}));
    EXPECT_EQ(w().ClaimFrame.Caption(), "Claimant (custodial)");
    EXPECT_EQ(w().PayerFrame.Caption(), "Other (noncustodial)");
    EXPECT_EQ(mainWindow().ChildSupport.Text(), "$882");
}

// Every amount and rule of a column ends 100 twips inside the box's right
// edge (the display factors are 1), whatever its width.
TEST_F(SupportSummaryTest, AmountsEndAtTheRightEdge) {
    runChildSupport(custodialCase());
    for (q::PictureBox* box : {&w().ClaimColumn, &w().PayerColumn, &w().ClaimObligationBox, &w().TotalBox}) {
        double lastY = -1;
        const q::SurfaceItem* last = nullptr;
        int rows = 0;
        auto check = [&] {
            if (last && last->x1 > 0) {
                EXPECT_DOUBLE_EQ(last->x2, box->Width - 100) << box->Name() << ": " << last->text;
                ++rows;
            }
        };
        for (const q::SurfaceItem& item : box->surface()) {
            if (item.y1 != lastY) check();
            lastY = item.y1;
            last = &item;
        }
        check();
        EXPECT_GE(rows, 3) << box->Name();
    }
}

// Current alimony paid by the claimant: the claimant's column shows it as
// a negative amount, the other party's as a plus; alimony paid to prior
// spouses by the other party alone gives both columns the row.
TEST_F(SupportSummaryTest, AlimonyRowsInBothColumns) {
    CaseSetup s = custodialCase();
    s.currentAlimony = -500;
    enterCase(s);
    incomeDialogOf(Party::Payer).PriorMaintPaid.Text = "1200";
    incomeDialogOf(Party::Payer).AssignPopUpVars();
    display::ScaleForm(w());
    computeSupportFromWindows();

    const Lines claim = w().ClaimColumn.textLines();
    const Lines payer = w().PayerColumn.textLines();
    ASSERT_GE(claim.size(), 3u);
    EXPECT_EQ((Lines{claim[1], claim[2]}), (Lines{" Prior Alimony Paid\t-$0", " Current Alimony Paid\t-$6,000"}));
    EXPECT_EQ((Lines{payer[1], payer[2]}),
              (Lines{" Prior Alimony Paid\t-$1,200", " Current Alimony Received\t+$6,000"}));
}

// Three children shared 200 / 165 nights by the 1.5-times method: the
// nights in the case data as typed, the basic lines, the method with the
// night fractions, the 1.5 times basic, and the tiers for 3, 2 and 1
// children with the average nights.
TEST_F(SupportSummaryTest, SharedCaseWithTiers) {
    CaseSetup s;
    s.type = "Shared";
    s.children = 3;
    s.claim = {"48000", "Head", 2, 2, 300, 0, 0, 200};
    s.payer = {"72000", "Single", 2, 1, 0, 150, 0, 165};
    runChildSupport(s);

    EXPECT_EQ(w().CaseDataBox.textLines(), (Lines{
        " Number Of Children\t =  3 ", " Number Of Minors\t =  3 ", " St. Exempts/Children < Age 17",
        " Claimant = 2/2", " Other Parent = 2/1", "", "    - Shared Custody - ", " Claimant's Nights\t = 200.0",
        " Other's Nights\t = 165.0", " Claimant's File Status: HH", " Other's File Status: S"}));
    EXPECT_EQ(w().ClaimObligationBox.textLines(), (Lines{
        " Claimant's Basic Obligation  \t$1,354", " Claimant's Expenses Obligation\t$180",
        " Claimant's Expenses Credit\t-$300", "\t----------", " Claimant's Presumed Obligation \t$1,234"}));
    EXPECT_EQ(w().PayerObligationBox.textLines(), (Lines{
        " Other's Basic Obligation  \t$2,031", " Other's Expenses Obligation\t$270", " Other's Expenses Credit\t-$150",
        "\t----------", " Other's Presumed Obligation  \t$2,151"}));
    EXPECT_EQ(w().TransferBox.textLines(), (Lines{
        " Child Support Is $621 Per Month.  Payable By Other Parent.  Shared: Sum Of Days Formula (Using 1.5 Times "
        "Basic).",
        " (.548 Of $2151) Minus (.452 Of $1234)  Is The Net Transfer",
        " Negative Numbers in Support Amounts Indicate Transfers From Claimant to Other Parent",
        " You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support Numbers."}));
    EXPECT_EQ(w().TotalBox.textLines(), (Lines{
        " Basic Support: \t$2,257", "", " 1.5 Times Basic: \t$3,386", " Additional Expenses: \t$450",
        " Total Support: \t$3,836"}));
    EXPECT_EQ(w().TierPanel.textLines(), (Lines{
        "3 Children:  Basic Support/Mo Is $501 - 200.0 Claimant Av. Nights, 165.0 Other's Av. Nights",
        "2 Children:  Basic Support/Mo Is $417 - 200.0 Claimant Av. Nights, 165.0 Other's Av. Nights",
        "1 Child: \t Basic Support/Mo Is $299 - 200.0 Claimant Av. Nights, 165.0 Other's Av. Nights"}));
    EXPECT_EQ(w().ClaimFrame.Caption(), "Claimant (shared cust.)");
    EXPECT_EQ(w().PayerFrame.Caption(), "Other (shared custody)");
}

// The other party with 97 nights a year has the factor 1.08: its basic
// line names it and shows the share times the factor; the claimant's
// factor of 1 gives the plain label.
TEST_F(SupportSummaryTest, SharedFactorInTheBasicLine) {
    CaseSetup s;
    s.type = "Shared";
    s.claim = {"48000", "Head", 2, 1, 0, 0, 0, 268};
    s.payer = {"72000", "Single", 1, 0, 0, 0, 0, 97};
    runChildSupport(s);
    const PartySupport& payer = supportResult().Payer;
    ASSERT_FLOAT_EQ(payer.SharedFactor, 1.08f);
    EXPECT_EQ(w().PayerObligationBox.textLines()[0],
              " Other's Basic (Adjusted by 1.08)  \t" + q::Format(q::f32(1.08f * payer.BasicShare), "$###,##0"));
    EXPECT_EQ(w().ClaimObligationBox.textLines()[0].rfind(" Claimant's Basic Obligation  \t$", 0), 0u);
}

// Four children split two and two by dual worksheets.  The line for k
// children shows the counts of the first k children (element k - 1 of the
// split counts, as the computation reads them), and every split text
// starts at one position however wide the amount before it.
TEST_F(SupportSummaryTest, SplitCaseWithFourMinors) {
    CaseSetup s;
    s.type = "Split";
    s.children = 4;
    s.claim = {"40000", "Head", 3, 2, 0, 0, 2, 0};
    s.payer = {"90000", "Head", 3, 2, 0, 0, 2, 0};
    s.claimSplit = {1, 1, 2, 2, 0, 0, 0};
    s.payerSplit = {0, 1, 1, 2, 0, 0, 0};
    runChildSupport(s);

    EXPECT_EQ(w().CaseDataBox.textLines()[6], "    - Split Custody -");
    EXPECT_EQ(w().ClaimObligationBox.textLines(), (Lines{
        " Claimant's Basic Ob. To Fam 2 \t$638", " 1/2 Claimant's Expenses Ob.\t$0",
        " 1/2 Claimant's Expenses Credit\t-$0", "\t----------", " Claimant's Presumed Obligation \t$638"}));
    EXPECT_EQ(w().TransferBox.textLines()[0],
              " Child Support Is $798 Per Month.  Payable By Other Parent.  Uses Dual Worksheets For Split Custody.");
    EXPECT_EQ(w().TransferBox.textLines()[1], " ($1436) Minus ($638)  Is The Net Transfer");
    EXPECT_EQ(w().TotalBox.textLines(), (Lines{
        "     -Claimant's Family-", " Basic Support: \t$2,074", " Additional Expenses: \t$0", " Total Support: \t$2,074",
        "     -Other Parent's Family-", " Basic Support: \t$2,074", " Additional Expenses: \t$0",
        " Total Support: \t$2,074"}));
    EXPECT_EQ(w().TierPanel.textLines(), (Lines{
        "4 Children:  Basic Support/Mo Is $798\t - 2,2 Split", "3 Children:  Basic Support/Mo Is $980\t - 2,1 Split",
        "2 Children:  Basic Support/Mo Is $571\t - 1,1 Split", "1 Child: \t Basic Support/Mo Is $1,027 - 1,0 Split"}));
    std::vector<double> splitStarts;
    for (const q::SurfaceItem& item : w().TierPanel.surface())
        if (item.text.find(" Split") != std::string::npos) splitStarts.push_back(item.x1);
    ASSERT_EQ(splitStarts.size(), 4u);
    for (double x : splitStarts) EXPECT_DOUBLE_EQ(x, splitStarts.back());
}

// Inside an alimony computation of a case without minors the window is
// loaded hidden and painted; the frame captions and the total support box
// keep what they held, and the main window's child support box is left.
TEST_F(SupportSummaryTest, NoMinorsInsideAnAlimonyRun) {
    runChildSupport(custodialCase());
    supportResultWindow().ReturnToDataCommand_Click();
    ASSERT_FALSE(q::forms().instance<SupportResultWindow>().isLoaded());
    caseData().CaseType = "NoMinors";
    caseData().MinChild = 0;

    runInsideAlimony();

    SupportResultWindow& hidden = q::forms().instance<SupportResultWindow>();
    EXPECT_TRUE(hidden.isLoaded());
    EXPECT_FALSE(hidden.Visible);
    EXPECT_EQ(hidden.ClaimFrame.Caption(), "Claimant");
    EXPECT_EQ(hidden.PayerFrame.Caption(), "Other Party");
    EXPECT_TRUE(hidden.TotalBox.textLines().empty());
    EXPECT_EQ(hidden.ClaimColumn.textLines()[0], " Gross Income\t$36,000");
    EXPECT_EQ(hidden.TransferBox.textLines()[0], " Child Support Is $0 Per Month.  There Is No Transfer.");
    EXPECT_EQ(hidden.TierPanel.textLines(), (Lines{"1 Child: \t Basic Support/Mo Is $0"}));
    EXPECT_EQ(mainWindow().ChildSupport.Text(), "$882");
}

// Two night counts of 0 in a shared case: the method line shows both
// fractions as .000 instead of dividing by zero.
TEST_F(SupportSummaryTest, SharedMethodLineWithoutNights) {
    caseData().CaseType = "Shared";
    caseData().MinChild = 1;
    mainWindow().SumDays.Checked = true;
    mainWindow().Colorado.Checked = false;
    supportResult().Claim.TotalSupport = 100;
    supportResult().Payer.TotalSupport = 300;

    EXPECT_NO_THROW(child_support::ShowSupportSummary());

    EXPECT_EQ(w().TransferBox.textLines()[1], " (.000 Of $300) Minus (.000 Of $100)  Is The Net Transfer");
}

// The note on the combined income by schedule and extrapolation choice,
// at and just beyond each limit; with no choice ticked the note's line
// stays open and the closing note continues it.
TEST_F(SupportSummaryTest, CombinedIncomeNotes) {
    runChildSupport(custodialCase());
    const std::string over30 = " Combined Gross Income Is Greater Than $30,000. ";
    const std::string over15 = " Combined Gross Income Is Greater Than $15,000. ";
    const std::string closing = " Negative Numbers in Support Amounts Indicate Transfers From Claimant to Other Parent";
    struct Row {
        const char* formula;
        float combined;
        q::MenuItem SupportResultWindow::*ticked;  // nullptr: none ticked
        std::string note;                          // the line after the transfer
    };
    const Row rows[] = {
        {"Proposed", 30000, &SupportResultWindow::dont, closing},
        {"Proposed", 30000.5f, &SupportResultWindow::dont, over30 + " Basic Support Is Limited By The Schedule Table."},
        {"", 30000.5f, &SupportResultWindow::Curve,
         over30 + " Basic Support Parabolically Extrapolated Beyond The Schedule Table."},
        {"Proposed", 45000, &SupportResultWindow::Linear,
         over30 + " Basic Support Linearly Extrapolated Beyond The Schedule Table."},
        {"Proposed", 45000, nullptr, over30 + closing},
        {"Prior", 15000, &SupportResultWindow::Linear, closing},
        {"Prior", 15000.5f, &SupportResultWindow::Linear,
         over15 + " Basic Support Extrapolated By Using The July 2022 Schedule."},
        {"Prior", 20000, &SupportResultWindow::dont, over15 + " Basic Support Is Limited By The Schedule Table."},
        {"Prior", 20000, &SupportResultWindow::Curve,
         over15 + " Basic Support Parabolically Extrapolated Beyond The Schedule Table."},
        {"Prior", 1200, &SupportResultWindow::dont,
         " Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo."},
        {"Proposed", 1200.5f, &SupportResultWindow::dont, closing},
    };
    for (const Row& row : rows) {
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", row.formula);
        supportResult().CombinedIncome = row.combined;
        for (q::MenuItem SupportResultWindow::*item :
             {&SupportResultWindow::dont, &SupportResultWindow::Curve, &SupportResultWindow::Linear})
            (w().*item).Checked = item == row.ticked;
        child_support::ShowSupportSummary();
        const Lines lines = w().TransferBox.textLines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], row.note) << row.formula << " " << row.combined;
    }
}

}  // namespace
