/*
 * Paints the child support result window from the computed results. ShowSupportSummary loads the
 * window without showing it and reads the method ticks from the main window. It then fills each
 * box in turn from caseData, supportResult and each party's income and tax: the income columns,
 * case data, obligations, transfer, totals and tier panel. Column gives a box rows with the label
 * at the left and the amount right-aligned. A counter records each summary request, and callers
 * can read and reset it.
 */
#include "results/support_summary.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "case_entry/main_window.h"
#include "engines/child_support.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/settings.h"
#include "results/party_gross.h"
#include "results/summary_text.h"
#include "results/support_result_window.h"
#include "state/display_state.h"
#include "state/records.h"

namespace child_support {
namespace {

// Counts ShowSupportSummary calls since the last ResetSupportSummaryRequests; it is a plain
// file-level int.
int requests = 0;

constexpr const char* kAmount = "$##,###,##0";
// The deduction and addition patterns put a literal sign before the dollar figure, so callers pass
// positive amounts: 1234 prints as "-$1,234".
constexpr const char* kDeduction = "-$##,###,##0";
constexpr const char* kAddition = "+$##,###,##0";
constexpr const char* kMonthly = "$###,##0";
constexpr const char* kMonthlyDeduction = "-$###,##0";
constexpr const char* kRule = "----------";
constexpr const char* kLongRule = "--------------------";
constexpr const char* kCaseDataColumn = "Claimant's Exemptions ";
constexpr const char* kTierColumn = "6 Children: ";

// A box being painted: rows are a label at the left edge and an amount
// ending at the box's right edge, 100 scaled twips inside it.
struct Column {
    q::PictureBox& box;
    double edge;
    // For example, a box 3720 wide with a ScaleX of 1 gives an edge at 3620.
    explicit Column(q::PictureBox& b) : box(b), edge(b.Width - 100 * displayState().ScaleX) {}
    // A computed figure (float) or a typed one (double): each in its own
    // Format, which reads a float as its shortest decimal.
    template <class Amount>
    void row(std::string_view label, Amount value, const char* pattern) {
        // Printing without a line end keeps the cursor on the row, so the right-aligned amount
        // lands beside its label.
        box.Print(label, false);
        box.PrintRight(q::Format(value, pattern), edge);
    }
    void rule(const char* dashes = kRule) { box.PrintRight(dashes, edge); }
};

void printIncomeColumn(SupportResultWindow& w, Party party) {
    const bool claimant = party == Party::Claim;
    Column col(claimant ? w.ClaimColumn : w.PayerColumn);
    const CaseData& c = caseData();
    const SupportResult& s = supportResult();
    const PartySupport& mine = partOf(s, party);
    const PartyIncome& income = partyIncome(party);
    const PartyTax& tax = partyTax(party);
    const PartyIncome& ci = partyIncome(Party::Claim);
    const PartyIncome& pi = partyIncome(Party::Payer);
    const float current = c.CurrentMaintTransfer;
    // A positive SupportTransfer is payable by the other parent, as printTransfer shows. Negating
    // it for the payer column shows the transfer from each side: 500 appears as 500 for the
    // claimant and -500 for the other party.
    const float transfer = claimant ? s.SupportTransfer : -s.SupportTransfer;

    col.box.Cls();
    col.row(" Gross Income", party_gross::Typed(party), kAmount);
    // The row appears in both columns when either party paid prior alimony, so the two columns
    // keep the same rows; the amount shown is this party's own.
    if (ci.PriorMaintPaid > 0 || ci.PriorMaintPaid2 > 0 || pi.PriorMaintPaid > 0 || pi.PriorMaintPaid2 > 0)
        col.row(" Prior Alimony Paid", q::f32(income.PriorMaintPaid + income.PriorMaintPaid2), kDeduction);
    // CurrentMaintTransfer is monthly and is multiplied by 12. When it is positive, the claimant
    // receives: 100 a month shows "+$1,200" received for the claimant and "-$1,200" paid for the
    // other party.
    if (current > 0) {
        if (claimant) col.row(" Current Alimony Received", q::f32(12 * current), kAddition);
        else col.row(" Current Alimony Paid", q::f32(12 * current), kDeduction);
    }
    // When it is negative, the claimant's row prints the negative 12 * current with the plain
    // pattern, while the other party's row uses -12 * current, a positive 1200 for -100 a month.
    if (current < 0) {
        if (claimant) col.row(" Current Alimony Paid", q::f32(12 * current), kAmount);
        else col.row(" Current Alimony Received", q::f32(-12 * current), kAddition);
    }
    if (s.Claim.PriorCSMonthly > 0 || s.Payer.PriorCSMonthly > 0)
        col.row(" Prior Born Child Support", q::f32(12 * mine.PriorCSMonthly), kDeduction);
    if (c.Claim.Multifamily > 0 || c.Payer.Multifamily > 0)
        col.row(" Multifamily Adjustment", q::f32(12 * partOf(c, party).Multifamily), kDeduction);
    col.rule();
    col.row(" Adj. Gross/Yr", party_gross::SupportAdjusted(party), kAmount);
    // A negative state/local tax is flipped to a positive figure and shown as an addition.
    if (tax.StateLocalTax >= 0) col.row(" State/Local Tax", tax.StateLocalTax, kDeduction);
    else col.row(" State/Local Tax", -tax.StateLocalTax, kAddition);
    col.row(" FICA/SE", tax.FicaTax, kDeduction);
    col.row(" Federal Tax", tax.FedTax, kDeduction);
    col.row(" Federal Tax Credits", tax.FedCredits, kAmount);
    col.rule();
    col.row(" Net Income/Yr", q::f32(12 * mine.NetMonthlyVar), kAmount);
    col.rule(kLongRule);
    col.row(" Income/Month", mine.NetMonthly, kAmount);
    col.row(" Child Support/Month", transfer, kAmount);
    col.row(" Expenses Paid", mine.ExpensesPaid, kDeduction);
    col.rule();
    // Each step is rounded to float through q::f32, income plus transfer and then less expenses
    // paid: 4000 + 500 - 300 = 4200.
    col.row(" Net Income/Month", q::f32(q::f32(mine.NetMonthly + transfer) - mine.ExpensesPaid), kAmount);
    col.box.Print();
    col.row(" % Of Combined Adj. Gross", mine.IncomeShare, "##.#0%");
}

void printCaseData(SupportResultWindow& w) {
    const CaseData& c = caseData();
    q::PictureBox& box = w.CaseDataBox;
    // The value column starts at the width of the longest label, so every " = " lines up.
    const double column = box.TextWidth(kCaseDataColumn);
    auto row = [&](const char* label, const std::string& value) {
        box.Print(label, false);
        box.CurrentX = column;
        box.Print(" = " + value);
    };
    row(" Number Of Children", q::PrintNumber(int(c.NumChild)));
    row(" Number Of Minors", q::PrintNumber(int(c.MinChild)));
    box.Print(" St. Exempts/Children < Age 17");
    box.Print(" Claimant = " + summary_text::Counts(c.Claim.Dependents, c.Claim.Depend17));
    box.Print(" Other Parent = " + summary_text::Counts(c.Payer.Dependents, c.Payer.Depend17));
    // Split and Shared cases each add their own block; other case types show only the counts and
    // filing statuses.
    if (c.CaseType == "Split") {
        box.Print();
        box.Print("    - Split Custody -");
        row(" Claimant's Children", q::PrintNumber(int(c.Claim.PossessionSplit)));
        row(" Other's Children", q::PrintNumber(int(c.Payer.PossessionSplit)));
    }
    if (c.CaseType == "Shared") {
        box.Print();
        box.Print("    - Shared Custody - ");
        // The nights are the main window's box text as typed, not a computed result.
        row(" Claimant's Nights", mainWindow().ClaimDays.Text);
        row(" Other's Nights", mainWindow().PayerDays.Text);
    }
    box.Print(" Claimant's File Status: ", false);
    box.Print(summary_text::FilingStatus(c.Claim.FilingStatus));
    box.Print(" Other's File Status: ", false);
    box.Print(summary_text::FilingStatus(c.Payer.FilingStatus));
}

// Holds one party's obligation labels; the two constants below differ in the party's name and in
// which other family the basic obligation goes to.
struct ObligationTexts {
    const char* adjustedBasic;  // followed by the factor and ")  "
    const char* basic;
    const char* basicToOtherFamily;
    const char* halfExpenseOb;
    const char* halfExpenseCredit;
    const char* expenseOb;
    const char* expenseCredit;
    const char* presumed;
};
constexpr ObligationTexts kClaimObligation{
    " Claimant's Basic (Adjusted by ",   " Claimant's Basic Obligation  ",   " Claimant's Basic Ob. To Fam 2 ",
    " 1/2 Claimant's Expenses Ob.",      " 1/2 Claimant's Expenses Credit",  " Claimant's Expenses Obligation",
    " Claimant's Expenses Credit",       " Claimant's Presumed Obligation ",
};
constexpr ObligationTexts kPayerObligation{
    " Other's Basic (Adjusted by ",  " Other's Basic Obligation  ",  " Other's Basic Ob. To Fam 1 ",
    " 1/2 Other's Expenses Ob.",     " 1/2 Other's Expenses Credit", " Other's Expenses Obligation",
    " Other's Expenses Credit",      " Other's Presumed Obligation  ",
};

void printObligation(SupportResultWindow& w, Party party, bool dualWorksheets) {
    const bool claimant = party == Party::Claim;
    const ObligationTexts& t = claimant ? kClaimObligation : kPayerObligation;
    const PartySupport& mine = partOf(supportResult(), party);
    Column col(claimant ? w.ClaimObligationBox : w.PayerObligationBox);
    col.box.Cls();
    // Only a Shared case shows the basic line. A factor above 1 swaps in the adjusted label with
    // the factor appended, and the amount is the factor times BasicShare: 1.5 * 800 = 1200.
    if (caseData().CaseType == "Shared") {
        const std::string label =
            mine.SharedFactor > 1 ? t.adjustedBasic + q::Str(mine.SharedFactor) + ")  " : t.basic;
        col.row(label, q::f32(mine.SharedFactor * mine.BasicShare), kMonthly);
    }
    // With dual worksheets (a Split case with DualWS ticked), the expense obligation and credit
    // are halved, so an ExpenseOb of 300 shows 150.
    if (dualWorksheets) {
        col.row(t.basicToOtherFamily, claimant ? supportResult().ClaimBasicToFam2 : supportResult().PayerBasicToFam1,
                kMonthly);
        col.row(t.halfExpenseOb, mine.ExpenseOb / 2, kMonthly);
        col.row(t.halfExpenseCredit, mine.ExpensesPaid / 2, kMonthlyDeduction);
    } else {
        col.row(t.expenseOb, mine.ExpenseOb, kMonthly);
        col.row(t.expenseCredit, mine.ExpensesPaid, kMonthlyDeduction);
    }
    col.rule();
    // TotalSupport is shown as computed, not summed from the rows above.
    col.row(t.presumed, mine.TotalSupport, kMonthly);
}

// a / (a + b) as the method line shows it; two empty night counts (no
// overnights entered for either parent) give 0 rather than a division by 0.
float fraction(float a, float b) {
    const float total = q::f32(a + b);
    // An exact comparison with 0 is enough here, because only two empty counts sum to 0.
    return total == 0 ? 0.0f : q::f32(a / total);
}

void printTransfer(SupportResultWindow& w, const child_support::MethodTicks& ticks) {
    const CaseData& c = caseData();
    const SupportResult& s = supportResult();
    q::PictureBox& box = w.TransferBox;
    box.Cls();
    // This first line always names the amount; its sign picks the payer, and a negative transfer
    // is payable by the claimant.
    box.Print(" Child Support Is " + q::Format(s.SupportTransfer, kMonthly) + " Per Month. ", false);
    if (s.SupportTransfer < 0) box.Print(" Payable By Claimant. ", false);
    else if (s.SupportTransfer > 0) box.Print(" Payable By Other Parent. ", false);
    else box.Print(" There Is No Transfer.", false);

    const std::string payer = q::Format(s.Payer.TotalSupport, "$######0");
    const std::string claim = q::Format(s.Claim.TotalSupport, "$######0");
    // Prints the net formula: the claimant's share of the other party's total minus the other
    // party's share of the claimant's total.
    auto shares = [&](float claimShare, float payerShare) {
        box.Print(" (" + q::Format(claimShare, ".##0") + " Of " + payer + ") Minus (" + q::Format(payerShare, ".##0") +
                  " Of " + claim + ")  Is The Net Transfer");
    };
    const float n1 = s.Claim.CurrentNights;
    const float n2 = s.Payer.CurrentNights;
    const bool shared = c.CaseType == "Shared";
    // The shared methods are tested in the order squared, sum, colorado, so if more than one is
    // ticked the squared method wins.
    if (shared && ticks.squaredDays) {
        box.Print(" Shared: Sum Of Days Squared Formula.");
        // For example, 200 and 165 nights give 40000 / 67225 ≈ 0.595 for the claimant and 27225 /
        // 67225 ≈ 0.405 for the other party.
        shares(fraction(q::f32(n1 * n1), q::f32(n2 * n2)), fraction(q::f32(n2 * n2), q::f32(n1 * n1)));
    } else if (shared && ticks.sumDays) {
        box.Print(" Shared: Simple Sum Of Days Formula.");
        // The same 200 and 165 nights give 200 / 365 ≈ 0.548 and 165 / 365 ≈ 0.452.
        shares(fraction(n1, n2), fraction(n2, n1));
    } else if (shared && ticks.colorado) {
        box.Print(" Shared: Sum Of Days Formula (Using 1.5 Times Basic).");
        shares(fraction(n1, n2), fraction(n2, n1));
    } else if (c.CaseType == "Split" && ticks.dualWS) {
        box.Print(" Uses Dual Worksheets For Split Custody.");
        box.Print(" (" + payer + ") Minus (" + claim + ")  Is The Net Transfer");
    } else {
        // An empty line stands in for the method line, so the lines after it keep their rows.
        box.Print();
    }

    // Above the schedule's top combined income: how the basic support was
    // found there, by the extrapolation choice of this window.
    const bool prior = q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula") == "Prior";
    const char* linear = nullptr;
    if (prior && s.CombinedIncome > 15000) {
        box.Print(" Combined Gross Income Is Greater Than $15,000. ", false);
        linear = " Basic Support Extrapolated By Using The July 2022 Schedule.";
    } else if (!prior && s.CombinedIncome > 30000) {
        box.Print(" Combined Gross Income Is Greater Than $30,000. ", false);
        linear = " Basic Support Linearly Extrapolated Beyond The Schedule Table.";
    }
    // A text follows only above the threshold, and which one depends on this window's ticked
    // extrapolation item; with none ticked, nothing is printed after the income sentence.
    if (linear) {
        if (w.dont.Checked) box.Print(" Basic Support Is Limited By The Schedule Table.");
        else if (w.Curve.Checked) box.Print(" Basic Support Parabolically Extrapolated Beyond The Schedule Table.");
        else if (w.Linear.Checked) box.Print(linear);
    }
    // This check is independent of the threshold above: a combined income of 1200 or less adds the
    // low-income line.
    if (s.CombinedIncome <= 1200)
        box.Print(" Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo.");
}

void printTotals(SupportResultWindow& w, const child_support::MethodTicks& ticks) {
    const std::string& type = caseData().CaseType;
    const SupportResult& s = supportResult();
    Column col(w.TotalBox);
    // Only Cust, NonCust and Shared, and Split with dual worksheets below, clear and repaint the
    // box; for any other case the box keeps what it showed before.
    if (type == "Cust" || type == "NonCust" || type == "Shared") {
        col.box.Cls();
        if (type == "Shared" && ticks.colorado) {
            // With ticks.colorado, BasicObligation is shown as 1.5 times basic, so dividing by 1.5
            // gives the basic support: 1800 shows 1200 and 1800.
            col.row(" Basic Support: ", q::f32(s.BasicObligation / 1.5f), kMonthly);
            col.box.Print();
            col.row(" 1.5 Times Basic: ", s.BasicObligation, kMonthly);
        } else {
            col.row(" Basic Support: ", s.BasicObligation, kMonthly);
        }
        col.row(" Additional Expenses: ", s.AddExpenses, kMonthly);
        // The total adds AdjustedBasic, not the BasicObligation printed above, so it can differ
        // from the sum of the two lines shown.
        col.row(" Total Support: ", q::f32(s.AdjustedBasic + s.AddExpenses), kMonthly);
        col.box.Print();
    } else if (type == "Split" && ticks.dualWS) {
        col.box.Cls();
        col.box.Print("     -Claimant's Family-");
        col.row(" Basic Support: ", s.BasicObligation, kMonthly);
        col.row(" Additional Expenses: ", s.AddExpenses, kMonthly);
        col.row(" Total Support: ", q::f32(s.AdjustedBasic + s.AddExpenses), kMonthly);
        col.box.Print("     -Other Parent's Family-");
        col.row(" Basic Support: ", s.BasicObligation2, kMonthly);
        col.row(" Additional Expenses: ", s.AddExpenses2, kMonthly);
        col.row(" Total Support: ", q::f32(s.AdjustedBasic2 + s.AddExpenses2), kMonthly);
    }
}

constexpr const char* kTierLabels[] = {"", "1 Child: ", "2 Children: ", "3 Children: ",
                                       "4 Children: ", "5 Children: ", "6 Children: "};

// Painted twice: the first pass finds where the widest amount ends, so that
// in the second every split or nights text starts at one position.
void printTiers(SupportResultWindow& w) {
    const CaseData& c = caseData();
    SupportResult& s = supportResult();
    const ParentingTime& nights = parentingTime();
    q::PictureBox& box = w.TierPanel;
    // Amounts start at the width of "6 Children: ", the widest label.
    const double column = box.TextWidth(kTierColumn);
    double amountsEnd = 0, textStart = 0;
    // amountsEnd and textStart carry over from the first pass, so the second pass starts every
    // trailing text at the widest position found in the first.
    for (int pass = 0; pass < 2; ++pass) {
        box.Cls();
        for (int k = 6; k >= 1; --k) {
            // Tiers run from 6 down to 1 and skip any above the number of minors, while 1 child
            // always prints: 3 minors gives rows for 3, 2 and 1.
            if (k > 1 && c.MinChild < k) continue;
            box.Print(kTierLabels[k], false);
            box.CurrentX = column;
            box.Print(" Basic Support/Mo Is " + q::Format(s.tierSupport(k), kMonthly), false);
            amountsEnd = std::max<double>(amountsEnd, box.CurrentX);
            // Within a pass this position only moves right, so rows printed before the widest
            // amount line up only in the second pass.
            box.CurrentX = amountsEnd;
            if (c.CaseType == "Split" || c.CaseType == "Shared") {
                textStart = std::max<double>(textStart, box.CurrentX);
                box.CurrentX = textStart;
            }
            // Element k - 1 of the split counts holds the counts for k children.
            if (c.CaseType == "Split")
                box.Print(" - " + q::Str(c.Claim.SplitChildren[std::size_t(k - 1)]) + "," +
                              q::Str(c.Payer.SplitChildren[std::size_t(k - 1)]) + " Split",
                          false);
            if (c.CaseType == "Shared")
                box.Print(" - " + q::Format(nights.Claim.TierNights[std::size_t(k)], "###.0") +
                              " Claimant Av. Nights, " + q::Format(nights.Payer.TierNights[std::size_t(k)], "###.0") +
                              " Other's Av. Nights",
                          false);
            box.Print();
        }
    }
}

// Brace initialisation fills MethodTicks in its declaration order, so this list must follow that
// order.
child_support::MethodTicks methodTicks() {
    MainWindow& f = mainWindow();
    return {f.Colorado.Checked, f.SumDays.Checked, f.SquaredDays.Checked, f.DualWS.Checked};
}

}  // namespace

void ShowSupportSummary() {
    ++requests;
    // The window is loaded, not shown, so painting works while it is hidden.
    SupportResultWindow& w = q::forms().instance<SupportResultWindow>();
    w.Load();
    const child_support::MethodTicks ticks = methodTicks();
    const bool dualWorksheets = caseData().CaseType == "Split" && ticks.dualWS;

    // CaseDataBox is cleared only here, because printCaseData does not clear it; printTransfer
    // clears TransferBox again itself.
    w.TransferBox.Cls();
    w.CaseDataBox.Cls();
    // The child support window keeps its captions for a case without minors.
    summary_text::CustodyCaptions(w.ClaimFrame, w.PayerFrame, caseData().CaseType, false);
    printIncomeColumn(w, Party::Claim);
    printIncomeColumn(w, Party::Payer);
    printCaseData(w);
    printObligation(w, Party::Claim, dualWorksheets);
    printObligation(w, Party::Payer, dualWorksheets);
    // The main window's ChildSupport box gets the transfer only when AlimonyRun is 0.
    if (calcOptions().AlimonyRun == 0)
        mainWindow().ChildSupport.Text = q::Format(supportResult().SupportTransfer, kMonthly);
    printTransfer(w, ticks);
    printTotals(w, ticks);
    printTiers(w);
    // This line is printed after printTransfer, so it falls below that function's lines.
    w.TransferBox.Print(" Negative Numbers in Support Amounts Indicate Transfers From Claimant to Other Parent");
    // With more than one minor, a tier caution follows the note.
    if (caseData().MinChild > 1)
        w.TransferBox.Print(
            " You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support Numbers.");
}

// Reports the count of ShowSupportSummary calls since the last reset.
int SupportSummaryRequests() { return requests; }

void ResetSupportSummaryRequests() { requests = 0; }

}  // namespace child_support
