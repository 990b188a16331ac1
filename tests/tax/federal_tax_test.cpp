#include <gtest/gtest.h>

#include <string>

#include "tax/federal_tax.h"

namespace {

using tax::Age65;

TEST(CalcFicaTax, WagesSelfEmploymentAndAdditionalMedicare) {
    struct Case {
        std::string status;
        float wages, se;
        float total, half;
        float wagesAfter, seAfter;
    } cases[] = {
        {"Single", 50000, 0, 3825, 0, 50000, 0},
        // At the wage base: 14114.25 rounds down; self-employment then pays
        // only the Medicare part.
        {"Single", 184500, 0, 14114, 0, 184500, 0},
        {"Single", 184500, 10000, 14382, 133.9075f, 184500, 10000},
        // Social Security part limited by the room the wages leave (84500).
        {"Single", 100000, 100000, 20806, 6578.075f, 100000, 100000},
        {"Single", 250000, 0, 15514, 0, 250000, 0},
        {"MarriedSep", 150000, 0, 11700, 0, 150000, 0},
        {"Single", 240000, 0, 15279, 0, 240000, 0},
        {"Head", 240000, 0, 15279, 0, 240000, 0},
        {"MFJ", 240000, 0, 14919, 0, 240000, 0},
        // The additional Medicare tax (381.15) counts in the total, not the half.
        {"Single", 150000, 100000, 18812, 3478.075f, 150000, 100000},
        // Negative figures become 0 in the caller's variables.
        {"Single", 0, -20000, 0, 0, 0, 0},
        {"Single", -5000, 10000, 1413, 706.4775f, 0, 10000},
        {"Single", 0, 0, 0, 0, 0, 0},
    };
    for (auto c : cases) {
        float fica = -1, half = -1;
        tax::CalcFicaTax(c.status, c.wages, c.se, fica, half);
        SCOPED_TRACE(c.status + " " + std::to_string(c.wages) + " " + std::to_string(c.se));
        EXPECT_EQ(fica, c.total);
        EXPECT_FLOAT_EQ(half, c.half);
        EXPECT_EQ(c.wages, c.wagesAfter);
        EXPECT_EQ(c.se, c.seAfter);
    }
}

TEST(CalcNontaxableSocSec, ProvisionalIncomeBands) {
    struct Case {
        float benefits, other;
        double adjustments;
        std::string status;
        double nontaxable;
    } cases[] = {
        {20000, 20000, 0, "Single", 17500},
        {20000, 40000, 0, "Single", 3000},  // capped at 85% of the benefits
        {20000, 25000, 0, "MFJ", 18500},
        {20000, 25000, 0, "Single", 14650},
        {20000, 25000, 0, "MarriedSep", 14650},
        {10000, 0, 6000, "Single", 10000},  // provisional income below 0
        {20000, 15000, 0, "Single", 20000}, // exactly the first base amount
        {20000, 24000, 0, "Single", 15500}, // exactly the second base amount
        {6000, 31000, 0, "Single", 3000},   // ... limited by half the benefits
        {0, 50000, 0, "Single", 0},
        {20000, 40000, 10000, "Single", 10400},  // adjustments lower the taxable part
    };
    for (const auto& c : cases) {
        double result = -1;
        tax::CalcNontaxableSocSec(c.benefits, c.other, c.status, c.adjustments, result);
        EXPECT_NEAR(result, c.nontaxable, 1e-6)
            << c.status << " B=" << c.benefits << " X=" << c.other << " J=" << c.adjustments;
    }
}

TEST(CalcFederalTax, DeductionsBracketsGainsAndInvestmentTax) {
    struct Case {
        const char* what;
        float agi, gains, itemized;
        Age65 age;
        std::string status;
        float nii;
        float tax;
    } cases[] = {
        {"bracket 2", 60000, 0, 0, Age65::No, "Single", 0, 5020},
        {"gains at 15%", 100000, 20000, 0, Age65::No, "Single", 0, 11770},
        {"bracket 5 with NII below excess", 250000, 0, 0, Age65::No, "Single", 30000, 52444},
        {"NII above excess", 250000, 0, 0, Age65::No, "Single", 80000, 53204},
        {"negative NII", 250000, 0, 0, Age65::No, "Single", -5000, 51304},
        {"full senior amount at 75000", 75000, 0, 0, Age65::Yes, "Single", 0, 5899},
        {"senior amount 4500", 100000, 0, 0, Age65::Yes, "Single", 0, 11729},
        {"senior amount gone", 180000, 0, 0, Age65::Yes, "Single", 0, 31442},
        {"head of household senior", 100000, 0, 0, Age65::Yes, "Head", 0, 8147},
        {"married separate, no senior", 60000, 0, 0, Age65::Yes, "MarriedSep", 0, 4822},
        {"married separate itemized below 17750", 60000, 0, 17000, Age65::Yes, "MarriedSep", 0,
         4822},
        {"married separate itemized wins", 60000, 0, 20000, Age65::Yes, "MarriedSep", 0, 4552},
        {"itemized carries senior", 100000, 0, 20000, Age65::Yes, "Single", 0, 11322},
        {"Both is not a single filer's word", 60000, 0, 0, Age65::Both, "Single", 0, 5020},
        {"joint, one over 65", 100000, 0, 0, Age65::Yes, "MFJ", 0, 6722},
        {"joint, both over 65", 100000, 0, 0, Age65::Both, "MFJ", 0, 5804},
        {"gains above income less deduction", 100000, 95000, 0, Age65::No, "Single", 0, 5168},
        {"income below deduction", 10000, 0, 0, Age65::No, "Single", 0, 0},
        {"ordinary above 15% band", 700000, 100000, 0, Age65::No, "Single", 0, 193134},
        {"gains across both limits", 616110, 570000, 0, Age65::No, "Single", 0, 88663},
        {"gains from 15% into 20%", 616100, 500000, 0, Age65::No, "Single", 0, 94437},
        // Ordinary income 33,983,900: its excess over 384,350 is not a float
        // and must not be rounded before the rate applies.
        {"top bracket above 2^25", 34000000, 0, 0, Age65::No, "MarriedSep", 0, 12535125},
        // A net long-term loss is neither added to ordinary income nor
        // credited at the gains rates.
        {"loss not taxed", 60000, -3000, 0, Age65::No, "Single", 0, 5020},
        {"loss not credited at 15%", 100000, -20000, 0, Age65::No, "Single", 0, 13170},
    };
    for (const auto& c : cases) {
        float tax = -1;
        const std::int16_t realSD = 1, dependents = 2;
        tax::CalcFederalTax(c.agi, c.gains, c.itemized, 99999, realSD, c.age, c.status,
                                dependents, 5000, tax, c.nii);
        EXPECT_EQ(tax, c.tax) << c.what;
    }
}

}  // namespace
