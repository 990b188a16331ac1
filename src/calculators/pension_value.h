#pragma once
// The present value of a defined-benefit pension: a gross monthly amount
// payable from a given age, until a fixed age or over the holder's life
// expectancy at that age, discounted month by month back to today and
// reduced once by the chance that the holder dies before it becomes
// payable, then by a tax rate.
//
//     PensionInputs& in = pensionInputs();   // as the window's checks left it
//     const pension_value::PensionValue v = pension_value::CalcPensionValue(in);
//
// With N the current age, P the payable age and T the age at which
// payments stop (all in years, single precision, as the window stores
// them), L(y, m) the survivors at y years and m months interpolated by
// month, v = 1 - rate / 12 the monthly discount factor and n the months of
// payment:
//     q  = 1 - L(payable) / L(current), 0 once the pension is payable
//     PV = v^(12 (P - N)) (1 - q) sum_{k=1..n} amount v^(k-1)

#include <cstdint>
#include <optional>
#include <string>

#include "calculators/life_tables.h"

// The checked entries of the pension calculator.  Written only by its
// checks, field by field as each passes; kept for the whole run.
struct PensionInputs {
    float CurrentYears = 0;     // 1 to 99
    float CurrentMonths = 0;    // 0 to 12
    std::string SexCode;        // "m" or "f"
    double MonthlyAmount = 0;   // gross per month, any sign
    float PayableAge = 0;       // PayableMonths / 12 + PayableYears
    float PayableYears = 0;     // 1 to 98
    float PayableMonths = 0;    // 0 to 12
    float TerminateYears = 0;   // 2 to 99; 0 when paid until death
    float TerminateMonths = 0;  // 0 to 12; 0 when paid until death
    float DiscountRate = 0;     // yearly, as a decimal, 0 to below 1
    float TaxRate = 0;          // as a decimal, 0 to below 1
    std::string RaceCode;       // "w", "b", "h", or "arace" for the model by sex only
    std::int16_t ModelType = 0; // 1 by sex only, 2 by sex and race or ethnicity
};

// The program-wide record.
PensionInputs& pensionInputs();

namespace pension_value {

// The tables of the race code ("w", "b", "h", "arace") and the sex code
// ("m", "f"), compared exactly; none for any other pair.
std::optional<LifeTables> SelectTables(const std::string& raceCode, const std::string& sexCode);

// The ages in years as the computation compares them, in single
// precision like the payable age the checks store.
float CurrentAge(const PensionInputs& in);
float TerminationAge(const PensionInputs& in);
// The pension is payable already: the current age is the payable age or
// later.
bool AlreadyPayable(const PensionInputs& in);

struct PensionValue {
    double deathChance = 0;   // q, 0 to 1
    double periodYears = 0;   // the period of payments
    double presentValue = 0;  // before tax
    double afterTax = 0;      // present value x (1 - tax rate)
};

// The valuation.  When the pension is payable already it is valued from
// today: PayableAge (and, for payments until death, PayableYears and
// PayableMonths) become the current age.  Throws q::RuntimeError when the
// codes select no tables.
PensionValue CalcPensionValue(PensionInputs& in);

// The result boxes' texts: " 8.32%", " 20.60 Years", " $52,816" (the whole
// part of the value, toward minus infinity).
std::string DeathChanceText(double q);
std::string PeriodText(double years);
std::string ValueText(double value);

}  // namespace pension_value
