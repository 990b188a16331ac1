#include "parenting/bonus_calculator_window.h"

#include "parenting/bonus_note_window.h"
#include "parenting/what_if.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "windows/dialog_design.h"

namespace {

// The light cyan of the percentage box (RGB 128, 255, 255).
constexpr q::Color kLightCyan = 128 + 255 * 256 + 255 * 65536;

}  // namespace

BonusCalculatorWindow::BonusCalculatorWindow(std::string name, const char* percentCaption)
    : q::Window(std::move(name)), percentCaption_(percentCaption) {
    CalculateButton.Click = [this] { CalculateButton_Click(); };
    AboutButton.Click = [this] { AboutButton_Click(); };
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
    PercentBox.BackColor = kLightCyan;
    AmountsBox.place(60, 690, 4125, 1215);
    AmountsBox.BackColor = q::White;
    AmountsBox.setFont("Tahoma", 6, true);

    PrintMenu.Caption = "Print";
    PrintCalculation.Caption = "                      Print This Calculation";
}

void BonusCalculatorWindow::CalculateButton_Click() {
    const std::optional<double> bonus = q::AmountValue(BonusBox.Text());
    if (!bonus || !(*bonus > 0)) {
        what_if::refuse(&BonusBox, "Please ReEnter The Other Party's Average Yearly Bonus");
        return;
    }
    BonusAmount = q::f32(*bonus);
    Calculate();
}

void BonusCalculatorWindow::AboutButton_Click() { bonusNoteWindow().ShowNote(); }

void BonusCalculatorWindow::showPercent(double yearlyChange) {
    TransferPercent = q::f32(yearlyChange / BonusAmount);
    PercentBox.Text = q::Format(TransferPercent, "##.#0%");
}
