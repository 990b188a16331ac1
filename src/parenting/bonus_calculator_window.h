#pragma once
// What the two bonus calculators "Bonus Calculator" share: which share of
// the other party's average yearly bonus should pass to the claimant, as
// child support (SupportBonusWindow) or as alimony (AlimonyBonusWindow), so
// that an order can state a percentage of the gross bonus.
//
// The user types the bonus and presses "Calculate Transfer": the
// calculator adds the bonus to the other party's yearly earned wages for a
// moment, runs the guideline computation again, shows the change as a
// percentage of the bonus with the amounts behind it, and puts the case
// back.  Should a computation fail meanwhile, the case is put back as it
// was and the computation of the unchanged case run again before the
// failure is reported.
//
// Each opening loads the window with empty boxes and shows it modally;
// closing unloads it.  The results of the last calculation are the class's
// own values and stay for the whole run.

#include <string>
#include <vector>

#include "platform/forms.h"

class BonusCalculatorWindow : public q::Window {
public:
    q::Frame BonusFrame{this, "BonusFrame"};
    q::Label BonusLabel{BonusFrame, "BonusLabel"};
    q::TextBox BonusBox{BonusFrame, "BonusBox"};  // the other party's average yearly bonus
    q::CommandButton AboutButton{BonusFrame, "AboutButton"};
    q::CommandButton CalculateButton{BonusFrame, "CalculateButton"};
    q::Frame TransferFrame{this, "TransferFrame"};
    q::Label PercentLabel{TransferFrame, "PercentLabel"};
    q::TextBox PercentBox{TransferFrame, "PercentBox"};  // the share of the bonus, "##.#0%"
    q::PictureBox AmountsBox{TransferFrame, "AmountsBox"};
    q::MenuItem PrintMenu{this, "PrintMenu"};
    q::MenuItem PrintCalculation{PrintMenu, "PrintCalculation"};
    q::CommonDialog PrinterDialog{this, "PrinterDialog"};

    // "Calculate Transfer"
    void CalculateButton_Click();
    // "About This Calculator": the bonus note.
    void AboutButton_Click();
    // "Print This Calculation": the printer dialog, then the page of the
    // last calculation (zeros before the first).  Cancel and a failed
    // printout end it without a message.
    void PrintCalculation_Click();

    // The results of the last calculation of the run.
    double TypedBonus = 0;      // per year, as typed
    float BonusAmount = 0;      // the same in single precision
    float TransferPercent = 0;  // a fraction: 0.06 is 6 %
    std::string SavedPayerEarned;

protected:
    // `percentCaption` names what the share passes as.
    BonusCalculatorWindow(std::string name, const char* percentCaption);
    void design() override;
    bool designIsFixed() const override { return true; }

    // The calculation once the bonus is accepted and stored: `bonus` is the
    // amount typed, to the cent, which BonusAmount holds in single precision.
    virtual void Calculate(double bonus) = 0;

    // The share shown: TransferPercent := change / bonus, in the box.
    void showPercent(double yearlyChange);

    // The printed page, portrait, in millimetres: the title, the case name
    // (an empty line after it when `lineAfterName`), the preparer block in
    // 8-point type, then at 17 mm in 10-point type the bonus, the share
    // ("###.#0" percent) and the calculator's own lines ("" an empty line),
    // then the bonus note, whose last line is `lastNoteLine`.
    struct Page {
        const char* title;
        bool lineAfterName;
        const char* percentLabel;
        std::vector<std::string> lines;
        const char* lastNoteLine;
    };
    void printPage(const Page& page);
    // The page of the last calculation.
    virtual void PrintBonusCalc() = 0;

private:
    const char* percentCaption_;
};

