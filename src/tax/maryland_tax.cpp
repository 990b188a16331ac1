#include "tax/maryland_tax.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tax/filing_status.h"
#include "platform/numeric.h"

namespace tax {
namespace {

// Only "Head" has figures of its own; every other word is taxed as "Single",
// and "MarriedSep" differs from "Single" in the phase-out and care credit.
bool isHead(const std::string& status) { return filingStatusOf(status) == FilingStatus::Head; }
bool isMarriedSep(const std::string& status) { return filingStatusOf(status) == FilingStatus::MarriedSep; }

float floorAtZero(float x) { return x < 0 ? 0.0f : x; }

// Tax-General § 10-218: itemized deductions shrink by 7.5% of income above
// the threshold.
constexpr double kItemizedPhaseOutRate = 0.075;
float itemizedThreshold(const std::string& status) {
    return isMarriedSep(status) ? 100000.0f : 200000.0f;
}

// Tax-General § 10-217: standard deduction, tax year 2026.
float standardDeduction(const std::string& status) {
    return isHead(status) ? 6700.0f : 3350.0f;
}

// Tax-General § 10-211: exemption amount per exemption, by income after the
// deduction (each band includes its upper bound).
struct ExemptionBand {
    float upTo;
    float amount;
};
constexpr ExemptionBand kExemptionSingle[] = {
    {100000, 3200}, {125000, 1600}, {150000, 800}};
constexpr ExemptionBand kExemptionHead[] = {
    {150000, 3200}, {175000, 1600}, {200000, 800}};

float exemptionAmount(const std::string& status, float netIncome) {
    const auto& bands = isHead(status) ? kExemptionHead : kExemptionSingle;
    for (const ExemptionBand& b : bands)
        if (netIncome <= b.upTo) return b.amount;
    return 0;
}

// Tax-General § 10-211: additional exemption at 65 or older.
constexpr double kAge65Exemption = 1000;

// Tax-General § 10-105(a): State income tax rates, tax year 2026.  A bracket
// covers income above `over` up to and including the next bracket's `over`.
struct Bracket {
    double over;
    double base;
    double rate;
};
constexpr Bracket kBracketsSingle[] = {
    {0, 0, 0.02},
    {1000, 20, 0.03},
    {2000, 50, 0.04},
    {3000, 90, 0.0475},
    {100000, 4697.50, 0.05},
    {125000, 5947.50, 0.0525},
    {150000, 7260, 0.055},
    {250000, 12760, 0.0575},
    {500000, 27135, 0.0625},
    {1000000, 58385, 0.065},
};
constexpr Bracket kBracketsHead[] = {
    {0, 0, 0.02},
    {1000, 20, 0.03},
    {2000, 50, 0.04},
    {3000, 90, 0.0475},
    {150000, 7072.50, 0.05},
    {175000, 8322.50, 0.0525},
    {225000, 10947.50, 0.055},
    {300000, 15072.50, 0.0575},
    {600000, 32322.50, 0.0625},
    {1200000, 69822.50, 0.065},
};

double bracketTax(const std::string& status, float taxable) {
    const auto& brackets = isHead(status) ? kBracketsHead : kBracketsSingle;
    const double t = taxable;
    for (auto it = std::rbegin(brackets); it != std::rend(brackets); ++it)
        if (t > it->over) return it->base + it->rate * (t - it->over);
    return brackets[0].rate * t;
}

// Tax-General § 10-704: the State earned income credit is half the federal
// credit; the refundable part is 45% of it less the State tax.
constexpr double kStateEicShare = 0.5;
constexpr double kRefundableEicShare = 0.45;
// Tax-General § 10-704: the local earned income credit is the federal credit
// times ten times the county rate.
constexpr double kLocalEicFactor = 10;

// Tax-General § 10-709: poverty-level credit, 5% of earned income when income
// does not exceed the poverty line (federal poverty guidelines).
constexpr double kPovertyCreditRate = 0.05;
constexpr double kPovertyLineFirst = 15650;
constexpr double kPovertyLineEach = 5500;

// Tax-General § 10-716: the refundable part of the child and dependent care
// credit is limited to incomes below this.
constexpr float kCareRefundableBelow = 56300;

// Tax-General § 10-754: senior credit, with the income limits by status.
constexpr float kSeniorCredit = 1000;
float seniorIncomeLimit(const std::string& status) {
    return isHead(status) ? 150000.0f : 100000.0f;
}

// Tax-General § 10-751: $500 per child under 6 at incomes up to $15,000.
constexpr int kYoungChildCredit = 500;
constexpr float kYoungChildIncomeLimit = 15000;

// Comptroller of Maryland, local income tax rates for tax year 2026
// (Tax-General § 10-106); the two banded counties are listed below.
struct County {
    const char* code;
    double rate;  // 0 for a banded county
};
constexpr County kCounties[] = {
    {"1R", 0.0320},   // Howard, Montgomery, Baltimore City, Queen Anne's, Caroline
    {"2R", 0.0295},   // Washington
    {"3R", 0.0303},   // Carroll
    {"4R", 0.0330},   // Kent
    {"5R", 0.0320},   // Baltimore County
    {"6R", 0.0320},   // Allegany
    {"7R", 0},        // Anne Arundel, banded
    {"8R", 0.0303},   // Charles
    {"9R", 0},        // Frederick, banded
    {"10R", 0.0306},  // Harford
    {"11R", 0.0320},  // St. Mary's
    {"12R", 0.0330},  // Dorchester
    {"13R", 0.0265},  // Garrett
    {"14R", 0.0320},  // Calvert
    {"15R", 0.0320},  // Somerset
    {"16R", 0.0240},  // Talbot
    {"17R", 0.0320},  // Wicomico
    {"18R", 0.0225},  // Worcester
    {"19R", 0.0320},  // Prince George's
    {"20R", 0.0225},  // nonresidents
    {"21R", 0.0274},  // Cecil
};

// Comptroller of Maryland, banded local rates (Tax-General § 10-106).
// Frederick County: the rate of the band that holds the taxable income
// applies to all of it.  Anne Arundel County (County Code § 4-4-101): each
// rate taxes only the slice of taxable income that falls inside its band.
struct RateBand {
    double upTo;  // inclusive; the last band has no upper bound
    double rate;
};
constexpr double kNoLimit = HUGE_VAL;
constexpr RateBand kAnneArundelSingle[] = {{50000, 0.0270}, {400000, 0.0294}, {kNoLimit, 0.0320}};
constexpr RateBand kAnneArundelHead[] = {{75000, 0.0270}, {480000, 0.0294}, {kNoLimit, 0.0320}};
constexpr RateBand kFrederickSingle[] = {
    {25000, 0.0225}, {50000, 0.0275}, {150000, 0.0296}, {kNoLimit, 0.0320}};
constexpr RateBand kFrederickHead[] = {
    {25000, 0.0225}, {100000, 0.0275}, {250000, 0.0296}, {kNoLimit, 0.0320}};

template <std::size_t Size>
double bandRate(const RateBand (&bands)[Size], float taxable) {
    for (const RateBand& b : bands)
        if (taxable <= b.upTo) return b.rate;
    return bands[Size - 1].rate;
}

// Tax by slices: each band's rate on the income that falls inside it.
template <std::size_t Size>
double progressiveTax(const RateBand (&bands)[Size], float taxable) {
    const double t = taxable;
    double tax = 0;
    double floor = 0;
    for (const RateBand& b : bands) {
        if (t <= floor) break;
        tax += (std::min(t, b.upTo) - floor) * b.rate;
        floor = b.upTo;
    }
    return tax;
}

}  // namespace

double CountyTax(const std::string& countyCode, const std::string& status, float taxable) {
    if (countyCode == "7R")
        return isHead(status) ? progressiveTax(kAnneArundelHead, taxable)
                              : progressiveTax(kAnneArundelSingle, taxable);
    return double(taxable) * CountyRate(countyCode, status, taxable);
}

double CountyRate(const std::string& countyCode, const std::string& status, float taxable) {
    if (countyCode == "7R")
        return isHead(status) ? bandRate(kAnneArundelHead, taxable)
                              : bandRate(kAnneArundelSingle, taxable);
    if (countyCode == "9R")
        return isHead(status) ? bandRate(kFrederickHead, taxable)
                              : bandRate(kFrederickSingle, taxable);
    for (const County& c : kCounties)
        if (countyCode == c.code) return c.rate;
    return 0;
}

// Tax-General § 10-716: 32% of the federal credit, less 0.32 points for each
// $2,000 (or part) of income over $30,000, then from 20.48% less 0.32 points
// for each $1,000 (or part) over $102,000; none from $109,301.
double CareCreditRate(float creditIncome) {
    const double x = creditIncome;
    if (x < 30001) return 0.32;
    if (x < 102001) return 0.32 - 0.0032 * (std::floor((x - 30000) / 2000) + 1);
    if (x < 109301) return 0.2048 - 0.0032 * (std::floor((x - 102000) / 1000) + 1);
    return 0;
}

void CalcMarylandTax(float stateAGI, float stateItemized, float /*itemizedNoLimit*/,
                     const float& stateCreditIncome, const float& earned,
                     const std::string& status, const std::int16_t& exemptions,
                     const std::int16_t& youngChildren, const std::int16_t& age65,
                     const std::int16_t& /*mdFlag*/, const float& yearlyCareExpenses,
                     const std::int16_t& careCount, const float& fedCareCredit,
                     const float& fedEIC, const std::string& countyCode, float& stateTax) {
    const bool over65 = age65 == -1;

    // Care expenses subtracted from income: up to $3,000 for one child,
    // $6,000 for two or more (the federal expense limits).
    float careExpenses = 0;
    if (careCount == 1)
        careExpenses = std::min(yearlyCareExpenses, 3000.0f);
    else if (careCount >= 2)
        careExpenses = std::min(yearlyCareExpenses, 6000.0f);
    const float m = floorAtZero(q::f32(double(stateAGI) - careExpenses));

    // Itemized deductions, phased out above the threshold; the larger of
    // them and the standard deduction is taken.
    float itemized = stateItemized;
    const float threshold = itemizedThreshold(status);
    if (m >= threshold)
        itemized = floorAtZero(
            q::f32(double(stateItemized) - kItemizedPhaseOutRate * (double(m) - threshold)));
    const float standard = standardDeduction(status);
    const float deduction = itemized > standard ? itemized : standard;
    const float n = floorAtZero(q::f32(double(m) - deduction));

    // Exemptions: the amount is keyed by income after the deduction.
    const double exemptionTotal = double(exemptions) * exemptionAmount(status, n) +
                                  (over65 ? kAge65Exemption : 0.0);
    const float t = floorAtZero(q::f32(double(n) - exemptionTotal));

    const float taxBeforeCredits = q::f32(bracketTax(status, t));
    float tax = taxBeforeCredits;

    // Non-refundable State earned income credit.
    tax = floorAtZero(q::f32(double(tax) - kStateEicShare * fedEIC));

    // Poverty-level credit.  A negative earned income (a business loss)
    // gives no credit rather than a charge.
    const float povertyIncome = std::max(stateCreditIncome, earned);
    const float povertyLine =
        exemptions >= 1 ? q::f32(kPovertyLineFirst + kPovertyLineEach * (exemptions - 1)) : 0.0f;
    const bool belowPovertyLine = povertyIncome <= povertyLine;
    if (belowPovertyLine) {
        const double credit = std::max(0.0, kPovertyCreditRate * earned);
        tax = floorAtZero(q::f32(double(tax) - credit));
    }

    // Child and dependent care credit, refundable at low incomes.
    double careExcess = 0;
    if (!isMarriedSep(status)) {
        const double credit = CareCreditRate(stateCreditIncome) * fedCareCredit;
        if (stateCreditIncome >= kCareRefundableBelow) {
            tax = floorAtZero(q::f32(double(tax) - credit));
        } else if (credit > tax) {
            careExcess = credit - tax;
            tax = 0;
        } else {
            tax = q::f32(double(tax) - credit);
        }
    }

    // Senior credit.
    if (over65 && tax > 0 && m <= seniorIncomeLimit(status))
        tax = floorAtZero(q::f32(double(tax) - kSeniorCredit));

    // County tax with the local earned income and poverty-level credits.
    const double rate = CountyRate(countyCode, status, t);
    double county = CountyTax(countyCode, status, t);
    county = std::max(0.0, county - double(fedEIC) * kLocalEicFactor * rate);
    if (belowPovertyLine) county = std::max(0.0, county - std::max(0.0, double(earned) * rate));
    county = q::RoundWhole(county);
    tax = q::f32(double(tax) + county);

    // Refundable part of the State earned income credit.
    if (kStateEicShare * fedEIC > taxBeforeCredits) {
        const double refundable = kRefundableEicShare * fedEIC - taxBeforeCredits;
        if (refundable > 0) tax = q::f32(double(tax) - refundable);
    }

    // Refundable credit for children under 6 (in int: no 16-bit limit).
    if (stateCreditIncome <= kYoungChildIncomeLimit && youngChildren > 0)
        tax = q::f32(double(tax) - kYoungChildCredit * int(youngChildren));

    tax = q::f32(double(tax) - careExcess);
    stateTax = q::f32(q::RoundWhole(tax));
}

}  // namespace tax
