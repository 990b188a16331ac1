/*
 * Tests the overtime and tips deductions. CalculateOTDeduction is checked for its cap and its
 * phase-out by filing status string. AllotTipsDeduction is checked for how it splits the tips
 * deduction between W-2 tips and three businesses. DeductOvertimeAndTips is rerun on one income to
 * show each run rewrites its results.
 */
#include "tax/tips_overtime.h"

#include <gtest/gtest.h>

namespace {

using business_deduction::ServiceTrades;
using tips_overtime::FilingOptions;

TEST(CalculateOTDeduction, CapAndProratedPhaseOut) {
    // In the base column, 160,500.75 is 10,500.75 over 150,000 and counts as 10,500, taking 1,050
    // off 12,500. The lowercase "mfj" gets the single threshold and ignores the second amount:
    // 160,000 over takes 16,000 off 7,000, which gives 0.
    const struct {
        const char* name;
        const char* status;
        float base;
        float overtime;
        float overtime2;
        float expected;
    } cases[] = {
        {"capped", "SingleOrHH", 100000, 20000, 0, 12500},
        {"at the threshold: no reduction", "SingleOrHH", 150000, 8000, 0, 8000},
        {"10,000 over: 1,000 less", "SingleOrHH", 160000, 20000, 0, 11500},
        {"prorated by the whole dollar", "SingleOrHH", 160500.75f, 20000, 0, 11450},
        {"reduced below 0: 0", "SingleOrHH", 210000, 5000, 0, 0},
        {"negative entry passes through", "SingleOrHH", 100000, -500, 0, -500},
        {"second amount only for MFJ", "Head", 100000, 5000, 7000, 5000},
        {"MFJ: both amounts, same cap", "MFJ", 250000, 7000, 7000, 12500},
        {"MFJ: reduced above 300,000", "MFJ", 310000, 7000, 7000, 11500},
        {"status compared exactly", "mfj", 310000, 7000, 7000, 0},
    };
    for (const auto& c : cases) {
        // Seeded with 99 so each case shows that the function writes the output, including where
        // the expected result is 0.
        float deduction = 99;
        tips_overtime::CalculateOTDeduction(c.status, c.base, c.overtime, c.overtime2, deduction);
        EXPECT_FLOAT_EQ(deduction, c.expected) << c.name;
    }
}

// Inputs are the filing options, base income, W-2 tips, the tips of businesses A, B and C, and
// their service-trade flags. Expected outputs are the W-2, A, B and C shares and the total.
struct TipsCase {
    const char* name;
    FilingOptions filing;
    float base;
    float tips, aTips, bTips, cTips;
    ServiceTrades trades;
    float w2, a, b, c, total;
};

TEST(AllotTipsDeduction, LimitThenEmployeeTipsThenBusinesses) {
    const FilingOptions single{true, false, false};
    const FilingOptions head{false, true, false};
    const FilingOptions sep{false, false, true};
    const FilingOptions none{};
    const ServiceTrades noTrade{};
    // Marks business A alone as a service trade, so A's tips earn no share.
    const ServiceTrades aTrade{1, 0, 0, 0};
    // The reduction comes off the summed tips before the 25,000 cap. The capped amount fills W-2
    // tips, then A, B and C in turn. In the fifth case, 10,000 + 4,000 + 20,000 less 1,000 is
    // 33,000, capped to 25,000: 10,000, then 4,000 to B and 11,000 to C.
    const TipsCase cases[] = {
        {"capped at 25,000", single, 100000, 30000, 0, 0, 0, noTrade, 25000, 0, 0, 0, 25000},
        {"reduced by 1,000", single, 160000, 20000, 0, 0, 0, noTrade, 19000, 0, 0, 0, 19000},
        {"reduced before the cap", single, 160000, 10000, 20000, 0, 0, noTrade, 10000, 15000, 0, 0, 25000},
        {"service trade keeps its share", single, 160000, 10000, 20000, 0, 0, aTrade, 10000, 0, 0, 0, 10000},
        {"service trade's share goes to B and C", single, 160000, 10000, 20000, 4000, 20000, aTrade,
         10000, 0, 4000, 11000, 25000},
        {"phased out entirely", head, 400000, 10000, 10000, 0, 0, noTrade, 0, 0, 0, 0, 0},
        {"Married Filing Sep.: nothing", sep, 100000, 10000, 5000, 5000, 5000, noTrade, 0, 0, 0, 0, 0},
        {"no status chosen: nothing", none, 100000, 10000, 0, 0, 0, noTrade, 0, 0, 0, 0, 0},
    };
    for (const TipsCase& c : cases) {
        PartyIncome income;
        income.Tips = c.tips;
        PartyBusiness business;
        business.ATips[0] = c.aTips;
        business.BTips[0] = c.bTips;
        business.CTips[0] = c.cTips;
        business.ATips[1] = 1e6f;  // the new spouse's column is not read
        tips_overtime::AllotTipsDeduction(c.base, c.filing, business, c.trades, income);
        EXPECT_FLOAT_EQ(income.TipsDeductW2, c.w2) << c.name;
        EXPECT_FLOAT_EQ(income.TipsDeductA, c.a) << c.name;
        EXPECT_FLOAT_EQ(income.TipsDeductB, c.b) << c.name;
        EXPECT_FLOAT_EQ(income.TipsDeductC, c.c) << c.name;
        EXPECT_FLOAT_EQ(income.TipsDeduction, c.total) << c.name;
    }
}

TEST(DeductOvertimeAndTips, EveryFieldIsRewrittenEachRun) {
    PartyIncome income;
    income.OT = 8000;
    PartyBusiness business;
    business.BTips[0] = 3000;
    const float base = 100000;
    tips_overtime::DeductOvertimeAndTips(base, {true, false, false}, business, {}, income);
    EXPECT_FLOAT_EQ(income.OvertimeDeduction, 8000);
    EXPECT_FLOAT_EQ(income.TipsDeductB, 3000);

    // B is now a service trade and the party files separately.
    tips_overtime::DeductOvertimeAndTips(base, {false, false, true}, business, {0, 1, 0, 0}, income);
    // Filing separately zeroes overtime and every tips field left from the previous run.
    EXPECT_FLOAT_EQ(income.OvertimeDeduction, 0);
    EXPECT_FLOAT_EQ(income.TipsDeductB, 0);
    EXPECT_FLOAT_EQ(income.TipsDeduction, 0);

    // Head of household brings overtime back, but B is still a service trade.
    tips_overtime::DeductOvertimeAndTips(base, {false, true, false}, business, {0, 1, 0, 0}, income);
    EXPECT_FLOAT_EQ(income.OvertimeDeduction, 8000);
    EXPECT_FLOAT_EQ(income.TipsDeductB, 0) << "a service trade gets no part";
}

}  // namespace
