#include "tax/federal_tax.h"

#include <algorithm>

#include "tax/filing_status.h"
#include "platform/numeric.h"

namespace tax {

void CalcFicaTax(const std::string& filingStatus, float& wages, float& seEarnings,
                 float& ficaTax, float& halfSETax) {
    // Tax year 2026: Social Security wage base 184,500 (Social Security
    // Administration); rates of Internal Revenue Code sections 3101(a)-(b) and
    // 1401(a)-(b), net earnings 92.35% (section 1402(a)(12)), additional
    // Medicare tax 0.9% over the thresholds of sections 3101(b)(2) and
    // 1401(b)(2), half of the self-employment tax deductible (section 164(f)).
    constexpr double kWageBase = 184500.0;
    constexpr double kEmployeeRate = 0.0765;
    constexpr double kEmployeeMedicareRate = 0.0145;
    constexpr double kEmployeeTaxAtBase = 14114.25;
    constexpr double kNetEarningsShare = 0.9235;
    constexpr double kSESocialSecurityRate = 0.124;
    constexpr double kSEMedicareRate = 0.029;
    constexpr double kDeductibleShare = 0.5;
    constexpr double kAdditionalMedicareRate = 0.009;
    const double threshold = byStatus(filingStatus, 200000.0, 200000.0, 125000.0, 250000.0);

    ficaTax = 0;
    halfSETax = 0;
    if (seEarnings < 0) seEarnings = 0;
    if (wages < 0) wages = 0;
    const double w = wages;

    const double employee = w <= kWageBase
                                ? kEmployeeRate * w
                                : kEmployeeMedicareRate * (w - kWageBase) + kEmployeeTaxAtBase;
    const double netEarnings = kNetEarningsShare * seEarnings;
    const double room = std::max(kWageBase - w, 0.0);
    double socialSecurity = 0, medicare = 0;
    if (netEarnings > 0) {
        socialSecurity = kSESocialSecurityRate * (netEarnings < room ? netEarnings : room);
        medicare = kSEMedicareRate * netEarnings;
    }
    halfSETax = q::f32(kDeductibleShare * (socialSecurity + medicare));

    const double additional = netEarnings + w > threshold
                                  ? kAdditionalMedicareRate * (netEarnings + w - threshold)
                                  : 0.0;
    ficaTax = q::f32(q::RoundWhole(employee + medicare + socialSecurity + additional));
}

void CalcNontaxableSocSec(const float& benefits, const float& otherIncome,
                          const std::string& filingStatus, const double& adjustments,
                          double& nontaxable) {
    // Tax year 2026: base amounts and the 50% and 85% inclusion of Internal
    // Revenue Code section 86 (not indexed for inflation).
    constexpr double kTaxableShare = 0.85;
    const double base1 = byStatus(filingStatus, 25000.0, 25000.0, 25000.0, 32000.0);
    const double base2 = byStatus(filingStatus, 34000.0, 34000.0, 34000.0, 44000.0);

    const float halfBenefits = benefits / 2.0f;
    const double provisional = (static_cast<double>(otherIncome) - adjustments) + halfBenefits;
    if (provisional <= 0) {
        nontaxable = benefits;
        return;
    }
    double taxable;
    if (provisional < base1) {
        taxable = 0;
    } else if (provisional <= base2) {
        taxable = std::min((provisional - base1) / 2, static_cast<double>(halfBenefits));
    } else {
        const double over = kTaxableShare * (provisional - base2);
        taxable = std::min(over + (base2 - base1) / 2, over + halfBenefits);
    }
    if (kTaxableShare * benefits <= taxable) taxable = kTaxableShare * benefits;
    nontaxable = benefits - taxable;
}

namespace {

struct FederalFigures {
    float standard;      // standard deduction
    float age65Addition; // added when the party is 65 or older
    float limits[6];     // upper limits of the first six brackets
    float gains0End;     // end of the 0% band for long-term gains
    float gains15End;    // end of the 15% band
    double niitThreshold;
};

// Senior deduction: the full amount, less 6% of the income above the
// threshold; what falls below 1 dollar is dropped.
float seniorAmount(double agi, double full, double threshold) {
    constexpr double kPhaseOutRate = 0.06;
    double s = full;
    if (agi > threshold) {
        s = full - kPhaseOutRate * (agi - threshold);
        if (s < 1) s = 0;
    }
    return q::f32(s);
}

}  // namespace

void CalcFederalTax(const float& agi, const float& longTermGains, float itemized,
                    float /*itemizedNoLimit*/, const std::int16_t& /*realSD*/,
                    const Age65& age65Flag, const std::string& filingStatus,
                    const std::int16_t& /*dependents*/, const float& /*halfSETax*/,
                    float& fedTax, const float& netInvestmentIncome) {
    // Tax year 2026: standard deductions, bracket limits and capital gains
    // limits of IRS Revenue Procedure 2025-32; rates of Internal Revenue Code
    // section 1(j) and 1(h); age-65 addition of section 63(f); senior
    // deduction of section 151(f); net investment income tax of section 1411.
    constexpr float kRates[7] = {0.10f, 0.12f, 0.22f, 0.24f, 0.32f, 0.35f, 0.37f};
    constexpr float kGainsRate15 = 0.15f;
    constexpr float kGainsRate20 = 0.20f;
    constexpr double kNiitRate = 0.038;
    constexpr float kBothAge65Addition = 3300.0f;
    static constexpr FederalFigures kSingle{
        16100.0f, 2050.0f, {12400.0f, 50400.0f, 105700.0f, 201775.0f, 256225.0f, 640600.0f},
        49450.0f, 545500.0f, 200000.0};
    static constexpr FederalFigures kHead{
        24150.0f, 2050.0f, {17700.0f, 67450.0f, 105700.0f, 201750.0f, 256200.0f, 640600.0f},
        66200.0f, 579600.0f, 200000.0};
    static constexpr FederalFigures kMarriedSep{
        16100.0f, 1650.0f, {12400.0f, 50400.0f, 105700.0f, 201775.0f, 256225.0f, 384350.0f},
        49450.0f, 306850.0f, 125000.0};
    static constexpr FederalFigures kJoint{
        32200.0f, 1650.0f, {24800.0f, 100800.0f, 211400.0f, 403550.0f, 512450.0f, 768700.0f},
        98900.0f, 613700.0f, 250000.0};

    FilingStatus status = filingStatusOf(filingStatus);
    if (status == FilingStatus::Other) status = FilingStatus::Single;
    const FederalFigures& fig = *byStatus(filingStatus, &kSingle, &kHead, &kMarriedSep, &kJoint);
    const double a = agi;

    // 1. Senior amount (strictly above the threshold it is phased out).
    float senior = 0;
    if (status == FilingStatus::MarriedSep) {
        senior = 0;
    } else if ((status == FilingStatus::Single || status == FilingStatus::Head) &&
               age65Flag == Age65::Yes) {
        senior = seniorAmount(a, 6000.0, 75000.0);
    } else if (status == FilingStatus::MFJ && age65Flag == Age65::Yes) {
        senior = seniorAmount(a, 6000.0, 150000.0);
    } else if (status == FilingStatus::MFJ && age65Flag == Age65::Both) {
        senior = seniorAmount(a, 12000.0, 150000.0);
    }

    // 2-3. Standard amount against itemized plus senior; a tie keeps the
    // standard amount.
    float standard = fig.standard;
    if (age65Flag == Age65::Yes) {
        standard = q::f32(static_cast<double>(standard) + fig.age65Addition + senior);
    } else if (age65Flag == Age65::Both && status == FilingStatus::MFJ) {
        standard = q::f32(static_cast<double>(standard) + kBothAge65Addition + senior);
    }
    const float itemizedTotal = q::f32(static_cast<double>(itemized) + senior);
    const float deduction = standard < itemizedTotal ? itemizedTotal : standard;

    // 4. Ordinary and preferential income.  A net long-term loss is not
    // preferential income: it would otherwise raise the ordinary income and
    // earn a credit at the gains rates.
    const float gains = std::max(longTermGains, 0.0f);
    float ordinary, preferential;
    if (a - gains >= deduction) {
        ordinary = q::f32(a - deduction - gains);
        preferential = gains;
    } else {
        ordinary = 0;
        preferential = q::f32(std::max(a - deduction, 0.0));
    }

    // 5. Ordinary tax; the running tax at the top of each bracket is held in
    // single precision like the rates and limits.
    const float* lim = fig.limits;
    float top[6];
    top[0] = q::f32(static_cast<double>(lim[0]) * kRates[0]);
    for (int k = 1; k < 6; ++k)
        top[k] = q::f32(static_cast<double>(lim[k] - lim[k - 1]) * kRates[k] + top[k - 1]);
    float tax;
    if (ordinary <= lim[0]) {
        tax = q::f32(static_cast<double>(kRates[0]) * ordinary);
    } else {
        int k = 1;
        while (k < 6 && ordinary > lim[k]) ++k;
        tax = q::f32(kRates[k] * (static_cast<double>(ordinary) - lim[k - 1]) + top[k - 1]);
    }

    // 6. Long-term gains stacked on top of the ordinary income.
    const double o = ordinary, p = preferential;
    const double f1 = fig.gains0End, f2 = fig.gains15End;
    double gainsTax = 0;
    if (o + p <= f1) {
        gainsTax = 0;
    } else if (o > f2) {
        gainsTax = kGainsRate20 * p;
    } else if (o + p <= f2) {
        gainsTax = o <= f1 ? kGainsRate15 * (o + p - f1) : kGainsRate15 * p;
    } else if (o <= f1) {
        gainsTax = kGainsRate15 * (f2 - f1) + kGainsRate20 * (o + p - f2);
    } else {
        gainsTax = kGainsRate15 * (f2 - o) + kGainsRate20 * (o + p - f2);
    }
    tax = q::f32(tax + gainsTax);

    // 7. Net investment income tax on the smaller of the income and the excess
    // of the adjusted gross income over the threshold.
    const double nii = netInvestmentIncome;
    if (nii > 0 && a > fig.niitThreshold) {
        const double excess = a - fig.niitThreshold;
        tax = q::f32(tax + kNiitRate * (excess < nii ? excess : nii));
    }

    // 8. Never negative; whole dollars.
    if (tax < 0) tax = 0;
    fedTax = q::f32(q::RoundWhole(tax));
}

}  // namespace tax
