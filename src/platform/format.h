#pragma once
// Display patterns for amounts, counts and shares.
//
//   0   a digit always shown
//   #   a digit shown only when significant (no leading zeros; a zero whole
//       part under "#" placeholders only shows nothing: "###.0" of 0.5 is
//       ".5", "$###,###" of 0 is "$")
//   ,   between whole-part placeholders: group thousands with ","
//   .   the decimal point, always written (".###" of 1 is "1.")
//   %   multiplies by 100 and is written
//   any other character is written as it stands ("$", blanks, "+", "-").
//
// After the point, digits are shown up to the last "0" placeholder and
// further zero digits under "#" are dropped ("###.#0" of 6 is "6.00").
// The value is rounded to the places shown, halves away from zero, on its
// decimal text: a float as its shortest round-trip decimal, a double with 15
// significant digits (so 7494.375 with two places is "7,494.38").  A
// negative value that does not round to zero gets one "-" in front of the
// whole result ("$###,##0" of -480 is "-$480"); a "-" in the pattern is
// written as well ("-$##,###,##0" of -1234 is "--$1,234").  No locale: the
// separators are always "," and ".".

#include <string>
#include <string_view>

namespace q {

std::string Format(float v, std::string_view pattern);
std::string Format(double v, std::string_view pattern);
std::string Format(int v, std::string_view pattern);

// v rounded to `places` decimals, halves to the even neighbour, on the
// 15-significant-digit decimal text (0.125 -> 0.12, 0.135 -> 0.14).
// Throws Overflow when that text lies beyond the double range.
double RoundTo(double v, int places);
// The same on a float's shortest round-trip decimal text, as Format(float)
// reads it: 57.705f -> 57.70 (its double expansion 57.70500183... would
// give 57.71).
double RoundTo(float v, int places);

// v as a pattern with `places` decimals shows it: rounded the way Format
// rounds, halves away from zero on the float's shortest decimal text, so
// that the result is what the shown text reads back as (57.705f with two
// places is 57.71, 0.075f is 0.08).  Throws Overflow where RoundTo does.
double RoundShown(float v, int places);
// The same for a double, on its 15-significant-digit decimal text, as
// Format(double) rounds it: 150000.005 with two places is 150000.01.
double RoundShown(double v, int places);

}  // namespace q
