/*
 * Converts floats and doubles to DecimalText, rounds that digit text with either half rule, and
 * reads it back as a double or as integer and fraction digit strings. decimalOf writes small whole
 * numbers digit by digit and otherwise parses std::to_chars scientific output. roundDecimal works
 * on the digits alone. Every result keeps digits free of leading and trailing zeros.
 */
#include "platform/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/errors.h"

namespace q {
namespace {

// Parses the scientific text to_chars writes ("-1.2345e+03").
DecimalText fromScientific(const char* first, const char* last) {
    DecimalText d;
    const char* p = first;
    if (p != last && *p == '-') {
        d.negative = true;
        ++p;
    }
    std::string& digits = d.digits;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    int exponent = 0;
    if (p != last) {
        ++p;
        // std::from_chars does not accept a leading '+', so it is skipped here.
        if (*p == '+') ++p;
        std::from_chars(p, last, exponent);
    }
    const std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return DecimalText{};
    // Trailing zeros go first so that lead still indexes the untrimmed front.
    digits.erase(digits.find_last_not_of('0') + 1);
    digits.erase(0, lead);
    // Example: "1.2345e+03" gives digits "12345", exponent 3 and lead 0, so point is 4 (1234.5);
    // each leading zero moves the point one place left.
    d.point = exponent + 1 - static_cast<int>(lead);
    return d;
}

template <class T, class... Precision>
DecimalText scientific(T v, Precision... precision) {
    // Infinity and NaN have no digits, so both throw Overflow.
    if (!std::isfinite(v)) throw RuntimeError(ErrorKind::Overflow, "number out of range");
    char buf[64];
    // Without a precision this is the shortest round-trip text; with p it writes p digits after
    // the first, p + 1 significant.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision...);
    return fromScientific(buf, r.ptr);
}

// A whole number below 10^15 (exact in a float below 2^24 and in a double
// below 10^15) is its own shortest text and its own text at 15 digits: its
// digits, trailing zeros dropped.  False for any other value.
template <class T>
bool wholeDecimal(T v, T limit, DecimalText& d) {
    // The negated range test also rejects NaN before the integer cast is reached.
    if (!(v > -limit && v < limit) || v != static_cast<T>(static_cast<std::int64_t>(v))) return false;
    auto n = static_cast<std::uint64_t>(v < 0 ? -v : v);
    d = DecimalText{};
    if (n == 0) return true;
    char buf[20];
    char* end = buf + sizeof buf;
    char* p = end;
    for (; n; n /= 10) *--p = static_cast<char>('0' + n % 10);
    d.negative = v < 0;
    // Example: 1200 writes "1200", so point is 4 and digits become "12".
    d.point = static_cast<int>(end - p);
    while (end[-1] == '0') --end;
    d.digits.assign(p, end);
    return true;
}

}  // namespace

DecimalText decimalOf(float v) {
    DecimalText d;
    if (wholeDecimal(v, 16777216.0f, d)) return d;
    return scientific(v);
}

DecimalText decimalOf(double v, int significant) {
    DecimalText d;
    // The shortcut applies only at 15 or more digits, where a whole number below 10^15 needs no
    // rounding.
    if (significant >= 15 && wholeDecimal(v, 1e15, d)) return d;
    return scientific(v, significant - 1);
}

DecimalText decimalOf(float v, int significant) {
    DecimalText d = decimalOf(v);
    if (static_cast<int>(d.digits.size()) <= significant) return d;
    return scientific(v, significant - 1);
}

DecimalText roundDecimal(DecimalText d, int places, HalfRule rule) {
    if (d.isZero()) return d;
    // Example: 12.345 (digits "12345", point 2) at 2 places keeps 4 digits; a negative keep means
    // every digit lies below half a unit of the last kept place.
    long keep = static_cast<long>(d.point) + places;  // digits kept
    long size = static_cast<long>(d.digits.size());
    if (keep >= size) return d;
    bool up;
    if (keep < 0) {
        up = false;
    } else {
        char next = d.digits[keep];
        bool restNonZero = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
        if (next != '5' || restNonZero || rule == HalfRule::AwayFromZero) {
            up = next >= '5';
        } else {
            // With keep 0 there is no kept digit, which counts as an even 0, so 0.5 rounded to 0
            // places under ToEven gives zero.
            bool lastOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
            up = lastOdd;
        }
    }
    if (keep <= 0) {
        if (!up) return DecimalText{};
        d.digits = "1";
        // The result is one unit of the last kept place: 0.5 to 0 places under AwayFromZero gives
        // "1" with point 1.
        d.point = -places + 1;
        return d;
    }
    d.digits.resize(keep);
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i < 0) {
            // All nines carried: 0.995 to 2 places becomes "00", then "100" with point 1, then "1"
            // after trimming.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    std::size_t tail = d.digits.find_last_not_of('0');
    if (tail == std::string::npos) return DecimalText{};
    d.digits.resize(tail + 1);
    return d;
}

double toDouble(const DecimalText& d) {
    if (d.isZero()) return 0.0;
    // The text is 0.digits times 10^point, which matches the meaning of point: "12345" with point
    // 4 gives "0.12345e4".
    std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point);
    double v = 0;
    // 15 significant digits of a value near the double maximum can round
    // above it (1.79769313486232e308).
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc::result_out_of_range)
        throw RuntimeError(ErrorKind::Overflow, "number out of range");
    return v;
}

std::string integerDigits(const DecimalText& d) {
    if (d.point <= 0) return "";
    std::string s = d.digits.substr(0, d.point);
    // Pads with zeros when point exceeds the digits held: "12" with point 4 gives "1200".
    s.append(d.point - s.size(), '0');
    return s;
}

std::string fractionDigits(const DecimalText& d, int places) {
    std::string s;
    for (int i = 0; i < places; ++i) {
        long at = static_cast<long>(d.point) + i;
        // Digits beyond those held read as zero: "12345" with point 4 at 3 places gives "500".
        s += at >= 0 && at < static_cast<long>(d.digits.size()) ? d.digits[at] : '0';
    }
    return s;
}

}  // namespace q
