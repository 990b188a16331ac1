// The time-value-of-money calculator as the user works it: choosing a
// question, typing its figures and "Calculate Result".
#include <string>
#include <vector>

#include "calculators/calculator_fixture.h"

namespace {

class TimeValueTest : public CalculatorFixture {
protected:
    void SetUp() override {
        CalculatorFixture::SetUp();
        calc = &openTimeValue();
    }
    TimeValueWindow& c() { return *calc; }
    // Chooses the question and types its figures, an empty string leaving
    // a box empty.
    void enter(int option, std::vector<std::string> figures) {
        q::ui::click(c().QuestionOption[option]);
        for (int i = 1; i <= static_cast<int>(figures.size()); ++i) q::ui::type(c().EntryBox[i], figures[i - 1]);
    }
    void calculate() { q::ui::click(c().CmdAnswer); }

    TimeValueWindow* calc = nullptr;
};

TEST_F(TimeValueTest, WorkedAnswers) {
    struct Row {
        int option;
        std::vector<std::string> figures;
        const char* answer;
    } rows[] = {
        {1, {"100000", "360", "6"}, "599.55"},
        {2, {"100000", "360", "599.55"}, "6.000"},
        {3, {"100000", "360", "599.55", "12"}, "98,771.99"},
        {4, {"10000", "10", "5", "12"}, "6,071.61"},
        {5, {"100", "10", "12", "5"}, "15,592.93"},
        {6, {"100", "10", "12", "5"}, "9,428.14"},
        {7, {"10000", "10", "5", "12"}, "16,470.09"},
        // A loan without interest: its rate is 0, not illogical.
        {2, {"36000", "360", "100"}, ".000"},
    };
    for (const Row& r : rows) {
        enter(r.option, r.figures);
        calculate();
        EXPECT_EQ(c().TxtAnswer.Text(), r.answer) << r.option;
        EXPECT_TRUE(c().TxtAnswer.Visible) << r.option;
        EXPECT_TRUE(c().lblAnswer.Visible) << r.option;
        EXPECT_EQ(c().lblAnswerNote.Visible(), r.option == 3) << r.option;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(TimeValueTest, BalanceNoteAndFractionalPaymentCounts) {
    enter(3, {"100000", "360", "599.55", "12"});
    calculate();
    EXPECT_EQ(c().lblAnswerNote.Caption(),
              "Of a total of $7,194.60 paid so far: $5,966.59 is interest portion,  $1,228.01 is principal portion.");
    // 12.5 payments: the interest of 12, the payments of 12.5.
    q::ui::click(c().CmdClear);
    enter(3, {"100000", "360", "599.55", "12.5"});
    calculate();
    EXPECT_EQ(c().lblAnswerNote.Caption(),
              "Of a total of $7,494.38 paid so far: $5,966.59 is interest portion,  $1,527.79 is principal portion.");
    // Half a payment: no interest at all.
    q::ui::click(c().CmdClear);
    enter(3, {"100000", "360", "599.55", ".5"});
    calculate();
    EXPECT_EQ(c().TxtAnswer.Text(), "99,700.23");
    EXPECT_EQ(c().lblAnswerNote.Caption(),
              "Of a total of $299.78 paid so far: $0.00 is interest portion,  $299.78 is principal portion.");
}

TEST_F(TimeValueTest, EntryChecksReportTheFirstFailingBox) {
    struct Row {
        int option;
        std::vector<std::string> figures;
        const char* message;
        int focusBox;  // 0: the focus stays on the button
    } rows[] = {
        {1, {"", "360", "6"}, "Cannot have a zero entry value", 1},
        {1, {"100000", "0.00", "6"}, "Cannot have a zero entry value", 2},
        {1, {"", "1.2.3", "6"}, "Cannot have a zero entry value", 1},
        {1, {"100000", "1.2.3", "6"}, "Invalid/illogical input data", 2},
        {4, {"10000", "10", "5 5", "12"}, "Invalid/illogical input data", 3},
        {3, {"100000", "360", "599.55", "361"}, "Your option period exceeds the number of periods of the mortgage. "
                                                "Try changing your entries.", 0},
        // Payments that repay less than the amount: a negative rate.
        {2, {"100000", "360", "100"}, "Cannot calculate a valid answer. Try changing your entries.", 0},
        // A rate that no guess finds: 199 tries, then the message.
        {2, {"1", "360", "1000000"}, "Calculated interest rate seems illogical. Try changing your entries.", 0},
        // A count of payments no mortgage has: refused at once, not summed
        // payment by payment.
        {3, {"100000", "1000000000000", "599.55", "1000000000000"},
         "Cannot calculate a valid answer. Try changing your entries.", 0},
        // An answer beyond the double range.
        {7, {"10000", "100", "1000000", "12"}, "Cannot calculate a valid answer. Try changing your entries.", 0},
    };
    for (const Row& r : rows) {
        q::ui::click(c().QuestionOption[r.option]);
        for (int i = 1; i <= static_cast<int>(r.figures.size()); ++i) setText(c().EntryBox[i], r.figures[i - 1]);
        q::Control* before = &c().CmdAnswer;  // clicked, it keeps the focus
        messages.clear();
        calculate();
        EXPECT_EQ(messages, std::vector<std::string>{std::string("Entry Error: ") + r.message}) << r.message;
        EXPECT_EQ(q::forms().focused(), r.focusBox ? &c().EntryBox[r.focusBox] : before) << r.message;
        EXPECT_FALSE(c().TxtAnswer.Visible) << r.message;
    }
}

TEST_F(TimeValueTest, HugeOrPastedEntriesNeverShowInfOrNaN) {
    enter(1, {"100000", "360", "6"});
    calculate();
    ASSERT_EQ(c().TxtAnswer.Text(), "599.55");
    const std::string beyondDouble = "1" + std::string(400, '0');
    struct Row {
        std::string text;
        const char* message;
    } rows[] = {
        {beyondDouble, "Entry Error: Cannot calculate a valid answer. Try changing your entries."},
        {"1e39", "Entry Error: Invalid/illogical input data"},
        {"-5", "Entry Error: Invalid/illogical input data"},
        {"abc", "Entry Error: Cannot have a zero entry value"},
    };
    for (const Row& r : rows) {
        setText(c().EntryBox[1], r.text);
        messages.clear();
        calculate();
        EXPECT_EQ(messages, std::vector<std::string>{r.message}) << r.text;
        // The answer of the last successful run stays.
        EXPECT_EQ(c().TxtAnswer.Text(), "599.55") << r.text;
    }
}

TEST_F(TimeValueTest, KeyFilterAndAmountTest) {
    enter(4, {});
    q::ui::type(c().EntryBox[1], "12a5-,$%");
    EXPECT_EQ(c().EntryBox[1].Text(), "125");
    // The answer box takes the same keys, and nothing reads them.
    enter(1, {"100000", "360", "6"});
    calculate();
    q::ui::type(c().TxtAnswer, "x9");
    EXPECT_EQ(c().TxtAnswer.Text(), "9599.55");  // typed where the caret stands
    for (const char* yes : {"007", "12.", ".5", "."}) EXPECT_TRUE(TimeValueWindow::IsAmountEntry(yes)) << yes;
    for (const char* no : {"", "   ", " 12", "12 ", "1 000", "1,000", "$100", "1..5"})
        EXPECT_FALSE(TimeValueWindow::IsAmountEntry(no)) << no;
}

TEST_F(TimeValueTest, QuestionsDressTheWindow) {
    // A fresh window: no box, no answer, no caption.
    for (auto& b : c().EntryBox) EXPECT_FALSE(b.Visible);
    for (auto& l : c().EntryLabel) EXPECT_EQ(l.Caption(), "");
    EXPECT_FALSE(c().TxtAnswer.Visible);
    enter(4, {"1", "2", "3", "4"});
    EXPECT_EQ(c().EntryLabel[4].Caption(), "No. Of Compounding Periods Per Yr:");
    EXPECT_TRUE(c().QuestionOption[4].FontUnderline);
    // Another question empties the boxes and moves the underline.
    q::ui::click(c().QuestionOption[6]);
    for (auto& b : c().EntryBox) EXPECT_EQ(b.Text(), "");
    EXPECT_FALSE(c().QuestionOption[4].FontUnderline);
    EXPECT_TRUE(c().QuestionOption[6].FontUnderline);
    EXPECT_EQ(c().EntryLabel[4].Caption(), "Yearly Interest Rate (As %):");
    EXPECT_EQ(q::forms().focused(), &c().EntryBox[1]);
    // Options 1 and 2 use three boxes.
    q::ui::click(c().QuestionOption[2]);
    EXPECT_FALSE(c().EntryBox[4].Visible);
    EXPECT_EQ(c().EntryLabel[4].Caption(), "");
    EXPECT_EQ(c().lblAnswer.Caption(), "Implied Yearly Interest Rate Is (As %):");
}

TEST_F(TimeValueTest, AReopenedWindowAsksForAQuestionAgain) {
    enter(2, {"100000", "360", "599.55"});
    q::ui::click(c().cmdReturn);
    openTimeValue();
    EXPECT_EQ(c().ChosenOption, 0);
    // Nothing is computed from boxes nobody sees.
    calculate();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(c().TxtAnswer.Visible);
    EXPECT_EQ(c().TxtAnswer.Text(), "");
    // "Clear Data" before a choice shows no box.
    q::ui::click(c().CmdClear);
    for (auto& b : c().EntryBox) EXPECT_FALSE(b.Visible);
}

}  // namespace
