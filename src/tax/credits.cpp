#include "tax/credits.h"

#include <algorithm>

#include "tax/filing_status.h"
#include "platform/numeric.h"

namespace tax {

void CalcChildTaxCredit(const float& agi, const std::string& filingStatus,
                        const std::int16_t& children, float& credit) {
    // Tax year 2026: 2,200 per child under 17 and the phase-out of 50 per
    // started 1,000 above 200,000 (400,000 joint), Internal Revenue Code
    // section 24(b) and (h); amount per IRS Revenue Procedure 2025-32.
    constexpr int kPerChild = 2200;
    constexpr double kReductionPerStep = 50.0;
    constexpr double kStep = 1000.0;

    // In int: 2200 times a 16-bit count can exceed a 16-bit integer.
    credit = q::f32(kPerChild * static_cast<int>(children));

    double threshold = 0;
    bool phasesOut = true;
    switch (filingStatusOf(filingStatus)) {
        case FilingStatus::Single:
        case FilingStatus::Head:
        case FilingStatus::MarriedSep: threshold = 200000.0; break;
        case FilingStatus::MFJ: threshold = 400000.0; break;
        case FilingStatus::Other: phasesOut = false; break;
    }
    if (phasesOut && agi > threshold) {
        // 0.999999 rather than a ceiling: an exact multiple of 1000 counts
        // that many steps.
        const double steps = q::Int((agi - threshold) / kStep + 0.999999);
        credit = q::f32(credit - kReductionPerStep * steps);
        if (credit < 0) credit = 0;
    }
    credit = q::f32(q::RoundWhole(credit));
}

void CalcDependentCareCredit(const float& agi, const std::string& filingStatus,
                             const float& careExpenses, const std::int16_t& qualifyingPersons,
                             float& credit) {
    // Tax year 2026: expense limits 3,000 / 6,000 and the applicable
    // percentage of Internal Revenue Code section 21(a) and (c): 50% up to
    // 15,000, one point less per started 2,000 down to 35%, then from 75,000
    // one point less per started 2,000 down to 20% (bounds doubled joint).
    constexpr double kLimitOne = 3000.0;
    constexpr double kLimitTwoOrMore = 6000.0;
    const double scale = filingStatusOf(filingStatus) == FilingStatus::MFJ ? 2.0 : 1.0;
    const double income = agi;

    double allowable = 0;
    if (qualifyingPersons == 1) {
        allowable = std::min(static_cast<double>(careExpenses), kLimitOne);
    } else if (qualifyingPersons >= 2) {
        allowable = std::min(static_cast<double>(careExpenses), kLimitTwoOrMore);
    }

    // Each band runs from just above its lower bound up to and including its
    // upper bound.
    int percent = 50;
    for (double bound = 15000.0 * scale; percent > 35 && income > bound; bound += 2000.0 * scale)
        --percent;
    for (double bound = 75000.0 * scale; percent > 20 && income > bound; bound += 2000.0 * scale)
        --percent;

    credit = q::f32(allowable * (percent / 100.0));
    credit = q::f32(q::RoundWhole(credit));
}

namespace {

struct EicFigures {
    double maxCredit;      // M
    double earnedAmount;   // E: end of the phase-in
    double threshold;      // T: start of the phase-out
    double phaseOutEnd;    // P: completed phase-out
};

double eicAt(double x, const EicFigures& f) {
    if (x < f.earnedAmount) return x * (f.maxCredit / f.earnedAmount);
    if (x <= f.threshold) return f.maxCredit;
    if (x <= f.phaseOutEnd)
        return f.maxCredit - (x - f.threshold) * (f.maxCredit / (f.phaseOutEnd - f.threshold));
    return 0.0;
}

}  // namespace

void CalcEarnedIncomeCredit(float agi, const float& grossEarned, const float& investmentIncome,
                            const float& halfSETax, const std::string& filingStatus,
                            const std::int16_t& children, float& credit) {
    // Tax year 2026: maximum credits, earned income amounts, phase-out
    // amounts and the investment income limit of IRS Revenue Procedure
    // 2025-32, Internal Revenue Code section 32.
    static constexpr EicFigures kOther[4] = {
        {664.0, 8680.0, 10860.0, 19540.0},
        {4427.0, 13020.0, 23890.0, 51593.0},
        {7316.0, 18290.0, 23890.0, 58629.0},
        {8231.0, 18290.0, 23890.0, 62974.0},
    };
    static constexpr EicFigures kJoint[4] = {
        {664.0, 8680.0, 18140.0, 26820.0},
        {4427.0, 13020.0, 31160.0, 58863.0},
        {7316.0, 18290.0, 31160.0, 65899.0},
        {8231.0, 18290.0, 31160.0, 70224.0},
    };
    constexpr double kInvestmentLimit = 12200.0;

    const FilingStatus status = filingStatusOf(filingStatus);
    // Counts come from a choice of 0 to 3; anything above takes the
    // three-or-more row and anything below the no-child row.
    const int row = std::clamp(static_cast<int>(children), 0, 3);
    const EicFigures& fig = status == FilingStatus::MFJ ? kJoint[row] : kOther[row];

    const float earned = q::f32(static_cast<double>(grossEarned) - halfSETax);
    const double onEarned = eicAt(earned, fig);
    const double onAgi = agi > fig.threshold ? eicAt(agi, fig) : onEarned;
    credit = q::f32(std::min(onEarned, onAgi));
    if (investmentIncome > kInvestmentLimit || status == FilingStatus::MarriedSep) credit = 0;
}

void ApplyTaxCredits(const float& wages, const float& seEarnings, const std::int16_t& children,
                     const float& fedTax, const float& ficaTax, const float& halfSETax,
                     float& careCredit, const float& childTaxCredit, const float& earnedIncomeCredit,
                     const float& otherCredits, float& totalCredits, float& additionalChildCredit) {
    // Tax year 2026: refundable part of the child tax credit, 15% of earned
    // income above 2,500 (or the social security taxes with three or more
    // children), at most 1,700 per child: Internal Revenue Code section
    // 24(d) and (h); amount per IRS Revenue Procedure 2025-32.
    constexpr double kEarningsFloor = 2500.0;
    constexpr double kEarningsRate = 0.15;
    constexpr int kRefundablePerChild = 1700;

    // 1-3. Non-refundable credits, each limited by the tax; the care credit
    // is capped in the caller's variable.
    if (careCredit >= fedTax) careCredit = fedTax;
    float limited = q::f32(static_cast<double>(careCredit) + otherCredits);
    if (limited >= fedTax) limited = fedTax;
    limited = q::f32(static_cast<double>(childTaxCredit) + limited);
    float excessChildCredit = 0;
    if (limited >= fedTax) {
        excessChildCredit = q::f32(static_cast<double>(limited) - fedTax);
        limited = fedTax;
    }

    // 4-5. Earnings base of the refundable part.
    double earningsBase =
        (static_cast<double>(wages) + seEarnings - halfSETax - kEarningsFloor) * kEarningsRate;
    if (earningsBase < 0) earningsBase = 0;
    if (children >= 3) {
        const float alternative =
            q::f32(static_cast<double>(ficaTax) - halfSETax - earnedIncomeCredit);
        if (alternative > earningsBase) earningsBase = alternative;
    }

    // 6-7. Additional child tax credit, at most 1700 per child (the product in
    // int: it can exceed a 16-bit integer).
    float additional = q::f32(std::min(static_cast<double>(excessChildCredit), earningsBase));
    if (children >= 1 && additional / static_cast<float>(children) >= kRefundablePerChild)
        additional = q::f32(kRefundablePerChild * static_cast<int>(children));
    additionalChildCredit = additional;

    // 8. Total: limited credits, the refundable child credit and the earned
    // income credit in full.
    const float total = q::f32(static_cast<double>(limited) + additional);
    totalCredits = q::f32(static_cast<double>(total) + earnedIncomeCredit);
}

}  // namespace tax
