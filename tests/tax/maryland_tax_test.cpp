/*
 * Checks the Maryland state and county tax code through CalcMarylandTax, CountyTax, CountyRate and
 * CareCreditRate. Each case is an MdCase whose unset incomes fall back to its AGI. run feeds it to
 * CalcMarylandTax and returns the state tax written back, and the tests compare that with a figure
 * in whole dollars, where a negative result is a refund. withCounty copies a base case under
 * another county code, so only the code changes between the compared results.
 */
#include "tax/maryland_tax.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/numeric.h"

namespace {

// One party's Maryland figures; income sets the AGI, the credit income and
// the earned income alike unless a case gives them (any value, negative
// ones included, is passed through as given).
struct MdCase {
    // Printed with a failed expectation, so it names the case and often holds its worked figures.
    const char* name;
    std::string status = "Single";
    float agi = 0;
    std::optional<float> creditIncome = std::nullopt;  // unset: same as agi
    std::optional<float> earned = std::nullopt;        // unset: same as agi
    float itemized = 0;
    // One exemption by default; the tests take each as 3,200 off the income.
    std::int16_t exemptions = 1;
    std::int16_t young = 0;
    // The cases set -1 for a party of 65 or more and leave 0 for one under 65.
    std::int16_t age65 = 0;
    float careExpenses = 0;
    std::int16_t careCount = 0;
    float fedCare = 0;
    float fedEIC = 0;
    // Empty by default, which gives the state tax alone with no county part.
    std::string county{};
    float expected = 0;
};

// Fills the unset incomes from the AGI and passes 0 for the third amount and for mdFlag, so each
// case differs only in its MdCase fields.
float run(const MdCase& c) {
    const float creditIncome = c.creditIncome.value_or(c.agi);
    const float earned = c.earned.value_or(c.agi);
    const std::int16_t mdFlag = 0;
    // 12345 matches no expected figure, so a result left unwritten would fail the comparison.
    float stateTax = 12345;  // overwritten
    tax::CalcMarylandTax(c.agi, c.itemized, 0, creditIncome, earned, c.status, c.exemptions,
                             c.young, c.age65, mdFlag, c.careExpenses, c.careCount, c.fedCare,
                             c.fedEIC, c.county, stateTax);
    return stateTax;
}

// c is taken by value, so the base case passed in keeps its own county and expectation.
MdCase withCounty(MdCase c, const char* name, const char* county, float expected) {
    c.name = name;
    c.county = county;
    c.expected = expected;
    return c;
}

TEST(CalcMarylandTax, WholeReturns) {
    // The name splits the result into state and county parts: 2,486.375 + 1,710 = 4,196.375,
    // expected as 4,196.
    MdCase single60{"single 60,000 in 1R: 2,486.375 + 1,710", "Single", 60000};
    single60.county = "1R";
    single60.expected = 4196;

    MdCase head250{"head 250,000 itemized in 9R: 10,881.875 + 6,623", "Head", 250000};
    head250.itemized = 30000;
    head250.exemptions = 3;
    head250.county = "9R";
    head250.expected = 17505;

    MdCase refund{"refundable EIC 1,350 and under-6 credit 500", "Head", 12000};
    refund.exemptions = 2;
    refund.young = 1;
    refund.fedEIC = 3000;
    refund.county = "5R";
    // The EIC part 1,350 and the under-6 credit 500 add to a refund of 1,850, returned as -1850.
    refund.expected = -1850;

    // The refundable part is measured against the tax before any credit
    // (586.375 for T = 13,450), not the tax left after the State credit (0):
    // 675 - 586.375 is refunded, not all of 675.
    MdCase refundAgainstFirstTax{"refund 0.45 x 1,500 less the tax before credits", "Single", 20000};
    refundAgainstFirstTax.fedEIC = 1500;
    refundAgainstFirstTax.county = "1R";
    // 675 - 586.375 = 88.625 refunded, which gives -89.
    refundAgainstFirstTax.expected = -89;

    MdCase care{"care credit at rate 0.3008: 902.27 + 765", "Head", 40000};
    care.careExpenses = 7200;
    care.careCount = 1;
    care.fedCare = 600;
    care.exemptions = 2;
    care.county = "1R";
    care.expected = 1667;

    MdCase eic{"state and local EIC: 761.375 + 558", "Single", 30000};
    eic.fedEIC = 600;
    eic.county = "1R";
    eic.expected = 1319;

    MdCase marriedSep{"MarriedSep: phase-out from 100,000, first schedules", "MarriedSep", 120000};
    marriedSep.itemized = 10000;
    // No county is set, so 5,193 is the state tax alone.
    marriedSep.expected = 5193;  // T = 109,900

    MdCase keyedByN{"exemption amount keyed by N = 99,650, not M = 103,000", "Single", 103000};
    keyedByN.expected = 4529;  // T = 96,450

    // The last four cases keep single60's state tax 2,486.375. An empty code, a code not in the
    // table and a code differing only in case all add no county tax.
    const MdCase cases[] = {
        single60, head250, refund, refundAgainstFirstTax, care, eic, marriedSep, keyedByN,
        withCounty(single60, "empty county code: state tax only", "", 2486),
        withCounty(single60, "code outside the table", "22R", 2486),
        withCounty(single60, "codes are compared exactly", "1r", 2486),
        withCounty(single60, "nonresident rate", "20R", 3689),  // 53,450 x 2.25% = 1,202.625
    };
    for (const MdCase& c : cases) EXPECT_FLOAT_EQ(run(c), c.expected) << c.name;
}

TEST(CalcMarylandTax, AnneArundelRatesApplyToThePartsOfTheIncome) {
    // 2.70% up to the first limit, 2.94% above it up to the second, 3.20%
    // above that; the limits are 50,000 and 400,000, or 75,000 and 480,000
    // for a head of household.
    const struct {
        const char* status;
        float taxable;
        double county;
    } cases[] = {
        {"Single", 50000, 1350},
        {"Single", 50001, 1350},  // 1,350.03: one dollar more costs three cents
        {"Single", 100000, 2820},
        {"Single", 400000, 11640},
        {"Single", 500000, 14840},
        {"MarriedSep", 50001, 1350},
        {"MarriedSep", 500000, 14840},
        {"Head", 75000, 2025},
        {"Head", 100000, 2760},
        {"Head", 480000, 13932},
        {"Head", 500000, 14572},
    };
    for (const auto& c : cases)
        EXPECT_EQ(q::RoundWhole(tax::CountyTax("7R", c.status, c.taxable)), c.county)
            << c.status << " " << c.taxable;

    // One exemption: T = income - 3,350 - 3,200.
    MdCase atEdge{"T = 50,000 at 2.70%: 2,322.5 + 1,350", "Single", 56550};
    atEdge.county = "7R";
    atEdge.expected = 3673;
    MdCase overEdge{"T = 50,001: 2,322.5475 + 1,350.0294", "Single", 56551};
    overEdge.county = "7R";
    // One dollar over the limit adds only 0.0294 of county tax, so both incomes give 3,673: the
    // higher rate reaches only the part above the limit.
    overEdge.expected = 3673;
    for (const MdCase& c : {atEdge, overEdge}) EXPECT_FLOAT_EQ(run(c), c.expected) << c.name;

    // Other counties: the rate on the whole income, Frederick's by its band.
    EXPECT_DOUBLE_EQ(tax::CountyTax("9R", "Single", 50001), 50001 * 0.0296);
    EXPECT_DOUBLE_EQ(tax::CountyTax("1R", "Head", 100000), 100000 * 0.0320);

    EXPECT_DOUBLE_EQ(tax::CountyRate("7R", "Single", 50000), 0.0270);
    EXPECT_DOUBLE_EQ(tax::CountyRate("7R", "Single", 50001), 0.0294);
    EXPECT_DOUBLE_EQ(tax::CountyRate("7R", "MarriedSep", 400001), 0.0320);
    EXPECT_DOUBLE_EQ(tax::CountyRate("7R", "Head", 75000), 0.0270);
    EXPECT_DOUBLE_EQ(tax::CountyRate("7R", "Head", 480000), 0.0294);
    // 9R's rate changes with the income and the filing status: 2.25% at 25,000 and 3.20% above
    // 150,000 when single, 2.75% at 100,000 and 3.20% above 250,000 for a head of household.
    EXPECT_DOUBLE_EQ(tax::CountyRate("9R", "Single", 25000), 0.0225);
    EXPECT_DOUBLE_EQ(tax::CountyRate("9R", "Single", 150001), 0.0320);
    EXPECT_DOUBLE_EQ(tax::CountyRate("9R", "Head", 100000), 0.0275);
    EXPECT_DOUBLE_EQ(tax::CountyRate("9R", "Head", 250001), 0.0320);
}

// The rate is 0.32 up to 30,000 and 0 from 109,301. Between those it falls in steps, so 102,000
// and 102,001 share 0.2016. An income of 0 takes the full 0.32.
TEST(CareCreditRate, StepsAtItsEdges) {
    const struct {
        float income;
        double rate;
    } cases[] = {
        {30000, 0.32},    {30001, 0.3168},  {32000, 0.3136}, {102000, 0.2016},
        {102001, 0.2016}, {109300, 0.1792}, {109301, 0},     {0, 0.32},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(tax::CareCreditRate(c.income), c.rate, 1e-12) << c.income;
}

TEST(CalcMarylandTax, CareCreditRules) {
    // Head, AGI 20,000, one exemption: M = 17,000, T = 7,100, tax 284.75.
    MdCase refundable{"below 56,300 the excess is refunded: 550.4 - 284.75", "Head", 20000};
    refundable.careExpenses = 3000;
    refundable.careCount = 1;
    refundable.fedCare = 2000;
    refundable.creditIncome = 56299;
    // 550.4 - 284.75 = 265.65 refunded, which gives -266.
    refundable.expected = -266;
    MdCase notRefundable = refundable;
    notRefundable.name = "from 56,300 the credit only cancels the tax";
    notRefundable.creditIncome = 56300;
    // Credit income one dollar higher makes the credit nonrefundable, so it stops at the tax and
    // leaves 0.
    notRefundable.expected = 0;

    MdCase marriedSep{"MarriedSep: no credit, care expenses still lower M", "MarriedSep", 40000};
    marriedSep.careExpenses = 7200;
    marriedSep.careCount = 1;
    marriedSep.fedCare = 600;
    marriedSep.exemptions = 2;
    marriedSep.expected = 1242;  // T = 27,250, tax 1,241.875
    MdCase single = marriedSep;
    single.name = "Single with the same figures takes 180.48 off";
    single.status = "Single";
    // 1,241.875 - 180.48 = 1,061.395, which gives 1,061.
    single.expected = 1061;

    MdCase noCount{"care count 0 subtracts nothing", "Single", 60000};
    noCount.careExpenses = 100000;
    // 2,486 is single60's state part: expenses with no count leave T at 53,450.
    noCount.expected = 2486;
    MdCase twoCapped = noCount;
    twoCapped.name = "two children: at most 6,000 subtracted";
    twoCapped.careCount = 2;
    // 53,450 - 6,000 = 47,450, whatever the 100,000 of expenses.
    twoCapped.expected = 2201;  // T = 47,450: 2,201.375

    for (const MdCase& c : {refundable, notRefundable, marriedSep, single, noCount, twoCapped})
        EXPECT_FLOAT_EQ(run(c), c.expected) << c.name;
}

TEST(CalcMarylandTax, AgeExemptionsAndPovertyLine) {
    MdCase senior{"65, M = 100,000: extra exemption and 1,000 credit", "Single", 100000};
    senior.age65 = -1;
    senior.expected = 3339;  // T = 92,450: 4,338.875 - 1,000
    MdCase seniorOver = senior;
    seniorOver.name = "65, M = 100,001: no credit";
    seniorOver.agi = 100001;
    seniorOver.expected = 4339;
    MdCase seniorRich = senior;
    seniorRich.name = "the extra exemption applies at any income";
    seniorRich.agi = 300000;
    // The 1,000 of T between these two cases is the extra exemption for age 65.
    seniorRich.expected = 15385;  // T = 295,650
    MdCase notSenior = seniorRich;
    notSenior.name = "the same under 65";
    notSenior.age65 = 0;
    notSenior.expected = 15442;  // T = 296,650

    MdCase povertyOne{"one exemption: line 15,650, 5% of earned cancels the tax", "Single", 10000};
    // T = 6,650 gives 263.375 of tax, which 5% of the 10,000 earned income more than cancels.
    povertyOne.expected = 0;
    MdCase povertyNone = povertyOne;
    povertyNone.name = "no exemption: line 0, no poverty credit";
    povertyNone.exemptions = 0;
    povertyNone.expected = 263;  // T = 6,650: 263.375

    // A business loss leaves the earned income negative: the poverty-level
    // credits are 0, not a charge.  T = 13,450: 586.375 + 430.
    MdCase loss{"negative earned income gives no poverty credit", "Single", 20000};
    loss.creditIncome = 10000;
    loss.earned = -10000;
    loss.county = "1R";
    loss.expected = 1016;

    for (const MdCase& c : {senior, seniorOver, seniorRich, notSenior, povertyOne, povertyNone, loss})
        EXPECT_FLOAT_EQ(run(c), c.expected) << c.name;
}

TEST(CalcMarylandTax, UnderSixCreditIsNotLimitedTo16Bits) {
    MdCase c{"100 children under 6", "Head", 12000};
    c.exemptions = 2;
    // 100 children at 500 each is 50,000 of credit, above the 32,767 an int16_t can hold.
    c.young = 100;
    c.creditIncome = 15000;
    c.expected = -50000;
    EXPECT_FLOAT_EQ(run(c), c.expected);
    c.creditIncome = 15001;
    EXPECT_FLOAT_EQ(run(c), 0) << "above 15,000 no under-6 credit";
}

}  // namespace
