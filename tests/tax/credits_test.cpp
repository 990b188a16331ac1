/*
 * Checks four credit calculations against tables of hand-worked rows. They are the child tax
 * credit's phase-out, the dependent care credit's expense limits and percentage bands, the earned
 * income credit's phase-in, plateau and phase-out, and ApplyTaxCredits. ApplyTaxCredits limits the
 * care credit to the tax and returns a total and a refundable additional amount. Each output
 * variable starts at a value no row expects, so a call that leaves it unwritten fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tax/credits.h"

namespace {

// Each child is worth 2,200, less 50 for every thousand or part of one above 200,000 (400,000 for
// MFJ). So 200,000.5 already costs one step and 201,001 costs two. The credit stops at 0 and does
// not go below it.
TEST(CalcChildTaxCredit, PhaseOutPerStartedThousand) {
    struct Case {
        float agi;
        std::string status;
        std::int16_t children;
        float credit;
    } cases[] = {
        {200000, "Single", 2, 4400},  // no reduction at the threshold itself
        {200000.5f, "Single", 2, 4350},
        {201000, "Single", 2, 4350},  // an exact multiple counts that many steps
        {201001, "Single", 2, 4300},
        {245000, "Single", 1, 0},     // reduction 2250 exceeds 2200
        {201001, "Head", 2, 4300},
        {201001, "MarriedSep", 2, 4300},
        {300000, "MFJ", 2, 4400},
        {400001, "MFJ", 2, 4350},
        {500000, "Single", 0, 0},
        {900000, "single", 2, 4400},  // an unknown word has no phase-out
        // 2200 x 15 and 2200 x 20 do not fit a 16-bit integer.
        {100000, "Single", 15, 33000},
        {210000, "Single", 20, 43500},
    };
    for (const auto& c : cases) {
        float credit = 12345;  // the old value is never used
        tax::CalcChildTaxCredit(c.agi, c.status, c.children, credit);
        EXPECT_EQ(credit, c.credit) << c.status << " " << c.agi << " " << c.children;
    }
}

// Expenses are capped at 3,000 for one person and 6,000 for two or more. The rate is 50% up to AGI
// 15,000, 49% at 17,000 and 42% at 30,000. It is 35% from just above 43,000 to 75,000, then 34%
// half a dollar higher, down to 20% at 200,000. For MFJ the 35% band reaches 150,000.
TEST(CalcDependentCareCredit, ExpenseLimitsAndPercentBands) {
    struct Case {
        std::int16_t persons;
        float expenses, agi;
        std::string status;
        float credit;
    } cases[] = {
        {1, 5000, 40000, "Single", 1110},
        {2, 4500, 15000, "Single", 2250},
        {2, 9000, 50000, "Single", 2100},
        {3, 9000, 10000, "Single", 3000},
        {1, 1001, 10000, "Single", 501},  // 500.5 rounds away from zero
        {1, 2001, 70000, "Single", 700},
        // Bands are strict at the lower bound, inclusive at the upper.
        {1, 3000, 17000, "Single", 1470},
        {1, 3000, 17000.5f, "Single", 1440},
        {1, 3000, 30000, "Single", 1260},
        {1, 3000, 43000, "Single", 1080},
        {1, 3000, 43000.5f, "Single", 1050},
        {1, 3000, 75000, "Single", 1050},
        {1, 3000, 75000.5f, "Single", 1020},
        {1, 3000, 200000, "Single", 600},
        {0, 5000, 10000, "Single", 0},
        {1, 5000, 40000, "MarriedSep", 1110},
        {1, 5000, 40000, "Head", 1110},
        {2, 6000, 60000, "MFJ", 2520},
        {2, 6000, 150000, "MFJ", 2100},
        {2, 6000, 150001, "MFJ", 2040},
    };
    for (const auto& c : cases) {
        // Here 1,001 at 50% is 500.5, which the row expects as 501.
        float credit = -1;
        tax::CalcDependentCareCredit(c.agi, c.status, c.expenses, c.persons, credit);
        EXPECT_EQ(credit, c.credit) << c.status << " " << c.agi << " " << c.expenses << " "
                                    << c.persons;
    }
}

// The credits are doubles compared within half a cent, so a float result passes when it matches
// the row's cents. Investment income of 12,200 still allows the credit and 12,200.01 removes it.
// MarriedSep and AGI 60,000 give none.
TEST(CalcEarnedIncomeCredit, PhaseInPlateauPhaseOutAndLimits) {
    struct Case {
        float agi, earned, investment, halfSE;
        std::string status;
        std::int16_t children;
        double credit;
    } cases[] = {
        {10000, 10000, 0, 0, "Single", 1, 3400.15},
        {8680, 8680, 0, 0, "Single", 0, 664},
        {15000, 15000, 0, 0, "Single", 0, 347.30},
        {31160, 31160, 0, 0, "Single", 1, 3265.24},
        {31160, 31160, 0, 0, "MFJ", 1, 4427},
        {30000, 20000, 0, 0, "Single", 2, 6029.24},  // the amount on income is smaller
        {20000, 20000, 0, 0, "Head", 3, 8231},
        {40000, 40000, 0, 0, "Head", 3, 4838.27},
        {20000, 40000, 0, 0, "Single", 3, 4838.27},  // income at or below T: earned only
        {5000, 20000, 0, 0, "Single", 1, 4427},  // AGI below T: not the smaller credit on 5,000
        {28000, 30000, 0, 2000, "Single", 1, 3770.21},  // earned less half the SE tax
        {10000, 10000, 12200, 0, "Single", 1, 3400.15},
        {10000, 10000, 12200.01f, 0, "Single", 1, 0},
        {10000, 10000, 0, 0, "MarriedSep", 1, 0},
        {60000, 60000, 0, 0, "Single", 1, 0},
    };
    for (const auto& c : cases) {
        float credit = -1;
        tax::CalcEarnedIncomeCredit(c.agi, c.earned, c.investment, c.halfSE, c.status,
                                        c.children, credit);
        EXPECT_NEAR(credit, c.credit, 0.005)
            << c.status << " " << c.agi << " " << c.earned << " " << c.children;
    }
}

// A care credit of 1,200 against tax of 1,000 comes back as 1,000, and with no tax it comes back
// as 0. The refundable part is 15% of earnings above 2,500, at most 1,700 a child. Wages of 20,000
// give 2,625. Self-employment of 20,000 less half its tax, 1,413, gives 2,413.05. With three
// children, the payroll taxes less the earned income credit are used when they are larger.
TEST(ApplyTaxCredits, LimitsRefundablePartAndTotal) {
    struct Case {
        const char* what;
        float wages, se;
        std::int16_t children;
        float tax, fica, halfSE, care, childCredit, eic, other;
        float careAfter, total, additional;
    } cases[] = {
        {"no tax, two children", 20000, 0, 2, 0, 1530, 0, 600, 4400, 0, 0, 0, 2625, 2625},
        {"earned income credit added", 20000, 0, 2, 0, 1530, 0, 600, 4400, 500, 0, 0, 3125, 2625},
        {"refundable capped at 1700", 50000, 0, 1, 1000, 3825, 0, 1200, 2200, 0, 0, 1000, 2700,
         1700},
        {"tax absorbs everything", 50000, 0, 1, 5000, 3825, 0, 600, 2200, 0, 400, 600, 3200, 0},
        {"three children, payroll taxes", 3000, 0, 3, 0, 229.5f, 0, 0, 6600, 0, 0, 0, 229.5f,
         229.5f},
        {"three children, EIC lowers the alternative", 3000, 0, 3, 0, 229.5f, 0, 0, 6600, 100, 0,
         0, 229.5f, 129.5f},
        {"two children, earnings at 2500", 2500, 0, 2, 0, 191.25f, 0, 0, 4400, 0, 0, 0, 0, 0},
        {"care credit equal to tax kept", 40000, 0, 0, 1000, 3060, 0, 1000, 0, 0, 0, 1000, 1000,
         0},
        {"self-employment in the earnings base", 0, 20000, 2, 0, 2826, 1413, 0, 4400, 0, 0, 0,
         2413.05f, 2413.05f},
        // 1700 x 20 does not fit a 16-bit integer.
        {"twenty children", 400000, 0, 20, 0, 0, 0, 0, 44000, 0, 0, 0, 34000, 34000},
    };
    // care is passed by reference and may come back lowered; total and additional start at -1,
    // which no row expects.
    for (const auto& c : cases) {
        float care = c.care, total = -1, additional = -1;
        tax::ApplyTaxCredits(c.wages, c.se, c.children, c.tax, c.fica, c.halfSE, care,
                                 c.childCredit, c.eic, c.other, total, additional);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(care, c.careAfter);
        EXPECT_FLOAT_EQ(total, c.total);
        EXPECT_FLOAT_EQ(additional, c.additional);
    }
}

}  // namespace
