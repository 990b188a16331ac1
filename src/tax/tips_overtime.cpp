#include "tax/tips_overtime.h"

#include "platform/numeric.h"

namespace tips_overtime {
namespace {

// Overtime premium deduction (IRC § 225): $12,500 a return, phased out above
// $150,000 of income ($300,000 for a joint return).  The joint cap is
// deliberately kept at $12,500 (the statute allows $25,000).
constexpr float kOvertimeCap = 12500;
constexpr double kOvertimeThreshold = 150000;
constexpr double kOvertimeThresholdJoint = 300000;

// Qualified tips deduction (IRC § 224): $25,000, phased out above $150,000.
constexpr float kTipsCap = 25000;
constexpr double kTipsThreshold = 150000;

// $100 for each $1,000 of income above the threshold, prorated by the
// whole dollar rather than taken in steps of $1,000.
double phaseOut(float base, double threshold) {
    return q::Int(double(base) - threshold) / 1000 * 100;
}

float capped(float amount) { return amount < kOvertimeCap ? amount : kOvertimeCap; }

// Hands out the limit: the whole amount when it fits, else what is left.
float allot(float amount, float& limit) {
    if (amount < limit) {
        limit = q::f32(double(limit) - amount);
        return amount;
    }
    const float given = limit;
    limit = 0;
    return given;
}

float allotUnlessServiceTrade(std::int16_t serviceTrade, float amount, float& limit) {
    return serviceTrade == 1 ? 0.0f : allot(amount, limit);
}

}  // namespace

void CalculateOTDeduction(const std::string& status, const float& base, const float& overtime,
                          const float& overtime2, float& deduction) {
    deduction = 0;
    const bool joint = status == "MFJ";
    const float amount = joint ? q::f32(double(overtime) + overtime2) : overtime;
    const double threshold = joint ? kOvertimeThresholdJoint : kOvertimeThreshold;
    double result = capped(amount);
    if (base > threshold) {
        result -= phaseOut(base, threshold);
        if (result < 0) result = 0;
    }
    deduction = q::f32(result);
}

void AllotTipsDeduction(const float& base, const FilingOptions& filing,
                        const PartyBusiness& business,
                        const business_deduction::ServiceTrades& trades, PartyIncome& income) {
    float limit = 0;
    if (filing.HeadHouse || filing.Single) {
        if (base < kTipsThreshold) {
            limit = kTipsCap;
        } else {
            // The reduction comes off all the tips, service trades' included,
            // before the cap.
            const double tips = double(business.ATips[0]) + income.Tips + business.BTips[0] +
                                business.CTips[0];
            limit = q::f32(tips - phaseOut(base, kTipsThreshold));
            if (limit >= kTipsCap) limit = kTipsCap;
            if (limit < 0) limit = 0;
        }
    }
    income.TipsDeductW2 = allot(income.Tips, limit);
    income.TipsDeductA = allotUnlessServiceTrade(trades.ATrade, business.ATips[0], limit);
    income.TipsDeductB = allotUnlessServiceTrade(trades.BTrade, business.BTips[0], limit);
    income.TipsDeductC = allotUnlessServiceTrade(trades.CTrade, business.CTips[0], limit);
    const float total = q::f32(double(income.TipsDeductA) + income.TipsDeductW2 +
                               income.TipsDeductB + income.TipsDeductC);
    income.TipsDeduction = total > kTipsCap ? kTipsCap : total;
}

void DeductOvertimeAndTips(const float& base, const FilingOptions& filing,
                           const PartyBusiness& business,
                           const business_deduction::ServiceTrades& trades, PartyIncome& income) {
    const float noSecondOvertime = 0;
    CalculateOTDeduction("SingleOrHH", base, income.OT, noSecondOvertime, income.OvertimeDeduction);
    if (filing.Married) income.OvertimeDeduction = 0;
    AllotTipsDeduction(base, filing, business, trades, income);
}

}  // namespace tips_overtime
