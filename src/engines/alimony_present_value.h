#pragma once
// Present value of the alimony award: monthly after-tax payments over a
// number of years, discounted monthly.

#include <cstdint>
#include <string>

#include "state/alimony_result.h"

namespace alimony {

// One entry box read as a number: `value` is the number the text begins
// with (0 when none), `numeric` whether the whole text is a number.
struct NumberEntry {
    double value = 0;
    bool numeric = false;
};

struct PresentValueEntries {
    NumberEntry Duration;   // AlimonyResultWindow.PresentValueDuration
    NumberEntry TaxRate;    // AlimonyResultWindow.PresentValueTax
    NumberEntry Discount;   // AlimonyResultWindow.PresentValueDiscount
};

// The longest duration the present value accepts, in years.
inline constexpr double kMaxPresentValueYears = 100;

enum class PresentValueField { None, Duration, TaxRate, Discount };

struct PresentValueCheck {
    PresentValueField Failed = PresentValueField::None;  // the box that takes the focus
    std::string Message;                                 // shown under kEntryErrorTitle
    std::int16_t Code() const { return Failed == PresentValueField::None ? 0 : 1; }
};

extern const char* const kEntryErrorTitle;

// Checks the three entries in the order duration, tax rate, discount rate
// and reports the first invalid one.  On success (code 0) stores them as
// PVDuration, PVTaxRate and PVDiscount.  A duration must be above 0 and at
// most kMaxPresentValueYears; both rates at least 0 and below 1.
PresentValueCheck CheckPresentValueEntry(const PresentValueEntries& entries, AlimonyResult& result);

// Stores the three entries as PVDuration, PVTaxRate and PVDiscount and
// computes PVResult from them and SuggestedAward; PVDiscount ends as the
// rate per month.  The first month is not discounted and each further
// month is multiplied by (1 - monthly rate) once more.  Run only after
// CheckPresentValueEntry accepted the entries; a duration it would refuse
// throws a RuntimeError.
void ComputePresentValue(const PresentValueEntries& entries, AlimonyResult& result);

// The text printed into the alimony result window's present-value box: two blanks and the value in whole
// dollars ("  $17,513").
std::string PresentValueText(double pvResult);

}  // namespace alimony
