#pragma once
// "Financial Calculations": the time-value-of-money calculator.  The user
// picks one of seven questions (a mortgage payment, a mortgage's interest
// rate, a mortgage's balance after some payments, and the present and
// future values of a single sum and of a level series), types the three or
// four figures it needs into the entry boxes, whose captions follow the
// question, and presses "Calculate Result".
//
// The boxes take digits, ".", blanks and backspace only; an entry must be
// a positive number of digits with at most one point.  Every failure is
// one "Entry Error" message, and the answer of the last run stays shown.

#include <cstdint>
#include <string>

#include "calculators/calculator_window.h"

class TimeValueWindow : public CalculatorWindow {
public:
    TimeValueWindow();

    // The seven questions, numbered as ChosenOption counts them.  On the
    // window 6 stands above 5, so that the two present values and the two
    // future values stand together.
    q::Frame OptionsFrame{this, "OptionsFrame"};
    q::ControlArray<q::OptionButton> QuestionOption{OptionsFrame, "QuestionOption", 1, 7};

    q::Frame DataFrame{this, "DataFrame"};
    q::ControlArray<q::Label> EntryLabel{DataFrame, "EntryLabel", 1, 4};
    q::ControlArray<q::TextBox> EntryBox{DataFrame, "EntryBox", 1, 4};
    q::CommandButton CmdAnswer{DataFrame, "CmdAnswer"};
    q::CommandButton CmdClear{DataFrame, "CmdClear"};

    q::Frame AnswerFrame{this, "AnswerFrame"};
    q::Label lblAnswer{AnswerFrame, "lblAnswer"};
    q::TextBox TxtAnswer{AnswerFrame, "TxtAnswer"};
    q::Label lblAnswerNote{AnswerFrame, "lblAnswerNote"};
    q::CommandButton cmdReturn{AnswerFrame, "cmdReturn"};

    // The question chosen: 1 to 7, 0 before any.  A new load starts at 0.
    std::int16_t ChosenOption = 0;

    void Form_Load() override;
    void QuestionOption_Click(int number);
    void CmdClear_Click();
    void CmdAnswer_Click();

    // The boxes' key filter: digits, blank, backspace and "." pass; any
    // other key comes back as 0 and is discarded.
    static void FilterAmountKey(int& keyAscii);
    // Something besides blanks, made only of digits with at most one ".".
    static bool IsAmountEntry(const std::string& text);

    void HideButtonsForImage() override;
    void RestoreButtonsAfterImage() override;

protected:
    void design() override;
    void setPanelColor(q::Color color) override;

private:
    // Nothing chosen, nothing entered, no answer: captions empty, boxes
    // empty and hidden, no option underlined.
    void ResetFinForm();
    // The captions and boxes of ChosenOption, the focus in the first box.
    void SetFinLabels();
    // The computation of ChosenOption; false when it ended with a message.
    bool computeAnswer();
    bool mortgageRate(bool withBalance);
};

// The program-wide window, loaded.
TimeValueWindow& timeValueWindow();
