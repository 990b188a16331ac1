// The alimony summary on the result window: the text of each box for the
// five custody cases, the award sentence by score and award, the note on
// adjusted gross incomes, and the window's own award, present value and
// return flows.

#include "alimony_fixture.h"

#include "platform/number_text.h"

namespace {

using Lines = std::vector<std::string>;

class AlimonySummaryTest : public AlimonyFixture {};

// One case of each custody status, each with the other party earning more.
struct SummaryCase {
    const char* name;
    CaseSetup setup;
    float award;
    const char* claimCaption;
    const char* payerCaption;
    Lines custody;  // the case data between the exemptions and the filing statuses
    Lines claim;    // the claimant's column
    Lines payer;    // the other party's column
};

CaseSetup setup(const char* type, std::int16_t children, PartyCase claim, PartyCase payer,
                std::array<float, 7> claimSplit = {}, std::array<float, 7> payerSplit = {}) {
    CaseSetup s;
    s.type = type;
    s.children = children;
    s.claim = claim;
    s.payer = payer;
    s.claimSplit = claimSplit;
    s.payerSplit = payerSplit;
    return s;
}

const SummaryCase kCases[] = {
    // The claimant has the child and pays 250 a month of expenses, the
    // other party 100: twelve months of each are the expenses paid.
    {"Custodial", setup("Cust", 1, {"36000", "Head", 2, 1, 200, 50}, {"96000", "Single", 1, 0, 0, 100}), 12000,
     "Claimant (custodial)", "Other (noncustodial)", {""},
     {" Gross Income\t$36,000", " FICA/SE\t-$2,754", " Alimony\t$12,000", " State/Local Tax\t-$1,035",
      " Federal Tax\t-$1,185", " Fed Tax Credits\t$2,200", " Est. Child Support\t$15,024", " Expenses Paid\t-$3,000",
      "\t------------", " Net Income\t$42,226"},
     {" Gross Income\t$96,000", " FICA/SE\t-$7,344", " Alimony\t-$12,000", " State/Local Tax\t-$4,196",
      " Federal Tax\t-$12,290", " Fed Tax Credits\t$0", " Est. Child Support\t-$15,024", " Expenses Paid\t-$1,200",
      "\t------------", " Net Income \t$58,970"}},
    // The other party has the child: the claimant pays the support.
    {"NonCustodial", setup("NonCust", 1, {"36000", "Head", 2, 1, 200, 50}, {"96000", "Single", 1, 0, 0, 100}),
     12000, "Claimant (noncustodial)", "Other (custodial)", {""},
     {" Gross Income\t$36,000", " FICA/SE\t-$2,754", " Alimony\t$12,000", " State/Local Tax\t-$1,035",
      " Federal Tax\t-$1,185", " Fed Tax Credits\t$2,200", " Est. Child Support\t-$3,072", " Expenses Paid\t-$3,000",
      "\t------------", " Net Income\t$42,226"},
     {" Gross Income\t$96,000", " FICA/SE\t-$7,344", " Alimony\t-$12,000", " State/Local Tax\t-$4,196",
      " Federal Tax\t-$12,290", " Fed Tax Credits\t$0", " Est. Child Support\t$3,072", " Expenses Paid\t-$1,200",
      "\t------------", " Net Income \t$58,970"}},
    // Without minors the child support and expense rows are left out.
    {"NoMinors", setup("NoMinors", 2, {"20000", "Single", 1, 0}, {"110000", "Single", 1, 0}), 0,
     "Claimant (no minors)", "Other (no minors)", {""},
     {" Gross Income\t$20,000", " FICA/SE\t-$1,530", " Alimony\t$0", " State/Local Tax\t-$586", " Federal Tax\t-$390",
      " Fed Tax Credits\t$0", "\t------------", " Net Income\t$17,494"},
     {" Gross Income\t$110,000", " FICA/SE\t-$8,415", " Alimony\t-$0", " State/Local Tax\t-$4,950",
      " Federal Tax\t-$15,370", " Fed Tax Credits\t$0", "\t------------", " Net Income \t$81,265"}},
    {"Shared", setup("Shared", 2, {"30000", "Head", 2, 2, 0, 0, 0, 220}, {"90000", "Single", 1, 0, 0, 0, 0, 145}),
     9600, "Claimant (shared cust.)", "Other (shared custody)",
     {"       - Shared Custody -", " Claimant's Nights\t = 220.0", " Other Party's Nights\t = 145.0"},
     {" Gross Income\t$30,000", " FICA/SE\t-$2,295", " Alimony\t$9,600", " State/Local Tax\t-$750", " Federal Tax\t-$585",
      " Fed Tax Credits\t$3,985", " Est. Child Support\t$11,944", " Expenses Paid\t-$0", "\t------------",
      " Net Income\t$39,955"},
     {" Gross Income\t$90,000", " FICA/SE\t-$6,885", " Alimony\t-$9,600", " State/Local Tax\t-$3,911",
      " Federal Tax\t-$10,970", " Fed Tax Credits\t$0", " Est. Child Support\t-$11,944", " Expenses Paid\t-$0",
      "\t------------", " Net Income \t$58,634"}},
    {"Split",
     setup("Split", 2, {"30000", "Head", 2, 1, 0, 0, 1, 0}, {"90000", "Head", 2, 1, 0, 0, 1, 0}, {1, 1}, {0, 1}), 6000,
     "Claimant (split custody)", "Other (split custody)",
     {"       - Split Custody -", " Claimant's Children\t = 1 ", " Other Party's Children\t = 1 "},
     {" Gross Income\t$30,000", " FICA/SE\t-$2,295", " Alimony\t$6,000", " State/Local Tax\t-$750", " Federal Tax\t-$585",
      " Fed Tax Credits\t$2,200", " Est. Child Support\t$8,076", " Expenses Paid\t-$0", "\t------------",
      " Net Income\t$34,570"},
     {" Gross Income\t$90,000", " FICA/SE\t-$6,885", " Alimony\t-$6,000", " State/Local Tax\t-$3,600",
      " Federal Tax\t-$7,548", " Fed Tax Credits\t$2,200", " Est. Child Support\t-$8,076", " Expenses Paid\t-$0",
      "\t------------", " Net Income \t$68,167"}},
};

class AlimonyCaseTest : public AlimonyFixture, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(AlimonyCaseTest, BoxesLineByLine) {
    const SummaryCase& c = GetParam();
    recommend(c.setup, c.award);

    EXPECT_EQ(w().ClaimFrame.Caption(), c.claimCaption);
    EXPECT_EQ(w().PayerFrame.Caption(), c.payerCaption);
    EXPECT_EQ(w().ClaimColumn.textLines(), c.claim);
    EXPECT_EQ(w().PayerColumn.textLines(), c.payer);
    const Lines data = w().CaseDataBox.textLines();
    ASSERT_GE(data.size(), 8u);
    EXPECT_EQ(Lines(data.begin() + 8, data.end() - 3), c.custody);
    const CaseData& cd = caseData();
    EXPECT_EQ(data[0], " Years Of Marriage\t = 12 ");
    EXPECT_EQ(data[4], " Number Of Minors\t =" + q::PrintNumber(int(cd.MinChild)));
    EXPECT_EQ(data.back(), " Primary Caregiver: Claimant");
    EXPECT_TRUE(w().PriorSupportNote.textLines().empty());
    // Each amount ends 200 twips inside the column's right edge.
    for (const q::SurfaceItem& item : w().PayerColumn.surface()) {
        if (item.x1 > 0) {
            EXPECT_DOUBLE_EQ(item.x2, w().PayerColumn.Width - 200) << item.text;
        }
    }
    EXPECT_FLOAT_EQ(supportResult().Claim.ExpensesPaid, cd.Claim.DayCare + cd.Claim.HealthCare);
}

INSTANTIATE_TEST_SUITE_P(Custody, AlimonyCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

const CaseSetup kCustodial = kCases[0].setup;

// Cash medical support is an expense paid: the custodial case's 250 a
// month and the claimant's 100 of cash medical make 350, 4,200 a year off
// the claimant's net income of 45,226.
TEST_F(AlimonySummaryTest, CashMedicalIsAnExpensePaid) {
    recommend(kCustodial, 12000);
    caseData().Claim.Med = 100;

    alimony::ShowAlimonySummary();

    EXPECT_FLOAT_EQ(supportResult().Claim.ExpensesPaid, 350);
    const Lines claim = w().ClaimColumn.textLines();
    EXPECT_EQ(claim[7], " Expenses Paid\t-$4,200");
    EXPECT_EQ(claim.back(), " Net Income\t$41,026");
}

// The sentence by score and award; the award sentence keeps the suggested
// award while the columns show the award in force.
TEST_F(AlimonySummaryTest, AwardSentence) {
    recommend(kCustodial, 12000);
    AlimonyResult& r = alimonyResult();
    struct Row {
        float score, displayed;
        const char* sentence;
    };
    const Row rows[] = {
        {25, 12000, " Recommended Alimony Is $12,000 Per Year  Or  $1,000 Per Month."},
        {24.99f, 12000, " If Alimony Is Awarded, $12,000 Per Year  Or  $1,000 Per Month Is Suggested."},
        {80, 0, " No Alimony Is Recommended."},
    };
    for (const Row& row : rows) {
        r.CaseScore = row.score;
        r.DisplayedAward = row.displayed;
        r.SuggestedAward = 3000;
        alimony::ShowAlimonySummary();
        EXPECT_EQ(w().AwardBox.textLines(), Lines{row.sentence}) << row.score;
        EXPECT_EQ(w().ClaimColumn.textLines()[2], " Alimony\t$3,000");
    }
    EXPECT_EQ(w().TermBox.textLines(), (Lines{" Suggested Term: 6 Years", " Indefinite Alimony Is Not Indicated"}));
}

// Prior alimony of either sign makes the note; prior child support only
// when positive.  Prior support lowers the gross income shown.
TEST_F(AlimonySummaryTest, PriorSupportNote) {
    recommend(kCustodial, 12000);
    const Lines note{" Gross Incomes Are Adjusted", " For Any Prior Child Support", " Or Prior Alimony Paid"};
    alimonyResult().PayerPriorAlimMonthly = -10;
    alimony::ShowAlimonySummary();
    EXPECT_EQ(w().PriorSupportNote.textLines(), note);
    EXPECT_EQ(w().PayerColumn.textLines()[0], " Gross Income\t$96,120");
    alimonyResult().PayerPriorAlimMonthly = 0;
    supportResult().Claim.PriorCSMonthly = -10;
    alimony::ShowAlimonySummary();
    EXPECT_TRUE(w().PriorSupportNote.textLines().empty());
    supportResult().Claim.PriorCSMonthly = 100;
    alimony::ShowAlimonySummary();
    EXPECT_EQ(w().PriorSupportNote.textLines(), note);
    EXPECT_EQ(w().ClaimColumn.textLines()[0], " Gross Income\t$34,800");
    EXPECT_EQ(w().PayerColumn.textLines()[0], " Gross Income\t$96,000");
}

// A column shows the gross the alimony computation took, also with nothing
// subtracted: where that is not the gross the income dialog holds, the
// typed gross would be a figure the computation never used.
TEST_F(AlimonySummaryTest, GrossIncomeIsTheOneTheComputationTook) {
    recommend(kCustodial, 12000);
    alimonyResult().AlimPayerGross = 100000;
    alimony::ShowAlimonySummary();
    EXPECT_EQ(w().ClaimColumn.textLines()[0], " Gross Income\t$36,000");
    EXPECT_EQ(w().PayerColumn.textLines()[0], " Gross Income\t$100,000");
}

// The child support row's sign by who receives it, with no support at all
// and with support the other way; a state and local refund is added.
TEST_F(AlimonySummaryTest, SignsOfSupportAndRefund) {
    struct Row {
        const char* type;
        float monthly;  // EstChildSupport
        const char* claim;
        const char* payer;
    };
    const Row rows[] = {
        {"Cust", 0, " Est. Child Support\t-$0", " Est. Child Support\t$0"},
        {"Cust", -50, " Est. Child Support\t-$600", " Est. Child Support\t$600"},
        {"Shared", 100, " Est. Child Support\t$1,200", " Est. Child Support\t-$1,200"},
        {"NonCust", 0, " Est. Child Support\t$0", " Est. Child Support\t-$0"},
        {"NonCust", 100, " Est. Child Support\t-$1,200", " Est. Child Support\t$1,200"},
        {"NonCust", -50, " Est. Child Support\t$600", " Est. Child Support\t-$600"},
    };
    recommend(kCustodial, 12000);
    partyTax(Party::Payer).StateLocalTax = -150;
    for (const Row& row : rows) {
        caseData().CaseType = row.type;
        alimonyResult().EstChildSupport = row.monthly;
        alimony::ShowAlimonySummary();
        EXPECT_EQ(w().ClaimColumn.textLines()[6], row.claim) << row.type << " " << row.monthly;
        EXPECT_EQ(w().PayerColumn.textLines()[6], row.payer) << row.type << " " << row.monthly;
        EXPECT_EQ(w().PayerColumn.textLines()[3], " State/Local Tax\t+$150");
    }
    calcOptions().AlimonyRun = 0;
    alimony::ShowAlimonySummary();
    EXPECT_EQ(w().ClaimColumn.textLines()[6], " Child Support\t$600");
}

}  // namespace
