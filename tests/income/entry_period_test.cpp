// The entry periods: the conversion factors, the round trips through
// single precision, and the gross figures of the totals in each period.

#include <cmath>

#include "case_entry/main_window.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "income_fixture.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/app_state.h"

namespace {

using Period = IncomeDialog::Period;
using EntryPeriodTest = IncomeFixture;

constexpr Period kPeriods[] = {Period::Yearly, Period::Monthly, Period::SemiWeekly, Period::Weekly, Period::Hourly};

// Days in each period: a year, a month, two weeks, a week, an hour of a
// 40-hour week.
double days(Period p) {
    switch (p) {
        case Period::Yearly: return 365;
        case Period::Monthly: return 365.0 / 12;
        case Period::SemiWeekly: return 14;
        case Period::Weekly: return 7;
        case Period::Hourly: return 7.0 / 40;
    }
    return 0;
}

void choose(IncomeDialog& d, Period p) {
    switch (p) {
        case Period::Yearly: d.Yearly_Click(); break;
        case Period::Monthly: d.Monthly_Click(); break;
        case Period::SemiWeekly: d.SemiWeekly_Click(); break;
        case Period::Weekly: d.Weekly_Click(); break;
        case Period::Hourly: d.Hourly_Click(); break;
    }
}

// Earned wages held in the dialog's period, box and record alike.
void setEarned(IncomeDialog& d, float amount) {
    partyIncome(d.party()).Earned = amount;
    d.Earned.Text = "1";  // any number: the totals show the record's value
}

// All 25 conversions through the dialog: the shared factor is L(to) /
// L(from) narrowed to single precision; the amount is multiplied by L(to) /
// L(from) in double, so that it keeps its cents, and held in single
// precision; the yearly deductions are not touched.
TEST_F(EntryPeriodTest, EveryConversionMultipliesByTheRatioOfTheLengths) {
    IncomeDialog& d = claimIncomeDialog();
    for (Period from : kPeriods) {
        for (Period to : kPeriods) {
            SCOPED_TRACE(testing::Message() << "from " << int(from) << " to " << int(to));
            choose(d, from);
            setEarned(d, 1000);
            d.IRADeduct.Text = "500";
            choose(d, to);
            const float factor = q::f32(days(to) / days(from));
            EXPECT_EQ(appState().PeriodFactor, factor);
            EXPECT_EQ(partyIncome(Party::Claim).Earned, q::f32(1000.0 * entry_period::FactorOf(to, from)));
            EXPECT_EQ(partyIncome(Party::Claim).IRADeduct, 500);
        }
    }
    EXPECT_EQ(q::f32(entry_period::FactorOf(Period::Monthly, Period::Yearly)), 0.0833333358f);
}

TEST_F(EntryPeriodTest, RoundTripsKeepTheStoredAmountsNotTheirDisplay) {
    IncomeDialog& d = claimIncomeDialog();
    const PartyIncome& in = partyIncome(Party::Claim);
    d.Yearly_Click();
    setEarned(d, 1000);
    d.Monthly_Click();
    EXPECT_EQ(q::Str(in.Earned), "83.33334");
    EXPECT_EQ(d.Earned.Text(), "$ 83.33");
    EXPECT_EQ(d.TimeLabel.Caption(), "MONTHLY");
    d.Yearly_Click();
    EXPECT_NEAR(in.Earned, 1000, 0.0001);
    EXPECT_EQ(d.Earned.Text(), "$ 1,000.00");
    EXPECT_EQ(d.TimeLabel2.Caption(), "YEARLY");

    setEarned(d, 52000);
    d.Weekly_Click();
    EXPECT_EQ(d.Earned.Text(), "$ 997.26");
    d.Hourly_Click();
    EXPECT_EQ(d.Earned.Text(), "$ 24.93");
    EXPECT_EQ(d.TimeLabel.Caption(), "HOURLY");

    setEarned(d, 7);
    d.Weekly_Click();
    EXPECT_EQ(in.Earned, 280);
    EXPECT_TRUE(payerIncomeDialog().Monthly.Checked);  // the other dialog keeps its own period
}

// The tips and overtime, the support paid and the two bases convert with
// the income items, the total with them; the yearly gross keeps its value.
TEST_F(EntryPeriodTest, ConversionCoversEveryPeriodAmountAndKeepsTheYearlyGross) {
    IncomeDialog& d = payerIncomeDialog();
    PartyIncome& in = partyIncome(Party::Payer);
    d.Yearly_Click();
    for (q::TextBox* box : {&d.Tips, &d.OT, &d.PriorChildSupport, &d.PriorMaintPaid2}) box->Text = "1";
    in.Tips = 1200;
    in.OT = 2400;
    in.PriorChildSupport = 3600;
    in.PriorMaintPaid2 = 4800;
    d.AddIncomeVars();
    d.AssignDeductVars();
    const float yearlyGross = in.YearlyGross, fedBase = in.FedBase, stateBase = in.StateBase;
    d.Monthly_Click();
    EXPECT_EQ(in.Tips, 100);
    EXPECT_EQ(in.OT, 200);
    EXPECT_EQ(in.PriorChildSupport, 300);
    EXPECT_EQ(in.PriorMaintPaid2, 400);
    EXPECT_EQ(d.Tips.Text(), "$ 100.00");
    EXPECT_EQ(d.PriorMaintPaid2.Text(), "$ 400.00");
    // The total adds the tips and overtime as converted.
    EXPECT_EQ(d.Total.Text(), "$ 300.00");
    EXPECT_EQ(in.Total, 300);
    const float twelfth = q::f32(1.0 / 12);
    EXPECT_EQ(in.FedBase, q::f32(double(fedBase) * twelfth));
    EXPECT_EQ(in.StateBase, q::f32(double(stateBase) * twelfth));
    EXPECT_EQ(in.YearlyGross, yearlyGross);
}

// The total after a conversion is the sum of the converted items as their
// boxes show them, as the totals make it anew and as a case file opens
// it: 1,000 a year of wages and of interest are $ 83.33 a month each, and
// the monthly total $ 166.66 (2,000 a year times the factor would show
// $ 166.67).  The items keep their unrounded values.
TEST_F(EntryPeriodTest, TheTotalIsTheSumOfTheItemsAsShown) {
    IncomeDialog& d = claimIncomeDialog();
    PartyIncome& in = partyIncome(Party::Claim);
    d.Yearly_Click();
    setEarned(d, 1000);
    d.ST.Text = "1";
    in.ST = 1000;
    d.AddIncomeVars();
    EXPECT_EQ(d.Total.Text(), "$ 2,000.00");

    d.Monthly_Click();
    EXPECT_EQ(d.Earned.Text(), "$ 83.33");
    EXPECT_EQ(d.ST.Text(), "$ 83.33");
    EXPECT_EQ(q::Str(in.Earned), "83.33334");
    EXPECT_EQ(d.Total.Text(), "$ 166.66");
    EXPECT_EQ(in.Total, 166.66f);
    d.AddIncomeVars();
    EXPECT_EQ(in.Total, 166.66f);

    d.Yearly_Click();
    EXPECT_EQ(d.Total.Text(), "$ 2,000.00");
}

// The totals give the record the yearly gross, the sum of the items as
// they show yearly whatever the period they are held in (600 and 400 a week
// show 31,285.71 and 20,857.14 a year), and the main window a twelfth of
// it as the monthly gross.
TEST_F(EntryPeriodTest, TotalsGiveTheGrossByThePeriodHeld) {
    struct Row {
        Period held;
        double yearly;
        const char* monthlyBox;
    };
    const Row rows[] = {
        {Period::Yearly, 1000, "$ 83"},
        {Period::Monthly, 12000, "$ 1,000"},
        {Period::SemiWeekly, 15642.86 + 10428.57, "$ 2,173"},
        {Period::Weekly, 31285.71 + 20857.14, "$ 4,345"},
        {Period::Hourly, 1251428.57 + 834285.71, "$ 173,810"},
    };
    IncomeDialog& d = payerIncomeDialog();
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.held));
        choose(d, r.held);
        setEarned(d, 600);
        d.SS.Text = "1";
        partyIncome(Party::Payer).SS = 400;
        d.AddIncomeVars();
        EXPECT_EQ(partyIncome(Party::Payer).Total, 1000);
        EXPECT_EQ(d.Total.Text(), "$ 1,000.00");
        EXPECT_EQ(partyIncome(Party::Payer).YearlyGross, q::f32(r.yearly));
        EXPECT_EQ(mainWindow().PayGrossInc.Text(), r.monthlyBox);
    }
}

// The user's typing: the box's text replaced by `amount`, then the focus
// moved on to `next`, which runs the box's leaving.
void typeOver(q::TextBox& box, const char* amount, q::TextBox& next) {
    ASSERT_TRUE(q::ui::focus(box)) << box.Name();
    box.SelStart = 0;
    box.SelLength = q::Len(box.Text());
    ASSERT_TRUE(q::ui::type(box, amount)) << box.Name();
    q::ui::focus(next);
}

// Wages of 60,000 a year stay 60,000 a year through 200 rounds of every
// period, and the main window's monthly gross stays $ 5,000 at every step
// (converted through single precision, hourly then weekly made it 60,006 a
// year and $ 5,001).  Two items of 10,000 a year show $ 833.33 a month
// each and a monthly total of $ 1,666.66, the yearly gross still 20,000.
TEST_F(EntryPeriodTest, PeriodChangesLeaveTheYearlyFiguresWhereTheyWere) {
    IncomeDialog& d = claimIncomeDialog();
    const PartyIncome& in = partyIncome(Party::Claim);
    inDialog(d, [](IncomeDialog& d) {
        typeOver(d.Earned, "60000", d.Tips);
        const Period round[] = {Period::Hourly, Period::Weekly, Period::Monthly, Period::SemiWeekly, Period::Yearly};
        for (int n = 0; n < 200 && !::testing::Test::HasFailure(); ++n) {
            for (Period p : round) {
                choose(d, p);
                EXPECT_EQ(partyIncome(Party::Claim).YearlyGross, 60000) << "round " << n << ", period " << int(p);
                EXPECT_EQ(mainWindow().ClaimGrossInc.Text(), "$ 5,000") << "round " << n << ", period " << int(p);
            }
        }
        EXPECT_EQ(d.Earned.Text(), "$ 60,000.00");
        EXPECT_EQ(partyIncome(Party::Claim).Earned, 60000);
    });
    EXPECT_EQ(in.Earned, 60000);
    EXPECT_EQ(in.YearlyGross, 60000);

    inDialog(d, [](IncomeDialog& d) {
        typeOver(d.Earned, "10000", d.Tips);
        typeOver(d.PT, "10000", d.Tips);
        d.Monthly_Click();
        EXPECT_EQ(d.Earned.Text(), "$ 833.33");
        EXPECT_EQ(d.PT.Text(), "$ 833.33");
        EXPECT_EQ(d.Total.Text(), "$ 1,666.66");
        EXPECT_EQ(partyIncome(Party::Claim).YearlyGross, 20000);
        EXPECT_EQ(mainWindow().ClaimGrossInc.Text(), "$ 1,667");
    });
    EXPECT_EQ(d.Total.Text(), "$ 20,000.00");
}

// A total is the sum of its items as their boxes show them, to the cent,
// in each of the three dialogs; added in single precision, each was a cent
// off.  Weekly pensions of 336.56 and 1,663.83 are 17,549.20 and 86,756.85
// a year (exactly: 1,663.83 x 365 / 7); converted in single precision the
// second showed 86,756.84 and the total 104,306.05 of neither.
TEST_F(EntryPeriodTest, EveryTotalIsTheSumOfItsItemsToTheCent) {
    IncomeDialog& income = claimIncomeDialog();
    inDialog(income, [](IncomeDialog& d) {
        typeOver(d.Earned, "32768.24", d.PT);
        typeOver(d.PT, "52142.86", d.Earned);
        EXPECT_EQ(d.Total.Text(), "$ 84,911.10");
        EXPECT_EQ(partyIncome(Party::Claim).YearlyGross, q::f32(84911.10));
    });

    BusinessDialog& business = payerBusinessDialog();
    host.onModal(business.Name(), [&business](q::Window&) {
        typeOver(business.AWages[0], "32768.24", business.BWages[0]);
        typeOver(business.BWages[0], "52142.86", business.AWages[0]);
        EXPECT_EQ(business.TotalWages[0].Text(), "$ 84,911.10");
        q::ui::closeBox(business);
    });
    business.Show(q::vbModal);
    EXPECT_EQ(payerIncomeDialog().Self.Text(), "$84,911.10");

    PensionDialog& pension = claimPensionDialog();
    host.onModal(pension.Name(), [&pension](q::Window&) {
        pension.Weekly_Click();
        typeOver(pension.RRPension, "336.56", pension.MilitaryPension);
        typeOver(pension.MilitaryPension, "1663.83", pension.RRPension);
        EXPECT_EQ(pension.TotalPension.Text(), "$ 2,000.39");
        pension.Yearly_Click();
        EXPECT_EQ(pension.RRPension.Text(), "$ 17,549.20");
        EXPECT_EQ(pension.MilitaryPension.Text(), "$ 86,756.85");
        EXPECT_EQ(pension.TotalPension.Text(), "$ 104,306.05");
        q::ui::closeBox(pension);
    });
    pension.Show(q::vbModal);
    EXPECT_EQ(income.TotalPension.Text(), "$104,306.05");
}

}  // namespace
