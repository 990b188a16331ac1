#pragma once
// Federal credits of one party, tax year 2026: the child tax credit, the
// dependent care credit, the earned income credit, and their application
// against the federal income tax.
//
// Every routine reads only its arguments and writes its results into the
// caller's variables; nothing is kept between calls.  Amounts are yearly
// dollars in single precision, counts 16-bit.

#include <cstdint>
#include <string>

namespace tax {

// Child tax credit before the limit by the tax: 2200 per qualifying child,
// less 50 for each started 1000 of income above the threshold; whole dollars.
void CalcChildTaxCredit(const float& agi, const std::string& filingStatus,
                        const std::int16_t& children, float& credit);

// Credit for child and dependent care expenses before the limit by the tax;
// whole dollars.
void CalcDependentCareCredit(const float& agi, const std::string& filingStatus,
                             const float& careExpenses, const std::int16_t& qualifyingPersons,
                             float& credit);

// Earned income credit for 0 to 3 (three or more) qualifying children; keeps
// its cents.
void CalcEarnedIncomeCredit(float agi, const float& grossEarned, const float& investmentIncome,
                            const float& halfSETax, const std::string& filingStatus,
                            const std::int16_t& children, float& credit);

// Sets the credits against the federal income tax.  The care credit is
// capped at the tax in the caller's variable; totalCredits and
// additionalChildCredit are written.  Nothing is rounded.
void ApplyTaxCredits(const float& wages, const float& seEarnings, const std::int16_t& children,
                     const float& fedTax, const float& ficaTax, const float& halfSETax,
                     float& careCredit, const float& childTaxCredit, const float& earnedIncomeCredit,
                     const float& otherCredits, float& totalCredits, float& additionalChildCredit);

}  // namespace tax
