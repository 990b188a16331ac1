/*
 * Turns values into decimal text and rounds on that text rather than on the binary value.
 * DecimalText writes a float as its shortest round-trip digits, or a double with 15 significant
 * digits. RoundDecimalText applies the half rule to those digits, and RoundHalfEven, OneDecimal
 * and WholeDollars chain the two steps. A NaN or infinite value throws before any text is formed.
 */
#include "engines/alimony_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/errors.h"

namespace alimony_text {

namespace {

void requireFinite(double v) {
    if (!std::isfinite(v))
        throw q::RuntimeError(q::ErrorKind::Overflow, "value cannot be written as a number");
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    // Carries through trailing nines: "129" becomes "130", and "999" gains a new leading digit,
    // becoming "1000".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string DecimalText(float v) {
    requireFinite(v);
    char buf[128];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

std::string DecimalText(double v) {
    requireFinite(v);
    char buf[64];
    // Example: 1234.5 prints as 1.23450000000000e+03, giving the digits 123450000000000 and the
    // exponent 3. The point goes after 4 digits, and dropping the trailing zeros leaves 1234.5.
    std::snprintf(buf, sizeof buf, "%.14e", v);
    // buf: [-]d.dddddddddddddde[+-]xx
    std::string_view s(buf);
    bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    std::string digits;
    digits += s[0];
    std::size_t e = s.find('e');
    digits += s.substr(2, e - 2);
    int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());

    // digits holds 15 significant digits; the point goes after exponent + 1 of them.
    int pointAt = exponent + 1;
    std::string intPart, fracPart;
    if (pointAt <= 0) {
        intPart = "0";
        // For 0.001 the exponent is -3, so two zeros go between the point and the digits.
        fracPart = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
        intPart = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointAt));
        fracPart = digits.substr(static_cast<std::size_t>(pointAt));
    }
    while (!fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
    std::string out = negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "." + fracPart;
    return out;
}

std::string RoundDecimalText(std::string_view text, int places, Half half) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::size_t point = text.find('.');
    std::string intPart(text.substr(0, point));
    std::string fracPart = point == std::string_view::npos ? "" : std::string(text.substr(point + 1));
    if (intPart.empty()) intPart = "0";
    auto keep = static_cast<std::size_t>(places);

    // Only the first dropped digit, and whether any later digit is nonzero, decide the rounding.
    // For an exact half rounded to even, the last kept digit decides, which is an integer digit
    // when places is 0. For example, 57.705 to 2 places keeps 5770 and stays 57.70.
    if (fracPart.size() > keep) {
        char first = fracPart[keep];
        bool restNonZero = fracPart.find_first_not_of('0', keep + 1) != std::string::npos;
        std::string kept = intPart + fracPart.substr(0, keep);
        bool up;
        if (first != '5') {
            up = first > '5';
        } else if (half == Half::AwayFromZero || restNonZero) {
            up = true;
        } else {
            up = (kept.back() - '0') % 2 == 1;
        }
        // The increment runs over the integer and fraction digits together, so a carry can
        // lengthen the integer part: 9.96 to one place gives 10.0.
        if (up) incrementDigits(kept);
        intPart = kept.substr(0, kept.size() - keep);
        fracPart = kept.substr(kept.size() - keep);
    } else {
        fracPart.append(keep - fracPart.size(), '0');
    }

    // Rounding works on the magnitude, so -0.04 to one place gives 0.0 without a sign.
    bool zero = intPart.find_first_not_of('0') == std::string::npos &&
                fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += intPart;
    if (keep > 0) out += "." + fracPart;
    return out;
}

double RoundHalfEven(float v, int places) {
    return std::strtod(RoundDecimalText(DecimalText(v), places, Half::ToEven).c_str(), nullptr);
}

std::string OneDecimal(double v) { return RoundDecimalText(DecimalText(v), 1, Half::AwayFromZero); }

// This overload rounds the float's own short text, so 0.45f gives 0.5. Widened to a double, the
// same value reads 0.449999988079071 and would give 0.4.
std::string OneDecimal(float v) { return RoundDecimalText(DecimalText(v), 1, Half::AwayFromZero); }

std::string WholeDollars(double v) {
    std::string digits = RoundDecimalText(DecimalText(v), 0, Half::AwayFromZero);
    bool negative = digits.front() == '-';
    if (negative) digits.erase(0, 1);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so 1234567
        // becomes 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return (negative ? "-$" : "$") + grouped;
}

}  // namespace alimony_text
