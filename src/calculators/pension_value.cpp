/*
 * Values a pension from the program-wide PensionInputs record. SelectTables turns the race and sex
 * codes into one population's life tables. CalcPensionValue reads the checked entries, may rewrite
 * the payable age in the record, and returns the death chance, the payment period and the present
 * values. The three text functions format those results for the window's boxes. The record itself
 * is one function-local static that every caller shares.
 */
#include "calculators/pension_value.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/format.h"
#include "platform/numeric.h"

PensionInputs& pensionInputs() {
    static PensionInputs inputs;
    return inputs;
}

namespace pension_value {

std::optional<LifeTables> SelectTables(const std::string& raceCode, const std::string& sexCode) {
    using P = Population;
    struct Key {
        const char* race;
        const char* sex;
        Population population;
    };
    static const Key kKeys[] = {
        {"w", "m", P::WhiteMale},    {"w", "f", P::WhiteFemale},    {"b", "m", P::BlackMale},
        {"b", "f", P::BlackFemale},  {"h", "m", P::HispanicMale},   {"h", "f", P::HispanicFemale},
        {"arace", "m", P::AllMale},  {"arace", "f", P::AllFemale},
    };
    // Exact, case-sensitive comparison: "W" or "male" matches no key and gives no tables.
    for (const Key& k : kKeys)
        if (raceCode == k.race && sexCode == k.sex) return TablesOf(k.population);
    return std::nullopt;
}

float CurrentAge(const PensionInputs& in) { return in.CurrentMonths / 12.0f + in.CurrentYears; }
float TerminationAge(const PensionInputs& in) { return in.TerminateMonths / 12.0f + in.TerminateYears; }
bool AlreadyPayable(const PensionInputs& in) { return CurrentAge(in) >= in.PayableAge; }

namespace {

int whole(float x) { return static_cast<int>(x); }

// Survivors at `years` and `months`, interpolated by month.
double survivorsAt(const LifeTables& t, float years, float months) {
    const int y = whole(years);
    // Weights the two whole ages by months: 64 years 3 months gives (9 l(64) + 3 l(65)) / 12, and
    // 12 months gives l(65) alone.
    return ((12 - months) * t.l(y) + months * t.l(y + 1)) / 12;
}

}  // namespace

PensionValue CalcPensionValue(PensionInputs& in) {
    const std::optional<LifeTables> tables = SelectTables(in.RaceCode, in.SexCode);
    if (!tables) throw q::RuntimeError(q::ErrorKind::InvalidValue, "no life tables for the codes");
    PensionValue result;

    const float now = CurrentAge(in);
    const bool payable = AlreadyPayable(in);
    result.deathChance = payable ? 0
                                 : 1 - survivorsAt(*tables, in.PayableYears, in.PayableMonths) /
                                           survivorsAt(*tables, in.CurrentYears, in.CurrentMonths);

    double months = 0;
    if (in.TerminateYears + in.TerminateMonths != 0) {
        // Valued from today: with the payable age set to now, the deferral factor below comes to
        // 1.
        if (payable) in.PayableAge = now;
        result.periodYears = static_cast<double>(TerminationAge(in)) - in.PayableAge;
        // Rounded to whole months: a termination age of 65.5 and a payable age of 62.25 give 3.25
        // years, 39 months.
        months = std::nearbyint(12 * result.periodYears);
    } else {
        if (payable) {
            in.PayableAge = now;
            in.PayableYears = in.CurrentYears;
            in.PayableMonths = in.CurrentMonths;
        }
        const int y = whole(in.PayableYears);
        result.periodYears = tables->e(y) * (12 - in.PayableMonths) / 12 + tables->e(y + 1) * in.PayableMonths / 12;
        months = 12 * result.periodYears;
    }

    const float v = 1 - in.DiscountRate / 12;
    const double deferral = std::pow(static_cast<double>(v), 12 * (static_cast<double>(in.PayableAge) - now));
    double sum = 0;
    // Counts whole months only: an expected 246.6 months pays 246 times, each discounted one month
    // more than the last.
    for (int k = 1; k <= months; ++k) sum += in.MonthlyAmount * std::pow(static_cast<double>(v), k - 1);
    result.presentValue = deferral * (sum * (1 - result.deathChance));
    result.afterTax = result.presentValue * (1 - in.TaxRate);
    return result;
}

std::string DeathChanceText(double q) { return q::Format(q, " #0.00%"); }
std::string PeriodText(double years) { return q::Format(years, " ####.00") + " Years"; }
std::string ValueText(double value) { return q::Format(q::Int(value), " $###,###,###"); }

}  // namespace pension_value
