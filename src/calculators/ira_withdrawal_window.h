#pragma once
// "72(t) IRA Withdrawals": the yearly and monthly penalty-free withdrawals
// of an IRA by the three methods of section 72(t), and the projection of
// the account under the method chosen.  "Calculate 72(t) Withdrawals"
// checks the entries in order (the first failure takes the focus, beeps
// and shows its "Entry Error" message; the last results stay shown), then
// fills the six amounts and draws the projection, which the scroll bar
// moves inside its frame.  "About These Methods" and "?" show the notes,
// modally.

#include <cstdint>
#include <string>

#include "calculators/calculator_window.h"

class IraWithdrawalWindow : public CalculatorWindow {
public:
    IraWithdrawalWindow();

    q::Frame HolderFrame{this, "HolderFrame"};
    q::Frame NameFrame{HolderFrame, "NameFrame"};
    q::Label HolderNameLabel{NameFrame, "HolderNameLabel"};
    q::TextBox HolderName{NameFrame, "HolderName"};
    q::Frame CurrentAgeFrame{HolderFrame, "CurrentAgeFrame"};
    q::TextBox CurrentAgeYrs{CurrentAgeFrame, "CurrentAgeYrs"};
    q::Label CurrentAgeLabel{CurrentAgeFrame, "CurrentAgeLabel"};
    q::Frame EndAgeFrame{HolderFrame, "EndAgeFrame"};
    q::TextBox AgeEndYrs{EndAgeFrame, "AgeEndYrs"};
    q::Label EndAgeLabel{EndAgeFrame, "EndAgeLabel"};
    q::Frame BalanceFrame{HolderFrame, "BalanceFrame"};
    q::TextBox IRAAmount{BalanceFrame, "IRAAmount"};
    q::Frame MidTermFrame{HolderFrame, "MidTermFrame"};
    q::TextBox InterestRate{MidTermFrame, "InterestRate"};
    q::Label MidTermLabel{MidTermFrame, "MidTermLabel"};
    q::CommandButton AboutInterest{MidTermFrame, "AboutInterest"};
    q::Frame EarnedFrame{HolderFrame, "EarnedFrame"};
    q::TextBox IraInterestRate{EarnedFrame, "IraInterestRate"};
    q::Label EarnedLabel{EarnedFrame, "EarnedLabel"};

    q::Frame MethodFrame{this, "MethodFrame"};
    q::OptionButton MethodMin{MethodFrame, "MethodMin"};
    q::OptionButton MethodAmort{MethodFrame, "MethodAmort"};
    q::OptionButton MethodAnnuity{MethodFrame, "MethodAnnuity"};
    q::CommandButton About{MethodFrame, "About"};

    q::Frame CommandFrame{this, "CommandFrame"};
    q::CommandButton Run72TReport{CommandFrame, "Run72TReport"};
    q::CommandButton Return{CommandFrame, "Return"};
    // Shown only on a screen image, over the two buttons.
    q::Frame TradeMark{CommandFrame, "TradeMark"};
    q::Label lblCompanyProduct{TradeMark, "lblCompanyProduct"};
    q::Label lblProductName{TradeMark, "lblProductName"};

    q::Frame WithdrawalsFrame{this, "WithdrawalsFrame"};
    q::Label YearlyHead{WithdrawalsFrame, "YearlyHead"};
    q::Label MonthlyHead{WithdrawalsFrame, "MonthlyHead"};
    q::Label LEMethodLabel{WithdrawalsFrame, "LEMethodLabel"};
    q::TextBox LEYearly{WithdrawalsFrame, "LEYearly"};
    q::TextBox LEMonthly{WithdrawalsFrame, "LEMonthly"};
    q::Label AmortMethodLabel{WithdrawalsFrame, "AmortMethodLabel"};
    q::TextBox AmortYearly{WithdrawalsFrame, "AmortYearly"};
    q::TextBox AmortMonthly{WithdrawalsFrame, "AmortMonthly"};
    q::Label AnnuityMethodLabel{WithdrawalsFrame, "AnnuityMethodLabel"};
    q::TextBox AnnuityYearly{WithdrawalsFrame, "AnnuityYearly"};
    q::TextBox AnnuityMonthly{WithdrawalsFrame, "AnnuityMonthly"};

    q::Frame ProjectionFrame{this, "ProjectionFrame"};
    q::PictureBox ProjectionViewport{ProjectionFrame, "ProjectionViewport"};
    q::PictureBox ProjectionCanvas{ProjectionViewport, "ProjectionCanvas"};
    q::VScrollBar ProjectionScroll{ProjectionFrame, "ProjectionScroll"};

    // The entries as the last successful check stored them.
    std::int16_t CurrentAge = 0;
    std::int16_t EndAge = 0;
    float MidTermRate = 0;
    float EarnedRate = 0;
    std::int16_t WithdrawalYears = 0;
    float IraBalance = 0;
    std::string MethodName;  // "LE", "Amortization" or "Annuity"

    void Run72TReport_Click();
    void About_Click();
    void AboutInterest_Click();
    void ProjectionScroll_Change();
    void Form_Resize() override;

    // The checks, in order, into the variables above; 1 when one failed
    // (its message shown), 0 when every one passed.
    std::int16_t ValidateInputs();

    void HideButtonsForImage() override;
    void RestoreButtonsAfterImage() override;

protected:
    void design() override;
    void setPanelColor(q::Color color) override;

private:
    // The six amounts, the projection's caption and its rows.  False when
    // a result would not be a finite number (its message shown).
    bool CalcIraWithdrawals();
    // The scroll bar's range to the bottom of the projection's last row.
    void FitScrollToRows();
};

// The program-wide window, loaded.
IraWithdrawalWindow& iraWithdrawalWindow();

// "About 72t Methods" and "About 72t Interest": the 72(t) calculator's
// notes, each loaded and scaled afresh at every opening and shown modally.
class IraMethodsNoteWindow : public q::Window {
public:
    IraMethodsNoteWindow();
    q::RichTextBox NoteText{this, "NoteText"};

protected:
    void design() override;
};

class IraInterestNoteWindow : public q::Window {
public:
    IraInterestNoteWindow();
    q::RichTextBox NoteText{this, "NoteText"};
    q::CommandButton IRSWeb{this, "IRSWeb"};
    // Hands the page of applicable federal rates to the browser.
    void IRSWeb_Click();

protected:
    void design() override;
};
