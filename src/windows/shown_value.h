#pragma once
// The value of what a box shows ("$15.50", "$25,090", "45%"): its text
// without ",", "$", "%" and blanks when that is a number, otherwise 0.  The
// box keeps its text.
//
//     const float nights = q::f32(shown_value::Of(ClaimDays.Text));

#include <string>

#include "platform/number_text.h"
#include "platform/text.h"

namespace shown_value {

inline double Of(std::string text) {
    q::RemoveCurrencyChars(text);
    return q::IsNumeric(text) ? q::Val(text) : 0;
}

}  // namespace shown_value
