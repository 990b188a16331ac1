/*
 * Builds and prints the tax credits breakdown of one party. ShowTaxCredits reloads the window and
 * writes the chosen party's lines into CreditsBox through writeBreakdown. The print menu goes
 * through PrinterCommand to PrintTaxCredits, which puts both parties on one page through
 * printPartyCredits. Both paths read the PartyTax and PartyIncome records and take the limited
 * child tax credit and the capped subtotal from ChildTaxCreditWithinTax and NonRefundableSubtotal.
 */
#include "results/tax_credits_window.h"

#include <string>

#include "case_entry/main_window.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/printer_object.h"
#include "reports/printing.h"
#include "shell/display_scaling.h"
#include "state/party_income.h"
#include "state/party_tax.h"

TaxCreditsWindow::TaxCreditsWindow() : q::Window("TaxCreditsWindow") {
    PrintCredits.Click = [this] { PrintCredits_Click(); };
}

// A fixed single border with no minimise or maximise button keeps the window at its designed size.
void TaxCreditsWindow::design() {
    Caption = "TAX CREDITS";
    // Wider than the 6000 twips of the first design, which cut off the note on
    // the additional child tax credit in Tahoma.
    setClientSize(7320, 4350);
    BorderStyle = q::bsFixedSingle;
    MinButton = false;
    MaxButton = false;
    FontName = "Tahoma";
    CreditsBox.place(60, 60, 7200, 4245);
    CreditsBox.BackColor = q::White;
    CreditsBox.ForeColor = 0;
    CreditsBox.setFont("Tahoma", 8.25);
    PrintCred.Caption = "Print";
    PrintCredits.Caption = "Print Tax Credits";
}

void TaxCreditsWindow::PrintCredits_Click() {
    printing::PrinterCommand(SystemDialog, printing::kPageDialogFlags, [this] { PrintTaxCredits(); });
}

namespace {

// The printed page's wording, which differs from the window's in a few
// blanks: one party's block of lines.
struct PrintedTexts {
    const char* heading[2];  // the claimant is Parent 1 / Parent 2
    const char* careCredit;
};
// The claimant's printed care-credit label has one space before "="; the other party's has two, as
// the window uses for both.
constexpr PrintedTexts kPrintedClaim{{"Claimant - Parent 1's Tax Credits", "Claimant - Parent 2's Tax Credits"},
                                     " Child Care Credit = "};
constexpr PrintedTexts kPrintedPayer{
    {"Other Parent - Parent 2's Tax Credits", "Other Parent - Parent 1's Tax Credits"}, " Child Care Credit  = "};

// Prints one party's block at the printer's current position. Unlike the window, it stops at the
// total and has no business, pension, overtime or tips lines.
void printPartyCredits(Party party) {
    const PrintedTexts& t = party == Party::Claim ? kPrintedClaim : kPrintedPayer;
    const PartyTax& tax = partyTax(party);
    const PartyIncome& income = partyIncome(party);
    q::PrinterObject& p = q::printer();
    // CurrentX goes back to 0 before every line, so each line starts at the left edge whatever was
    // printed before.
    auto line = [&](const std::string& text) {
        p.CurrentX = 0.0;
        p.Print(text);
    };
    // Whole dollars with thousands separators: a value of 12345 prints as "$12,345".
    auto amount = [&](const char* text, float value) { line(text + q::Format(value, "$##,###,##0")); };
    // With OptionMother selected the claimant is Parent 1, so heading 0 is used. Otherwise heading
    // 1 is used.
    line(t.heading[mainWindow().OptionMother.Value ? 0 : 1]);
    line("");
    line(" Tax Credits Not Refundable Beyond Fed Tax Owed: ");
    amount(t.careCredit, tax.CareCredit);
    amount(" Other Entered Credits = ", income.OtherCredits);
    amount(" Child Tax Credit = ",
           tax_credits::ChildTaxCreditWithinTax(tax.FedTax, income.OtherCredits, tax.CareCredit, tax.ChildTaxCredit));
    line("");
    amount(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = ",
           tax_credits::NonRefundableSubtotal(tax.FedTax, income.OtherCredits, tax.CareCredit, tax.ChildTaxCredit));
    line("");
    line(" Tax Credits Refundable Beyond Fed Tax Owed: ");
    line(" Note: The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit ");
    amount(" Additional Child Tax Credit = ", tax.AddChildTaxCredit);
    amount(" Earned Income Tax Credit = ", tax.EIC);
    line("");
    amount(" Total - All Tax Credits = ", tax.FedCredits);
}

}  // namespace

// The page always carries both parties, claimant first, separated by six blank lines. It does not
// depend on which party the window is showing. The job object is closed by end() after the last
// line.
void TaxCreditsWindow::PrintTaxCredits() {
    q::PrinterJob job;
    q::PrinterObject& p = q::printer();
    printing::StartPage();
    printing::PageHeading(true);
    p.FontSize = 8.0;
    p.CurrentY = 40.0;
    for (int i = 0; i < 4; ++i) p.Print();
    p.FontBold = true;
    p.CurrentX = 0.0;
    p.Print("Federal Tax Credits");
    p.FontBold = false;
    p.Print();
    p.Print();
    printPartyCredits(Party::Claim);
    for (int i = 0; i < 6; ++i) p.Print();
    printPartyCredits(Party::Payer);
    job.end();
}

TaxCreditsWindow& taxCreditsWindow() { return q::forms().open<TaxCreditsWindow>(); }

namespace tax_credits {
namespace {

constexpr const char* kAmount = "$##,###,##0";

struct PartyTexts {
    const char* heading[2];  // the claimant is Parent 1 / Parent 2
    const char* business;
    const char* lossCarryover;
    bool blankBeforePension;
    const char* pension;
    const char* overtime;
    const char* tips;
};

constexpr PartyTexts kClaim{
    {"Claimant - Parent 1's Tax Credits", "Claimant - Parent 2's Tax Credits"},
    " Claimant's Business Deduction = ",
    " Claimant's Business Loss Carryover = ",
    true,
    " Claimant's State Pension Deduction = ",
    " Claimant's OT Deduction = ",
    " Claimant's Tips Deduction  = ",
};
// Only the claimant's block has a blank line before the pension line (blankBeforePension).
constexpr PartyTexts kPayer{
    {"Other Parent - Parent 2's Tax Credits", "Other Parent - Parent 1's Tax Credits"},
    " Other Party's Business Deduction = ",
    " Other Party's Business Loss Carryover = ",
    false,
    " Other's State Pension Deduction = ",
    " Other's OT Deduction = ",
    " Other's Tips Deduction  = ",
};

// The deduction lines at the end are written only where they apply. Business lines need
// self-employment income (Self not 0), and the carryover line also needs a negative carryover.
// Pension, overtime and tips lines need an amount above 0.
void writeBreakdown(q::PictureBox& box, Party party) {
    const PartyTexts& t = party == Party::Claim ? kClaim : kPayer;
    const PartyTax& tax = partyTax(party);
    const PartyIncome& income = partyIncome(party);
    auto line = [&](const char* text, float value) { box.Print(std::string(text) + q::Format(value, kAmount)); };

    box.Print(t.heading[mainWindow().OptionMother.Value ? 0 : 1]);
    box.Print();
    box.Print(" Tax Credits Not Refundable Beyond Fed Tax Owed:");
    line(" Child Care Credit  = ", tax.CareCredit);
    line(" Other Entered Credits = ", income.OtherCredits);
    line(" Child Tax Credit = ",
         ChildTaxCreditWithinTax(tax.FedTax, income.OtherCredits, tax.CareCredit, tax.ChildTaxCredit));
    box.Print();
    line(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = ",
         NonRefundableSubtotal(tax.FedTax, income.OtherCredits, tax.CareCredit, tax.ChildTaxCredit));
    box.Print();
    box.Print(" Tax Credits Refundable Beyond Fed Tax Owed:  ");
    box.Print(" Note:The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit");
    line(" Additional Child Tax Credit = ", tax.AddChildTaxCredit);
    line(" Earned Income Tax Credit = ", tax.EIC);
    box.Print();
    line(" Total - All Tax Credits = ", tax.FedCredits);
    box.Print();
    if (income.Self != 0) {
        line(t.business, tax.BusinessDeduction);
        if (tax.BusinessLossCarryover < 0) line(t.lossCarryover, tax.BusinessLossCarryover);
    }
    if (income.PensionStateExclusion > 0) {
        if (t.blankBeforePension) box.Print();
        line(t.pension, income.PensionStateExclusion);
    }
    if (income.OvertimeDeduction > 0) line(t.overtime, income.OvertimeDeduction);
    if (income.TipsDeduction > 0) line(t.tips, income.TipsDeduction);
}

}  // namespace

// Example: fedTax 3000, otherCredits 500, careCredit 1000 leave 1500 of tax. A childTaxCredit of
// 2000 is then limited to 1500. With fedTax 1000 the remainder is −500, so 0 is returned. The
// result always lies between 0 and childTaxCredit.
float ChildTaxCreditWithinTax(float fedTax, float otherCredits, float careCredit, float childTaxCredit) {
    float left = q::f32(fedTax - q::f32(otherCredits + careCredit));
    if (left <= 0) left = 0;
    if (left > childTaxCredit) left = childTaxCredit;
    return left;
}

// Example: 2000 + 1000 + 500 = 3500, capped to a fedTax of 3000. No lower limit is applied, so the
// result is the smaller of the sum and fedTax.
float NonRefundableSubtotal(float fedTax, float otherCredits, float careCredit, float childTaxCredit) {
    float sum = q::f32(q::f32(childTaxCredit + careCredit) + otherCredits);
    if (sum > fedTax) sum = fedTax;
    return sum;
}

// The window is unloaded first, so each showing starts from a fresh load. The box is then cleared
// after the window is shown and receives the party's breakdown once.
void ShowTaxCredits(Party party) {
    TaxCreditsWindow& w = q::forms().instance<TaxCreditsWindow>();
    w.Unload();
    display::ScaleForm(w);
    w.Show(q::vbModeless);
    w.CreditsBox.Cls();
    writeBreakdown(w.CreditsBox, party);
}

}  // namespace tax_credits
