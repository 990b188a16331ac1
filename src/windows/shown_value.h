#pragma once
// The value of what a box shows ("$15.50", "$25,090", "45%"): its text
// without ",", "$", "%" and blanks when that is a number, otherwise 0.  The
// box keeps its text.
//
//     const float nights = q::f32(shown_value::Of(ClaimDays.Text()));

#include <string_view>

#include "platform/number_text.h"

namespace shown_value {

inline double Of(std::string_view text) {
    double v = 0;
    return q::ReadAmount(text, v) ? v : 0;
}

}  // namespace shown_value
