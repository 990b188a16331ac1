/*
 * Computes the first-year amounts of the three 72(t) methods and projects the account year by
 * year. FirstYearAmounts runs first, and Projection takes its opening withdrawal from that result.
 * Any non-finite double result is thrown as a q::RuntimeError, so the caller's tryStep can refuse
 * the entries.
 */
#include "calculators/ira_withdrawal.h"

#include <cmath>

#include "calculators/ira_tables.h"
#include "platform/errors.h"
#include "platform/numeric.h"

namespace ira_withdrawal {

namespace {

double finite(double x) {
    if (!std::isfinite(x)) throw q::RuntimeError(q::ErrorKind::Overflow, "72(t) amount overflow");
    return x;
}

}  // namespace

float AnnuityFactor(int age, float midTermRate) {
    // Single precision throughout, as the factors are kept; q::f32 refuses
    // a factor beyond its range.
    float survival = 1;
    float discount = 1;
    float factor = 1;
    const float yearly = q::f32(1 / q::f32(1 + midTermRate * 0.01f));
    // At age 50 the loop runs over ages 51 to 116, 66 terms; the term for age x uses the table
    // entry for age x - 1, the chance of dying in the year before reaching x.
    for (int x = age + 1; x <= 116; ++x) {
        survival = q::f32(survival * (1 - static_cast<float>(MortalityTable[x - 1])));
        discount = q::f32(discount * yearly);
        factor = q::f32(factor + q::f32(discount * survival));
    }
    return factor;
}

FirstYear FirstYearAmounts(const Inputs& in) {
    FirstYear first;
    first.annuityFactor = AnnuityFactor(in.currentAge, in.midTermRate);
    first.lifeExpectancy = static_cast<float>(SingleLifeTable[in.currentAge]);
    // With a balance of 100000, a rate of 5 and a life expectancy of 20, the payment is 5000 / (1
    // - 1.05^-20), about 8024; at a rate of 0 it is 100000 / 20 = 5000.
    const double i = in.midTermRate * 0.01;
    // At a rate of 0 the level payment is the limit of the formula: the
    // balance spread evenly over the life expectancy.
    first.amortPayment = i == 0 ? in.balance / static_cast<double>(first.lifeExpectancy)
                                : finite(in.balance * i / (1 - std::pow(1 + i, -static_cast<double>(first.lifeExpectancy))));
    return first;
}

std::vector<Row> Projection(const Inputs& in, const FirstYear& first) {
    std::vector<Row> rows;
    double begin = in.balance;
    double withdrawal = in.method == Method::LifeExpectancy ? begin / first.lifeExpectancy
                        : in.method == Method::Annuity      ? begin / first.annuityFactor
                                                            : first.amortPayment;
    const double monthlyRate = in.earnedRate / 12.0 * 0.01;
    for (int y = 1; y <= in.withdrawalYears; ++y) {
        double gain = 0;
        double end = begin;
        for (int m = 1; m <= 12; ++m) {
            // With a begin balance of 1200, a yearly withdrawal of 120 and 12% earned, month 1
            // gives a gain of 0.01 × 1190 = 11.9 and an end balance of 1201.9.
            gain = finite(gain + monthlyRate * (end - withdrawal / 12));
            end = finite(begin - m * withdrawal / 12 + gain);
        }
        const int age = in.currentAge + y - 1;
        rows.push_back({age, begin, withdrawal, gain, end});
        begin = end;
        // Skipped after the last year, so the index reaches at most currentAge + n - 1, which an
        // end age of at most 112 keeps within the table's 112 ages.
        if (in.method == Method::LifeExpectancy && y < in.withdrawalYears)
            withdrawal = begin / SingleLifeTable[in.currentAge + y];
    }
    return rows;
}

}  // namespace ira_withdrawal
