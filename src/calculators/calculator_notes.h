#pragma once
// The calculators' notes, in RTF: Tahoma 12 points, headings centred and
// bold, a few terms in bold blue, body paragraphs indented.

namespace calculator_notes {

// "About Defined Benefit Plans": pension valuations in Maryland.
extern const char* const kPensionNote;
// "About 72t Methods": IRAs and 72(t) early withdrawals.
extern const char* const kIraMethodsNote;
// "About 72t Interest": the interest rates of the 72(t) methods.
extern const char* const kIraInterestNote;

// The tax authority's page of applicable federal rates.
inline constexpr const char* kFederalRatesPage = "https://apps.irs.gov/app/picklist/list/federalRates.html";

}  // namespace calculator_notes
