// The generated schedule tables against the published rows and the
// properties of Family Law § 12-204(e).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engines/schedule_tables.h"

namespace {

using child_support::Schedule2022;
using child_support::SchedulePrior;
using Row = std::array<int, 6>;

struct Sample {
    int income;
    Row values;
};

// Row 0 is $1,200, so an income maps to row (income - 1200) / 50; for example, $30,000 gives row
// 576. Incomes below $1,200 or off the $50 grid would index outside the table or land on the row
// below.
Row row2022(int income) {
    Row r{};
    for (int k = 0; k < 6; ++k) r[k] = Schedule2022[(income - 1200) / 50][k];
    return r;
}

// Row 0 is $50, so an income maps to row income / 50 - 1: $1,200 is row 23, $1,250 is row 24 and
// $15,000 is row 299, the last.
Row rowPrior(int income) {
    Row r{};
    for (int k = 0; k < 6; ++k) r[k] = SchedulePrior[income / 50 - 1][k];
    return r;
}

TEST(ScheduleData, PublishedRows2022) {
    const Sample rows[] = {
        {1200, {50, 55, 57, 58, 59, 60}},           {1250, {74, 79, 81, 82, 83, 84}},
        {1300, {109, 116, 119, 121, 122, 124}},     {1650, {339, 379, 389, 394, 399, 404}},
        {1700, {348, 416, 427, 433, 438, 444}},     {2000, {403, 591, 658, 667, 675, 684}},
        {5000, {924, 1356, 1639, 1831, 2014, 2189}}, {10000, {1345, 1881, 2257, 2521, 2773, 3014}},
        {10050, {1353, 1892, 2269, 2534, 2788, 3030}}, {15000, {2160, 3015, 3454, 3858, 4244, 4613}},
        {15050, {2163, 3021, 3460, 3865, 4251, 4621}}, {20000, {2494, 3542, 4055, 4529, 4982, 5415}},
        {25000, {2829, 4069, 4655, 5200, 5720, 6218}}, {29900, {3157, 4586, 5244, 5857, 6443, 7004}},
        {29950, {3160, 4591, 5250, 5864, 6451, 7012}}, {30000, {3163, 4596, 5256, 5871, 6458, 7020}},
    };
    // Comparing std::array compares all six columns, one per number of children from 1 to 6; the
    // income is printed when a row differs.
    for (const Sample& s : rows) EXPECT_EQ(row2022(s.income), s.values) << s.income;
}

TEST(ScheduleData, PublishedRowsPrior) {
    const Sample rows[] = {
        {50, {20, 20, 20, 20, 20, 20}},               {1200, {20, 20, 20, 20, 20, 20}},
        {1250, {162, 163, 165, 167, 169, 170}},       {1300, {195, 197, 199, 202, 204, 206}},
        {1500, {310, 330, 334, 338, 341, 345}},       {2000, {395, 574, 654, 661, 668, 675}},
        {5000, {852, 1229, 1442, 1611, 1772, 1926}},  {7500, {1092, 1563, 1820, 2033, 2237, 2431}},
        {10000, {1271, 1811, 2101, 2347, 2582, 2806}}, {10050, {1301, 1836, 2126, 2372, 2607, 2831}},
        {10300, {1334, 1955, 2251, 2497, 2732, 2956}}, {12500, {1618, 2373, 2816, 3153, 3488, 3807}},
        {14950, {1936, 2838, 3368, 3772, 4172, 4554}}, {15000, {1942, 2847, 3379, 3784, 4186, 4569}},
    };
    for (const Sample& s : rows) EXPECT_EQ(rowPrior(s.income), s.values) << s.income;
}

// Down every column from `first` (0-based) each row rises by minStep to
// maxStep, and across every row each column is above the one before.
void expectRising(const std::int16_t (*table)[6], int rows, int first, int minStep, int maxStep,
                  const char* name) {
    for (int r = first; r < rows; ++r) {
        for (int k = 0; k < 6; ++k) {
            // Across a row, more children must always cost strictly more.
            if (k > 0) {
                EXPECT_LT(table[r][k - 1], table[r][k]) << name << " row " << r << " col " << k;
            }
            // Steps are measured only between rows at or after `first`, so rows above it are never
            // compared. For example, 2022 col 0 goes 50, 74, 109: steps of 24 and 35, inside 2 to
            // 40.
            if (r > first) {
                int step = table[r][k] - table[r - 1][k];
                EXPECT_GE(step, minStep) << name << " row " << r << " col " << k;
                EXPECT_LE(step, maxStep) << name << " row " << r << " col " << k;
            }
        }
    }
}

TEST(ScheduleData, RowsRiseStrictlyDownAndAcross) {
    expectRising(Schedule2022, child_support::kRows2022, 0, 2, 40, "2022");
    // The prior schedule from $1,250 (row 25) on; the rows up to $1,200 all hold 20.
    expectRising(SchedulePrior, child_support::kRowsPrior, 24, 1, 36, "prior");
    // Rows 0 to 23 cover $50 to $1,200.
    for (int r = 0; r < 24; ++r)
        for (int k = 0; k < 6; ++k) EXPECT_EQ(SchedulePrior[r][k], 20) << r;
    // No other row holds the low-income value the lookup replaces.
    for (int r = 24; r < child_support::kRowsPrior; ++r) EXPECT_GT(SchedulePrior[r][0], 20);
}

TEST(ScheduleData, TopStepsOf2022AreTheLinearSlopes) {
    const int steps[6] = {6, 10, 12, 14, 15, 16};
    // Rows 576 and 574 are $30,000 and $29,900. For example, column 0 gives 3163 - 3157 = 6.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Schedule2022[576][k] - Schedule2022[574][k], steps[k]);
}

// a = (row 30000 - row 29900) / 100; b = row 30000 - 30000 a; the line meets
// both rows.  c = last row squared over (last income - 1200), to one decimal.
TEST(ScheduleData, ExtrapolationConstantsFollowFromTopRows) {
    for (int k = 0; k < 6; ++k) {
        // Column 0 gives a slope of 6 / 100 = 0.06 and an intercept of 3163 - 300 × 6 = 1363, so
        // 0.06 × 30000 + 1363 meets the top row.
        int top = Schedule2022[576][k], below = Schedule2022[574][k];
        EXPECT_EQ(child_support::kLinearSlope2022[k], (top - below) / 100.0) << k;
        EXPECT_EQ(child_support::kLinearIntercept2022[k], top - 300 * (top - below)) << k;
        // Dividing by 2880 and then by 10 after rounding gives top² / 28800 to one decimal, where
        // 28800 = 30000 - 1200. For example, 3163² / 2880 = 3473.8, which rounds to 3474 and gives
        // 347.4.
        EXPECT_EQ(std::round(double(top) * top / 2880) / 10, child_support::kParabola2022[k]) << k;
    }
    for (int k = 0; k < 6; ++k) {
        // Row 299 is $15,000, so the divisor 1380 stands for 13800 = 15000 - 1200 with the same
        // one-decimal rounding.
        int top = SchedulePrior[299][k];
        double derived = std::round(double(top) * top / 1380) / 10;
        if (k == 1) {
            // Two children: 2847^2 / 13800 = 587.35 gives 587.3; 587.4 is kept.
            EXPECT_EQ(derived, 587.3);
            EXPECT_EQ(child_support::kParabolaPrior[k], 587.4);
        } else {
            EXPECT_EQ(derived, child_support::kParabolaPrior[k]) << k;
        }
    }
}

}  // namespace
