// The printed alimony and child support reports, opened from their result
// windows into the preview, on fixed records whose figures are worked by
// hand: the lines and their order, amounts ending at the column edges, the
// tiered support of a split case, the present value block, and the way
// back from the preview to the result window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "case_entry/main_window.h"
#include "common/scripted_fixture.h"
#include "platform/settings.h"
#include "reports/print_preview_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/app_state.h"
#include "state/records.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Shared custody of 146 and 219 nights, by the method of the ticks.
void sharedCase(bool colorado, bool sumDays, bool squared) {
    // The nights are set both on the case data and on the support result's current nights; the
    // three ticks choose between the Colorado, simple-sum and squared-days methods that the report
    // names.
    CaseData& c = caseData();
    c.CaseType = "Shared";
    c.Claim.Days = 146;
    c.Payer.Days = 219;
    mainWindow().Colorado.Checked = colorado;
    mainWindow().SumDays.Checked = sumDays;
    mainWindow().SquaredDays.Checked = squared;
    supportResult().Claim.CurrentNights = 146;
    supportResult().Payer.CurrentNights = 219;
}

class ReportTest : public ScriptedFixture<> {
protected:
    // The formula preference is saved under "Quorell_2026_Md" while the name, office and date
    // preferences are saved under "Quorell_Md"; each test starts on the Proposed formula with all
    // three of those lines off.
    void SetUp() override {
        ScriptedFixture::SetUp();
        resetRecords();
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        for (const char* key : {"NameCheck", "OfficeCheck", "DateCheck"}) q::SaveSetting("Quorell_Md", "UserPrefs", key, "No");
        // mainWindow() is called only for its effect here; the window it returns is not used.
        mainWindow();
    }

    // Two parents with round figures: the claimant custodial with two minors.
    static void custodialCase() {
        CaseData& c = caseData();
        c.CaseType = "Cust";
        c.NumChild = 2;
        c.MinChild = 2;
        c.Claim.FilingStatus = "Head";
        c.Payer.FilingStatus = "Single";
        c.Claim.Dependents = 3;
        c.Claim.Depend17 = 2;
        c.Payer.Dependents = 1;
        partyIncome(Party::Claim).YearlyGross = 60000;
        partyIncome(Party::Payer).YearlyGross = 90000;
        SupportResult& s = supportResult();
        // These are the figures the report prints: 12 x NetMonthlyVar 4,117.5 = $49,410 a year,
        // the income shares .4 and .6 as 40.00% and 60.00%, and TotalSupport -40 as the claimant's
        // presumed obligation.
        s.Claim = {.NetMonthly = 4000, .NetMonthlyVar = 4117.5f, .AdjGross = 60000, .IncomeShare = 0.4f,
                   .ExpenseOb = 60, .ExpensesPaid = 100, .TotalSupport = -40};
        s.Payer = {.NetMonthly = 6000, .NetMonthlyVar = 6000, .AdjGross = 90000, .IncomeShare = 0.6f,
                   .ExpenseOb = 90, .ExpensesPaid = 50, .TotalSupport = 850};
        // A negative state and local tax for the claimant prints as +$120, as the test below
        // expects.
        partyTax(Party::Claim).StateLocalTax = -120;
        partyTax(Party::Claim).FicaTax = 4590;
        // The transfer of 850 appears with opposite signs in the two columns and adjusts each
        // party's monthly net income: 4,000 + 850 - 100 = 4,750 and 6,000 - 850 - 50 = 5,100.
        s.SupportTransfer = 850;
        s.CombinedIncome = 10000;
        s.BasicObligation = 1500;
        s.AdjustedBasic = 1500;
        s.AddExpenses = 150;
        // The tier figures appear on the "1 Child" and "2 Children" lines as basic support of $900
        // and $1,400.
        s.TierSupport1 = 900;
        s.TierSupport2 = 1400;
        s.TierNetExpenseOb = 45;
    }

    // The claimant's name is set on the result window before the preview is opened, so the report
    // heading reads "Smith v. Smith"; the document of the preview window is returned.
    q::DocumentView& supportReport() {
        SupportResultWindow& w = supportResultWindow();
        w.ClaimantName.Text = "Smith v. Smith";
        w.Show();
        q::ui::menu(w.PreviewReport);
        return printPreviewWindow().Document;
    }

    // The texts written on the line of the first item reading `text`
    // (`whole`), or beginning with it, joined by "|" in the order written.
    static std::string lineOf(const q::PrintDocument& d, const std::string& text, bool whole = true) {
        // The first text item whose text starts with `text` (or equals it when `whole`) is found,
        // and then every text item whose y1 is exactly the same is joined with "|" in body order.
        const auto& body = d.page(1).body;
        for (const q::PageItem& item : body) {
            if (item.kind != q::PageItem::Kind::Text || item.text.rfind(text, 0) != 0) continue;
            if (whole && item.text != text) continue;
            std::string line;
            // The comparison of y1 is exact, so only items drawn at the very same height join the
            // line.
            for (const q::PageItem& other : body)
                if (other.kind == q::PageItem::Kind::Text && other.y1 == item.y1)
                    line += (line.empty() ? "" : "|") + other.text;
            return line;
        }
        // The "(no text)" result lets a failed comparison print which text was missing, and
        // lineHolds uses it to detect that no such line exists.
        return "(no " + text + ")";
    }

    // Whether the line of the first item beginning with `start` holds the
    // texts `expected` ("a|b", each whole, next to each other); with
    // `expected` null, whether no item begins with `start`.
    static ::testing::AssertionResult lineHolds(const q::PrintDocument& d, const std::string& start,
                                                const char* expected) {
        // The search is by prefix, so start may be just the beginning of the first item.
        const std::string line = lineOf(d, start, false);
        if (!expected)
            return line == "(no " + start + ")" ? ::testing::AssertionSuccess()
                                                : ::testing::AssertionFailure() << "printed: " << line;
        // Wrapping both strings in "|" makes each expected piece match whole items: "a|b" is found
        // in "x|a|b|y" but not in "xa|b".
        if (("|" + line + "|").find("|" + std::string(expected) + "|") != std::string::npos)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "line: " << line;
    }

    // Where the first item reading `text` ends.
    static double rightOf(const q::PrintDocument& d, const std::string& text) {
        // An exact match is needed; -1 is returned when the text is not found, which fails any
        // EXPECT_NEAR to a column edge.
        for (const q::PageItem& item : d.page(1).body)
            if (item.kind == q::PageItem::Kind::Text && item.text == text) return item.x2;
        return -1;
    }
};

TEST_F(ReportTest, SupportReportPrintsBothColumnsCaseFactsObligationsAndTiers) {
    custodialCase();
    const q::DocumentView& d = supportReport();
    ASSERT_TRUE(d.isEnded());
    EXPECT_EQ(d.PageCount(), 1);
    // The preview records that it was opened from the support result, which the later Exit uses to
    // decide where to return.
    EXPECT_EQ(appState().PreviewSource, preview::kFromSupportResult);

    EXPECT_NE(d.pageText(1).find("Child Support Report For:  Smith v. Smith"), std::string::npos);
    EXPECT_EQ(lineOf(d, "Claimant "), "Claimant |(custodial)|Other Parent |(non-custodial)|Case Data");
    // 12 x 4117.50 = 49,410; 4,000 + 850 - 100 = 4,750; 6,000 - 850 - 50 = 5,100.
    EXPECT_NE(lineOf(d, "$49,410").find(" Net Income/Yr"), std::string::npos);
    EXPECT_EQ(lineOf(d, "$4,750"), " Net Income/Month|$4,750| Net Income/Month|$5,100");
    EXPECT_EQ(lineOf(d, "-$850"), " Child Support/Month|$850| Child Support/Month|-$850");
    // A negative state tax is a plus.
    EXPECT_THAT(lineOf(d, "+$120"), StartsWith(" State/Local Tax|+$120| State/Local Tax|-$0"));
    EXPECT_EQ(lineOf(d, " % Of Combined Adj. Gross"),
              " % Of Combined Adj. Gross|40.00%| % Of Combined Adj. Gross|60.00%");
    // Amounts end at the edges of their columns, 4280 and 8360.
    EXPECT_NEAR(rightOf(d, "$4,750"), 4280, 0.01);
    EXPECT_NEAR(rightOf(d, "$5,100"), 8360, 0.01);

    EXPECT_EQ(lineOf(d, " Claimant's Expenses Credit "),
              " Claimant's Expenses Credit |-$100| Other's Expenses Credits  |-$50|Additional Expenses: $150");
    EXPECT_EQ(lineOf(d, " Claimant's Presumed Obligation "),
              " Claimant's Presumed Obligation |-$40| Other's Presumed Obligation  |$850");
    EXPECT_THAT(lineOf(d, "Total Support: $1,650"), HasSubstr("Total Support: $1,650"));
    EXPECT_EQ(lineOf(d, "Child Support Transfer "), "Child Support Transfer |(Using The Post 7/1/22 Tables)");
    EXPECT_EQ(lineOf(d, "Payable By Other Parent."), "Payable By Other Parent.");
    EXPECT_EQ(lineOf(d, "2 Children: "), "2 Children: | Basic Support/Mo Is $1,400");
    EXPECT_EQ(lineOf(d, "1 Child: "), "1 Child: | Basic Support/Mo Is $900");
    EXPECT_NE(d.pageText(1).find("Without Net Expense Obligation Of $45"), std::string::npos);

    // Leaving the preview shows the result window again.
    supportResultWindow().Hide();
    // The result window was hidden before Exit, so its visibility afterwards shows that leaving
    // the preview shows it again.
    q::ui::menu(printPreviewWindow().Exit);
    EXPECT_TRUE(supportResultWindow().Visible);
}

TEST_F(ReportTest, LeavingThePreviewAfterTheResultWindowClosedDoesNotReopenItEmpty) {
    custodialCase();
    supportReport();
    // The preview leaves the result window usable: the user returns to data
    // entry, then leaves the preview.
    q::ui::click(supportResultWindow().ReturnToDataCommand);
    // The return to data entry unloads the result window while the preview is still open.
    ASSERT_FALSE(q::forms().instance<SupportResultWindow>().isLoaded());
    q::ui::menu(printPreviewWindow().Exit);
    // Exit must not load the result window again; the main window is shown instead.
    EXPECT_FALSE(q::forms().instance<SupportResultWindow>().isLoaded());
    EXPECT_TRUE(mainWindow().Visible);
}

TEST_F(ReportTest, SplitTiersPrintTheCountsOfTheirOwnNumberOfChildren) {
    custodialCase();
    CaseData& c = caseData();
    c.CaseType = "Split";
    c.NumChild = c.MinChild = 4;
    // Children 0..j with each parent, youngest first: the counts for k
    // children stand at element k - 1.
    c.Claim.SplitChildren = {1, 1, 2, 2, 0, 0, 0};
    // For four children, element 3 holds 2 and 2; for three, element 2 holds 2 and 1; for one,
    // element 0 holds 1 and 0; these are the counts printed after each tier's support below.
    c.Payer.SplitChildren = {0, 1, 1, 2, 0, 0, 0};
    supportResult().TierSupport4 = 2000;
    supportResult().TierSupport3 = 1800;
    const q::DocumentView& d = supportReport();
    EXPECT_EQ(lineOf(d, "4 Children: "), "4 Children: | Basic Support/Mo Is $2,000|2|2");
    EXPECT_EQ(lineOf(d, "3 Children: "), "3 Children: | Basic Support/Mo Is $1,800|2|1");
    EXPECT_EQ(lineOf(d, "1 Child: "), "1 Child: | Basic Support/Mo Is $900|1|0");
    EXPECT_EQ(lineOf(d, "Claimant's Children      "),
              "Without Net Expense Obligation Of $45|Claimant's Children      |Other's Children");
}

// With both shared factors 1 the basic shares 600 and 900 print unchanged and add up to the
// family's basic support of $1,500.
TEST_F(ReportTest, SharedReportNamesTheMethodAndTheNightsOfEachTier) {
    custodialCase();
    sharedCase(false, true, false);
    SupportResult& s = supportResult();
    s.Claim.SharedFactor = s.Payer.SharedFactor = 1;
    s.Claim.BasicShare = 600;
    s.Payer.BasicShare = 900;
    // The nights held at index 2 are the ones printed on the "2 Children" line as 146.0 and 219.0.
    parentingTime().Claim.TierNights[2] = 146;
    parentingTime().Payer.TierNights[2] = 219;
    const q::DocumentView& d = supportReport();
    EXPECT_EQ(lineOf(d, " Claimant's Basic Obligation  "),
              " Claimant's Basic Obligation  |$600| Other's Basic Obligation  |$900|Basic Support: $1,500");
    // 146 / 365 = .400 and 219 / 365 = .600 of the other's $850 and the claimant's -$40.
    EXPECT_EQ(lineOf(d, "Payable By Other Parent."), "Payable By Other Parent.| Shared Custody: Simple Sum Of Days Formula.");
    // The share of each side's obligation comes from the nights: 146 / 365 = .400 of the other
    // party's $850, 219 / 365 = .600 of the claimant's -$40.
    EXPECT_EQ(lineOf(d, "(.400 Of $850) Minus (.600 Of -$40)  Is The Net Transfer"),
              "(.400 Of $850) Minus (.600 Of -$40)  Is The Net Transfer");
    EXPECT_EQ(lineOf(d, "2 Children: "), "2 Children: | Basic Support/Mo Is $1,400|146.0|219.0");
    EXPECT_THAT(lineOf(d, " Claimant's Nights"), HasSubstr(" Claimant's Nights| = 146.0"));
}

// One case on the custodial figures, changed as `change` says, and what
// one line of its report must hold.
struct ReportLine {
    // The name is shown through SCOPED_TRACE when a case fails.
    const char* name;
    std::function<void()> change;
    const char* start;     // the line of the first item beginning so
    const char* expected;  // texts of that line, "|"-joined; null: no such line
};

// Possession counts of 2 for the claimant and 1 for the other party; the "Other's Children = 1"
// line comes from the latter.
void split(bool dualWorksheets) {
    caseData().CaseType = "Split";
    caseData().Claim.PossessionSplit = 2;
    caseData().Payer.PossessionSplit = 1;
    mainWindow().DualWS.Checked = dualWorksheets;
}

// Switches the saved formula to Prior; the loop saves Proposed again before the next case.
void priorSchedule(float combinedIncome) {
    q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Prior");
    supportResult().CombinedIncome = combinedIncome;
}

// The dual-worksheet lines halve the expense obligations 60 and 90 to $30 and $45 and the expenses
// paid 100 and 50 to $50 and $25; under Colorado 1,500 / 1.5 gives $1,000; combined incomes of
// exactly 15,000 and 1,200 test the two boundaries.
const ReportLine kSupportLines[] = {
    {"prior alimony (post-2018) of the other party only", [] { partyIncome(Party::Payer).PriorMaintPaid2 = 6000; },
     " Prior Alimony Paid", " Prior Alimony Paid|-$0| Prior Alimony Paid|-$6,000"},
    // Expense obligations 60 and 90, expenses paid 100 and 50.
    {"dual worksheets: half the expense obligations", [] { split(true); }, " 1/2 Claimant's Expenses Ob. ",
     " 1/2 Claimant's Expenses Ob. |$30| 1/2 Other's Expenses Ob.  |$45"},
    {"dual worksheets: half the expenses paid", [] { split(true); }, " 1/2 Claimant's Expenses Credit ",
     " 1/2 Claimant's Expenses Credit |-$50| 1/2 Other's Expenses Credit  |-$25"},
    {"split: the other party's children", [] { split(false); }, " Other's Children", " Other's Children| = 1"},
    // 146 x 146 / (146 x 146 + 219 x 219) = 21316 / 69277 = .3077.
    {"squared days", [] { sharedCase(false, false, true); }, "(.",
     "(.308 Of $850) Minus (.692 Of -$40)  Is The Net Transfer"},
    {"Colorado: the basic support before the 1.5", [] { sharedCase(true, false, false); }, "Basic Support: ",
     "Basic Support: $1,000"},
    {"non-custodial claimant: the headings", [] { caseData().CaseType = "NonCust"; }, "Claimant ",
     "Claimant |(non-custodial)|Other Parent |(custodial)|Case Data"},
    {"non-custodial claimant: the family's support", [] { caseData().CaseType = "NonCust"; }, "Basic Support: ",
     "Basic Support: $1,500"},
    {"prior schedule, combined income exactly 15,000: no note", [] { priorSchedule(15000); },
     "Combined Monthly Adjusted Gross Income", nullptr},
    {"combined income exactly 1,200: the low-income note", [] { supportResult().CombinedIncome = 1200; },
     "Combined Gross Income Is Less Than",
     "Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo."},
};

TEST_F(ReportTest, SupportReportLinesOfEachCase) {
    for (const ReportLine& c : kSupportLines) {
        SCOPED_TRACE(c.name);
        // Each case starts from cleared records and unloaded windows, then sets the Proposed
        // formula again, because priorSchedule changes the saved setting.
        resetRecords();
        q::forms().discardAll();
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        // The custodial figures are laid down before the change, so the change only overrides what
        // it sets.
        custodialCase();
        c.change();
        const q::DocumentView& d = supportReport();
        EXPECT_TRUE(lineHolds(d, c.start, c.expected));
    }
}

// Up to four minors an empty line stands between the tier heading and the
// first tier line; from five on the tier lines follow at once.
TEST_F(ReportTest, TierLinesOfFourMinorsStartOneLineLowerThanOfFive) {
    // Each tuple holds the number of minors, the first and second tier lines, and how many line
    // steps separate the first tier line from the line above it: 2 for four minors, 1 for five.
    for (const auto& [minors, first, next, lines] :
         {std::tuple{4, "4 Children: ", "3 Children: ", 2}, std::tuple{5, "5 Children: ", "4 Children: ", 1}}) {
        SCOPED_TRACE(minors);
        q::forms().discardAll();
        custodialCase();
        caseData().NumChild = caseData().MinChild = minors;
        const q::DocumentView& d = supportReport();
        // A text that is missing is reported as a failure and given 0.0, so the later comparisons
        // fail instead of reading a wrong item.
        auto y = [&](const std::string& text) {
            for (const q::PageItem& item : d.page(1).body)
                if (item.kind == q::PageItem::Kind::Text && item.text.rfind(text, 0) == 0) return item.y1;
            ADD_FAILURE() << "no " << text;
            return 0.0;
        };
        // The step between the first two tier lines is the line height the gap above them is
        // measured in.
        const double line = y(next) - y(first);
        ASSERT_GT(line, 0);
        EXPECT_DOUBLE_EQ(y(first) - y("Without Net Expense Obligation Of "), lines * line);
    }
}

class AlimonyReportTest : public ReportTest {
protected:
    // Builds on the custodial support figures, adds an alimony result and the expenses, and shows
    // the alimony result window, so report() only has to open the preview.
    void SetUp() override {
        ReportTest::SetUp();
        custodialCase();
        AlimonyResult& r = alimonyResult();
        r.CaseScore = 25;
        r.DisplayedAward = r.SuggestedAward = 24000;
        r.AlimClaimGross = 60000;
        r.AlimPayerGross = 90000;
        // A prior alimony of 100 a month lowers the claimant's printed gross to 60,000 - 1,200 =
        // $58,800; the estimated child support of 850 a month prints as 12 x 850 = $10,200.
        r.ClaimPriorAlimMonthly = 100;
        r.EstChildSupport = 850;
        r.ClaimNetIncome = 70000;
        r.PayerNetIncome = 50000;
        r.AlimonyNote = " Alimony Is Not Taxable";
        CaseData& c = caseData();
        // The claimant's health care 60 and day care 40 make 100 a month, or $1,200 a year; the
        // other party's 25 make $300, so the net incomes print as 70,000 - 1,200 = $68,800 and
        // 50,000 - 300 = $49,700.
        c.Claim.HealthCare = 60;
        c.Claim.DayCare = 40;
        c.Payer.Med = 25;
        c.YrsMarriage = 12.5f;
        // A CharOption of 2 prints "Caregiving: Shared Equally"; one of the cases below uses 3,
        // which prints "Primary Caregiver: Other".
        c.CharOption = 2;
        calcOptions().AlimonyRun = 1;
        alimonyResultWindow().ClaimantName.Text = "Smith v. Smith";
        alimonyResultWindow().CaseScore.Text = "25.00";
        alimonyResultWindow().Show();
    }
    q::DocumentView& report() {
        q::ui::menu(alimonyResultWindow().PreviewReport);
        return printPreviewWindow().Document;
    }
};

TEST_F(AlimonyReportTest, IncomeTableAwardSentenceAndCaseData) {
    const q::DocumentView& d = report();
    EXPECT_EQ(appState().PreviewSource, preview::kFromAlimonyResult);
    EXPECT_EQ(d.PageCount(), 1);
    EXPECT_EQ(lineOf(d, "Alimony Report For:  "), "Alimony Report For:  |Smith v. Smith");
    EXPECT_NE(d.pageText(1).find(" Recommended Alimony Is $24,000 Per Year  Or  $2,000 Per Month."),
              std::string::npos);
    // 60,000 less 12 x 100 prior alimony.
    EXPECT_THAT(lineOf(d, " Gross Income"), StartsWith(" Gross Income|$58,800| Gross Income|$90,000|"));
    EXPECT_EQ(lineOf(d, " Alimony"), " Alimony|$24,000| Alimony|-$24,000");
    EXPECT_EQ(lineOf(d, " Est. Child Support"), " Est. Child Support|$10,200| Est. Child Support|-$10,200");
    // Expenses paid: 60 + 40 = 100 a month, 25 for the other party; the
    // net income is less twelve times them.
    EXPECT_EQ(lineOf(d, " Expenses Paid"), " Expenses Paid|-$1,200| Expenses Paid|-$300");
    EXPECT_EQ(lineOf(d, " Net Income"), " Net Income|$68,800| Net Income |$49,700");
    // Printing the report leaves the support record's expenses paid at 100, the value
    // custodialCase set.
    EXPECT_FLOAT_EQ(supportResult().Claim.ExpensesPaid, 100);
    EXPECT_THAT(lineOf(d, " Years Of Marriage"), HasSubstr(" Years Of Marriage| = 12.5"));
    EXPECT_EQ(lineOf(d, " Caregiving: Shared Equally"), " Caregiving: Shared Equally");
    EXPECT_EQ(lineOf(d, "Claimant "), "Claimant |(custodial)|Other Party |(non-custodial)|Present Value");
    EXPECT_THAT(lineOf(d, "No Present Value Calculation"), HasSubstr("No Present Value Calculation"));
    EXPECT_NEAR(rightOf(d, "$58,800"), 4280, 0.01);
}

TEST_F(AlimonyReportTest, LinesOfEachCase) {
    const ReportLine lines[] = {
        {"no award", [] { alimonyResult().DisplayedAward = 0; }, " No Alimony Is Recommended",
         " No Alimony Is Recommended"},
        {"the other party the primary caregiver", [] { caseData().CharOption = 3; }, " Primary Caregiver",
         " Primary Caregiver: Other"},
        {"a present value of exactly 0",
         [] {
             alimonyResult().PVComputed = true;
             alimonyResult().PVResult = 0;
         },
         "  $", "  $0"},
        // The non-custodial claimant pays the estimated support.
        {"non-custodial claimant", [] { caseData().CaseType = "NonCust"; }, " Est. Child Support",
         " Est. Child Support|-$10,200| Est. Child Support|$10,200"},
    };
    for (const ReportLine& c : lines) {
        SCOPED_TRACE(c.name);
        // Copies of the case and the alimony result are taken before each change and restored
        // after it, so every case starts from the figures SetUp laid down.
        const CaseData keptCase = caseData();
        const AlimonyResult keptResult = alimonyResult();
        c.change();
        const q::DocumentView& d = report();
        EXPECT_TRUE(lineHolds(d, c.start, c.expected));
        // The preview is left before the next case so that the next report opens a preview of its
        // own.
        q::ui::menu(printPreviewWindow().Exit);
        caseData() = keptCase;
        alimonyResult() = keptResult;
    }
}

TEST_F(AlimonyReportTest, PresentValuePrintsTheRatesItWasComputedWith) {
    AlimonyResultWindow& w = alimonyResultWindow();
    q::ui::type(w.PresentValueDuration, "6");
    q::ui::type(w.PresentValueTax, "0.25");
    q::ui::type(w.PresentValueDiscount, "0.05");
    // The button stores the computed present value together with the duration, tax and discount
    // rates it was computed with.
    q::ui::click(w.PresentValueButton);
    ASSERT_TRUE(alimonyResult().PVComputed);
    // A new rate typed but not computed.
    w.PresentValueDiscount.Text = "0.09";
    const q::DocumentView& d = report();
    const std::string text = d.pageText(1);
    EXPECT_NE(text.find("Discount Rate = 0.05"), std::string::npos) << text;
    EXPECT_EQ(text.find("0.09"), std::string::npos);
    EXPECT_NE(text.find("Duration In Years = 6"), std::string::npos);
    EXPECT_NE(text.find("Tax Rate = 0.25"), std::string::npos);
    EXPECT_EQ(text.find("No Present Value Calculation"), std::string::npos);
}

}  // namespace
