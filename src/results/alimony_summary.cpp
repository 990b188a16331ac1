/*
 * Paints an alimony recommendation onto the alimony result window from the shared records.
 * ShowAlimonySummary loads the window, prints the term lines, the award sentence and the case
 * data, sets the party frame captions by custody, stores each party's monthly child expenses into
 * the support result, then prints both party columns and the prior support note. The expenses must
 * be stored before the columns are printed, since the columns read them back from the support
 * result. Every box is cleared before it is printed, so a repeat call replaces its text rather
 * than adding to it.
 */
#include "results/alimony_summary.h"

#include <string>

#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "results/alimony_result_window.h"
#include "results/party_gross.h"
#include "results/summary_text.h"
#include "state/display_state.h"
#include "state/records.h"

namespace alimony {
namespace {

// The award sentence: score of 25 or more, below 25, no award.
constexpr const char* kRecommended = " Recommended Alimony Is ";
constexpr const char* kIfAwarded = " If Alimony Is Awarded, ";
constexpr const char* kPerYearOr = " Per Year  Or  ";
constexpr const char* kPerMonth = " Per Month.";
constexpr const char* kPerMonthSuggested = " Per Month Is Suggested.";
constexpr const char* kNoAlimony = " No Alimony Is Recommended.";
constexpr const char* kAwardPattern = "$###,###,##0";

// The party columns.
constexpr const char* kAmount = "$##,###,##0";
constexpr const char* kDeduction = "-$##,###,##0";
constexpr const char* kAddition = "+$##,###,##0";
constexpr const char* kColumnRule = "------------";

// The case data list: labels before the value column, measured on this.
constexpr const char* kCaseDataColumn = "Claimant's Exemptions ";

void printTermLines(AlimonyResultWindow& w, const AlimonyResult& r) {
    w.TermBox.Cls();
    w.TermBox.Print(r.TermLine1);
    w.TermBox.Print(r.TermLine2);
}

void printAwardSentence(AlimonyResultWindow& w, const AlimonyResult& r) {
    q::PictureBox& box = w.AwardBox;
    box.Cls();
    // With 24000 and a score of 30 this prints " Recommended Alimony Is $24,000 Per Year  Or
    // $2,000 Per Month."; with a score of 20 the sentence begins " If Alimony Is Awarded, " and
    // ends " Per Month Is Suggested.".
    const float yearly = r.DisplayedAward;
    const float monthly = q::f32(yearly / 12.0f);
    // A zero or negative award prints only the no-alimony sentence.
    if (yearly <= 0) {
        box.Print(kNoAlimony);
        return;
    }
    const bool strong = r.CaseScore >= 25;
    box.Print(strong ? kRecommended : kIfAwarded, false);
    box.Print(q::Format(yearly, kAwardPattern), false);
    box.Print(kPerYearOr, false);
    box.Print(q::Format(monthly, kAwardPattern), false);
    box.Print(strong ? kPerMonth : kPerMonthSuggested);
}

void printCaseData(AlimonyResultWindow& w) {
    const CaseData& c = caseData();
    q::PictureBox& box = w.CaseDataBox;
    box.Cls();
    // Every value starts at the width of the longest label, so the "=" signs line up.
    const double column = box.TextWidth(kCaseDataColumn);
    auto row = [&](const char* label, const std::string& number) {
        box.Print(label, false);
        box.CurrentX = column;
        box.Print(" =" + number);
    };
    row(" Years Of Marriage", q::PrintNumber(c.YrsMarriage));
    row(" Age Of Claimant", q::PrintNumber(c.ClaimAge));
    row(" Claimant Ed/Skill", q::PrintNumber(c.EdSkillScore));
    row(" Number Of Children", q::PrintNumber(int(c.NumChild)));
    row(" Number Of Minors", q::PrintNumber(int(c.MinChild)));
    box.Print(" St. Exempts/Children < Age 17");
    box.Print(" Claimant = ", false);
    box.Print(summary_text::Counts(c.Claim.Dependents, c.Claim.Depend17));
    box.Print(" Other Party = ", false);
    box.Print(summary_text::Counts(c.Payer.Dependents, c.Payer.Depend17));
    box.Print();
    if (c.CaseType == "Split") {
        // Moves up 100 twips before the custody heading so it sits closer to the lines above.
        box.CurrentY = box.CurrentY - 100;
        box.Print("       - Split Custody -");
        row(" Claimant's Children", q::PrintNumber(int(c.Claim.PossessionSplit)));
        row(" Other Party's Children", q::PrintNumber(int(c.Payer.PossessionSplit)));
    }
    if (c.CaseType == "Shared") {
        box.CurrentY = box.CurrentY - 100;
        box.Print("       - Shared Custody -");
        auto nights = [&](const char* label, float days) {
            box.Print(label, false);
            box.CurrentX = column;
            box.Print(" = ", false);
            box.Print(q::Format(days, "###.0"));
        };
        nights(" Claimant's Nights", c.Claim.Days);
        nights(" Other Party's Nights", c.Payer.Days);
    }
    box.Print(" Claimant's File Status: ", false);
    box.Print(summary_text::FilingStatus(c.Claim.FilingStatus));
    box.Print(" Other's File Status: ", false);
    box.Print(summary_text::FilingStatus(c.Payer.FilingStatus));
    // The caregiver line is printed only when there are children, and only for options 1 to 3.
    if (c.NumChild != 0) {
        switch (c.CharOption) {
            case 1: box.Print(" Primary Caregiver: Claimant"); break;
            case 2: box.Print(" Caregiving: Shared Equally"); break;
            case 3: box.Print(" Primary Caregiver: Other"); break;
            default: break;
        }
    }
}

// Each party's monthly child expenses, added in the order of the
// worksheet's lines.
float expensesPaid(const CaseParty& p) {
    float sum = p.DayCare;
    sum += p.HealthCare;
    sum += p.Extraord;
    sum += p.Special;
    sum += p.Med;
    return sum;
}

void printColumn(AlimonyResultWindow& w, Party party) {
    const bool claimant = party == Party::Claim;
    q::PictureBox& box = claimant ? w.ClaimColumn : w.PayerColumn;
    const AlimonyResult& r = alimonyResult();
    const PartyTax& tax = partyTax(party);
    const std::string& type = caseData().CaseType;
    // Amounts end 200 twips (scaled to the display) inside the column's right edge.
    const double edge = box.Width - 200 * displayState().ScaleX;
    // A computed figure (float) or a typed one (double), each in its own
    // Format.
    auto row = [&](const char* label, auto value, const char* pattern) {
        box.Print(label, false);
        box.PrintRight(q::Format(value, pattern), edge);
    };

    const float expenses = partOf(supportResult(), party).ExpensesPaid;
    const float net = claimant ? r.ClaimNetIncome : r.PayerNetIncome;

    box.Cls();
    row(" Gross Income", party_gross::Alimony(party), kAmount);
    row(" FICA/SE", tax.FicaTax, kDeduction);
    row(" Alimony", r.SuggestedAward, claimant ? kAmount : kDeduction);
    // A negative state or local tax is shown as an addition of its absolute value.
    if (tax.StateLocalTax >= 0) row(" State/Local Tax", tax.StateLocalTax, kDeduction);
    else row(" State/Local Tax", -tax.StateLocalTax, kAddition);
    row(" Federal Tax", tax.FedTax, kDeduction);
    row(" Fed Tax Credits", tax.FedCredits, kAmount);

    // The child support row: received is an amount, paid a deduction; in a
    // noncustodial case the claimant is the one who pays.
    const float support = q::f32(12 * r.EstChildSupport);
    const char* supportLabel = calcOptions().AlimonyRun != 0 ? " Est. Child Support" : " Child Support";
    const bool custodialSide = type == "Cust" || type == "Shared" || type == "Split";
    if (custodialSide || type == "NonCust") {
        // Cust, Shared and Split cases count the claimant as the receiving side, and NonCust
        // counts the other party as receiving; e.g. in NonCust the claimant's row is a deduction.
        // A negative amount flips both the sign and the pattern; any other case type prints no
        // row.
        const bool receives = custodialSide == claimant;
        if (support > 0) row(supportLabel, support, receives ? kAmount : kDeduction);
        else row(supportLabel, -support, receives ? kDeduction : kAmount);
    }
    if (type != "NoMinors") row(" Expenses Paid", q::f32(12 * expenses), kDeduction);
    box.PrintRight(kColumnRule, edge);
    // Net income is taken after twelve months of the party's own child expenses.
    row(claimant ? " Net Income" : " Net Income ", q::f32(net - 12 * expenses), kAmount);
}

// Prints the adjustment note only when either party has prior child support or nonzero prior
// alimony.
void printPriorSupportNote(AlimonyResultWindow& w) {
    const AlimonyResult& r = alimonyResult();
    const SupportResult& s = supportResult();
    q::PictureBox& box = w.PriorSupportNote;
    box.Cls();
    if (s.Claim.PriorCSMonthly > 0 || s.Payer.PriorCSMonthly > 0 || r.ClaimPriorAlimMonthly != 0 ||
        r.PayerPriorAlimMonthly != 0) {
        box.Print(" Gross Incomes Are Adjusted");
        box.Print(" For Any Prior Child Support");
        box.Print(" Or Prior Alimony Paid");
    }
}

}  // namespace

void ShowAlimonySummary() {
    AlimonyResultWindow& w = q::forms().instance<AlimonyResultWindow>();
    w.Load();
    printTermLines(w, alimonyResult());
    printAwardSentence(w, alimonyResult());
    printCaseData(w);
    summary_text::CustodyCaptions(w.ClaimFrame, w.PayerFrame, caseData().CaseType, true);
    supportResult().Claim.ExpensesPaid = expensesPaid(caseData().Claim);
    supportResult().Payer.ExpensesPaid = expensesPaid(caseData().Payer);
    printColumn(w, Party::Claim);
    printColumn(w, Party::Payer);
    printPriorSupportNote(w);
}

}  // namespace alimony
