#pragma once
// A number as decimal digits, the form in which amounts are rounded and
// printed.  Rounding the decimal text (not the binary value) is what makes
// 7494.375 show as "7,494.38" although the nearest double lies just below it.

#include <string>

namespace q {

struct DecimalText {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    int point = 0;       // digits before the decimal point (may be <= 0 or > size)

    bool isZero() const { return digits.empty(); }
};

// Shortest text that reads back as the same float ("1.08" for 1.08f).
DecimalText decimalOf(float v);
// A double written with `significant` significant digits (1..17), trailing
// zeros dropped.
DecimalText decimalOf(double v, int significant);
// Same float, at most `significant` digits: the shortest form when it is
// short enough, otherwise the exact value rounded to that many digits.
DecimalText decimalOf(float v, int significant);

enum class HalfRule { AwayFromZero, ToEven };

// Rounds to `places` decimals (negative places round to tens, hundreds, ...).
DecimalText roundDecimal(DecimalText d, int places, HalfRule rule);

// The value as a double (exact to the nearest double); throws Overflow
// beyond the double range.
double toDouble(const DecimalText& d);

// The integer part's digits ("" for 0) and `places` fraction digits.
std::string integerDigits(const DecimalText& d);
std::string fractionDigits(const DecimalText& d, int places);

}  // namespace q
