#include "tax/business_deduction.h"

#include <array>

#include "platform/numeric.h"

namespace business_deduction {
namespace {

// IRC § 199A(b)(1)-(2), (e)(2): 20% of qualified business income, phased to
// the W-2 wage and property limit between the threshold and its end.
constexpr double kQbiRate = 0.2;
constexpr double kWageLimitRate = 0.5;       // § 199A(b)(2)(B)(i)
constexpr double kWageShareWithProperty = 0.25;  // § 199A(b)(2)(B)(ii)
constexpr double kPropertyRate = 0.025;

// Thresholds and phase-in ranges, tax year 2026 (IRC § 199A(e)(2), inflation
// adjusted by IRS revenue procedure): joint returns, every other status.
constexpr double kThresholdJoint = 394600;
constexpr double kRangeJoint = 100000;
constexpr double kThresholdOther = 197300;
constexpr double kRangeOther = 50000;

float clampUnit(float x) { return x < 0 ? 0.0f : (x > 1 ? 1.0f : x); }

// Standard deduction used to estimate taxable income for this deduction
// (the estimate's own figures, not the federal income tax's).
struct EstimateDeduction {
    const char* status;
    float standard;
    float age65Addition;
};
constexpr EstimateDeduction kEstimateDeductions[] = {
    {"Single", 15000, 2000},
    {"Head", 22500, 2000},
    {"MarriedSep", 15000, 1600},
    {"MFJ", 30000, 1600},
};

float estimateStandardDeduction(const std::string& status, std::int16_t age65) {
    for (const EstimateDeduction& d : kEstimateDeductions)
        if (status == d.status) return d.standard + (age65 == -1 ? d.age65Addition : 0.0f);
    return 0;
}

float taxableTips(float tips, float allotted) { return tips > allotted ? q::f32(double(tips) - allotted) : 0.0f; }

}  // namespace

void BusDeduction(const float& taxableIncome, const float& qualifiedIncome, const float& w2Wages,
                  const float& property, const std::string& status,
                  const std::int16_t& serviceTrade, float& deduction) {
    const bool joint = status == "MFJ";
    const double threshold = joint ? kThresholdJoint : kThresholdOther;
    const double range = joint ? kRangeJoint : kRangeOther;

    const float tentative = q::f32(kQbiRate * qualifiedIncome);
    if (taxableIncome < threshold) {
        deduction = tentative;
        return;
    }

    // Lower limit: 20% of the income, but no more than the larger of the
    // two wage-and-property amounts.
    const double share = kQbiRate * qualifiedIncome;
    const double wages = kWageLimitRate * w2Wages;
    const double wagesProperty = kWageShareWithProperty * w2Wages + kPropertyRate * property;
    double limit;
    if (wages >= share || share <= wagesProperty)
        limit = share;
    else if (wages >= wagesProperty)
        limit = wages;
    else
        limit = wagesProperty;
    const float lower = q::f32(limit);

    const float phase = clampUnit(q::f32((double(taxableIncome) - threshold) / range));
    double result;
    if (serviceTrade == 0) {
        result = tentative - (double(tentative) - lower) * phase;
    } else {
        // A specified service trade keeps only the applicable percentage of
        // its income, wages and property (§ 199A(d)(3)).
        const float applicable = clampUnit(q::f32(1 - (double(taxableIncome) - threshold) / range));
        const float g = q::f32(double(applicable) * tentative);
        result = g - (double(g) - double(applicable) * lower) * (1.0 - applicable);
    }
    deduction = q::f32(result);
    if (deduction < 0) deduction = 0;
}

void GetBusinessDeduction(const float& incomeFigure, const std::string& filingStatus,
                          const PartyIncome& income, const PartyBusiness& business,
                          const ServiceTrades& trades, PartyTax& tax) {
    const float standard = estimateStandardDeduction(filingStatus, income.Age65);
    const float deduction = income.ItemizedAmount > standard ? income.ItemizedAmount : standard;
    // Not floored: a negative estimate leaves every business below the
    // threshold and the caps at or below 0.
    const float estimate = q::f32(double(incomeFigure) - deduction);

    // Losses are shared among the businesses with income, in proportion.
    const std::array<float, 4> amounts = {business.AWages[0], business.BWages[0],
                                          business.CPass[0], business.DPass[0]};
    double gains = 0;
    double losses = 0;
    for (float x : amounts) (x >= 0 ? gains : losses) += x;
    // The two totals are amounts, held in single precision.
    const float gainTotal = q::f32(gains);
    const float lossTotal = q::f32(losses);
    std::array<double, 4> shares{};
    for (std::size_t i = 0; i < amounts.size(); ++i)
        if (amounts[i] > 0) shares[i] = q::div(amounts[i], gainTotal) * lossTotal;
    const double net = double(gainTotal) + lossTotal;
    tax.BusinessLossCarryover = net < 0 ? q::f32(net) : 0.0f;

    struct Business {
        float qualified;
        float wages;
        float property;
        std::int16_t serviceTrade;
    };
    const Business businesses[4] = {
        {q::f32(amounts[0] + shares[0] + taxableTips(business.ATips[0], income.TipsDeductA)),
         business.AW2[0], business.ACap[0], trades.ATrade},
        {q::f32(amounts[1] + shares[1] + taxableTips(business.BTips[0], income.TipsDeductB)),
         business.BW2[0], business.BCap[0], trades.BTrade},
        {q::f32(amounts[2] + shares[2] + taxableTips(business.CTips[0], income.TipsDeductC)),
         q::f32(double(business.CW2[0]) + business.CWages[0]), business.CCap[0], trades.CTrade},
        {q::f32(amounts[3] + shares[3]), q::f32(double(business.DW2[0]) + business.DWages[0]),
         business.DCap[0], trades.DTrade},
    };
    double total = 0;
    for (const Business& b : businesses) {
        float one = 0;
        BusDeduction(estimate, b.qualified, b.wages, b.property, filingStatus, b.serviceTrade, one);
        total += one < 0 ? 0.0f : one;
    }
    // REIT dividends and PTP income: 20%, not floored (IRC § 199A(b)(1)(B)).
    const float reit = q::f32(kQbiRate * business.REIT[0]);
    float result = q::f32(total + reit);

    // Limited to 20% of taxable income, and of taxable income less net
    // capital gain (IRC § 199A(a)(1)(B)).
    const float firstCap = q::f32(kQbiRate * estimate);
    if (firstCap < result) result = firstCap;
    const double secondCap = kQbiRate * (double(estimate) - income.LT);
    if (result > secondCap) result = q::f32(secondCap);
    tax.BusinessDeduction = result > 0 ? result : 0.0f;
}

}  // namespace business_deduction
