/*
 * Prints the child support report from the case data, the support result and the main window's
 * formula ticks. Report::write runs fixed sections in order, each under tryStep, so a failing
 * section does not stop the later ones. The sections share vertical marks: both income columns and
 * the case facts start at tablesTop_, and the obligations start at tablesBottom_. The
 * family-support column climbs back to calculationTop_ and then drops to notesEnd_. A section run
 * before the one that sets its mark would read 0, so the order in write must be kept.
 */
#include "reports/support_report.h"

#include <string>

#include "case_entry/main_window.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/settings.h"
#include "reports/preparer_dialog.h"
#include "reports/report_text.h"
#include "results/party_gross.h"
#include "results/summary_text.h"
#include "results/support_result_window.h"
#include "state/records.h"

namespace child_support {
namespace {

using namespace report_text;

// In these Format patterns the leading sign is literal text. For example, 1234 under kDeduction
// prints as "-$1,234" and under kAddition as "+$1,234".
constexpr const char* kAmount = "$##,###,##0";
constexpr const char* kDeduction = "-$##,###,##0";
constexpr const char* kAddition = "+$##,###,##0";
constexpr const char* kMonthly = "$###,##0";
constexpr const char* kMonthlyDeduction = "-$###,##0";
constexpr const char* kRule = "----------";
constexpr const char* kLongRule = "--------------------";
constexpr double kTierHeading = kPageWidth / 2 + 1000;  // 7120
constexpr double kTierClaim = kTierHeading + 1000;      // 8120
// The widest tier label. Its width fixes one x for every tier amount, so the amounts line up.
constexpr const char* kTierLabelWidth = "6 Children: ";

// The report's literals where the two parents' lines differ.
struct ObligationTexts {
    const char* adjustedBasic;  // followed by the factor and ") "
    const char* basic;
    const char* basicToOtherFamily;
    const char* halfExpenseOb;
    const char* halfExpenseCredit;
    const char* expenseOb;
    const char* expenseCredit;
    const char* presumed;
};
// The claimant's line about the other family reads "Fam 2" and the other parent's reads "Fam 1".
// Each names the family that is not that parent's own.
constexpr ObligationTexts kClaimTexts{
    " Claimant's Basic (Adj By ",     " Claimant's Basic Obligation  ",    " Claimant's Basic Ob. To Fam 2 ",
    " 1/2 Claimant's Expenses Ob. ",  " 1/2 Claimant's Expenses Credit ",  " Claimant's Expenses Obligation ",
    " Claimant's Expenses Credit ",   " Claimant's Presumed Obligation ",
};
constexpr ObligationTexts kPayerTexts{
    " Other's Basic (Adj By ",     " Other's Basic Obligation  ",     " Other's Basic Ob. To Fam 1 ",
    " 1/2 Other's Expenses Ob.  ", " 1/2 Other's Expenses Credit  ", " Other's Expenses Obligation  ",
    " Other's Expenses Credits  ", " Other's Presumed Obligation  ",
};

// A snapshot of the main window's formula ticks, taken once in write. Every later section uses the
// same values.
struct Ticks {
    bool colorado, sumDays, squaredDays, dualWS;
};

class Report {
public:
    explicit Report(q::PrintDocument& d) : d_(d), c_(caseData()), s_(supportResult()) {}

    void write() {
        MainWindow& main = mainWindow();
        ticks_ = {main.Colorado.Checked, main.SumDays.Checked, main.SquaredDays.Checked, main.DualWS.Checked};
        // Dual worksheets apply only to a split case with DualWS ticked. A split case without it
        // prints the single-family lines.
        dual_ = c_.CaseType == "Split" && ticks_.dualWS;
        q::tryStep([&] { setUp(); });
        q::tryStep([&] { title(); });
        q::tryStep([&] {
            preparer::PrintBlock(d_);
            d_.Paragraph();
        });
        q::tryStep([&] { partyHeadings(); });
        q::tryStep([&] { incomeColumn(Party::Claim); });
        q::tryStep([&] { incomeColumn(Party::Payer); });
        q::tryStep([&] { caseFacts(); });
        q::tryStep([&] { obligations(); });
        q::tryStep([&] { transfer(); });
        q::tryStep([&] { scheduleNotes(); });
        q::tryStep([&] { familySupport(); });
        q::tryStep([&] { tiers(); });
        q::tryStep([&] { closing(); });
    }

private:
    double margin() const { return d_.MarginLeft; }

    void setUp() {
        // The report starts 400 twips down, followed by one blank line.
        StartReport(d_, 400);
        d_.Paragraph();
    }

    void title() {
        const std::string name = supportResultWindow().ClaimantName.Text;
        // A name of one space counts as no name. The blank line after it is printed either way.
        if (name != " " && !name.empty()) d_.Paragraph("Child Support Report For:  " + name);
        d_.Paragraph();
    }

    void partyHeadings() {
        // false leaves NoMinors, like any unknown type, without party headings. The "Case Data"
        // heading still prints, and its Paragraph ends the heading line.
        const CustodyLabels* labels = CustodyOf(c_.CaseType, false);
        SetFont(d_, 14, false);
        if (labels) {
            heading("Claimant ", labels->claim, margin());
            heading("Other Parent ", labels->payer, kColumn2);
        }
        SetFont(d_, 14, true);
        d_.CurrentX = kColumn3;
        d_.Paragraph("Case Data");
        SetFont(d_, 10, false);
        d_.Paragraph();
        // All three side-by-side tables begin at this Y.
        tablesTop_ = d_.CurrentY;
    }

    // Writes without ending the line, so both headings and "Case Data" share one line. The font is
    // left at 14 regular.
    void heading(const char* who, const char* label, double x) {
        d_.CurrentX = x;
        SetFont(d_, 14, true);
        d_.Text(who);
        SetFont(d_, 13, false);
        d_.Text(label);
        SetFont(d_, 14, false);
    }

    // The claimant's column has labels at the margin and amounts ending at kEdge1; the other's has
    // labels at kColumn2 and amounts ending at kEdge2. Optional rows are tested on both parents,
    // so each column prints the same rows and the lines stay level. A parent without the item
    // shows 0.
    void incomeColumn(Party party) {
        const bool claimant = party == Party::Claim;
        const double labelX = claimant ? margin() : kColumn2;
        const double edge = claimant ? kEdge1 : kEdge2;
        const PartySupport& mine = partOf(s_, party);
        const PartyIncome& income = partyIncome(party);
        const PartyTax& tax = partyTax(party);
        const PartyIncome& ci = partyIncome(Party::Claim);
        const PartyIncome& pi = partyIncome(Party::Payer);
        // A positive amount is alimony the claimant receives; a negative one is alimony the
        // claimant pays. For example, at -500 a month the claimant's row prints -6000 with the
        // plain pattern, and the other's row prints 6000 with the plus pattern.
        const float current = c_.CurrentMaintTransfer;
        // The transfer sign is flipped for the other parent, so each column shows the transfer
        // from its own side.
        const float transfer = claimant ? s_.SupportTransfer : -s_.SupportTransfer;
        // A computed figure (float) or a typed one (double), each in its
        // own Format.
        auto row = [&](const char* label, auto value, const char* pattern) {
            d_.CurrentX = labelX;
            d_.Text(label);
            WriteRight(d_, q::Format(value, pattern), edge);
        };
        auto rule = [&](const char* dashes) { WriteRight(d_, dashes, edge); };

        SetFont(d_, 10, false);
        d_.CurrentY = tablesTop_;
        row(" Gross Income", party_gross::Typed(party), kAmount);
        if (ci.PriorMaintPaid > 0 || ci.PriorMaintPaid2 > 0 || pi.PriorMaintPaid > 0 || pi.PriorMaintPaid2 > 0)
            row(" Prior Alimony Paid", q::f32(income.PriorMaintPaid + income.PriorMaintPaid2), kDeduction);
        if (current > 0) {
            if (claimant) row(" Current Alimony Received", q::f32(12 * current), kAddition);
            else row(" Current Alimony Paid", q::f32(12 * current), kDeduction);
        }
        if (current < 0) {
            if (claimant) row(" Current Alimony Paid", q::f32(12 * current), kAmount);
            else row(" Current Alimony Received", q::f32(-12 * current), kAddition);
        }
        if (s_.Claim.PriorCSMonthly > 0 || s_.Payer.PriorCSMonthly > 0)
            row(" Prior Born Child Support", q::f32(12 * mine.PriorCSMonthly), kDeduction);
        if (c_.Claim.Multifamily > 0 || c_.Payer.Multifamily > 0)
            row(" Multifamily Adjustment", q::f32(12 * partOf(c_, party).Multifamily), kDeduction);
        rule(kRule);
        row(" Adj. Gross/Yr", party_gross::SupportAdjusted(party), kAmount);
        // A negative state/local tax is printed as an addition of its size.
        if (tax.StateLocalTax >= 0) row(" State/Local Tax", tax.StateLocalTax, kDeduction);
        else row(" State/Local Tax", -tax.StateLocalTax, kAddition);
        row(" FICA/SE", tax.FicaTax, kDeduction);
        row(" Federal Tax", tax.FedTax, kDeduction);
        row(" Federal Tax Credits", tax.FedCredits, kAmount);
        rule(kRule);
        row(" Net Income/Yr", q::f32(12 * mine.NetMonthlyVar), kAmount);
        rule(kLongRule);
        d_.Paragraph();
        row(" Income/Month", mine.NetMonthly, kAmount);
        row(" Child Support/Month", transfer, kAmount);
        row(" Expenses Paid", mine.ExpensesPaid, kDeduction);
        rule(kRule);
        // Every sum is rounded to float step by step. For example, 3000 + 500 - 200 gives 3300.
        row(" Net Income/Month", q::f32(q::f32(mine.NetMonthly + transfer) - mine.ExpensesPaid), kAmount);
        d_.Paragraph();
        row(" % Of Combined Adj. Gross", mine.IncomeShare, "##.#0%");
        // Only the other's column, printed second, records the bottom. Both columns hold the same
        // rows, so it matches the claimant's.
        if (!claimant) {
            d_.Paragraph();
            tablesBottom_ = d_.CurrentY;
        }
    }

    // The facts go back up to tablesTop_ beside the income columns. Their own end is not kept: the
    // obligations start at tablesBottom_.
    void caseFacts() {
        SetFont(d_, 10, false);
        d_.CurrentY = tablesTop_;
        auto equals = [&](const char* label, const std::string& value) { Fact(d_, label, " = " + value); };
        auto line = [&](const std::string& text) { ColumnLine(d_, text); };
        equals(" Number Of Children", std::to_string(c_.NumChild));
        equals(" Number Of Minors", std::to_string(c_.MinChild));
        CustodyFacts(d_, c_);
        d_.Paragraph();
        line(" St. Exempts/Children < Age 17");
        // Each parent's line shows their state exemptions and their children under 17.
        line(" Claimant = " + summary_text::Counts(c_.Claim.Dependents, c_.Claim.Depend17));
        line(" Other Parent = " + summary_text::Counts(c_.Payer.Dependents, c_.Payer.Depend17));
        d_.Paragraph();
        d_.CurrentX = kColumn3;
        d_.Text(" Claimant's File Status: ");
        d_.Paragraph(summary_text::FilingStatus(c_.Claim.FilingStatus));
        d_.CurrentX = kColumn3;
        d_.Text(" Other's File Status: ");
        d_.Paragraph(summary_text::FilingStatus(c_.Payer.FilingStatus));
        d_.Paragraph();
    }

    // One line of both parents: labels at the margin and at the second
    // column, amounts ending at the two edges.
    void pair(const std::string& claimLabel, float claim, const std::string& payerLabel, float payer,
              const char* pattern) {
        // The claimant's amount leaves the line open, and the other parent's amount ends it.
        d_.CurrentX = margin();
        d_.Text(claimLabel);
        WriteRight(d_, q::Format(claim, pattern), kEdge1, false);
        d_.CurrentX = kColumn2;
        d_.Text(payerLabel);
        WriteRight(d_, q::Format(payer, pattern), kEdge2);
    }

    static std::string basicLabel(const ObligationTexts& t, float factor) {
        // A factor above 1 shows in the label. For example, 1.5 gives " Claimant's Basic (Adj By "
        // + Str(1.5) + ") ". A factor of 1 or less uses the plain basic label.
        return factor > 1 ? t.adjustedBasic + q::Str(factor) + ") " : std::string(t.basic);
    }

    void obligations() {
        d_.CurrentY = tablesBottom_;
        SetFont(d_, 14, true);
        d_.CurrentX = margin();
        d_.Text("Presumed Monthly Child Support Calculation");
        d_.CurrentX = kColumn3;
        d_.Paragraph("Total Support ");
        SetFont(d_, 10, false);
        d_.Paragraph();
        calculationTop_ = d_.CurrentY;
        const PartySupport& cs = s_.Claim;
        const PartySupport& ps = s_.Payer;
        // The basic line appears only in shared cases, as each parent's basic share times their
        // shared factor.
        if (c_.CaseType == "Shared")
            pair(basicLabel(kClaimTexts, cs.SharedFactor), q::f32(cs.BasicShare * cs.SharedFactor),
                 basicLabel(kPayerTexts, ps.SharedFactor), q::f32(ps.BasicShare * ps.SharedFactor), kMonthly);
        // Dual worksheets split the expense obligation and credit in half, after each parent's
        // basic owed to the other family. Every other case prints them whole.
        if (dual_) {
            pair(kClaimTexts.basicToOtherFamily, s_.ClaimBasicToFam2, kPayerTexts.basicToOtherFamily,
                 s_.PayerBasicToFam1, kMonthly);
            pair(kClaimTexts.halfExpenseOb, cs.ExpenseOb / 2, kPayerTexts.halfExpenseOb, ps.ExpenseOb / 2, kMonthly);
            pair(kClaimTexts.halfExpenseCredit, cs.ExpensesPaid / 2, kPayerTexts.halfExpenseCredit,
                 ps.ExpensesPaid / 2, kMonthlyDeduction);
        } else {
            pair(kClaimTexts.expenseOb, cs.ExpenseOb, kPayerTexts.expenseOb, ps.ExpenseOb, kMonthly);
            pair(kClaimTexts.expenseCredit, cs.ExpensesPaid, kPayerTexts.expenseCredit, ps.ExpensesPaid,
                 kMonthlyDeduction);
        }
        // One line of dashes under both amount columns.
        WriteRight(d_, kRule, kEdge1, false);
        WriteRight(d_, kRule, kEdge2);
        pair(kClaimTexts.presumed, cs.TotalSupport, kPayerTexts.presumed, ps.TotalSupport, kMonthly);
        d_.Paragraph();
    }

    // A stored Formula of "Prior" switches the table wording in transfer and the income threshold
    // in scheduleNotes.
    bool prior() const { return q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula") == "Prior"; }

    // a / (a + b); no overnights for either parent give 0.
    static float fraction(float a, float b) {
        // For example, nights of 200 and 165 give 200 / 365 ≈ 0.548. Both at 0 give 0 rather than
        // dividing by zero.
        const float total = q::f32(a + b);
        return total == 0 ? 0.0f : q::f32(a / total);
    }

    void transfer() {
        SetFont(d_, 14, true);
        d_.Text("Child Support Transfer ");
        SetFont(d_, 12, true);
        d_.Text(prior() ? "(Using The Pre 7/1/22 Tables)" : "(Using The Post 7/1/22 Tables)");
        SetFont(d_, 10, false);
        d_.Paragraph();
        d_.Paragraph("Child Support Is " + q::Format(s_.SupportTransfer, kMonthly) + " Per Month. ");
        // The sign decides the payer: below 0 the claimant pays, above 0 the other parent pays.
        // The text leaves the line open, so the next Paragraph's text continues on it.
        if (s_.SupportTransfer < 0) d_.Text("Payable By Claimant.");
        else if (s_.SupportTransfer > 0) d_.Text("Payable By Other Parent.");
        else d_.Text("There Is No Transfer.");

        // b is the other parent's total and dd the claimant's. Each share line prints the other's
        // fraction of b minus the claimant's fraction of dd.
        const std::string b = q::Format(s_.Payer.TotalSupport, "$######0");
        const std::string dd = q::Format(s_.Claim.TotalSupport, "$######0");
        auto shares = [&](float a, float c) {
            d_.Paragraph("(" + q::Format(a, ".##0") + " Of " + b + ") Minus (" + q::Format(c, ".##0") + " Of " + dd +
                         ")  Is The Net Transfer");
        };
        const float n1 = s_.Claim.CurrentNights, n2 = s_.Payer.CurrentNights;
        const bool shared = c_.CaseType == "Shared";
        // If several ticks are set, days squared is chosen before simple sum, and simple sum
        // before the 1.5 formula. For example, 200 and 165 nights square to 40000 and 27225,
        // giving shares of about 0.595 and 0.405.
        if (shared && ticks_.squaredDays) {
            d_.Paragraph(" Shared Custody: Sum Of Days Squared Formula.");
            const float s1 = q::f32(n1 * n1), s2 = q::f32(n2 * n2);
            shares(fraction(s1, s2), fraction(s2, s1));
        } else if (shared && ticks_.sumDays) {
            d_.Paragraph(" Shared Custody: Simple Sum Of Days Formula.");
            shares(fraction(n1, n2), fraction(n2, n1));
        } else if (shared && ticks_.colorado) {
            d_.Paragraph(" Shared Custody: Sum Of Days Formula (Using 1.5 Times Basic).");
            shares(fraction(n1, n2), fraction(n2, n1));
        } else if (dual_) {
            d_.Paragraph(" Uses Dual Worksheets For Split Custody.");
            d_.Paragraph("(" + b + ") Minus (" + dd + ")  Is The Net Transfer");
        } else {
            d_.Paragraph();
        }
    }

    void scheduleNotes() {
        SetFont(d_, 10, false);
        const bool p = prior();
        const SupportResultWindow& w = supportResultWindow();
        auto extrapolation = [&](const char* linear) -> std::string {
            if (w.dont.Checked) return "Basic Support Is Limited By The Child Support Schedule Table.";
            if (w.Curve.Checked) return "Basic Support Is Parabolically Extrapolated Beyond The Child Support Schedule Table.";
            if (w.Linear.Checked) return linear;
            return "";
        };
        // The two thresholds exclude each other. Under Prior only the 15000 test applies, so 40000
        // prints the first note. Otherwise only 30000 applies, so 20000 prints nothing. The first
        // checked option, in the order dont, Curve, Linear, picks the sentence; if none is
        // checked, the note ends after its first sentence.
        if (p && s_.CombinedIncome > 15000)
            d_.Paragraph("Combined Monthly Adjusted Gross Income Is Greater Than $15,000. " +
                         extrapolation("Support Is Extrapolated By Using The July 2022 Schedule."));
        else if (s_.CombinedIncome > 30000)
            d_.Paragraph("Combined Monthly Adjusted Gross Income Is Greater Than $30,000. " +
                         extrapolation("Support Is Linearly Extrapolated Beyond The Child Support Schedule Table."));
        // This test is independent of the notes above.
        if (s_.CombinedIncome <= 1200)
            d_.Paragraph("Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo.");
        // Kept so that familySupport, which climbs back up, can return below the notes.
        notesEnd_ = d_.CurrentY;
    }

    void familySupport() {
        SetFont(d_, 10, false);
        // This column prints beside the obligations, starting at the Y recorded under their
        // heading.
        d_.CurrentY = calculationTop_;
        auto entry = [&](const char* label, float amount) {
            d_.CurrentX = kColumn3;
            d_.Paragraph(label + q::Format(amount, kMonthly));
        };
        const std::string& type = c_.CaseType;
        if (type == "Cust" || type == "NonCust" || type == "Shared") {
            if (type == "Shared" && ticks_.colorado) {
                // With the 1.5 formula, BasicObligation already holds 1.5 times basic. For
                // example, 1500 prints as a basic of 1000.
                entry("Basic Support: ", q::f32(s_.BasicObligation / 1.5));
                d_.Paragraph();
                entry("1.5 Times Basic: ", s_.BasicObligation);
            } else {
                entry("Basic Support: ", s_.BasicObligation);
            }
            entry("Additional Expenses: ", s_.AddExpenses);
            // The total adds the expenses to AdjustedBasic, not to the basic printed above it.
            entry("Total Support: ", q::f32(s_.AdjustedBasic + s_.AddExpenses));
            d_.Paragraph();
        } else if (dual_) {
            d_.CurrentX = kColumn3;
            d_.Paragraph("     -Claimant's Family-");
            entry(" Basic Support: ", s_.BasicObligation);
            entry(" Additional Expenses: ", s_.AddExpenses);
            entry(" Total Support: ", q::f32(s_.AdjustedBasic + s_.AddExpenses));
            d_.Paragraph();
            d_.CurrentX = kColumn3;
            d_.Paragraph("     -Other Parent's Family-");
            entry(" Basic Support: ", s_.BasicObligation2);
            entry(" Additional Expenses: ", s_.AddExpenses2);
            entry(" Total Support: ", q::f32(s_.AdjustedBasic2 + s_.AddExpenses2));
        }
        // Y drops back to the end of the notes, so the tiers follow the notes, not this column.
        d_.CurrentY = notesEnd_;
    }

    void tiers() {
        static constexpr const char* kLabels[] = {"",            "1 Child: ",   "2 Children: ", "3 Children: ",
                                                  "4 Children: ", "5 Children: ", "6 Children: "};
        const int minors = c_.MinChild;
        const bool shared = c_.CaseType == "Shared", split = c_.CaseType == "Split";
        // The tier heading prints only for more than one minor. The FontBold set at its end
        // carries into the column headings.
        if (minors > 1) {
            SetFont(d_, 14, true);
            d_.Paragraph();
            d_.Paragraph("Tiered Child Support ");
            SetFont(d_, 10, false);
            d_.Text("Without Net Expense Obligation Of " + q::Format(s_.TierNetExpenseOb, kMonthly));
            d_.FontBold = true;
        }
        d_.FontSize = 10.0;
        double otherX = 0;
        if (minors > 1 && (shared || split)) {
            d_.CurrentX = kTierHeading;
            d_.Text(shared ? "Claimant's Av. Nights   " : "Claimant's Children      ");
            // The other parent's values start 500 twips right of where its heading begins. otherX
            // is used only in shared and split cases, the cases that set it.
            otherX = d_.CurrentX;
            d_.Text(shared ? "Other's Av. Nights" : "Other's Children");
        }
        d_.FontBold = false;
        d_.Paragraph();
        // Four or fewer minors get an extra blank line before the tiers.
        if (minors <= 4) d_.Paragraph();
        if (minors < 2) return;
        const double amountX = margin() + d_.TextWidth(kTierLabelWidth);
        auto tierLine = [&](int k) {
            d_.CurrentX = margin();
            d_.Text(kLabels[k]);
            d_.CurrentX = amountX;
            d_.Text(" Basic Support/Mo Is " + q::Format(s_.tierSupport(k), kMonthly));
            if (shared) {
                const ParentingTime& nights = parentingTime();
                d_.CurrentX = kTierClaim;
                // Nights are indexed by the child count itself, while the split counts below use k
                // - 1.
                d_.Text(q::Format(nights.Claim.TierNights[std::size_t(k)], "###.0"));
                d_.CurrentX = otherX + 500;
                d_.Text(q::Format(nights.Payer.TierNights[std::size_t(k)], "###.0"));
            }
            if (split) {
                // Element k - 1 of the split counts holds the counts for k
                // children, as on the screen and in the computation.
                d_.CurrentX = kTierClaim;
                d_.Text(q::Format(c_.Claim.SplitChildren[std::size_t(k - 1)], "##0"));
                d_.CurrentX = otherX + 500;
                d_.Text(q::Format(c_.Payer.SplitChildren[std::size_t(k - 1)], "##0"));
            }
            d_.Paragraph();
        };
        // Lines run from the smaller of the minors and 6 down to 2, then always 1. For example, 3
        // minors print 3, 2, 1, and 8 minors print 6 down to 1.
        for (int k = 6; k >= 2; --k)
            if (minors >= k) tierLine(k);
        tierLine(1);
    }

    void closing() {
        SetFont(d_, 8, false);
        d_.Paragraph();
        d_.Paragraph("Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent.");
        if (c_.MinChild > 1) {
            d_.Paragraph(
                "The Support Numbers For Fewer Minor Children Than Entered Are Based Upon The Shown Income And "
                "Parenting Time Conditions.");
            d_.Paragraph("You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support Numbers.");
        }
        // The credit line sits at a fixed Y of 14940 twips, near the foot of a Letter page 15840
        // twips tall, wherever the text above ended.
        d_.CurrentY = 14940;
        d_.FontSize = 8.0;
        d_.Paragraph(kCreditLine);
        d_.FontSize = 10.0;
    }

    // References only: a Report must not outlive the document or the case and result data.
    q::PrintDocument& d_;
    const CaseData& c_;
    SupportResult& s_;
    Ticks ticks_{};
    bool dual_ = false;
    double tablesTop_ = 0, tablesBottom_ = 0, calculationTop_ = 0, notesEnd_ = 0;
};

}  // namespace

// A fresh Report per call, so every mark and tick starts at its default.
void PrintSupportReport(q::PrintDocument& document) { Report(document).write(); }

}  // namespace child_support
