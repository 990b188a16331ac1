#pragma once
// "Defined Benefit Plans": the present value of a defined-benefit pension,
// before and after tax, from the holder's ages, the gross monthly amount,
// a discount and a tax rate, and life tables by sex (and race or
// ethnicity).  "Calculate Plan Value" checks the entries in a fixed order
// (the first failure takes the focus, beeps and shows its "Entry Error"
// message) and fills the four result boxes; a failed check leaves the last
// results shown.  "About These Models" shows the note beside the window.

#include <cstdint>

#include "calculators/calculator_window.h"

class PensionValueWindow : public CalculatorWindow {
public:
    PensionValueWindow();

    q::Frame AgeStatusFrame{this, "AgeStatusFrame"};
    q::Frame CurrentAgeFrame{AgeStatusFrame, "CurrentAgeFrame"};
    q::TextBox CurrentAgeYrs{CurrentAgeFrame, "CurrentAgeYrs"};
    q::Label CurrentYrsLabel{CurrentAgeFrame, "CurrentYrsLabel"};
    q::TextBox CurrentAgeMos{CurrentAgeFrame, "CurrentAgeMos"};
    q::Label CurrentMosLabel{CurrentAgeFrame, "CurrentMosLabel"};
    q::Frame PayableAgeFrame{AgeStatusFrame, "PayableAgeFrame"};
    q::TextBox AgePayableYrs{PayableAgeFrame, "AgePayableYrs"};
    q::Label PayableYrsLabel{PayableAgeFrame, "PayableYrsLabel"};
    q::TextBox AgePayableMos{PayableAgeFrame, "AgePayableMos"};
    q::Label PayableMosLabel{PayableAgeFrame, "PayableMosLabel"};
    q::Frame TerminateFrame{AgeStatusFrame, "TerminateFrame"};
    q::OptionButton AtDeath{TerminateFrame, "AtDeath"};
    q::OptionButton AtAge{TerminateFrame, "AtAge"};
    q::TextBox AgeTerminateYrs{TerminateFrame, "AgeTerminateYrs"};
    q::Label TerminateYrsLabel{TerminateFrame, "TerminateYrsLabel"};
    q::TextBox AgeTerminateMos{TerminateFrame, "AgeTerminateMos"};
    q::Label TerminateMosLabel{TerminateFrame, "TerminateMosLabel"};

    q::Frame PersonalFrame{this, "PersonalFrame"};
    q::Frame NameFrame{PersonalFrame, "NameFrame"};
    q::Label HolderNameLabel{NameFrame, "HolderNameLabel"};
    q::TextBox HolderName{NameFrame, "HolderName"};
    q::Frame RatesFrame{PersonalFrame, "RatesFrame"};
    q::Label DiscountRateLabel{RatesFrame, "DiscountRateLabel"};
    q::TextBox DiscountRate{RatesFrame, "DiscountRate"};
    q::Label TaxRateLabel{RatesFrame, "TaxRateLabel"};
    q::TextBox TaxRate{RatesFrame, "TaxRate"};
    q::Frame AmountFrame{PersonalFrame, "AmountFrame"};
    q::Label AmountLabel{AmountFrame, "AmountLabel"};
    q::TextBox PensionAmount{AmountFrame, "PensionAmount"};
    q::Frame GenderFrame{PersonalFrame, "GenderFrame"};
    q::OptionButton SexMale{GenderFrame, "SexMale"};
    q::OptionButton SexFemale{GenderFrame, "SexFemale"};
    q::Frame RaceFrame{PersonalFrame, "RaceFrame"};
    q::OptionButton RaceBlack{RaceFrame, "RaceBlack"};
    q::OptionButton RaceWhite{RaceFrame, "RaceWhite"};
    q::OptionButton RaceHispanic{RaceFrame, "RaceHispanic"};

    q::Frame ReportFrame{this, "ReportFrame"};
    q::Frame ExpectationsFrame{ReportFrame, "ExpectationsFrame"};
    q::Label DeathChanceLabel{ExpectationsFrame, "DeathChanceLabel"};
    q::PictureBox DeathChanceBox{ExpectationsFrame, "DeathChanceBox"};
    q::Label PeriodLabel{ExpectationsFrame, "PeriodLabel"};
    q::PictureBox PeriodBox{ExpectationsFrame, "PeriodBox"};
    q::Frame GrossValueFrame{ReportFrame, "GrossValueFrame"};
    q::PictureBox GrossValueBox{GrossValueFrame, "GrossValueBox"};
    q::Frame AfterTaxFrame{ReportFrame, "AfterTaxFrame"};
    q::PictureBox AfterTaxBox{AfterTaxFrame, "AfterTaxBox"};

    q::Frame ModelFrame{this, "ModelFrame"};
    q::OptionButton ModelTarnWisk{ModelFrame, "ModelTarnWisk"};
    q::OptionButton ModelDB{ModelFrame, "ModelDB"};
    q::CommandButton About{ModelFrame, "About"};
    q::CommandButton Return{ModelFrame, "Return"};

    q::Frame RunFrame{this, "RunFrame"};
    q::CommandButton RunDBReport{RunFrame, "RunDBReport"};
    // Shown only on a screen image, over the buttons' place.
    q::Frame TradeMark{RunFrame, "TradeMark"};
    q::Label lblCompanyProduct{TradeMark, "lblCompanyProduct"};
    q::Label lblProductName{TradeMark, "lblProductName"};

    q::Frame NotesFrame{this, "NotesFrame"};

    void AtAge_Click();
    void AtDeath_Click();
    void ModelDB_Click();
    void ModelTarnWisk_Click();
    void RunDBReport_Click();
    void About_Click();
    // Leaving the calculator closes its note too.
    void Form_Unload(int& cancel) override;

    // The checks, in order, into PensionInputs; 1 when one failed (its
    // message shown), 0 when every one passed.
    std::int16_t ValidateInputs();

    void HideButtonsForImage() override;
    void RestoreButtonsAfterImage() override;

protected:
    void design() override;
    void setPanelColor(q::Color color) override;

private:
    // Clears the four result boxes and prints the valuation of PensionInputs.
    void ShowPensionValue();
    // The termination age's boxes and labels, usable only "At Age".
    void enableTerminateAge(bool enabled);
};

// The program-wide window, loaded.
PensionValueWindow& pensionValueWindow();

// "About Defined Benefit Plans": the note on the calculator's models, shown
// beside it.  Closing it brings the calculator forward.
class PensionValueNoteWindow : public q::Window {
public:
    PensionValueNoteWindow();
    q::RichTextBox NoteText{this, "NoteText"};
    void Form_Unload(int& cancel) override;

protected:
    void design() override;
};

PensionValueNoteWindow& pensionValueNoteWindow();
