#include <gtest/gtest.h>

#include <cfloat>
#include <cstddef>
#include <cmath>
#include <limits>

#include "engines/basic_obligation.h"
#include "engines/multifamily.h"
#include "platform/errors.h"

namespace {

using child_support::ExtrapolationTicks;
using child_support::MarkerChange;

constexpr ExtrapolationTicks kNone{false, false};
constexpr ExtrapolationTicks kLinear{true, false};
constexpr ExtrapolationTicks kCurve{false, true};
constexpr ExtrapolationTicks kBoth{true, true};
constexpr MarkerChange Keep = MarkerChange::Keep;
constexpr MarkerChange Show = MarkerChange::Show;
constexpr MarkerChange Hide = MarkerChange::Hide;
constexpr float kPreset = -7;  // the caller's value, kept when no column matches

struct Case {
    double children;
    float income;
    short extrapolate;
    ExtrapolationTicks ticks;
    float result;
    MarkerChange markers;
};

template <std::size_t N, class Lookup>
void expectCases(const Case (&cases)[N], Lookup lookup) {
    for (const Case& c : cases) {
        child_support::ObligationLookup got = lookup(c);
        EXPECT_EQ(got.result, c.result) << c.children << " children at " << c.income;
        EXPECT_EQ(got.markers, c.markers) << c.children << " children at " << c.income;
    }
}

TEST(BasicObligation2022, Lookups) {
    const Case cases[] = {
        // Rows: an income takes the first row at or above it.
        {1, 1200, 0, kNone, 50, Hide},
        {1, 1200.01f, 0, kNone, 74, Hide},
        {1, 1000, 0, kNone, 50, Hide},
        {1, 0, 0, kNone, 50, Hide},
        {1, -500, 0, kNone, 50, Hide},
        {3, 4975, 0, kNone, 1639, Hide},
        {3, 5000, 0, kNone, 1639, Hide},
        {3, 5000.5f, 0, kNone, 1653, Hide},  // the $5,050 row
        {6, 29950, 0, kNone, 7012, Hide},
        {6, 29950.01f, 0, kNone, 7020, Hide},
        // Above the table without extrapolation: the last row.
        {4, 45000, 0, kNone, 5871, Hide},
        {4, 45000, 0, kBoth, 5871, Hide},
        {4, 45000, 2, kLinear, 5871, Hide},  // only 1 turns extrapolation on
        {4, FLT_MAX, 0, kNone, 5871, Hide},
        // $30,000 exactly is never extrapolated.
        {2, 30000, 1, kLinear, 4596, Keep},
        {2, 30000, 1, kCurve, 4596, Keep},
        // Linear uses the whole part, parabolic rounds; both ticked: parabolic.
        {1, 40000, 1, kLinear, 3763, Show},
        {1, 40000, 1, kCurve, 3671, Show},
        {1, 40000, 1, kBoth, 3671, Show},
        {6, 35000, 1, kLinear, 7820, Show},
        {6, 35000, 1, kCurve, 7605, Show},
        {1, 30010, 1, kLinear, 3163, Show},  // 3163.6 keeps its whole part
        {4, 50000, 1, kNone, 5871, Keep},
        // Children: 9 takes the six-or-more column; fractions, 0 and negatives none.
        {9, 1200, 0, kNone, 60, Hide},
        {2.5, 5000, 0, kNone, kPreset, Hide},
        {0, 5000, 0, kNone, kPreset, Hide},
        {-1, 5000, 0, kNone, kPreset, Hide},
        {2.5, 40000, 1, kCurve, kPreset, Show},  // markers set even without a column
        {5.999, 5000, 0, kNone, kPreset, Hide},
    };
    expectCases(cases, [](const Case& c) {
        return child_support::BasicObligation2022(c.children, kPreset, c.income, c.extrapolate, c.ticks);
    });
}

TEST(BasicObligationPrior, Lookups) {
    const Case cases[] = {
        // Up to $1,200 every column gives the low-income amount (here 20).
        {1, 0, 0, kNone, 20, Hide},
        {3, 50, 0, kNone, 20, Hide},
        {6, 1000, 0, kNone, 20, Hide},
        {2, 1200, 0, kNone, 20, Hide},
        {1, -100, 0, kNone, 20, Hide},
        {1, 1200.01f, 0, kNone, 162, Hide},
        {2, 1249, 0, kNone, 163, Hide},
        {3, 10001, 0, kNone, 2126, Hide},
        {3, 10000, 0, kNone, 2101, Hide},
        // Only the parabolic method extrapolates; the linear tick keeps the
        // $15,000 row but still shows the markers.
        {1, 20000, 1, kCurve, 2267, Show},
        {6, 25000, 1, kCurve, 6000, Show},
        {1, 20000, 1, kBoth, 2267, Show},
        {2, 20000, 1, kCurve, 3323, Show},
        {2, 15150, 1, kCurve, 2863, Show},  // factor 587.4 (587.3 would give 2862)
        {1, 20000, 1, kLinear, 1942, Show},
        {1, 20000, 1, kNone, 1942, Keep},
        {4, 15000, 1, kCurve, 3784, Keep},
        {5, 18000, 0, kCurve, 4186, Hide},
        {9, 15000, 0, kNone, 4569, Hide},
        {2.5, 5000, 0, kNone, kPreset, Hide},
        {0, 5000, 1, kNone, kPreset, Keep},
    };
    expectCases(cases, [](const Case& c) {
        return child_support::BasicObligationPrior(c.children, kPreset, c.income, c.extrapolate, c.ticks, 20);
    });
}

TEST(BasicObligationPrior, LowIncomeAmountReplacesTwenty) {
    for (float income : {0.0f, 50.0f, 1000.0f, 1200.0f})
        for (double children : {1.0, 4.0, 7.0})
            EXPECT_EQ(child_support::BasicObligationPrior(children, 0, income, 0, kNone, 75).result, 75) << income;
    // It can carry cents.
    EXPECT_EQ(child_support::BasicObligationPrior(1, 0, 600, 0, kNone, 37.5f).result, 37.5f);
    // A caller's 20 with no column matched is replaced too; other values are kept.
    EXPECT_EQ(child_support::BasicObligationPrior(0, 20, 5000, 0, kNone, 75).result, 75);
    EXPECT_EQ(child_support::BasicObligationPrior(0, 0, 5000, 0, kNone, 75).result, 0);
    EXPECT_EQ(child_support::BasicObligationPrior(1, 0, 1250, 0, kNone, 75).result, 162);
}

TEST(BasicObligation, ExtremeIncomesStayInsideTheTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double income : {1e300, -1e300, inf, -inf, nan}) {
        EXPECT_NO_THROW(child_support::BasicObligation2022(2, 0, income, 0, kNone)) << income;
        EXPECT_NO_THROW(child_support::BasicObligationPrior(2, 0, income, 0, kNone, 20)) << income;
    }
    EXPECT_EQ(child_support::BasicObligation2022(2, 0, 1e300, 0, kNone).result, 4596);
    EXPECT_EQ(child_support::BasicObligationPrior(2, 0, 1e300, 0, kNone, 20).result, 2847);
    // The largest single-precision income extrapolates to a finite amount.
    EXPECT_TRUE(std::isfinite(child_support::BasicObligation2022(6, 0, FLT_MAX, 1, kLinear).result));
    EXPECT_TRUE(std::isfinite(child_support::BasicObligation2022(6, 0, FLT_MAX, 1, kCurve).result));
    // Beyond it the amount cannot be stored and the lookup says so.
    EXPECT_THROW(child_support::BasicObligation2022(6, 0, 1e300, 1, kCurve), q::RuntimeError);
    EXPECT_THROW(child_support::BasicObligation2022(6, 0, 1e300, 1, kLinear), q::RuntimeError);
}

TEST(AdditionalChildrenDeduction, ThreeQuartersOfTheBasicObligation) {
    struct {
        float numAddChild, yearlyGross, amount;
    } cases[] = {
        {0, 60000, 0},
        {1, 60000, 693},           // $5,000 a month: 0.75 x 924
        {2, 14400, 0.75f * 55},    // $1,200 a month, first row
        {3, 600000, 0.75f * 5256}, // $50,000 a month: never extrapolated
        {2.5f, 60000, 0},          // no column
        {7, 60000, 0.75f * 2189},
        {1, 60001.2f, 0.75f * 932},  // $5,000.10 a month takes the $5,050 row
    };
    for (const auto& c : cases) {
        auto adj = child_support::AdditionalChildrenDeduction(c.numAddChild, c.yearlyGross, 0, 0);
        EXPECT_EQ(adj.claim, c.amount) << c.numAddChild << " at " << c.yearlyGross;
        EXPECT_EQ(adj.payer, 0);
        auto swapped = child_support::AdditionalChildrenDeduction(0, 0, c.numAddChild, c.yearlyGross);
        EXPECT_EQ(swapped.payer, c.amount) << c.numAddChild << " at " << c.yearlyGross;
        EXPECT_EQ(swapped.markers, c.numAddChild == 0 ? Keep : Hide);
    }
}

}  // namespace
