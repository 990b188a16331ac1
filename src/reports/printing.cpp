/*
 * Draws reports directly onto the shared printer object in millimetres, with helpers for the
 * printer dialog, page setup, the heading, three-column rows and the table frame. PrinterCommand
 * shows the dialog and then runs a page callback. A page such as PrintIncomePopUp opens a
 * PrinterJob, calls StartPage and PageHeading, prints rows through ThreeColumns, draws FrameTable
 * from a recorded top down to the current height, and then ends the job. Every helper works on
 * q::printer(), so font, position and box style carry over from one call to the next, and the
 * order of the calls decides the layout.
 */
#include "reports/printing.h"

#include <cmath>

#include "case_entry/main_window.h"
#include "income/income_dialog.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/printer_object.h"
#include "reports/preparer_dialog.h"
#include "state/exact_amounts.h"
#include "state/party_income.h"
#include "windows/message_box.h"

namespace printing {

void ResetPrinterAttributes() {
    q::PrinterObject& p = q::printer();
    q::tryStep([&] { p.FontStrikethru = false; });
    q::tryStep([&] { p.FontItalic = false; });
    q::tryStep([&] { p.FontUnderline = false; });
    q::tryStep([&] { p.FontBold = false; });
    q::tryStep([&] { p.FontTransparent = true; });
    q::tryStep([&] { p.BoxStyle = std::int32_t{0}; });
}

bool PrinterCommand(q::CommonDialog& dialog, std::int32_t flags, const std::function<void()>& page) {
    if (!q::host().hasPrinter()) {
        // The printer dialog, which prints to no file for these pages,
        // would offer nothing to print on.
        messages::ShowMessage("No printer is available, so this page cannot be printed.", 0, "Print");
        return false;
    }
    // With CancelError set, Cancel in the dialog throws, and the catch below handles it like any
    // other failure.
    dialog.CancelError = true;
    bool printed = false;
    try {
        dialog.Flags = flags;
        dialog.FromPage = 1;
        dialog.ToPage = 1;
        dialog.Min = 1;
        dialog.Max = 1;
        dialog.ShowPrinter();
        // Set after the dialog, so that the page draws on the printer just chosen.
        q::printer().FollowDefaultPrinter = true;
        page();
        printed = true;
    } catch (const std::exception&) {
        // Cancel or a failure: no message, and whatever the page had drawn
        // is dropped rather than sent with the next printout.
        q::printer().KillDoc();
    }
    // Cleared after the try, so a later use of the same dialog does not throw on Cancel.
    dialog.CancelError = false;
    return printed;
}

void PrinterSetup(q::CommonDialog& dialog) {
    // Each step is tried on its own, so a cancelled or failed dialog still leaves Flags at 0 for
    // the next use of the dialog.
    q::tryStep([&] { dialog.Flags = 64; });
    q::tryStep([&] { dialog.ShowPrinter(); });
    q::tryStep([] { q::printer().FollowDefaultPrinter = true; });
    q::tryStep([&] { dialog.Flags = 0; });
}

void StartPage() {
    ResetPrinterAttributes();
    q::PrinterObject& p = q::printer();
    // Portrait with a millimetre scale: every coordinate in the page code is a distance in mm from
    // the paper's edges.
    p.Orientation = 1;
    p.ScaleMode = q::pmMillimeters;
    p.FontName = "Tahoma";
}

bool HasCaseName() {
    const std::string name = mainWindow().ClaimantName.Text;
    // Only a single space counts as blank; a field holding two spaces still prints a case-name
    // line.
    return !name.empty() && name != " ";
}

void PageHeading(bool blankLines) {
    q::PrinterObject& p = q::printer();
    p.FontSize = 12.0;
    // The heading always starts 15 mm down, whatever position the previous printing left.
    p.CurrentY = 15.0;
    if (HasCaseName()) {
        p.CurrentX = 15.0;
        p.Print("Case Name:  " + mainWindow().ClaimantName.Text());
    }
    // The block switches to its own 10-point size, so the size is set back to 12 before the blank
    // lines.
    preparer::PrintBlock(p);
    if (!blankLines) return;
    p.FontSize = 12.0;
    p.Print();
    p.Print();
}

void ThreeColumns::print(const std::string& labelText, const std::string& claimText,
                         const std::string& payerText) const {
    q::PrinterObject& p = q::printer();
    p.CurrentX = label;
    // Passing false keeps the position on the same line, so the next column prints beside this
    // one; only the payer text ends the line.
    p.Print(labelText, false);
    p.CurrentX = claim;
    p.Print(claimText, false);
    p.CurrentX = payer;
    p.Print(payerText);
}

void FrameTable(double top) {
    q::PrinterObject& p = q::printer();
    // The bottom is wherever printing stopped, so this must be called after the last row of the
    // table.
    const double bottom = p.CurrentY;
    p.BoxStyle = 1;
    // The rectangle spans 15 to 191 mm across in colour 0; the final true asks for a box rather
    // than a single line.
    p.Line(15, top, 191, bottom, 0, true);
    p.BoxStyle = 0;
}

std::int32_t LineWidth(int dotsPerInch) {
    // The resolution is cut to 16 bits and then scaled against 300 dpi. At 300 dpi f is 1.0 and
    // the width is 5; at 72 dpi f is 0.24, which is raised to 0.6, giving 3.
    double f = static_cast<std::int16_t>(dotsPerInch) / 300.0;
    if (f < 0.6) f = 0.6;
    return static_cast<std::int32_t>(std::nearbyint(5 * f));  // the default rounding: halves to even
}

namespace {

// Columns of the income report, millimetres.
constexpr double kLabels = 17, kClaim = 147, kPayer = 170;
// Top of the table in mm; the same value places the first row and is passed to FrameTable, so the
// box encloses everything printed from there.
constexpr double kTableTop = 40;
// Format pattern: a dollar sign, thousands separators, no decimals and at least one digit, so zero
// prints as "$0".
constexpr const char* kAmount = "$###,##0";

struct IncomeRow {
    const char* label;
    // A pointer to a float member, so one table of labels serves both parties' records.
    float PartyIncome::*field;
};

// Printed in this order between the bold header row and the rule above the total.
constexpr IncomeRow kGrossRows[] = {
    {"Earned Wages and Salaries (Subject to FICA and Fed/State Taxes)", &PartyIncome::Earned},
    {"Qualified Tips Subject to FICA/State Tax but not Fed Tax", &PartyIncome::Tips},
    {"Overtime Premium Subject to FICA/State Tax but not Fed Tax", &PartyIncome::OT},
    {"Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)",
     &PartyIncome::EarnedExempt},
    {"Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)", &PartyIncome::Self},
    {"Short Term Capital Gains, Annuities, Interest (Subject to Fed/NII/State Tax but not FICA/SE)",
     &PartyIncome::ST},
    {"Long Term Capital Gains (Subject to Lower Federal Tax Rates, NII Tax and State Tax)", &PartyIncome::LT},
    {"Qualified Retirement Plans, Unemployment, Non-Investment Income (Subject to Fed/State Tax)",
     &PartyIncome::PT},
    {"Pensions (Subject to Fed Tax, Portion Exempt to State Tax Depending on Age)", &PartyIncome::TotalPension},
    {"Income Subject to Fed Tax but not State Tax (US Bonds, etc.)", &PartyIncome::Gov},
    {"Income Subject to State Tax but not Fed Tax (Interest on Out-of-State Muni Bonds)", &PartyIncome::OSMuni},
    {"Income Not Subject to Fed/State Taxes (Bond Int., Prior Alimony/Maint Ordered After 2018)",
     &PartyIncome::Free},
    {"Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to State/Fed Tax)",
     &PartyIncome::PriorMaint},
    {"Social Security Benefits Received (Portion May Be Subject to Fed Tax, Not Subject to State Tax)",
     &PartyIncome::SS},
};

constexpr IncomeRow kAdjustmentRows[] = {
    {"Yearly IRA Tax Deduction Entered on Form 1040", &PartyIncome::IRADeduct},
    {"Other Yearly Income Adjustments Entered on Form 1040", &PartyIncome::OtherDeduct},
    {"SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions",
     &PartyIncome::SelfRetirementDeduct},
    {"Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)", &PartyIncome::SelfHealthDeduct},
};

// Label at 17, the claimant's text at 147 and the other party's at 170.
void columns(const std::string& label, const std::string& claim, const std::string& payer) {
    ThreeColumns{kLabels, kClaim, kPayer}.print(label, claim, payer);
}

// The parties' amounts of one field of their income records, as typed
// (exact_amounts::Exact).
void amounts(const char* label, float PartyIncome::*field, const char* pattern = kAmount) {
    columns(label, q::Format(exact_amounts::Exact(partyIncome(Party::Claim).*field), pattern),
            q::Format(exact_amounts::Exact(partyIncome(Party::Payer).*field), pattern));
}

void amounts(const IncomeRow& row) { amounts(row.label, row.field); }

void heading(const char* text) {
    q::PrinterObject& p = q::printer();
    // Bold applies only to the heading text; the blank line after it is printed in normal weight.
    p.FontBold = true;
    p.CurrentX = kLabels;
    p.Print(text);
    p.FontBold = false;
    p.Print();
}

}  // namespace

void PrintIncomePopUp() {
    // The job is created before any drawing; job.end() at the bottom sends the page.
    q::PrinterJob job;
    q::PrinterObject& p = q::printer();
    StartPage();
    p.FontSize = 8.0;
    // The line width follows the printer's resolution, so the rules and the frame keep about the
    // same physical thickness.
    p.DrawWidth = LineWidth(p.PrintResolution());
    // Half the height of an 8-point line, used as the small gap under the total rule and before
    // the note.
    const double halfStep = p.TextHeight("N") / 2;

    PageHeading();

    const PartyIncome& claim = partyIncome(Party::Claim);
    const PartyIncome& payer = partyIncome(Party::Payer);
    // PageHeading leaves the font at the block's 10 points, so the table's 8-point size is set
    // again before its top.
    p.FontSize = 8.0;
    p.CurrentY = kTableTop;
    p.Print();

    p.FontBold = true;
    columns("Gross Yearly Income", "Claimant", "Other Party");
    p.Print();
    p.FontBold = false;
    for (const IncomeRow& row : kGrossRows) amounts(row);
    // Short 15 mm rules under both amount columns mark the sum printed below them.
    const double ruleY = p.CurrentY;
    p.Line(kClaim, ruleY, kClaim + 15, ruleY, 0);
    p.Line(kPayer, ruleY, kPayer + 15, ruleY, 0);
    p.CurrentY = ruleY + halfStep;
    amounts("Total Income From All Sources", &PartyIncome::Total);
    p.Print();

    heading("Adjustments To Gross Income For Fed Tax Calculation");
    for (const IncomeRow& row : kAdjustmentRows) amounts(row);
    p.Print();

    heading("Fed Tax Credits And Deductions");
    // Any nonzero tick converts to true, meaning itemized.
    const bool claimItemizes = claimIncomeDialog().ClaimItemizedDeduction.Value;
    const bool payerItemizes = payerIncomeDialog().PayerItemizedDeduction.Value;
    columns("Type of Deduction", claimItemizes ? "Itemized" : "Standard", payerItemizes ? "Itemized" : "Standard");
    // The itemized row appears when either party itemizes; a party who does not itemize gets an
    // empty cell.
    if (claimItemizes || payerItemizes)
        columns("   Itemized", claimItemizes ? q::Format(exact_amounts::Exact(claim.ItemizedAmount), kAmount) : "",
                payerItemizes ? q::Format(exact_amounts::Exact(payer.ItemizedAmount), kAmount) : "");
    // The earned-income test compares against exactly 1, unlike the itemized test, so any other
    // value prints "No".
    columns("Earned Income Credit", claimIncomeDialog().ClaimEICCheck.Value == 1 ? "Yes" : "No",
            payerIncomeDialog().PayerEICCheck.Value == 1 ? "Yes" : "No");
    amounts("Other Federal Tax Credits Taken on Form 1040 (Except for Child Tax and Child Care Credits)",
            &PartyIncome::OtherCredits);
    p.CurrentY = p.CurrentY + halfStep;
    p.CurrentX = kLabels;
    p.Print("Note: Child Tax and Child Care Credits are Calculated in Program");
    p.Print();

    heading("Other Deductions Applied to Child Support Worksheet");
    amounts("Child Support Paid for Prior-born Children from Previous Marriages", &PartyIncome::PriorChildSupport);
    p.Print();
    // The pattern "##0" prints the count with no dollar sign and no separators.
    amounts("Additional Children With Legal Obligation to Support", &PartyIncome::NumAddChild, "##0");
    amounts("Alimony Paid to Spouses from Prior Marriages (Ordered Before 2019) and a Fed AGI Deduction",
            &PartyIncome::PriorMaintPaid);
    amounts("Alimony Paid to Spouses from Prior Marriages (Ordered After 2018) and Not a Fed AGI Deduction",
            &PartyIncome::PriorMaintPaid2);
    p.Print();

    // Drawn last, so that its bottom is the position after the final blank line.
    FrameTable(kTableTop);
    job.end();
}

}  // namespace printing
