/*
 * Checks the present-value entry boxes and computes the present value of the after-tax award paid
 * monthly. CheckPresentValueEntry stores each value as soon as it passes, so a later failure
 * leaves the earlier ones stored. ComputePresentValue stores all three again, turns the yearly
 * discount into a monthly one and sums the discounted payments month by month.
 */
#include "engines/alimony_present_value.h"

#include "platform/errors.h"
#include "platform/format.h"
#include "platform/numeric.h"

namespace alimony {

const char* const kEntryErrorTitle = "Entry Error";

namespace {

const char* const kDurationMessage = "Please ReEnter The Duration In Years For A Present Value Calculation";
const char* const kTaxRateMessage =
    "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)";
const char* const kDiscountMessage =
    "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)";

// A rate passes only when the whole text is a number in [0, 1).
bool validRate(const NumberEntry& e) { return e.numeric && e.value >= 0 && e.value < 1; }

}  // namespace

PresentValueCheck CheckPresentValueEntry(const PresentValueEntries& entries, AlimonyResult& result) {
    const NumberEntry& d = entries.Duration;
    // An unbounded duration would run the monthly sum for as long as the
    // number says; a century is far beyond any award.
    if (!(d.numeric && d.value > 0 && d.value <= kMaxPresentValueYears))
        return {PresentValueField::Duration, kDurationMessage};
    // Stored before the rates are checked, so a rejected rate leaves the new duration in place.
    result.PVDuration = q::f32(d.value);
    if (!validRate(entries.TaxRate)) return {PresentValueField::TaxRate, kTaxRateMessage};
    result.PVTaxRate = q::f32(entries.TaxRate.value);
    if (!validRate(entries.Discount)) return {PresentValueField::Discount, kDiscountMessage};
    result.PVDiscount = q::f32(entries.Discount.value);
    return {};
}

void ComputePresentValue(const PresentValueEntries& entries, AlimonyResult& result) {
    // The negated comparison also throws for a NaN duration.
    if (!(entries.Duration.value <= kMaxPresentValueYears))
        throw q::RuntimeError(q::ErrorKind::InvalidValue, kDurationMessage);
    result.PVDuration = q::f32(entries.Duration.value);
    result.PVTaxRate = q::f32(entries.TaxRate.value);
    result.PVDiscount = q::f32(entries.Discount.value);
    // Keeps the yearly rate, because PVDiscount is overwritten with the monthly rate below.
    result.PVYearlyDiscount = result.PVDiscount;

    // An award of 12000 at a tax rate of 0.25 gives 750 a month.
    const double monthly = (1 - static_cast<double>(result.PVTaxRate)) * result.SuggestedAward / 12;
    result.PVDiscount = q::f32(result.PVDiscount / 12.0);
    const double factor = 1 - static_cast<double>(result.PVDiscount);

    // The number of months is the product in single precision; a fraction
    // of a month is dropped.
    const float months = result.PVDuration * 12.0f;
    double sum = 0;
    // k stops at the whole months: 2.55 years gives 30.6, so 30 terms. A yearly discount of 0.12
    // gives a factor of 0.99, so the terms are 750, then 742.5, and so on.
    for (int k = 1; k <= months; ++k) sum += monthly * q::pow(factor, k - 1);
    result.PVResult = sum;
    result.PVComputed = true;
}

std::string PresentValueText(double pvResult) { return "  " + q::Format(pvResult, "$##,###,##0"); }

}  // namespace alimony
