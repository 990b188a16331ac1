// The time-value-of-money functions against their spreadsheet definitions:
// the expected figures are the equation
//     pv (1 + r)^n + pmt (1 + r type) ((1 + r)^n - 1) / r + fv = 0
// solved for each term by hand (r = 0: pv + pmt n + fv = 0).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calculators/money_functions.h"
#include "platform/errors.h"

namespace {

using namespace finance;

struct Case {
    const char* what;
    std::function<double()> value;
    double expected;
};

TEST(MoneyFunctions, AgreeWithTheEquation) {
    const Case cases[] = {
        // A $100,000 mortgage at 6% over 30 years: payments at the end and
        // at the beginning of each month; a loan without interest.
        {"Pmt end", [] { return Pmt(0.005, 360, -100000); }, 599.5505251527569},
        {"Pmt beginning", [] { return Pmt(0.005, 360, -100000, 0, 1); }, 596.5676867191612},
        {"Pmt zero rate", [] { return Pmt(0, 12, -1200); }, 100},
        {"Pmt to a future value", [] { return Pmt(0.08 / 12, 60, 0, 10000, 1); }, -135.19596975245545},
        // Deposits of 100 a month for 10 years at 5%.
        {"FV beginning", [] { return FV(0.05 / 12, 120, -100, 0, 1); }, 15592.928894335751},
        {"FV end", [] { return FV(0.05 / 12, 120, -100, 0, 0); }, 15528.22794456672},
        {"FV single sum", [] { return FV(0.05 / 12, 120, 0, -10000); }, 16470.0949769028},
        {"FV zero rate", [] { return FV(0, 10, -100, -50); }, 1050},
        {"PV end", [] { return PV(0.05 / 12, 120, -100); }, 9428.135032823473},
        {"PV beginning", [] { return PV(0.05 / 12, 120, -100, 0, 1); }, 9467.418928793573},
        {"PV single sum", [] { return PV(0.05 / 12, 120, 0, -10000, 1); }, 6071.610402990219},
        {"PV zero rate", [] { return PV(0, 10, -100, -50); }, 1050},
        // The interest part: the rate times the balance left before the
        // payment; with payments at the beginning the first is all principal.
        {"IPmt first", [] { return IPmt(0.005, 1, 360, -100000); }, 500},
        {"IPmt twelfth", [] { return IPmt(0.005, 12, 360, -100000); }, 494.38576523818915},
        {"IPmt beginning first", [] { return IPmt(0.005, 1, 360, -100000, 0, 1); }, 0},
        {"IPmt beginning second", [] { return IPmt(0.005, 2, 360, -100000, 0, 1); }, 497.0171615664042},
        {"IPmt beginning twelfth", [] { return IPmt(0.005, 12, 360, -100000, 0, 1); }, 491.9261345653624},
        {"interest of the first payment: the rate times the amount", [] { return InterestPaid(0.005, 1, 360, -100000); },
         500},
        {"interest of 12 payments", [] { return InterestPaid(0.005, 12, 360, -100000); }, 5966.59458955631},
        {"interest of no payment", [] { return InterestPaid(0.005, 0, 360, -100000); }, 0},
        {"NPer", [] { return NPer(0.005, 599.55, -100000); }, 360.00088206608393},
        {"NPer zero rate", [] { return NPer(0, 100, -1200); }, 12},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value(), c.expected, 1e-9 * std::fmax(1, std::fabs(c.expected))) << c.what;
}

TEST(MoneyFunctions, InterestPaidIsTheSumOfTheInterestParts) {
    double sum = 0;
    for (int k = 1; k <= 240; ++k) sum += IPmt(0.0061, k, 300, -250000);
    EXPECT_NEAR(InterestPaid(0.0061, 240, 300, -250000), sum, 1e-6);
}

TEST(MoneyFunctions, RateSolvesTheEquationToSevenDigits) {
    struct RateCase {
        double n, pmt, pv, fv;
        int type;
        double expected;
    } cases[] = {
        {360, 599.55, -100000, 0, 0, 0.004999993193119177},  // the 6% mortgage, payment rounded
        {48, 250, -10000, 0, 1, 0.008052981923906313},
        {10, 0, -1000, 2000, 0, 0.07177346253629313},  // doubling in ten periods: 2^(1/10) - 1
    };
    for (const RateCase& c : cases)
        EXPECT_NEAR(Rate(c.n, c.pmt, c.pv, c.fv, c.type, 0.005), c.expected, 1e-7 * c.expected) << c.n;
}

TEST(MoneyFunctions, RateOfALoanWithoutInterestIsZero) {
    EXPECT_EQ(Rate(360, 500, -180000, 0, 0, 0.005), 0.0);
    EXPECT_EQ(Rate(12, 100, -1200, 0, 1, 0.5), 0.0);
}

TEST(MoneyFunctions, FailuresThrowInsteadOfReturningInfOrNaN) {
    const std::function<void()> failing[] = {
        [] { Pmt(0.005, 0, -100000); },                 // no periods
        [] { Pmt(0, 0, -100000); },
        [] { FV(1000000.0 / 1200, 1200, 0, -10000); },  // beyond the double range
        [] { PV(-1.5, 10, -100); },                     // a rate of -150%
        [] { Rate(0, 0, 0, 0, 0, 0.005); },             // nothing to solve: no periods
        [] { Rate(-5, 100, -1000, 0, 0, 0.005); },
        [] { Rate(10, 100, 1000, 0, 0, 0.005); },       // money received only: no rate
        [] { NPer(0.01, 5, -1000); },                   // the same: no number of periods
    };
    for (const auto& f : failing) EXPECT_THROW(f(), q::RuntimeError);
}

}  // namespace
