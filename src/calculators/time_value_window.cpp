// The time-value-of-money calculator: its seven questions, its entry
// boxes, and "Calculate Result", which checks the boxes of the question
// in order (a zero or empty box first, then anything but digits and one
// point) and computes the answer with the spreadsheet functions.
#include "calculators/time_value_window.h"

#include <cmath>

#include "calculators/money_functions.h"
#include "income/amount_box.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace {

// CmdAnswer_Click tests for zero before it tests the characters, so a visible box whose value
// reads as zero gets this message even when its text would also fail IsAmountEntry.
constexpr const char* kZeroEntry = "Cannot have a zero entry value";
constexpr const char* kInvalidEntry = "Invalid/illogical input data";
// Only question 3 uses this, when the payments made (box 4) are more than the total payments (box
// 2). Equal counts pass; for example, 360 made of 360 goes on to the rate.
constexpr const char* kPeriodExceeds =
    "Your option period exceeds the number of periods of the mortgage. Try changing your entries.";
// This message covers several failures: Val throwing on a box, a function throwing or giving a
// negative value in questions 1 and 4 to 7, a negative solved rate, and a payment count above
// kMaxPayments.
constexpr const char* kNoValidAnswer = "Cannot calculate a valid answer. Try changing your entries.";
// This is shown once mortgageRate has run out of starting guesses for the rate.
constexpr const char* kIllogicalRate = "Calculated interest rate seems illogical. Try changing your entries.";

// The longest mortgage whose balance is computed, in payments (about
// 83,000 years of monthly payments): beyond it the count is no mortgage.
constexpr double kMaxPayments = 1e6;

// Each question has its option caption, the captions of entry rows 1 to 4 and the answer's
// caption.
struct Question {
    const char* option;
    // labels[i - 1] captions EntryLabel[i]. Only rows with a caption get a visible box, so
    // questions 1 and 2 show three boxes and CmdAnswer_Click checks only those three.
    const char* labels[4];  // nullptr: the row is not used
    const char* answer;
};

// Indexed by ChosenOption - 1.
const Question kQuestions[7] = {
    {"MORTGAGE PAYMENT: Calculates a monthly mortgage payment based upon the total mortgage amount, a fixed "
     "interest rate, and a defined number of equal monthly payments.",
     {"Mortgage Amount ($):", "Total No. Of Payments:", "Yearly Interest Rate (As %):", nullptr},
     "Each Payment Is ($):"},
    {"MORTGAGE INTEREST: Calculates a mortgage interest rate based upon the total mortgage amount and a defined "
     "number of equal monthly payments.",
     {"Mortgage Amount ($):", "Total No. Of Payments:", "Monthly Payment ($):", nullptr},
     "Implied Yearly Interest Rate Is (As %):"},
    {"MORTGAGE BALANCE, PRINCIPAL, AND INTEREST PAID: Calculates the remaining mortgage balance, and the total "
     "amount of interest and principal paid after a defined number of equal monthly payments.",
     {"Mortgage Amount ($):", "Total No. Of Pmts", "Amount Each Pmt ($):", "Option After No. Of Pmts:"},
     "The Balance To Be Paid Is ($): "},
    {"PRESENT VALUE OF A SINGLE FUTURE PAYMENT: Calculates the current investment necessary to create a single, "
     "lump sum payment at a future date, given a certain fixed interest rate and compounding frequency.",
     {"Future Withdrawal Amount:", "Due No. Of Years From Now:", "Yearly Interest Rate (As %):",
      "No. Of Compounding Periods Per Yr:"},
     "Present Value Is ($):"},
    {"FUTURE VALUE OF A SERIES OF EQUAL PAYMENTS: Calculates the future value of a series of regular deposits "
     "made over a defined number of years. Calculation assumes deposits are made at the beginning of each period "
     "and interest is compounded per payment period.",
     {"Deposit Per Period ($):", "No. Of Years:", "No. Of Deposits Per Year:", "Yearly Interest Rate (As %):"},
     "Future Value Is ($):"},
    {"PRESENT VALUE OF A SERIES OF EQUAL FUTURE PAYMENTS: Calculates the current investment necessary to fund a "
     "defined number of equal withdrawals over a future number of years. Interest is compounded per withdrawal "
     "period, and withdrawals are made at the end of each period.",
     {"Withdrawal Per Period ($):", "No. Of Years:", "No. Of Withdrawals Per Year:", "Yearly Interest Rate (As %):"},
     "Present Value Is ($):"},
    {"FUTURE VALUE OF A SINGLE PAYMENT: Calculates the future value in a defined number of years of a single "
     "current investment, given a certain nominal yearly interest rate and compounding frequency.",
     {"Deposit Amount ($):", "No. Of Years:", "Yearly Interest Rate (As %):", "No. Of Compounding Periods Per Yr:"},
     "Future Value Is ($):"},
};

// A run that ends with a message; the answer shown before stays.
struct Refusal {
    // Thrown inside mortgageRate's loop to end the run with this message, where any std::exception
    // only moves on to the next guess.
    const char* message;
};

}  // namespace

TimeValueWindow::TimeValueWindow() : CalculatorWindow("TimeValueWindow", ReturnWindow::TimeValue) {
    // Each click handler captures its own option's index, 1 to 7, which becomes ChosenOption.
    for (auto& o : QuestionOption) o.Click = [this, i = o.Index()] { QuestionOption_Click(i); };
    // The answer box gets the same key filter below.
    for (auto& b : EntryBox) b.KeyPress = [](int& k) { FilterAmountKey(k); };
    for (auto& b : EntryBox) amount_box::SelectOnEntry({&b});
    TxtAnswer.KeyPress = [](int& k) { FilterAmountKey(k); };
    CmdAnswer.Click = [this] { CmdAnswer_Click(); };
    CmdClear.Click = [this] { CmdClear_Click(); };
    cmdReturn.Click = [this] { Return_Click(); };
}

void TimeValueWindow::design() {
    designFrame("Financial Calculations", 12000, 8265, "File");
    auto frame = [](q::Frame& f, const char* caption, double left, double top, double width, double height) {
        f.place(left, top, width, height);
        f.Caption = caption;
        f.setFont("Tahoma", 9.75, true);
    };
    auto button = [](q::CommandButton& b, const char* caption, double left, double top, double width) {
        b.place(left, top, width, 555);
        b.Caption = caption;
        b.setFont("Tahoma", 8.25, true);
        b.Tag = "1000";
    };

    // The question options sit on the left and the data and answer frames on the right. Sizes are
    // in the form's units.
    frame(OptionsFrame, "Calculation Options", 180, 120, 6945, 7965);
    // Top to bottom: 1, 2, 3, 4, 6, 5, 7.
    const double places[8][4] = {{},
                                 {120, 360, 6735, 645},
                                 {90, 1170, 6765, 615},
                                 {90, 1920, 6675, 855},
                                 {90, 2880, 6795, 915},
                                 {90, 5010, 6825, 1065},
                                 {90, 3900, 6705, 1005},
                                 {120, 6180, 6705, 945}};
    // places is indexed by option number, and its row 0 is unused. Each caption comes from
    // kQuestions[number - 1].
    for (auto& o : QuestionOption) {
        const double* p = places[o.Index()];
        o.place(p[0], p[1], p[2], p[3]);
        o.Caption = kQuestions[o.Index() - 1].option;
        o.setFont("Tahoma", 8.25, true);
    }

    frame(DataFrame, "Data", 7200, 120, 4635, 3825);
    // rows[i] holds row i's label top, label height and box top; for example, row 2 has its label
    // at 930 (285 high) and its box at 780.
    const double rows[5][4] = {{}, {450, 405, 300}, {930, 285, 780}, {1410, 435, 1260}, {1860, 525, 1740}};
    const double widths[5] = {0, 3375, 3405, 3435, 3465};
    for (int i = 1; i <= 4; ++i) {
        EntryLabel[i].place(150, rows[i][0], widths[i], rows[i][1]);
        EntryLabel[i].setFont("Tahoma", 8.25, true);
        EntryLabel[i].WordWrap = true;
        // All four boxes share left 3660 and width 885, so they line up in one column.
        EntryBox[i].place(3660, rows[i][2], 885, 345);
        EntryBox[i].setFont("Tahoma", 8.25);
    }
    button(CmdAnswer, "Calculate Result", 405, 3060, 1665);
    button(CmdClear, "Clear Data", 2265, 3060, 1545);

    frame(AnswerFrame, "Answer", 7200, 4020, 4635, 4065);
    lblAnswer.place(150, 420, 2655, 435);
    lblAnswer.setFont("Tahoma", 8.25, true);
    lblAnswer.WordWrap = true;
    TxtAnswer.place(3090, 300, 1455, 345);
    TxtAnswer.setFont("Tahoma", 8.25);
    lblAnswerNote.place(150, 1020, 4095, 1065);
    lblAnswerNote.setFont("Tahoma", 8.25, true);
    lblAnswerNote.WordWrap = true;
    button(cmdReturn, "Return", 1365, 2835, 2115);

    // Options by number, the entry boxes, the answer, then the buttons.
    int tab = 0;
    // Tab indexes are given in one sequence: options 1 to 7 first, then boxes 1 to 4, then the
    // rest.
    for (auto& o : QuestionOption) o.TabIndex = tab++;
    for (auto& b : EntryBox) b.TabIndex = tab++;
    for (q::Focusable* f : {static_cast<q::Focusable*>(&TxtAnswer), static_cast<q::Focusable*>(&CmdAnswer),
                            static_cast<q::Focusable*>(&CmdClear), static_cast<q::Focusable*>(&cmdReturn)})
        f->TabIndex = tab++;
}

// A fresh load asks for a question again: an option kept from an earlier
// visit would be computed from boxes nobody sees.
void TimeValueWindow::Form_Load() {
    ChosenOption = 0;
    ResetFinForm();
}

void TimeValueWindow::QuestionOption_Click(int number) {
    // Resetting before labelling matters: ResetFinForm empties every caption, hides every box and
    // removes every underline, so only the new question's rows and option come back.
    ChosenOption = static_cast<std::int16_t>(number);
    ResetFinForm();
    SetFinLabels();
}

void TimeValueWindow::CmdClear_Click() {
    // ChosenOption is kept, so the same question's captions and empty boxes return.
    ResetFinForm();
    SetFinLabels();
}

// ChosenOption is left alone; callers decide whether a question stays chosen.
void TimeValueWindow::ResetFinForm() {
    for (auto& l : EntryLabel) l.Caption = "";
    for (auto& b : EntryBox) b.Text = "";
    for (auto& b : EntryBox) b.Visible = false;
    for (auto& o : QuestionOption) o.FontUnderline = false;
    lblAnswerNote.Caption = "";
    lblAnswerNote.Visible = false;
    lblAnswer.Caption = "";
    lblAnswer.Visible = false;
    TxtAnswer.Text = "";
    TxtAnswer.Visible = false;
}

void TimeValueWindow::SetFinLabels() {
    // With ChosenOption 0, as after Form_Load, the form stays blank: no captions, no boxes.
    if (ChosenOption < 1 || ChosenOption > 7) return;
    const Question& question = kQuestions[ChosenOption - 1];
    for (int i = 1; i <= 4; ++i)
        if (question.labels[i - 1]) EntryLabel[i].Caption = question.labels[i - 1];
    for (int i = 1; i <= 4; ++i)
        if (question.labels[i - 1]) EntryBox[i].Visible = true;
    lblAnswer.Caption = question.answer;
    // Every question uses row 1, so box 1 is always visible here and can take the focus.
    EntryBox[1].SetFocus();
    QuestionOption[ChosenOption].FontUnderline = true;
}

void TimeValueWindow::FilterAmountKey(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    // 8 is backspace. Setting the key to 0 discards it, so pasted text is the only way other
    // characters arrive.
    if (!digit && keyAscii != ' ' && keyAscii != 8 && keyAscii != '.') keyAscii = 0;
}

// Blanks pass the key filter but fail here, because the loop reads the untrimmed text. So "12 " is
// false, "1.2.3" is false with two points, and "1.5" is true.
bool TimeValueWindow::IsAmountEntry(const std::string& text) {
    if (q::Trim(text).empty()) return false;
    int dots = 0;
    for (char c : text) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
    }
    return dots <= 1;
}

void TimeValueWindow::CmdAnswer_Click() {
    // The entry checks, box by box: the zero test, then the amount test.
    for (auto& box : EntryBox) {
        // Hidden boxes belong to rows the question doesn't use and are not checked.
        if (!box.Visible) continue;
        const std::string text = box.Text;
        double value = 0;
        // If Val throws, the message appears without moving the focus.
        if (!q::tryStep([&] { value = q::Val(text); })) {
            calculators::EntryMessage(kNoValidAnswer);
            return;
        }
        if (value == 0) {
            box.SetFocus();
            calculators::EntryMessage(kZeroEntry);
            return;
        }
        if (!IsAmountEntry(text)) {
            box.SetFocus();
            calculators::EntryMessage(kInvalidEntry);
            return;
        }
    }
    // On failure the answer label and box keep their previous visibility and text, so an earlier
    // answer stays shown.
    if (!computeAnswer()) return;
    lblAnswer.Visible = true;
    TxtAnswer.Visible = true;
}

bool TimeValueWindow::computeAnswer() {
    // entry(i) reads box i afresh for each formula.
    auto entry = [this](int i) { return q::Val(EntryBox[i].Text()); };
    // Options 1 and 4 to 7: any failure of the functions is no answer.
    auto answer = [this](auto compute) {
        double value = 0;
        // A negative result is refused as if the function had failed.
        if (!q::tryStep([&] { value = compute(); }) || value < 0) {
            calculators::EntryMessage(kNoValidAnswer);
            return false;
        }
        TxtAnswer.Text = q::Format(value, "##,###.#0");
        return true;
    };
    switch (ChosenOption) {
    // The monthly rate is the yearly percent over 1200, so 6 gives 0.005. With 100000 over 360
    // payments the payment is about 599.55; the amount is negated so the payment comes out
    // positive.
    case 1: return answer([&] { return finance::Pmt(entry(3) / 1200, entry(2), -entry(1)); });
    case 2: return mortgageRate(false);
    case 3: return mortgageRate(true);
    case 4:
        return answer([&] {
            // m is the compounding periods per year, so the rate per period is percent / (100 * m)
            // and the periods are years * m. For example, 6% monthly for 10 years gives 0.005 over
            // 120 periods.
            const double m = entry(4);
            return finance::PV(entry(3) / (100 * m), entry(2) * m, 0, -entry(1), 1);
        });
    case 5:
        return answer([&] {
            const double m = entry(3);
            // The last argument, 1, places deposits at the start of each period, as the question's
            // caption says.
            return finance::FV(entry(4) / (100 * m), entry(2) * m, -entry(1), 0, 1);
        });
    case 6:
        return answer([&] {
            const double m = entry(3);
            // No timing argument is passed here, unlike question 5.
            return finance::PV(entry(4) / (100 * m), entry(2) * m, -entry(1));
        });
    case 7:
        return answer([&] {
            const double m = entry(4);
            return finance::FV(entry(3) / (100 * m), entry(2) * m, 0, -entry(1), 0);
        });
    // With no question chosen there is nothing to compute, and true comes back.
    default: return true;
    }
}

// Options 2 and 3 solve for the monthly rate from the guess 0.005; when a
// step fails the guess rises by 0.005, up to 0.995 (199 tries).
bool TimeValueWindow::mortgageRate(bool withBalance) {
    const double amount = q::Val(EntryBox[1].Text());
    const double count = q::Val(EntryBox[2].Text());
    const double payment = q::Val(EntryBox[3].Text());
    // Question 2 uses no fourth box, so made is 0 and the checks below skip.
    const double made = withBalance ? q::Val(EntryBox[4].Text()) : 0;
    if (withBalance && made > count) {
        calculators::EntryMessage(kPeriodExceeds);
        return false;
    }
    if (withBalance && count > kMaxPayments) {
        calculators::EntryMessage(kNoValidAnswer);
        return false;
    }
    double guess = 0.005;
    // running is the next starting guess to try, stepped by 0.005.
    double running = 0.005;
    for (;;) {
        try {
            // r is a monthly rate: payments are monthly and the amount is negated as money
            // received.
            const double r = finance::Rate(count, payment, -amount, 0, 0, guess);
            if (r < 0) throw Refusal{kNoValidAnswer};
            if (!withBalance) {
                // The yearly percent is the monthly rate × 12 × 100; for example, 0.005 shows as
                // 6.000.
                TxtAnswer.Text = q::Format(r * 12 * 100, "##,###.##0");
                return true;
            }
            // Only whole payments made count toward the interest, while paid below uses made as
            // typed.
            const double interest = finance::InterestPaid(r, std::floor(made), count, -amount);
            // For example, 200 payments of 599.55 give 119,910 paid so far.
            const double paid = payment * made;
            const std::string note = std::string("Of a total of $") + q::Format(paid, "##,##0.#0") +
                                     " paid so far: $" + q::Format(interest, "###,###,##0.#0") +
                                     " is interest portion,  $" + q::Format(paid - interest, "###,###,##0.#0") +
                                     " is principal portion.";
            // The balance is the amount less the principal paid, which is paid minus interest.
            const std::string balance = q::Format(amount - (paid - interest), "##,##0.#0");
            lblAnswerNote.Caption = note;
            lblAnswerNote.Visible = true;
            TxtAnswer.Text = balance;
            return true;
        } catch (const Refusal& refusal) {
            calculators::EntryMessage(refusal.message);
            return false;
        } catch (const std::exception&) {
            // Any other failure of the step retries with a higher guess.
            running += 0.005;
            // Once the guesses pass 1, the run ends with kIllogicalRate.
            if (running > 1) {
                calculators::EntryMessage(kIllogicalRate);
                return false;
            }
            guess = running;
        }
    }
}

void TimeValueWindow::HideButtonsForImage() {
    // This must name the same three buttons as RestoreButtonsAfterImage, or one would stay hidden
    // after a screen image.
    for (q::CommandButton* b : {&CmdAnswer, &CmdClear, &cmdReturn}) b->Visible = false;
}

void TimeValueWindow::RestoreButtonsAfterImage() {
    for (q::CommandButton* b : {&CmdAnswer, &CmdClear, &cmdReturn}) b->Visible = true;
}

// Only frames, labels and options take the panel colour; the text boxes and buttons keep theirs.
void TimeValueWindow::setPanelColor(q::Color color) {
    for (q::Frame* f : {&OptionsFrame, &DataFrame, &AnswerFrame}) f->BackColor = color;
    for (auto& l : EntryLabel) l.BackColor = color;
    for (q::Label* l : {&lblAnswer, &lblAnswerNote}) l->BackColor = color;
    for (auto& o : QuestionOption) o.BackColor = color;
}

TimeValueWindow& timeValueWindow() { return q::forms().open<TimeValueWindow>(); }
