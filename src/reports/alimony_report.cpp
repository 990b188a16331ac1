/*
 * Writes the alimony report page into a print document as a series of independent steps over one
 * Report object. The Report reads the case data and the last alimony result through references
 * taken at construction, and each step prints one block at the document's cursor. The steps share
 * vertical anchors. The left column records where it began and ended, and the case data returns to
 * that start. The party headings begin at the left column's end and record the table top, where
 * both income columns and the present value column begin. The expense step must run before the
 * income columns, which read what it stores.
 */
#include "reports/alimony_report.h"

#include <string>

#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/settings.h"
#include "reports/preparer_dialog.h"
#include "reports/printing.h"
#include "reports/report_text.h"
#include "results/alimony_result_window.h"
#include "results/party_gross.h"
#include "results/summary_text.h"
#include "state/records.h"

namespace alimony {
namespace {

using namespace report_text;

// The deduction and addition patterns only put a sign before the dollar sign, so the state/local
// row passes the negated tax to show an addition as a positive figure.
constexpr const char* kAmount = "$##,###,##0";
constexpr const char* kDeduction = "-$##,###,##0";
constexpr const char* kAddition = "+$##,###,##0";
constexpr const char* kAward = "$###,###,##0";

class Report {
public:
    explicit Report(q::PrintDocument& d) : d_(d), c_(caseData()), r_(alimonyResult()) {}

    // Each step runs under q::tryStep, so a step that fails leaves its block out and the next one
    // still runs; the order fixes the anchors that later steps read.
    void write() {
        printing::ResetPrinterAttributes();
        q::tryStep([&] { setUp(); });
        q::tryStep([&] { title(); });
        q::tryStep([&] {
            preparer::PrintBlock(d_);
            d_.Paragraph();
            d_.Paragraph();
        });
        q::tryStep([&] { leftColumn(); });
        q::tryStep([&] { caseFacts(); });
        q::tryStep([&] { partyHeadings(); });
        q::tryStep([&] { storeExpensesPaid(); });
        q::tryStep([&] { incomeColumn(Party::Claim); });
        q::tryStep([&] { incomeColumn(Party::Payer); });
        q::tryStep([&] { notes(); });
        q::tryStep([&] { presentValue(); });
        q::tryStep([&] { foot(); });
    }

private:
    double margin() const { return d_.MarginLeft; }

    void setUp() {
        StartReport(d_, 600);
    }

    void title() {
        const std::string name = alimonyResultWindow().ClaimantName.Text;
        d_.Paragraph();
        // A name that is empty or a single space prints no name line, only the leading blank
        // paragraph.
        if (!name.empty() && name != " ") {
            d_.Text("Alimony Report For:  ");
            d_.Paragraph(name);
            d_.Paragraph();
        }
    }

    void leftColumn() {
        sectionTop_ = d_.CurrentY;
        SetFont(d_, 14, true);
        d_.Paragraph("Case Score Summary");
        SetFont(d_, 10, false);
        d_.Paragraph();
        d_.Text("The Case Score on a Scale of 0 to 100 is: ");
        d_.FontBold = true;
        d_.Paragraph(alimonyResultWindow().CaseScore.Text());
        d_.FontBold = false;
        d_.Paragraph();
        d_.Paragraph(r_.CaseDescription);
        d_.Paragraph();
        SetFont(d_, 14, true);
        d_.Paragraph("Alimony Term Recommendations");
        SetFont(d_, 10, false);
        d_.Paragraph();
        d_.Paragraph(r_.TermLine1);
        d_.Paragraph(r_.TermLine2);
        d_.Paragraph();
        SetFont(d_, 14, true);
        d_.Paragraph("Suggested Alimony Award");
        SetFont(d_, 10, false);
        d_.Paragraph();
        d_.Text(awardSentence());
        // Seven blank lines leave room below the award sentence before leftEnd_ marks where the
        // party headings begin.
        for (int i = 0; i < 7; ++i) d_.Paragraph();
        leftEnd_ = d_.CurrentY;
    }

    std::string awardSentence() const {
        // Example: a displayed award of 24000 gives "$24,000" per year and "$2,000" per month. A
        // case score of 25 or more states it as recommended; a lower score suggests it only if
        // alimony is awarded. Zero or less prints the no-alimony sentence.
        const float a = r_.DisplayedAward;
        if (a <= 0) return " No Alimony Is Recommended";
        const std::string year = q::Format(a, kAward), month = q::Format(q::f32(a / 12), kAward);
        if (r_.CaseScore >= 25) return " Recommended Alimony Is " + year + " Per Year  Or  " + month + " Per Month.";
        return " If Alimony Is Awarded, " + year + " Per Year  Or  " + month + " Per Month Is Suggested.";
    }

    void caseFacts() {
        // Back at the left column's top, so the case data prints beside the score summary rather
        // than below it.
        d_.CurrentY = sectionTop_;
        SetFont(d_, 14, true);
        line("Case Data");
        SetFont(d_, 10, false);
        auto equals = [&](const char* label, const std::string& value) { Fact(d_, label, " = " + value); };
        d_.Paragraph();
        equals(" Years Of Marriage", q::Str(c_.YrsMarriage));
        equals(" Age Of Claimant", q::Str(c_.ClaimAge));
        equals(" Claimant Ed/Skill", q::Str(c_.EdSkillScore));
        d_.Paragraph();
        equals(" Number Of Children", std::to_string(c_.NumChild));
        equals(" Number Of Minors", std::to_string(c_.MinChild));
        d_.Paragraph();
        line(" St. Exempts/Children < Age 17");
        line(" Claimant = " + summary_text::Counts(c_.Claim.Dependents, c_.Claim.Depend17));
        line(" Other Party = " + summary_text::Counts(c_.Payer.Dependents, c_.Payer.Depend17));
        CustodyFacts(d_, c_);
        d_.Paragraph();
        Fact(d_, " Claimant's File Status: ", summary_text::FilingStatus(c_.Claim.FilingStatus));
        Fact(d_, " Other's File Status: ", summary_text::FilingStatus(c_.Payer.FilingStatus));
        if (c_.NumChild != 0) {
            d_.Paragraph(" ");
            static constexpr const char* kCaregiver[] = {" Primary Caregiver: Claimant", " Caregiving: Shared Equally",
                                                         " Primary Caregiver: Other"};
            // CharOption picks the caregiver line from 1 to 3; any other value prints no caregiver
            // line.
            if (c_.CharOption >= 1 && c_.CharOption <= 3) line(kCaregiver[c_.CharOption - 1]);
        }
        for (int i = 0; i < 3; ++i) d_.Paragraph();
    }

    void line(const std::string& text) { ColumnLine(d_, text); }

    void partyHeadings() {
        // Starts below the left column; tableTop_ is recorded at the end for both income columns
        // and the present value column.
        d_.CurrentY = leftEnd_;
        SetFont(d_, 10, false);
        d_.Paragraph();
        // A case type without custody labels gives nullptr, and the headings then carry no label.
        const CustodyLabels* labels = CustodyOf(c_.CaseType, true);
        auto heading = [&](const char* who, const char* label, double x) {
            d_.CurrentX = x;
            SetFont(d_, 14, true);
            d_.Text(who);
            SetFont(d_, 13, false);
            d_.Text(label);
        };
        heading("Claimant ", labels ? labels->claim : "", margin());
        heading("Other Party ", labels ? labels->payer : "", kColumn2);
        SetFont(d_, 14, true);
        line("Present Value");
        SetFont(d_, 14, false);
        d_.Paragraph();
        SetFont(d_, 10, false);
        d_.Paragraph();
        tableTop_ = d_.CurrentY;
    }

    void storeExpensesPaid() {
        for (Party p : {Party::Claim, Party::Payer}) {
            const CaseParty& e = partOf(c_, p);
            // The five monthly child expense items are summed left to right, with q::f32 applied
            // after each addition, and stored in the support result for incomeColumn to read.
            partOf(supportResult(), p).ExpensesPaid =
                q::f32(q::f32(q::f32(q::f32(e.HealthCare + e.DayCare) + e.Extraord) + e.Special) + e.Med);
        }
    }

    void incomeColumn(Party party) {
        const bool claimant = party == Party::Claim;
        // The claimant's labels sit at the margin with values right-aligned at kEdge1; the other
        // party's sit at kColumn2 and kEdge2. Both columns start at tableTop_.
        const double labelX = claimant ? margin() : kColumn2;
        const double edge = claimant ? kEdge1 : kEdge2;
        const PartyTax& tax = partyTax(party);
        const float paid = partOf(supportResult(), party).ExpensesPaid;
        // A computed figure (float) or a typed one (double), each in its
        // own Format.
        auto row = [&](const char* label, auto value, const char* pattern) {
            d_.CurrentX = labelX;
            d_.Text(label);
            WriteRight(d_, q::Format(value, pattern), edge);
        };
        SetFont(d_, 10, false);
        d_.CurrentY = tableTop_;
        row(" Gross Income", party_gross::Alimony(party), kAmount);
        row(" FICA/SE", tax.FicaTax, kDeduction);
        // The award counts as income in the claimant's column and as a deduction in the other
        // party's.
        row(" Alimony", r_.SuggestedAward, claimant ? kAmount : kDeduction);
        // A negative state/local tax prints as an addition of its magnitude: -350 shows as
        // "+$350".
        if (tax.StateLocalTax >= 0) row(" State/Local Tax", tax.StateLocalTax, kDeduction);
        else row(" State/Local Tax", -tax.StateLocalTax, kAddition);
        row(" Federal Tax", tax.FedTax, kDeduction);
        row(" Fed Tax Credits", tax.FedCredits, kAmount);
        if (c_.CaseType != "NoMinors") {
            const float e = r_.EstChildSupport;
            // A positive estimate is money the claimant receives, except
            // where the claimant is the non-custodial parent.
            const bool claimReceives = (e > 0) != (c_.CaseType == "NonCust");
            const float amount = q::f32(e > 0 ? 12 * e : -12 * e);
            // Example: an estimate of 500 in a case that is not NonCust means the claimant
            // receives it, so the claimant column shows "$6,000" and the other "-$6,000"; NonCust
            // swaps them. A negative estimate reverses the receiver and prints 12 times its
            // magnitude.
            const bool plain = claimant == claimReceives;
            row(calcOptions().AlimonyRun != 0 ? " Est. Child Support" : " Child Support", amount,
                plain ? kAmount : kDeduction);
            // Expenses paid are monthly, so twelve times the amount is deducted here and is also
            // taken off the net income below.
            row(" Expenses Paid", q::f32(12 * paid), kDeduction);
        }
        WriteRight(d_, "------------", edge);
        const float net = claimant ? r_.ClaimNetIncome : r_.PayerNetIncome;
        row(claimant ? " Net Income" : " Net Income ", q::f32(net - 12 * paid), kAmount);
    }

    void notes() {
        SetFont(d_, 10, false);
        d_.Paragraph();
        d_.FontBold = true;
        d_.Paragraph(r_.AlimonyNote);
        d_.FontBold = false;
        d_.Paragraph();
        // The schedule line follows the stored Formula preference: "Prior" names the older tables,
        // and any other value names the current ones.
        d_.Paragraph(q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula") == "Prior"
                         ? " Child Support Calculated Using The Tables In Effect UNTIL 7/1/22"
                         : " Child Support Calculated Using The Tables Effective 7/1/22");
    }

    void presentValue() {
        d_.CurrentX = kColumn3;
        d_.CurrentY = tableTop_;
        // When no value was computed, or the value is negative, a one-line note prints in place of
        // the figures.
        if (!r_.PVComputed || r_.PVResult < 0) {
            SetFont(d_, 8, false);
            line("No Present Value Calculation");
        } else {
            SetFont(d_, 10, false);
            line("  " + q::Format(r_.PVResult, kAmount));
            d_.Paragraph();
            SetFont(d_, 8, false);
            line("Duration In Years = " + q::Str(r_.PVDuration));
            line("Tax Rate = " + q::Str(r_.PVTaxRate));
            // The rate the value was computed with, not whatever the box
            // holds now.
            line("Discount Rate = " + q::Str(r_.PVYearlyDiscount));
        }
        // The adjustment note prints under the present value block whichever branch ran.
        SetFont(d_, 8, false);
        d_.Paragraph();
        d_.Paragraph();
        for (const char* text : {" Gross Incomes Are Adjusted", " For Any Prior Child Support", " Or Prior Alimony Paid"})
            line(text);
    }

    void foot() {
        // A fixed position in twips near the page bottom, wherever the steps above ended; FontSize
        // is left at 10 afterwards.
        d_.CurrentY = 14840;
        SetFont(d_, 8, false);
        d_.CurrentX = margin();
        d_.Paragraph(kCreditLine);
        d_.FontSize = 10.0;
    }

    q::PrintDocument& d_;
    const CaseData& c_;
    const AlimonyResult& r_;
    double sectionTop_ = 0, leftEnd_ = 0, tableTop_ = 0;
};

}  // namespace

// A new Report for each call, so no anchor carries over from one printing to the next.
void PrintAlimonyReport(q::PrintDocument& document) { Report(document).write(); }

}  // namespace alimony
