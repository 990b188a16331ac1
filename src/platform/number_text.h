#pragma once
// Reading numbers from text and writing numbers as text.
//
// One grammar serves reading and testing:
//
//     [+|-] digits [. [digits]]  |  [+|-] . digits      then optionally
//     (E|e) [+|-] digits
//
// "." is the only decimal point, whatever the user's locale; there is no
// thousands separator, no hexadecimal or octal form and no "D" exponent.
// Every text ends at its first NUL (amount texts are padded with NULs by
// RemoveCurrencyChars).
//
// Val reads the number a text begins with, skipping blanks, tabs and line
// feeds wherever they stand and stopping at the first character that cannot
// continue the number; no number reads 0:
//     "2x" -> 2, "x" -> 0, "0,75" -> 0, "75%" -> 75, ".5" -> 0.5,
//     "1.2.3" -> 1.2, "5 5" -> 55, "1 000" -> 1000, "" -> 0, "1e" -> 1.
// IsNumeric asks whether the whole text (blanks and tabs around it allowed)
// is one number that a double can hold:
//     numeric: "1.", ".5", "-.096", "+500", " 12 ", "1E5", "1e-3"
//     not:     "", ".", "+", "1.2.3", "5 5", "1,000", "$5", "(12)", "1e",
//              "12-", "&H10", a text of NULs.
// So a numeric text never reads as 0 unless it is a zero.

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace q {

// The leading number; throws RuntimeError(Overflow) beyond the double range.
double Val(std::string_view text);

// The value of a text that is one number (blanks and tabs around it
// allowed; the same as Val of it), read once, into `value`; false, with
// `value` left as it was, for any other text.
bool ReadNumber(std::string_view text, double& value);
// The same for an amount's text ("$ 42,000.00", "12 %"): what ReadNumber
// reads once RemoveCurrencyChars has taken out its ",", "$", "%" and
// blanks; the text itself is neither changed nor copied:
//     "$ 1,234.50" -> 1234.5, "-$1,500" -> -1500, "1 500" -> 1500,
//     "$" -> no number, "(12)" -> no number,
//     "1500$0", "15$00", "12%5" -> no number (a "$" or "%" between digits
//     stays in the cleaned text).
bool ReadAmount(std::string_view text, double& value);

// The same as an optional value.  (Inline: a value passed back in memory
// from another file is slow to read again.)
inline std::optional<double> NumberValue(std::string_view text) {
    double v = 0;
    if (!ReadNumber(text, v)) return std::nullopt;
    return v;
}
inline std::optional<double> AmountValue(std::string_view text) {
    double v = 0;
    if (!ReadAmount(text, v)) return std::nullopt;
    return v;
}

// The whole text (blanks and tabs around it allowed) is one number.
inline bool IsNumeric(std::string_view text) {
    double v = 0;
    return ReadNumber(text, v);
}

// A reading of a text (Read, such as an amount's value) remembered with the
// text: a box read again with the same text is not read anew.  A text whose
// reading throws is not remembered (it throws each time).
//
//     q::RememberedReading<double, shown_value::Of> nights;
//     const double n = nights.of(ClaimDays.Text());
template <class Value, Value (*Read)(std::string_view)>
class RememberedReading {
public:
    Value of(std::string_view text) {
        if (!known_ || !SameText(text, text_)) {
            value_ = Read(text);
            text_.assign(text);
            known_ = true;
        }
        return value_;
    }

private:
    bool known_ = false;
    std::string text_;
    Value value_{};
};

// Whole-text conversion; throws RuntimeError(TypeMismatch) when the text is
// not numeric.
double CDbl(std::string_view text);

// The general number form: shortest decimal, at most 7 (float) or 15
// (double) significant digits, a "0" before a leading point, "." always,
// no blanks: 1.08f -> "1.08", 0.25 -> "0.25", -3 -> "-3", 1.5e7f ->
// "1.5E+07", 0.00001 -> "1E-05".  The exponent form is used from 10^7
// (10^15 for a double) up and below 10^-4.  Throws RuntimeError(Overflow)
// for an infinite or NaN value.
std::string Str(float v);
std::string Str(double v);
std::string Str(int v);

// A number as the print statement writes it: a blank (or "-") before, a
// blank after: 2 -> " 2 ", -3 -> "-3 ", 0.25 -> " 0.25 ".
std::string PrintNumber(double v);
std::string PrintNumber(float v);
std::string PrintNumber(int v);

}  // namespace q
