// The 72(t) calculator: its checks, the three methods' amounts, the
// projection of each method and the notes.
#include <algorithm>
#include <string>
#include <vector>

#include "calculators/calculator_fixture.h"
#include "calculators/calculator_notes.h"
#include "calculators/ira_withdrawal.h"

namespace {

using Line = std::vector<std::string>;

// Each test gets a fresh withdrawals window from SetUp; `i` points at it and c() gives it as a
// reference.
class IraTest : public CalculatorFixture {
protected:
    void SetUp() override {
        CalculatorFixture::SetUp();
        i = &openWithdrawals();
    }
    IraWithdrawalWindow& c() { return *i; }

    // Writes the five boxes in the order current age, end age, balance, mid-term rate, expected
    // gain, then clicks a method. A method is clicked on every call, so a call without one
    // switches back to annuity.
    void enter(const char* current, const char* end, const char* balance, const char* midTerm, const char* earned,
               q::OptionButton IraWithdrawalWindow::*method = &IraWithdrawalWindow::MethodAnnuity) {
        setText(c().CurrentAgeYrs, current);
        setText(c().AgeEndYrs, end);
        setText(c().IRAAmount, balance);
        setText(c().InterestRate, midTerm);
        setText(c().IraInterestRate, earned);
        q::ui::click(c().*method);
    }
    void calculate() { q::ui::click(c().Run72TReport); }
    // The six amounts: life expectancy, amortization, annuity; yearly, monthly.
    Line amounts() {
        return {c().LEYearly.Text(),   c().LEMonthly.Text(),     c().AmortYearly.Text(),
                c().AmortMonthly.Text(), c().AnnuityYearly.Text(), c().AnnuityMonthly.Text()};
    }
    // The projection's lines, each the texts written on it.
    std::vector<Line> projection() {
        std::vector<Line> lines;
        // Starting at -1 means the first text item always opens a line.
        double y = -1;
        for (const q::SurfaceItem& item : c().ProjectionCanvas.surface()) {
            // Drawn shapes are skipped; only written text counts toward the rows.
            if (item.kind != q::SurfaceItem::Kind::Text) continue;
            // A new line opens whenever an item's y1 differs from the one before, so items must
            // come in row order. Cells that write nothing leave their line shorter than five.
            if (item.y1 != y) lines.emplace_back();
            y = item.y1;
            lines.back().push_back(item.text);
        }
        return lines;
    }

    IraWithdrawalWindow* i = nullptr;
};

TEST_F(IraTest, TheThreeMethodsWorkedExample) {
    enter("50", "55", "100000", "5", "6");
    calculate();
    EXPECT_TRUE(messages.empty());
    // Worked figures: 100,000 / 34.2 (single life at 50) = 2,923.98, shown as "$2,924", and
    // monthly 2,924 / 12 ≈ 243.7, shown as "$244". The annuity is 100,000 / 16.4426 ≈ 6,081.8,
    // shown as "$6,082", and monthly about 506.8, shown as "$507".
    EXPECT_EQ(amounts(), (Line{"$2,924", "$244", "$6,161", "$513", "$6,082", "$507"}));
    EXPECT_NEAR(ira_withdrawal::AnnuityFactor(50, 5), 16.4426, 1e-4);
    EXPECT_EQ(c().ProjectionFrame.Caption(), "Projected IRA Account Balance/Yr (Annuity Method)");
    std::vector<Line> rows = projection();
    ASSERT_EQ(rows.size(), 6u);  // the heading (the empty line under it writes nothing), five rows
    EXPECT_EQ(rows[0], (Line{"Age", "Begin Balance", "Withdrawal", "Expected Gain", "End Balance"}));
    // End balance is begin minus withdrawal plus gain: 100,000 − 6,082 + 5,966 gives 99,885 once
    // the unrounded figures are used.
    EXPECT_EQ(rows[1], (Line{"50", "100,000", "$6,082", "5,966", "99,885"}));
    EXPECT_EQ(rows[5], (Line{"54", "99,494", "$6,082", "5,935", "99,348"}));

    // Another method redraws the projection; the six amounts stay.
    q::ui::click(c().MethodAmort);
    calculate();
    EXPECT_EQ(amounts(), (Line{"$2,924", "$244", "$6,161", "$513", "$6,082", "$507"}));
    EXPECT_EQ(c().ProjectionFrame.Caption(), "Projected IRA Account Balance/Yr (Amortization Method)");
    EXPECT_EQ(projection()[1], (Line{"50", "100,000", "$6,161", "5,964", "99,802"}));

    // The minimum withdrawal follows the balance and the age every year.
    q::ui::click(c().MethodMin);
    calculate();
    EXPECT_EQ(c().ProjectionFrame.Caption(), "Projected IRA Account Balance/Yr (Minimum Withdrawal Method)");
    rows = projection();
    // Each year's minimum is that year's balance over the life expectancy at that age, so at 50 it
    // is 100,000 / 34.2 = 2,924, and it rises as the balance grows.
    EXPECT_EQ(rows[1], (Line{"50", "100,000", "$2,924", "6,071", "103,147"}));
    EXPECT_EQ(rows[2], (Line{"51", "103,147", "$3,098", "6,259", "106,309"}));
    EXPECT_EQ(rows[5], (Line{"54", "112,616", "$3,692", "6,824", "115,747"}));
}

TEST_F(IraTest, EdgesOfTheProjection) {
    // No expected interest: no gain (an empty cell writes nothing), the
    // balance falls by the withdrawal.
    enter("50", "55", "100000", "5", "0");
    calculate();
    // With no gain the row has four cells: 100,000 − 6,082 = 93,918.
    EXPECT_EQ(projection()[1], (Line{"50", "100,000", "$6,082", "93,918"}));
    // A balance of 0: only "$" in the amounts and the withdrawal column.
    enter("50", "55", "0", "5", "6");
    calculate();
    // Six strings, each just "$".
    EXPECT_EQ(amounts(), Line(6, "$"));
    EXPECT_EQ(projection()[1], (Line{"50", "$"}));
    // A rate of 0: the amortization is the balance over the life expectancy.
    enter("50", "55", "100000", "0", "6");
    calculate();
    // With no interest, the amortization is 100,000 / 34.2 = 2,924, the same as the minimum.
    EXPECT_EQ(c().AmortYearly.Text(), "$2,924");
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The oldest end age: the minimum withdrawal reads the table to its end.
    enter("59", "112", "100000", "5", "6", &IraWithdrawalWindow::MethodMin);
    calculate();
    // One heading line plus 53 rows, for ages 59 through 111, the last age in the single life
    // table.
    EXPECT_EQ(projection().size(), 1u + 53);
    EXPECT_EQ(projection().back()[0], "111");
    EXPECT_TRUE(messages.empty());
}

TEST_F(IraTest, ChecksInOrderWithTheirMessages) {
    // The boxes are checked in this order, and the first bad one wins: "abc" with every other box
    // empty still reports the current age.
    const char* currentAge = "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)";
    const char* endAge = "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years "
                         "From Current Age, Max Is 112)";
    const char* balance = "Please ReEnter The Current IRA Amount";
    const char* midTerm = "Please ReEnter The Interest Rate(As A Percentage)";
    const char* earned = "Please ReEnter Annual Gain of the IRA (As A Percentage)";
    struct Row {
        const char* entries[5];
        q::TextBox IraWithdrawalWindow::*box;
        const char* message;
    } rows[] = {
        {{"17.9", "55", "1000", "5", "6"}, &IraWithdrawalWindow::CurrentAgeYrs, currentAge},
        {{"60", "65", "1000", "5", "6"}, &IraWithdrawalWindow::CurrentAgeYrs, currentAge},
        {{"abc", "", "", "", ""}, &IraWithdrawalWindow::CurrentAgeYrs, currentAge},
        {{"-5", "55", "1000", "5", "6"}, &IraWithdrawalWindow::CurrentAgeYrs, currentAge},
        {{"50", "54.9", "1000", "5", "6"}, &IraWithdrawalWindow::AgeEndYrs, endAge},
        {{"50", "", "1000", "5", "6"}, &IraWithdrawalWindow::AgeEndYrs, endAge},
        // Beyond the life expectancy table, and beyond a 16-bit age.
        {{"50", "113", "1000", "5", "6"}, &IraWithdrawalWindow::AgeEndYrs, endAge},
        {{"50", "40000", "1000", "5", "6"}, &IraWithdrawalWindow::AgeEndYrs, endAge},
        {{"50", "1e39", "1000", "5", "6"}, &IraWithdrawalWindow::AgeEndYrs, endAge},
        {{"50", "55", "", "5", "6"}, &IraWithdrawalWindow::IRAAmount, balance},
        {{"50", "55", "abc", "5", "6"}, &IraWithdrawalWindow::IRAAmount, balance},
        {{"50", "55", "1e39", "5", "6"}, &IraWithdrawalWindow::IRAAmount, balance},
        {{"50", "55", "1e306", "5", "6"}, &IraWithdrawalWindow::IRAAmount, balance},
        {{"50", "55", "1000", "100", "6"}, &IraWithdrawalWindow::InterestRate, midTerm},
        {{"50", "55", "1000", "", "6"}, &IraWithdrawalWindow::InterestRate, midTerm},
        {{"50", "55", "1000", "-100", "6"}, &IraWithdrawalWindow::InterestRate, midTerm},
        {{"50", "55", "1000", "5%", "6"}, &IraWithdrawalWindow::InterestRate, midTerm},
        {{"50", "55", "1000", "5", "100"}, &IraWithdrawalWindow::IraInterestRate, earned},
        {{"50", "55", "1000", "5", "-1e39"}, &IraWithdrawalWindow::IraInterestRate, earned},
        {{"50", "55", "1000", "5", ""}, &IraWithdrawalWindow::IraInterestRate, earned},
        // Accepted by the checks, but no finite factor or balance follows.
        {{"18", "23", "1000", "-99.99", "6"}, &IraWithdrawalWindow::InterestRate, midTerm},
        {{"50", "55", "1000", "5", "-1e30"}, &IraWithdrawalWindow::IraInterestRate, earned},
    };
    // A good run comes first so there are results to compare with; every rejected row must leave
    // them untouched.
    enter("50", "55", "100000", "5", "6");
    calculate();
    const Line before = amounts();
    const auto shownBefore = projection();
    for (const Row& r : rows) {
        enter(r.entries[0], r.entries[1], r.entries[2], r.entries[3], r.entries[4]);
        // Cleared after enter, so that only the run's own messages count.
        messages.clear();
        // Each rejection beeps twice, so the count is taken just before the run.
        const int beeps = host.beeps;
        calculate();
        EXPECT_EQ(messages, std::vector<std::string>{std::string("Entry Error: ") + r.message}) << r.entries[0]
                                                                                                << " " << r.entries[1];
        // The failing box takes the focus, ready for re-entry.
        EXPECT_EQ(q::forms().focused(), &(c().*r.box)) << r.message;
        EXPECT_EQ(host.beeps, beeps + 2);
        // The results of the last successful run stay.
        EXPECT_EQ(amounts(), before);
        EXPECT_EQ(projection(), shownBefore);
    }
}

TEST_F(IraTest, AcceptedEntriesAreStoredRounded) {
    struct Row {
        const char* entries[5];
        std::int16_t current, end;
        float balance;
    } rows[] = {
        {{"59.4", "64.4", "1000", "5", "6"}, 59, 64, 1000},
        {{"59.5", "65", "1000", "5", "6"}, 60, 65, 1000},  // halves to the even neighbour
        {{"18.5", "23.5", "$250,000", "99.99", "-3"}, 18, 24, 250000},
        {{"50.4", "55", "-1000", "0", "0"}, 50, 55, -1000},
        {{"50", "55.4", "0", "-3", "99.99"}, 50, 55, 0},
    };
    for (const Row& r : rows) {
        enter(r.entries[0], r.entries[1], r.entries[2], r.entries[3], r.entries[4]);
        messages.clear();
        calculate();
        EXPECT_TRUE(messages.empty()) << r.entries[0] << ": " << (messages.empty() ? "" : messages.front());
        EXPECT_EQ(c().CurrentAge, r.current) << r.entries[0];
        EXPECT_EQ(c().EndAge, r.end) << r.entries[1];
        // Years are the difference of the rounded ages, for example 24 − 18 = 6 for the third row.
        EXPECT_EQ(c().WithdrawalYears, r.end - r.current);
        EXPECT_EQ(c().IraBalance, r.balance);
        // The box keeps the text as typed; "$250,000" is read as 250000 but not rewritten.
        EXPECT_EQ(c().IRAAmount.Text(), r.entries[2]);
    }
    // A holder stored as 60 reads the life expectancy at 60.
    enter("59.5", "65", "25200", "5", "6", &IraWithdrawalWindow::MethodMin);
    calculate();
    EXPECT_EQ(c().LEYearly.Text(), "$1,000");
}

// Nothing to scroll before a projection.  After one, the bar moves the
// canvas up by its value, and its end brings the last row's bottom to the
// viewport's bottom; it keeps its place for the next projection, unless
// that ends above it.
TEST_F(IraTest, ScrollingMovesTheProjection) {
    q::VScrollBar& bar = c().ProjectionScroll;
    // Before any projection the bar has no range.
    EXPECT_EQ(bar.Max(), 0);
    auto lastRowBottom = [&] {
        double bottom = 0;
        for (const q::SurfaceItem& item : c().ProjectionCanvas.surface()) bottom = std::max(bottom, item.y2);
        return bottom;
    };
    enter("18", "112", "100000", "5", "6", &IraWithdrawalWindow::MethodMin);
    calculate();
    // At bar value 0 the canvas sits at -75, while value 1200 puts it at -1200, not -1275.
    EXPECT_EQ(c().ProjectionCanvas.Top(), -75);
    q::ui::scroll(bar, 1200);
    EXPECT_EQ(c().ProjectionCanvas.Top(), -1200);
    q::ui::scroll(bar, 0);
    EXPECT_EQ(c().ProjectionCanvas.Top(), -75);
    q::ui::scroll(bar, bar.Max());
    EXPECT_NEAR(c().ProjectionCanvas.Top() + lastRowBottom(), c().ProjectionViewport.Height(), 1);

    enter("40", "80", "100000", "5", "6", &IraWithdrawalWindow::MethodMin);
    // The bar is moved before the run; its value survives the redraw because this shorter
    // projection still has a maximum above 1200.
    q::ui::scroll(bar, 1200);
    calculate();
    EXPECT_EQ(bar.Value(), 1200);
    // The canvas is placed from the kept value against the new maximum, so the last row ends that
    // far below the viewport's bottom.
    EXPECT_NEAR(c().ProjectionCanvas.Top() + lastRowBottom(), c().ProjectionViewport.Height() + bar.Max() - 1200, 1);

    // Five rows fit without scrolling, so the maximum and value fall back to 0 and the canvas
    // returns to -75.
    enter("50", "55", "100000", "5", "6");
    calculate();
    EXPECT_EQ(bar.Max(), 0);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(c().ProjectionCanvas.Top(), -75);
}

TEST_F(IraTest, NotesOpenModallyAndTheRatePageInTheBrowser) {
    std::vector<std::string> shown;
    // The handler runs while the modal note is up; closing it inside the handler lets the click on
    // About return.
    host.onModal("IraMethodsNoteWindow", [&](q::Window& note) {
        shown.push_back(note.Caption());
        EXPECT_EQ(static_cast<IraMethodsNoteWindow&>(note).NoteText.SelFontSize(), 12);
        q::ui::closeBox(note);
    });
    q::ui::click(c().About);
    host.onModal("IraInterestNoteWindow", [&](q::Window& note) {
        shown.push_back(note.Caption());
        auto& interest = static_cast<IraInterestNoteWindow&>(note);
        // Sets the host's answer for the next request to open a link; the second click gets no
        // browser and so yields the one message.
        host.answerOpenUrl(q::OpenUrlResult::Opened);
        q::ui::click(interest.IRSWeb);
        host.answerOpenUrl(q::OpenUrlResult::NoBrowser);
        q::ui::click(interest.IRSWeb);
        EXPECT_TRUE(note.Visible);
        q::ui::closeBox(note);
    });
    q::ui::click(c().AboutInterest);
    EXPECT_EQ(shown, (std::vector<std::string>{"About 72t Methods", "About 72t Interest"}));
    EXPECT_EQ(messages, std::vector<std::string>{"Browser Not Found: Could not find your Browser"});
    // Both clicks ask for the rates page, so it is logged twice even though the second one fails.
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(),
                         std::string("url ") + calculator_notes::kFederalRatesPage),
              2);
    // Closing the note unloads it, and the calculator stays shown.
    EXPECT_FALSE(q::forms().instance<IraInterestNoteWindow>().isLoaded());
    EXPECT_TRUE(c().Visible);
}

}  // namespace
