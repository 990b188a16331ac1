#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/decimal.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace q {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of `s` that matches the number grammar; 0 when none.
std::size_t numberPrefix(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expStart = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i > expStart) end = i;  // a dangling E is not part of the number
    }
    return end;
}

// The value of a plain decimal text ("42000", "1234.56") of at most 15
// digits, without an exponent: digits and power of ten are exact doubles,
// so one division rounds exactly as the full conversion does.  False for
// any other text.
bool exactShortDecimal(std::string_view body, double& out) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = -1;  // fraction digits; -1 before the point
    for (char c : body) {
        if (c == '.') {
            if (fraction >= 0) return false;
            fraction = 0;
        } else if (isDigit(c)) {
            if (++digits > 15) return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (fraction >= 0) ++fraction;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    const double m = static_cast<double>(mantissa);
    out = fraction > 0 ? m / kPowersOfTen[fraction] : m;
    return true;
}

// Converts a text matching the grammar; false when it lies beyond the
// double range (a value too small for a double reads 0).
bool convert(std::string_view number, double& out) {
    std::string_view body = number;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    double v = 0;
    if (exactShortDecimal(body, v)) {
        out = negative ? -v : v;
        return true;
    }
    auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Either too large or too small: decide by the decimal exponent.
        std::size_t e = body.find_first_of("Ee");
        std::string_view mantissa = body.substr(0, e);
        long exponent = 0;
        if (e != std::string_view::npos) {
            std::string_view ex = body.substr(e + 1);
            bool expNegative = !ex.empty() && ex[0] == '-';
            if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) ex.remove_prefix(1);
            for (char c : ex) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
            if (expNegative) exponent = -exponent;
        }
        std::size_t point = mantissa.find('.');
        std::size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
        std::size_t firstNonZero = mantissa.find_first_not_of("0.");
        long magnitude = firstNonZero < intDigits
                             ? static_cast<long>(intDigits - firstNonZero)
                             : -static_cast<long>(firstNonZero - intDigits - 1);
        if (magnitude + exponent > 0) return false;
        v = 0;
    }
    out = negative ? -v : v;
    return true;
}

std::string fromDecimal(const DecimalText& d, int expThreshold) {
    if (d.isZero()) return "0";
    std::string s = d.negative ? "-" : "";
    int exponent = d.point - 1;  // of the first digit
    if (exponent >= expThreshold || exponent <= -5) {
        s += d.digits[0];
        if (d.digits.size() > 1) s += "." + d.digits.substr(1);
        s += exponent < 0 ? "E-" : "E+";
        int a = std::abs(exponent);
        if (a < 10) s += '0';
        s += std::to_string(a);
        return s;
    }
    std::string whole = integerDigits(d);
    s += whole.empty() ? "0" : whole;
    int places = static_cast<int>(d.digits.size()) - d.point;
    if (places > 0) s += "." + fractionDigits(d, places);
    return s;
}

std::string printForm(std::string text) {
    if (text[0] == '-') return text + " ";
    return " " + text + " ";
}

}  // namespace

double Val(std::string_view text) {
    std::string compact;
    for (char c : UntilNul(text))
        if (c != ' ' && c != '\t' && c != '\n') compact += c;
    std::size_t n = numberPrefix(compact);
    if (n == 0) return 0;
    double v = 0;
    if (!convert(std::string_view(compact).substr(0, n), v))
        throw RuntimeError(ErrorKind::Overflow, "number too large");
    return v;
}

bool ReadNumber(std::string_view text, double& value) {
    text = UntilNul(text);
    // Blanks and tabs around the number are ignored.
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0, end = text.size();
    while (first < end && blank(text[first])) ++first;
    if (first == end) return false;
    while (blank(text[end - 1])) --end;
    std::string_view body = text.substr(first, end - first);
    double v = 0;
    // The usual amount: a sign, at most 15 digits and a point.
    std::string_view magnitude = body;
    if (magnitude[0] == '+' || magnitude[0] == '-') magnitude.remove_prefix(1);
    if (exactShortDecimal(magnitude, v)) {
        value = body[0] == '-' ? -v : v;
        return true;
    }
    if (numberPrefix(body) != body.size() || !convert(body, v)) return false;
    value = v;
    return true;
}

bool ReadAmount(std::string_view text, double& value) {
    // A "$" or "%" between digits stays in the cleaned text, which is then
    // no number.
    if (SignBetweenDigits(text)) return false;
    // The characters kept, up to the first NUL (which ends the cleaned text
    // as well: a NUL is kept like any other character).
    char kept[64];
    std::size_t n = 0;
    for (char c : text) {
        if (c == '\0') break;
        if (IsCurrencyChar(c)) continue;
        if (n == sizeof kept) {
            std::string cleaned(text);
            RemoveCurrencyChars(cleaned);
            return ReadNumber(cleaned, value);
        }
        kept[n++] = c;
    }
    return ReadNumber(std::string_view(kept, n), value);
}

double CDbl(std::string_view text) {
    double v = 0;
    if (!ReadNumber(text, v)) throw RuntimeError(ErrorKind::TypeMismatch, "not a number");
    return v;
}

std::string Str(float v) { return fromDecimal(decimalOf(v, 7), 7); }
std::string Str(double v) { return fromDecimal(decimalOf(v, 15), 15); }
std::string Str(int v) { return std::to_string(v); }

std::string PrintNumber(double v) { return printForm(Str(v)); }
std::string PrintNumber(float v) { return printForm(Str(v)); }
std::string PrintNumber(int v) { return printForm(Str(v)); }

}  // namespace q
