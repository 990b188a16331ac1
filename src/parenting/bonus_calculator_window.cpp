/*
 * Provides the shared bonus-calculator window. A subclass supplies the percent caption, the
 * Calculate step and the printed lines. CalculateButton_Click validates the typed bonus, keeps it
 * in double and float, and hands it to the virtual Calculate, which reports back through
 * showPercent. Printing runs the virtual PrintBonusCalc under the printer command, and a subclass
 * normally fills a Page for printPage, which adds the header, bonus, percentage, its lines and the
 * shared note.
 */
#include "parenting/bonus_calculator_window.h"

#include "case_entry/main_window.h"
#include "income/amount_box.h"
#include "parenting/bonus_note_window.h"
#include "parenting/what_if.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/printer_object.h"
#include "reports/preparer_dialog.h"
#include "reports/printing.h"
#include "windows/dialog_design.h"

namespace {

// The light cyan of the percentage box (RGB 128, 255, 255).
constexpr q::Color kLightCyan = 128 + 255 * 256 + 255 * 65536;

}  // namespace

BonusCalculatorWindow::BonusCalculatorWindow(std::string name, const char* percentCaption)
    : q::Window(std::move(name)), percentCaption_(percentCaption) {
    CalculateButton.Click = [this] { CalculateButton_Click(); };
    AboutButton.Click = [this] { AboutButton_Click(); };
    PrintCalculation.Click = [this] { PrintCalculation_Click(); };
    // The bonus box selects its text on entry, so a new bonus replaces the old one.
    amount_box::SelectOnEntry({&BonusBox});
}

void BonusCalculatorWindow::design() {
    dialog_design::fixedDialog(*this, "Bonus Calculator", 4410, 3510);
    FontName = "Tahoma";
    dialog_design::tahomaControls(*this, false);

    BonusFrame.place(90, 60, 4245, 1335);
    BonusFrame.Caption = "Average Bonus";
    BonusLabel.place(150, 270, 2220, 375);
    BonusLabel.Caption = "Other Party's Average Yearly Bonus ";
    BonusLabel.WordWrap = true;
    BonusBox.place(2430, 270, 1365, 345);
    AboutButton.place(150, 690, 1695, 555);
    AboutButton.Caption = "About This Calculator";
    CalculateButton.place(2250, 690, 1665, 555);
    CalculateButton.Caption = "Calculate Transfer";

    TransferFrame.place(60, 1470, 4275, 1995);
    TransferFrame.Caption = "Transfer";
    PercentLabel.place(150, 240, 3090, 420);
    PercentLabel.Caption = percentCaption_;
    PercentLabel.WordWrap = true;
    PercentBox.place(3300, 240, 675, 345);
    PercentBox.Locked = true;
    PercentBox.TabStop = false;  // a result, like the amounts below
    PercentBox.BackColor = kLightCyan;
    AmountsBox.place(60, 690, 4125, 1215);
    AmountsBox.BackColor = q::White;
    AmountsBox.setFont("Tahoma", 6, true);
    AmountsBox.TabStop = false;

    PrintMenu.Caption = "Print";
    PrintCalculation.Caption = "                      Print This Calculation";
}

void BonusCalculatorWindow::CalculateButton_Click() {
    // Empty, no number, not above 0, or beyond what an entry may hold.
    const std::optional<double> bonus = q::AmountValue(BonusBox.Text());
    // !(*bonus > 0) rejects 0 and negatives, and also a NaN. TooLarge refuses entries beyond what
    // a box may hold.
    if (!bonus || !(*bonus > 0) || what_if::TooLarge(BonusBox)) {
        what_if::refuse(&BonusBox, "Please ReEnter The Other Party's Average Yearly Bonus");
        return;
    }
    // The typed value is kept in double for printing, while the float copy is the divisor in
    // showPercent.
    TypedBonus = *bonus;
    BonusAmount = q::f32(*bonus);
    Calculate(*bonus);
}

void BonusCalculatorWindow::AboutButton_Click() { bonusNoteWindow().ShowNote(); }

void BonusCalculatorWindow::showPercent(double yearlyChange) {
    // The share is kept as a fraction: a change of 1,500 on a bonus of 10,000 gives 0.15.
    // printPage multiplies it by 100 for its "%" line.
    TransferPercent = q::f32(yearlyChange / BonusAmount);
    PercentBox.Text = q::Format(TransferPercent, "##.#0%");
}

void BonusCalculatorWindow::PrintCalculation_Click() {
    // The virtual PrintBonusCalc runs under the printer command, so each subclass prints its own
    // page.
    printing::PrinterCommand(PrinterDialog, printing::kImageDialogFlags, [this] { PrintBonusCalc(); });
}

namespace {

// The bonus note under every page; its last line differs between the two
// calculators.
constexpr const char* kNote[] = {
    "Note: The simplest way to handle variable bonus income (child support or alimony) is to calculate a "
    "percentage to be applied against",
    "the gross bonus for either (or both) transfers. This avoids costly and alienating look backs and the need "
    "for expert help. The problem",
    "with this methodology is that the percentages slide a bit with the level of the bonus. However, this "
    "sliding (a) tends to be nominal",
    "unless the range of the bonus is extremely large and (b) in most cases the cost in the error is well "
    "outweighed by the cost of the alternative",
    "solutions. In order to evaluate the range of error (slide), it is advised that the user make the "
    "calculation using a low and high estimate for",
    "the hypothetical bonus based upon bonus history and best available evidence. These poles will show the "
    "range of error (usually less than",
    "one half of one percent). The relevant percentages can be homogenized to limit the range and make the "
    "impact side-neutral, that is, not",
};

}  // namespace

void BonusCalculatorWindow::printPage(const Page& page) {
    q::PrinterJob job;
    q::PrinterObject& p = q::printer();
    printing::StartPage();
    const std::int32_t lineWidth = printing::LineWidth(p.PrintResolution());

    p.FontSize = 14.0;
    p.CurrentY = 10.0;
    p.CurrentX = 40.0;
    p.Print(page.title);
    p.Print();
    p.Print();

    p.FontSize = 12.0;
    // Without a case name a blank line is printed in its place. With one, lineAfterName decides
    // whether a blank line follows it.
    if (!printing::HasCaseName()) {
        p.Print();
    } else {
        p.CurrentX = 15.0;
        p.Print("Case Name:  " + mainWindow().ClaimantName.Text());
        if (page.lineAfterName) p.Print();
    }
    preparer::PrintBlock(p, 8.0);
    p.Print();
    p.Print();
    p.FontName = "Tahoma";
    p.FontSize = 10.0;
    p.DrawWidth = lineWidth;

    auto line = [&p](const std::string& text) {
        // Blank lines skip the indent, and every text line starts at 17.
        if (!text.empty()) p.CurrentX = 17.0;
        p.Print(text);
    };
    line("Other Party's Average Yearly Bonus = " + what_if::Dollars(TypedBonus) + "/Yr");
    line("");
    line(page.percentLabel + q::Format(double(TransferPercent) * 100, "###.#0") + "%");
    line("");
    for (const std::string& text : page.lines) line(text);
    // Three blank lines separate the page's lines from the note.
    for (int i = 0; i < 3; ++i) line("");

    p.FontSize = 8.0;
    for (const char* text : kNote) line(text);
    // The page's last line completes the shared note, whose final line ends mid-sentence with
    // "not,".
    line(page.lastNoteLine);
    // The job is ended only after the note, so a single job holds the whole page.
    job.end();
}
