/*
 * Provides the program's text functions on UTF-8 strings, counting and cutting by code point
 * rather than byte. codePointSize sets where each code point ends, and a malformed or cut sequence
 * counts as one byte. byteOffset, codePoints, Len and the cutting and search functions all use
 * that rule, so their positions agree. Case mapping and the Windows-1252 conversions decode only
 * valid sequences; digit and currency helpers work on raw bytes.
 */
#include "platform/text.h"

#include <algorithm>
#include <vector>

#include "platform/errors.h"

namespace q {
namespace {

// Length in bytes of the code point starting at s[i]; an invalid or cut
// sequence counts as one byte.
std::size_t codePointSize(std::string_view s, std::size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so 0xC3 0xA9 is two bytes. A stray
    // continuation byte or a byte of 0xF8 and above falls to 1.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// Byte offset of code point number `index` (0-based); s.size() beyond the end.
std::size_t byteOffset(std::string_view s, long index) {
    std::size_t i = 0;
    // Stops at the end of the text, so an index past the last code point gives s.size().
    for (; i < s.size() && index > 0; --index) i += codePointSize(s, i);
    return i;
}

std::vector<std::string_view> codePoints(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = codePointSize(s, i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

void requireNonNegative(int n) {
    if (n < 0) throw RuntimeError(ErrorKind::InvalidValue, "negative length");
}

// Decodes a valid code point (not an invalid byte).
char32_t decode(std::string_view cp) {
    auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(cp[k])); };
    switch (cp.size()) {
        // 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
    return b(0);
}

// Lower/upper pairs outside the simple ranges (Windows-1252 letters).
constexpr std::pair<char32_t, char32_t> kPairs[] = {
    {0x0161, 0x0160}, {0x0153, 0x0152}, {0x017E, 0x017D}, {0x00FF, 0x0178},
};

char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // 0xF7 is excluded, so it maps to itself; the code points of kPairs map outside 0xC0..0xFE, so
    // the table covers them.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    for (auto [lo, up] : kPairs)
        if (c == lo) return up;
    return c;
}

char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    for (auto [lo, up] : kPairs)
        if (c == up) return lo;
    return c;
}

std::string mapCase(std::string_view text, char32_t (*f)(char32_t)) {
    std::string out;
    for (std::string_view cp : codePoints(text)) {
        // A lone byte of 0x80 or above is an invalid sequence and is copied unchanged. A valid
        // code point is re-encoded only when the mapping changes it, so unchanged text keeps its
        // exact bytes.
        bool valid = cp.size() > 1 || static_cast<unsigned char>(cp[0]) < 0x80;
        char32_t c = valid ? decode(cp) : 0;
        char32_t m = valid ? f(c) : c;
        if (valid && m != c)
            AppendUtf8(out, m);
        else
            out += cp;
    }
    return out;
}

// Windows-1252 0x80..0x9F; 0 where the code page has no character.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The Windows-1252 byte of a character; -1 when the code page has none.
int cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c || (kCp1252High[i] == 0 && c == char32_t(0x80 + i))) return 0x80 + i;
    return -1;
}

}  // namespace

char32_t Cp1252CodePoint(unsigned char byte) {
    // Below 0x80 and from 0xA0 up, the byte is its own code point. The table answers 0 for an
    // undefined slot.
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = codePointSize(text, i);
        const bool valid = n > 1 || static_cast<unsigned char>(text[i]) < 0x80;
        const int b = valid ? cp1252Byte(decode(text.substr(i, n))) : -1;
        // Each code point, valid or not, gives exactly one byte, so the reserved size is an upper
        // bound.
        out += b < 0 ? '?' : static_cast<char>(b);
        i += n;
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            const char32_t cp = Cp1252CodePoint(b);
            // An undefined slot falls back to the byte's own value: 0x81 becomes U+0081, written
            // as 0xC2 0x81.
            AppendUtf8(out, cp ? cp : char32_t(b));
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, that is 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDollarOrPercent(char c) { return c == '$' || c == '%'; }

// The positions of the first and the last digit of a text, before its first
// NUL; first > last when it has none.
struct DigitSpan {
    // first 1 and last 0 mean no digit yet, and the first digit found overwrites first.
    std::size_t first = 1, last = 0;
    explicit DigitSpan(std::string_view text) {
        text = UntilNul(text);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (isDigit(text[i])) {
                if (first > last) first = i;
                last = i;
            }
    }
    // Strict on both sides: in "12%" the sign sits on no inner position, so it is not inside.
    bool inside(std::size_t i) const { return first < i && i < last; }
};

}  // namespace

bool SignBetweenDigits(std::string_view text) {
    const DigitSpan digits(text);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isDollarOrPercent(text[i]) && digits.inside(i)) return true;
    return false;
}

bool MayHoldDigit(std::string_view text) {
    // Any byte of 0x80 or above counts, so non-ASCII text answers true without being decoded.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return isDigit(c) || static_cast<unsigned char>(c) >= 0x80; });
}

void RemoveCurrencyChars(std::string& text) {
    const DigitSpan digits(text);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A '$' or '%' strictly between the first and last digit is kept even when IsCurrencyChar
        // accepts it. With "$12$3", if IsCurrencyChar accepts '$', the leading '$' goes and the
        // inner one stays.
        if (!IsCurrencyChar(c) || (isDollarOrPercent(c) && digits.inside(i))) text[kept++] = c;
    }
    // The text keeps its size: the freed tail is filled with NUL, which DigitSpan and UntilNul
    // treat as the end.
    std::fill(text.begin() + kept, text.end(), '\0');
}

std::string RemoveChars(std::string_view text, std::string_view chars) {
    std::vector<std::string_view> set = codePoints(chars);
    std::string out;
    for (std::string_view cp : codePoints(text))
        if (std::find(set.begin(), set.end(), cp) == set.end()) out += cp;
    return out;
}

int Len(std::string_view text) {
    // Plain ASCII, the usual text, has one code point per byte.
    unsigned char high = 0;
    for (char c : text) high |= static_cast<unsigned char>(c);
    // OR-ing all bytes stays below 0x80 only when every byte is ASCII.
    if (high < 0x80) return static_cast<int>(text.size());
    int n = 0;
    for (std::size_t i = 0; i < text.size(); i += codePointSize(text, i)) ++n;
    return n;
}

std::string Left(std::string_view text, int n) {
    requireNonNegative(n);
    return std::string(text.substr(0, byteOffset(text, n)));
}

std::string Right(std::string_view text, int n) {
    requireNonNegative(n);
    // "héllo" with n = 2 has Len 5, so 3 code points are skipped and "lo" is left. An n larger
    // than Len gives the whole text.
    int skip = std::max(0, Len(text) - n);
    return std::string(text.substr(byteOffset(text, skip)));
}

std::string Mid(std::string_view text, int start, int length) {
    if (start < 1) throw RuntimeError(ErrorKind::InvalidValue, "start before the text");
    std::string_view rest = text.substr(byteOffset(text, start - 1));
    // A start past the end leaves rest empty, and a negative length takes everything from start
    // on.
    if (length < 0) return std::string(rest);
    return std::string(rest.substr(0, byteOffset(rest, length)));
}

int InStr(std::string_view text, std::string_view find, int start) {
    if (start < 1) throw RuntimeError(ErrorKind::InvalidValue, "start before the text");
    std::size_t from = byteOffset(text, start - 1);
    // A start one past the last code point is still allowed, so an empty find there answers start;
    // further out the answer is 0.
    if (start - 1 > Len(text)) return 0;
    if (find.empty()) return start;
    for (std::size_t at = from; at < text.size(); at += codePointSize(text, at))
        if (text.substr(at, find.size()) == find) return Len(text.substr(0, at)) + 1;
    return 0;
}

std::string UCase(std::string_view text) { return mapCase(text, upper); }
std::string LCase(std::string_view text) { return mapCase(text, lower); }

std::string LTrim(std::string_view text) {
    // Only the space character is trimmed; tabs and other blanks stay, and an all-space text gives
    // "".
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

}  // namespace q
