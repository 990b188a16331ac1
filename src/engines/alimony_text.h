#pragma once
// Decimal rounding and the few number texts of the alimony engine.
//
// Rounding works on the decimal text of a value, not on its binary form:
// a single-precision value is written as its shortest round-trip decimal,
// a double with 15 significant digits, and the half rule is applied to
// those digits (57.705f rounds to 57.70 with halves to even, 0.45f to 0.5
// with halves away from zero).
//
// These stand in for the shared formatter and RoundTo of platform/ until
// they can be wired in; the results are the same by construction.

#include <string>
#include <string_view>

namespace alimony_text {

enum class Half { ToEven, AwayFromZero };

// Shortest decimal text that reads back as the same float, fixed notation.
std::string DecimalText(float v);
// Fifteen significant digits, fixed notation, trailing zeros dropped.
std::string DecimalText(double v);

// Rounds a plain decimal text ("-12.345") to `places` decimals and returns
// it with exactly that many decimals; a result of zero carries no sign.
std::string RoundDecimalText(std::string_view text, int places, Half half);

// v rounded to `places` decimals, halves to even on its decimal text.
double RoundHalfEven(float v, int places);

// The "#0.0" text of v: one decimal, at least one digit before the point.
std::string OneDecimal(double v);
std::string OneDecimal(float v);

// The "$##,###,##0" text of v: whole dollars with thousands separators,
// "-" before the dollar sign for a negative amount.
std::string WholeDollars(double v);

}  // namespace alimony_text
