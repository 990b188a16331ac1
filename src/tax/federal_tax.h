#pragma once
// Payroll and federal income tax of one party, tax year 2026.
//
// Every routine reads only its arguments and writes its results into the
// caller's variables; nothing is kept between calls.  Amounts are yearly
// dollars in single precision.

#include <cstdint>
#include <string>

namespace tax {

// Employee FICA on wages, self-employment tax on business earnings and the
// additional Medicare tax.  A negative wage or self-employment figure is set
// to 0 in the caller's variable.  ficaTax is the total in whole dollars;
// halfSETax is the deductible half of the self-employment tax, unrounded.
void CalcFicaTax(const std::string& filingStatus, float& wages, float& seEarnings,
                 float& ficaTax, float& halfSETax);

// The share of the Social Security benefits that federal income tax does not
// reach, by the provisional-income rule.  The result keeps its cents.
void CalcNontaxableSocSec(const float& benefits, const float& otherIncome,
                          const std::string& filingStatus, const double& adjustments,
                          double& nontaxable);

// The age-65 indicator: the party is under 65, 65 or older, or (on a joint
// return) both spouses are 65 or older.
enum class Age65 { No, Yes, Both };
constexpr Age65 age65(bool is65OrOlder) { return is65OrOlder ? Age65::Yes : Age65::No; }

// Federal income tax before credits, in whole dollars, written to fedTax.
// itemizedNoLimit, realSD, dependents and halfSETax are accepted for the
// callers' sake and not read.
void CalcFederalTax(const float& agi, const float& longTermGains, float itemized,
                    float itemizedNoLimit, const std::int16_t& realSD, const Age65& age65Flag,
                    const std::string& filingStatus, const std::int16_t& dependents,
                    const float& halfSETax, float& fedTax, const float& netInvestmentIncome);

}  // namespace tax
