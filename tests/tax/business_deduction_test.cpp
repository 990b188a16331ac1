/*
 * Checks the business-income deduction against hand-worked figures. BusDeduction is tested first,
 * for its phase-in of the wage and property limits above each status's threshold.
 * GetBusinessDeduction is tested next: it nets a party's business columns, caps the result at 20%
 * of income less the standard or itemized deduction and the long-term gains, and reports a net
 * loss as a carryover. Each expected amount is worked out in its case's name.
 */
#include "tax/business_deduction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using business_deduction::ServiceTrades;

// The threshold is 197,300 with a 50,000 range for Single, and 394,600 with a 100,000 range for
// MFJ. At half the range with wages 30,000, 20% of 100,000 is 20,000 and the wage limit is 15,000.
// Half of the 5,000 excess is taken back, giving 17,500.
TEST(BusDeduction, PhaseInAboveTheThreshold) {
    const struct {
        const char* name;
        float taxable;
        float qualified;
        float wages;
        float property;
        const char* status;
        // A service trade at half the range keeps half its qualified amount and wages: 10,000
        // against 7,500, less half the 2,500 gap, is 8,750.
        std::int16_t serviceTrade;
        float expected;
    } cases[] = {
        {"below the threshold", 197299, 100000, 0, 0, "Single", 1, 20000},
        {"at the threshold, not a service trade", 197300, 100000, 0, 0, "Single", 0, 20000},
        {"at the threshold, service trade", 197300, 100000, 0, 0, "Single", 1, 20000},
        {"half the range, no wages", 222300, 100000, 0, 0, "Single", 0, 10000},
        {"end of the range, no wages", 247300, 100000, 0, 0, "Single", 0, 0},
        {"half the range, wages 30,000", 222300, 100000, 30000, 0, "Single", 0, 17500},
        {"beyond the range keeps the wage limit", 300000, 100000, 30000, 0, "Single", 0, 15000},
        {"wages and property limit", 300000, 100000, 10000, 400000, "Single", 0, 12500},
        {"half the wages above 20%", 300000, 100000, 50000, 0, "Head", 0, 20000},
        {"service trade, half the range", 222300, 100000, 30000, 0, "Single", 1, 8750},
        {"service trade, end of the range", 247300, 100000, 30000, 0, "Single", 1, 0},
        {"any non-zero flag is a service trade", 247300, 100000, 30000, 0, "Single", 2, 0},
        {"MFJ: half its range", 444600, 100000, 0, 0, "MFJ", 0, 10000},
        {"MFJ: below its threshold", 394599, 100000, 0, 0, "MFJ", 0, 20000},
        {"loss below the threshold is not floored", 100000, -5000, 0, 0, "Single", 0, -1000},
        {"loss at the threshold is floored", 197300, -5000, 0, 0, "Single", 0, 0},
    };
    for (const auto& c : cases) {
        // No case expects 99, so a case passes only if BusDeduction writes the deduction.
        float deduction = 99;
        business_deduction::BusDeduction(c.taxable, c.qualified, c.wages, c.property, c.status,
                                        c.serviceTrade, deduction);
        EXPECT_FLOAT_EQ(deduction, c.expected) << c.name;
    }
}

// One party's figures; only the named amounts are set.
struct PartyCase {
    const char* name;
    float income = 0;
    std::string status = "Single";
    float a = 0, b = 0, c = 0, d = 0;  // AWages, BWages, CPass, DPass
    float lt = 0;
    float itemized = 0;
    // Only -1 marks the party as 65; a case shows that 1 does not.
    std::int16_t age65 = 0;
    float aTips = 0, aAllotted = 0;
    float reit = 0;
    float aW2 = 0;
    std::int16_t aTrade = 0;
    float deduction = 0;
    float carryover = 0;
};

// Column 0 of each business field takes the case's figures. Both outputs are preset to values no
// case expects, so GetBusinessDeduction must overwrite both for a case to pass.
PartyTax run(const PartyCase& p) {
    PartyIncome income;
    income.LT = p.lt;
    income.ItemizedAmount = p.itemized;
    income.Age65 = p.age65;
    income.TipsDeductA = p.aAllotted;
    PartyBusiness business;
    business.AWages[0] = p.a;
    business.BWages[0] = p.b;
    business.CPass[0] = p.c;
    business.DPass[0] = p.d;
    business.ATips[0] = p.aTips;
    business.REIT[0] = p.reit;
    business.AW2[0] = p.aW2;
    business.AWages[1] = 1e6f;  // the new spouse's column is not read
    ServiceTrades trades;
    trades.ATrade = p.aTrade;
    PartyTax tax;
    tax.BusinessDeduction = 123;
    tax.BusinessLossCarryover = 456;
    business_deduction::GetBusinessDeduction(p.income, p.status, income, business, trades, tax);
    return tax;
}

PartyCase figure(const char* name, float income, float a, float expected) {
    PartyCase p{name};
    p.income = income;
    p.a = a;
    p.deduction = expected;
    return p;
}

// Single's standard deduction is 15,000, so income 60,000 leaves 45,000, and its 20% caps the
// 10,000 from AWages 50,000 at 9,000.
TEST(GetBusinessDeduction, NettingCapsAndCarryover) {
    PartyCase withLT = figure("first and second cap: 20% of 25,000", 60000, 50000, 5000);
    withLT.lt = 20000;
    PartyCase negLT = figure("negative gains: the first cap holds", 60000, 50000, 9000);
    negLT.lt = -10000;
    PartyCase age = figure("65: standard deduction 17,000", 60000, 50000, 8600);
    age.age65 = -1;
    PartyCase ageNotTrue = figure("only -1 counts as 65", 60000, 50000, 9000);
    ageNotTrue.age65 = 1;
    PartyCase shared = figure("B's loss shared to A", 100000, 60000, 8000);
    shared.b = -20000;
    // B's loss of 30,000 against A's 10,000 nets to -20,000, which becomes the carryover with no
    // deduction.
    PartyCase allLoss = figure("net loss: nothing and a carryover", 100000, 10000, 0);
    allLoss.b = -30000;
    allLoss.carryover = -20000;
    PartyCase acd = figure("losses shared in proportion", 100000, 30000, 4000);
    acd.c = 10000;
    acd.d = -20000;
    // The income and loss totals are amounts in their own right: 8,388,608.75
    // is held as 8,388,609, so the net is -1, not -1.25.
    PartyCase singleTotals = figure("income and loss totals in single precision", 100000, 8388608, 0);
    singleTotals.b = 0.75f;
    singleTotals.d = -8388610;
    singleTotals.carryover = -1;
    // Tips of 10,000 against an allotment of 8,000 add 2,000, so 22,000 at 20% is 4,400.
    PartyCase tips = figure("untaxed tips above the allotment count", 100000, 20000, 4400);
    tips.aTips = 10000;
    tips.aAllotted = 8000;
    PartyCase tipsCovered = figure("tips within the allotment do not", 100000, 20000, 4000);
    tipsCovered.aTips = 5000;
    tipsCovered.aAllotted = 8000;
    PartyCase reit = figure("REIT alone", 100000, 0, 2000);
    reit.reit = 10000;
    // 20% of the -10,000 REIT part takes 2,000 from the 10,000.
    PartyCase reitLoss = figure("a negative REIT part lowers the total", 100000, 50000, 8000);
    reitLoss.reit = -10000;
    PartyCase itemized = figure("itemized 20,000 replaces 15,000", 60000, 50000, 8000);
    itemized.itemized = 20000;
    // The lowercase word matches no status, so the cap is 20% of 60,000, which is 12,000, and the
    // 10,000 qualified amount holds.
    PartyCase unknown = figure("unknown status: no standard deduction", 60000, 50000, 10000);
    unknown.status = "single";
    PartyCase head = figure("Head: 22,500", 100000, 100000, 15500);
    head.status = "Head";
    PartyCase sep65 = figure("MarriedSep at 65: 16,600", 100000, 100000, 16680);
    sep65.status = "MarriedSep";
    sep65.age65 = -1;
    PartyCase joint65 = figure("MFJ at 65: 31,600", 100000, 100000, 13680);
    joint65.status = "MFJ";
    joint65.age65 = -1;
    PartyCase service = figure("service trade above the range", 300000, 100000, 0);
    service.aTrade = 1;
    service.aW2 = 30000;
    PartyCase wages = figure("wage limit above the range", 300000, 100000, 15000);
    wages.aW2 = 30000;

    const PartyCase cases[] = {
        figure("below the threshold", 100000, 50000, 10000),
        figure("first cap: 20% of 45,000", 60000, 50000, 9000),
        withLT, negLT, age, ageNotTrue, shared, allLoss, acd, singleTotals, tips, tipsCovered, reit, reitLoss,
        itemized, unknown, head, sep65, joint65,
        figure("negative estimate: 0", 10000, 5000, 0),
        figure("no wages above the range: 0", 300000, 100000, 0),
        service, wages,
    };
    for (const PartyCase& p : cases) {
        const PartyTax tax = run(p);
        EXPECT_FLOAT_EQ(tax.BusinessDeduction, p.deduction) << p.name;
        EXPECT_FLOAT_EQ(tax.BusinessLossCarryover, p.carryover) << p.name;
    }
}

}  // namespace
