#pragma once
// Maryland state income tax plus the county income tax of the party's
// county, tax year 2026, as one whole-dollar yearly amount.

#include <cstdint>
#include <string>

namespace tax {

// One party's Maryland state and county income tax after the state's
// deductions, exemptions and credits.  The first three arguments are
// copies; the others are the caller's variables, of which only stateTax is
// written.  itemizedNoLimit and mdFlag keep their places for the callers
// and are not read.  The result is whole dollars and may be negative (the
// refundable credits can exceed the tax).
//
//   status      "Single", "Head" or "MarriedSep"; any other word is taxed
//               with the figures of "Single"
//   countyCode  "1R" to "21R"; an empty code or one outside the table
//               means no county tax and no local credits
void CalcMarylandTax(float stateAGI, float stateItemized, float itemizedNoLimit,
                     const float& stateCreditIncome, const float& earned,
                     const std::string& status, const std::int16_t& exemptions,
                     const std::int16_t& youngChildren, const std::int16_t& age65,
                     const std::int16_t& mdFlag, const float& yearlyCareExpenses,
                     const std::int16_t& careCount, const float& fedCareCredit,
                     const float& fedEIC, const std::string& countyCode, float& stateTax);

// The county rate for a county code and the taxable income it applies to
// (the banded counties take the rate of the band that holds the income;
// the local credits use it, in Anne Arundel County too).
// 0 for an empty code or a code outside the table.
double CountyRate(const std::string& countyCode, const std::string& status, float taxable);

// The county tax on a taxable income before the local credits: the
// county rate times the income, except in Anne Arundel County ("7R"),
// whose rates each tax only the income that falls inside their band.
double CountyTax(const std::string& countyCode, const std::string& status, float taxable);

// The state child and dependent care credit's share of the federal credit
// at a given credit income (0.32 at most, 0 from 109,301 on).
double CareCreditRate(float creditIncome);

}  // namespace tax
