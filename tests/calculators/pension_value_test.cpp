// The pension calculator: its checks, its worked valuations and its note.
#include <cfloat>
#include <string>
#include <vector>

#include "calculators/calculator_fixture.h"
#include "calculators/pension_value.h"

namespace {

class PensionTest : public CalculatorFixture {
protected:
    void SetUp() override {
        CalculatorFixture::SetUp();
        pensionInputs() = {};
        p = &openPension();
    }
    PensionValueWindow& c() { return *p; }

    struct Case {
        const char* current[2];  // years, months
        const char* payable[2];
        const char* terminate[2];  // nullptr: "At Death"
        const char* amount;
        const char* discount;
        const char* tax;
        bool female;
        const char* race;  // "w", "b", "h", or nullptr for "By Gender Only"
    };
    void enter(const Case& k) {
        setText(c().CurrentAgeYrs, k.current[0]);
        setText(c().CurrentAgeMos, k.current[1]);
        setText(c().AgePayableYrs, k.payable[0]);
        setText(c().AgePayableMos, k.payable[1]);
        if (k.terminate[0]) {
            q::ui::click(c().AtAge);
            setText(c().AgeTerminateYrs, k.terminate[0]);
            setText(c().AgeTerminateMos, k.terminate[1]);
        } else {
            q::ui::click(c().AtDeath);
        }
        setText(c().PensionAmount, k.amount);
        setText(c().DiscountRate, k.discount);
        setText(c().TaxRate, k.tax);
        q::ui::click(k.female ? c().SexFemale : c().SexMale);
        if (!k.race) {
            q::ui::click(c().ModelTarnWisk);
        } else {
            q::ui::click(c().ModelDB);
            q::ui::click(std::string(k.race) == "w"   ? c().RaceWhite
                         : std::string(k.race) == "b" ? c().RaceBlack
                                                      : c().RaceHispanic);
        }
    }
    // The four result boxes: death chance, period, gross and after-tax value.
    std::vector<std::string> results() {
        return {printed(c().DeathChanceBox), printed(c().PeriodBox), printed(c().GrossValueBox),
                printed(c().AfterTaxBox)};
    }

    PensionValueWindow* p = nullptr;
};

TEST_F(PensionTest, WorkedValuations) {
    struct Row {
        Case in;
        std::vector<std::string> shown;
    } rows[] = {
        // Payable already: 60 payments from today, no deferral.
        {{{"70", "0"}, {"65", "0"}, {"75", "0"}, "1000", "0.06", "0.25", false, "w"},
         {" 0.00%", " 5.00 Years", " $51,947", " $38,960"}},
        {{{"70", "0"}, {"65", "0"}, {"75", "0"}, "1000", "0.06", "0", false, "w"},
         {" 0.00%", " 5.00 Years", " $51,947", ""}},
        // All races, female, from 50 to 65, until death: q = 1 - 87.596 /
        // 95.543, 247 payments of the 247.2 months of e(65) = 20.6, deferred
        // 180 months at 0.995.
        {{{"50", ""}, {"65", ""}, {nullptr, nullptr}, "$1,000", "0.06", "0.25", true, nullptr},
         {" 8.32%", " 20.60 Years", " $52,816", " $39,612"}},
        // The same, payable at 65 years 6 months: the period halfway from
        // e(65) = 20.6 to e(66) = 19.8, 242 payments deferred 186 months;
        // q = 1 - (87.596 + 86.738) / 2 / 95.543.
        {{{"50", ""}, {"65", "6"}, {nullptr, nullptr}, "$1,000", "0.06", "0.25", true, nullptr},
         {" 8.77%", " 20.20 Years", " $50,472", " $37,854"}},
        // 70 years 6 months, payable at 65, until 75: 54 payments.
        {{{"70", "6"}, {"65", "0"}, {"75", "0"}, "1000", "0", "0.25", true, "b"},
         {" 0.00%", " 4.50 Years", " $54,000", " $40,500"}},
        // Paid until the payable age itself: no payment.
        {{{"60", "0"}, {"65", "0"}, {"65", "0"}, "1000", "0.06", "0.25", false, "h"},
         {"", " .00 Years", " $", " $"}},
    };
    for (const Row& r : rows) {
        enter(r.in);
        q::ui::click(c().RunDBReport);
        EXPECT_EQ(results()[1], r.shown[1]) << r.shown[2];
        EXPECT_EQ(results()[2], r.shown[2]) << r.shown[2];
        EXPECT_EQ(results()[3], r.shown[3]) << r.shown[2];
        if (!r.shown[0].empty()) {
            EXPECT_EQ(results()[0], r.shown[0]) << r.shown[2];
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The box keeps the amount as typed.
    EXPECT_EQ(c().PensionAmount.Text(), "1000");
}

TEST_F(PensionTest, PayableMonthsCountByTheMonth) {
    PensionInputs in;
    in.CurrentYears = 60;
    in.PayableYears = 65;
    in.PayableMonths = 7;
    in.PayableAge = 7 / 12.0f + 65;
    in.TerminateYears = 70;
    in.MonthlyAmount = 100;
    in.RaceCode = "w";
    in.SexCode = "m";
    // 65 years 7 months to 70: exactly 53 payments, undiscounted.
    const pension_value::PensionValue v = pension_value::CalcPensionValue(in);
    EXPECT_EQ(v.presentValue, 5300 * (1 - v.deathChance));
    // Twelve months are the next whole year.
    PensionInputs a = in, b = in;
    a.PayableYears = 64;
    a.PayableMonths = 12;
    a.PayableAge = 12 / 12.0f + 64;
    b.PayableMonths = 0;
    b.PayableAge = 65;
    EXPECT_EQ(pension_value::CalcPensionValue(a).presentValue, pension_value::CalcPensionValue(b).presentValue);
}

// The current age is computed in single precision like the payable age:
// equal ages are equal, and the pension is payable already.
TEST_F(PensionTest, EqualAgesArePayableInEveryMonth) {
    for (int years : {1, 40, 65, 98}) {
        for (int months = 0; months <= 12; ++months) {
            PensionInputs in;
            in.CurrentYears = static_cast<float>(years);
            in.CurrentMonths = static_cast<float>(months);
            in.PayableYears = static_cast<float>(years);
            in.PayableMonths = static_cast<float>(months);
            in.PayableAge = in.PayableMonths / 12.0f + in.PayableYears;
            EXPECT_TRUE(pension_value::AlreadyPayable(in)) << years << " " << months;
        }
    }
}

TEST_F(PensionTest, ChecksInOrderWithTheirMessages) {
    const Case good{{"50", "0"}, {"65", "0"}, {nullptr, nullptr}, "1000", "0.06", "0.25", false, "w"};
    struct Row {
        q::TextBox PensionValueWindow::*box;  // nullptr: the sex or race check
        const char* text;
        const char* message;
    } rows[] = {
        {&PensionValueWindow::CurrentAgeYrs, "100", "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)"},
        {&PensionValueWindow::CurrentAgeYrs, "0.5", "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)"},
        {&PensionValueWindow::CurrentAgeYrs, "", "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)"},
        {&PensionValueWindow::CurrentAgeYrs, "1e39", "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)"},
        {&PensionValueWindow::CurrentAgeMos, "13", "Please ReEnter The Number Of Months In Holder's Current Age"},
        {&PensionValueWindow::CurrentAgeMos, "-1", "Please ReEnter The Number Of Months In Holder's Current Age"},
        {&PensionValueWindow::AgePayableYrs, "99", "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable"},
        {&PensionValueWindow::AgePayableYrs, "abc", "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable"},
        {&PensionValueWindow::AgePayableMos, "6x", "Please ReEnter The Number Of Months In Holder's Age When Pension Is Payable"},
        {&PensionValueWindow::PensionAmount, "abc", "Please ReEnter The Gross Pension Amount Per Month"},
        {&PensionValueWindow::PensionAmount, "", "Please ReEnter The Gross Pension Amount Per Month"},
        {&PensionValueWindow::PensionAmount, "1e39", "Please ReEnter The Gross Pension Amount Per Month"},
        {&PensionValueWindow::PensionAmount, "1e306", "Please ReEnter The Gross Pension Amount Per Month"},
        {&PensionValueWindow::DiscountRate, "1", "Please ReEnter The Discount Rate(As A Decimal)"},
        {&PensionValueWindow::DiscountRate, "-0.01", "Please ReEnter The Discount Rate(As A Decimal)"},
        {&PensionValueWindow::DiscountRate, "", "Please ReEnter The Discount Rate(As A Decimal)"},
        {&PensionValueWindow::TaxRate, "5", "Please ReEnter The Tax Rate(As A Decimal)"},
        {&PensionValueWindow::TaxRate, "-5", "Please ReEnter The Tax Rate(As A Decimal)"},
    };
    enter(good);
    q::ui::click(c().RunDBReport);
    const std::vector<std::string> before = results();
    ASSERT_TRUE(messages.empty());
    for (const Row& r : rows) {
        enter(good);
        setText(c().*r.box, r.text);
        messages.clear();
        const int beeps = host.beeps;
        q::ui::click(c().RunDBReport);
        EXPECT_EQ(messages, std::vector<std::string>{std::string("Entry Error: ") + r.message}) << r.text;
        EXPECT_EQ(q::forms().focused(), &(c().*r.box)) << r.text;
        EXPECT_EQ(host.beeps, beeps + 2) << r.text;  // the check's and the message box's
        EXPECT_EQ((c().*r.box).Text(), r.text);
        EXPECT_EQ(results(), before) << r.text;
    }
    // Accepted at the edges: 99 years, 12 months, a rate of 0.999, an
    // amount of 0 or below.
    for (const auto& [box, text] : std::vector<std::pair<q::TextBox PensionValueWindow::*, const char*>>{
             {&PensionValueWindow::CurrentAgeYrs, "99.9"}, {&PensionValueWindow::AgePayableMos, "12"},
             {&PensionValueWindow::DiscountRate, "0.999"}, {&PensionValueWindow::PensionAmount, "-1,500"}}) {
        enter(good);
        setText(c().*box, text);
        messages.clear();
        q::ui::click(c().RunDBReport);
        EXPECT_TRUE(messages.empty()) << text;
    }
    EXPECT_EQ(pensionInputs().MonthlyAmount, -1500);
}

TEST_F(PensionTest, TerminationSexAndRaceOptions) {
    // "At Age" asks for a termination age of 2 or more.
    enter({{"50", "0"}, {"65", "0"}, {"1", "0"}, "1000", "0.06", "0.25", false, "w"});
    q::ui::click(c().RunDBReport);
    EXPECT_EQ(messages.back(), "Entry Error: Please ReEnter The Number Of Years In Holder's Age When Pension Terminates");
    EXPECT_EQ(c().PeriodLabel.Caption(), "Period of Payments");
    setText(c().AgeTerminateYrs, "2");
    setText(c().AgeTerminateMos, "13");
    q::ui::click(c().RunDBReport);
    EXPECT_EQ(messages.back(), "Entry Error: Please ReEnter The Number Of Months In Holder's Age When Pension Terminates");
    // "At Death" empties and disables the boxes again.
    q::ui::click(c().AtDeath);
    EXPECT_EQ(c().AgeTerminateYrs.Text(), "");
    EXPECT_FALSE(c().AgeTerminateYrs.Enabled);
    EXPECT_EQ(c().PeriodLabel.Caption(), "Expected Period of Payments");

    // No sex chosen: a beep and the message, the focus where it was.
    p->Return_Click();
    openPension();
    setText(c().CurrentAgeYrs, "50");
    setText(c().AgePayableYrs, "65");
    q::ui::focus(c().AgePayableYrs);
    messages.clear();
    q::ui::click(c().RunDBReport);
    EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: Please Enter The Pension Holder's Sex"});
    q::ui::click(c().SexFemale);
    q::ui::click(c().RunDBReport);
    EXPECT_EQ(messages.back(), "Entry Error: Please Enter The Pension Holder's Race");
    // "By Gender Only" greys and clears the race; back again, a race is
    // needed once more.
    q::ui::click(c().RaceHispanic);
    q::ui::click(c().ModelTarnWisk);
    EXPECT_FALSE(c().RaceFrame.Enabled);
    EXPECT_FALSE(c().RaceHispanic.Value);
    q::ui::click(c().ModelDB);
    EXPECT_TRUE(c().RaceHispanic.Enabled);
    EXPECT_FALSE(c().RaceHispanic.Value);
}

TEST_F(PensionTest, TheNoteOpensOnceBesideTheCalculatorAndClosesWithIt) {
    host.screenMetrics = {1024, 768, 15, 15};  // scaling changes sizes
    q::ui::click(c().About);
    PensionValueNoteWindow& note = q::forms().instance<PensionValueNoteWindow>();
    ASSERT_TRUE(note.Visible);
    EXPECT_TRUE(c().Visible);
    const double width = note.Width;
    // Pressed again: the open note comes forward, not scaled once more.
    q::ui::click(c().About);
    EXPECT_EQ(note.Width(), width);
    EXPECT_EQ(q::forms().active(), &note);
    // Closing it brings the calculator forward.
    q::ui::closeBox(note);
    EXPECT_EQ(q::forms().active(), &c());
    // Leaving the calculator closes its note, which then shows nothing.
    q::ui::click(c().About);
    c().Return_Click();
    EXPECT_FALSE(note.isLoaded());
    EXPECT_FALSE(c().isLoaded());
    EXPECT_TRUE(w().Visible);
}

}  // namespace
