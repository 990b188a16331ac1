#pragma once
// Text helpers.  Texts are UTF-8; lengths and positions count code points
// (an invalid byte counts as one).  Positions are 1-based as in the forms
// code; a NUL ends a text for every consumer that reads it as a number.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace q {

// The characters RemoveCurrencyChars takes out: ",", "$", "%" and the blank
// ("$" and "%" only where they do not stand between digits).
inline bool IsCurrencyChar(char c) { return c == ',' || c == '$' || c == '%' || c == ' '; }

// Whether a "$" or "%" stands between two digits of the text, before its
// first NUL: "1500$0", "15$00", "12 %5", "$5 $5".  Such a text is no
// amount, whatever its other characters: the "$" or "%" landed inside the
// number (as when typing starts before the "$" of "$0"), not around it.
bool SignBetweenDigits(std::string_view text);

// Whether the text may hold a digit: "0" to "9", or any character beyond
// ASCII (a digit of another script, a full-width "１", or the bytes of one
// read as Windows-1252).  An amount box's text that may hold a digit and is
// no amount is refused where it is read, never taken as 0; a text of
// letters, currency characters and blanks alone ("No", "$") is not.
bool MayHoldDigit(std::string_view text);

// Removes every "," and blank from an amount's text in place, and every "$"
// and "%" that does not stand between two of its digits; the remaining
// characters move to the front and one NUL is appended for each character
// removed, so the text keeps its length:
//     "$1,234.50" -> "1234.50\0\0", "12 %" -> "12\0\0", "(12)" -> "(12)",
//     "$ ," -> "\0\0\0", "15$0,0" -> "15$00\0".
// A "$" or "%" between digits stays where it is, so that the cleaned text
// is not a number (SignBetweenDigits); its leading number is what stands
// before it.  NULs already in the text stay like any other character.
void RemoveCurrencyChars(std::string& text);

// The text without any character of `chars` (exact comparison):
//     RemoveChars("Case: 2026/1", "\\/:*?<>|") == "Case 20261".
std::string RemoveChars(std::string_view text, std::string_view chars);

// The text before its first NUL.
inline std::string_view UntilNul(std::string_view text) {
    // Texts are short: a plain loop beats the library's search.
    std::size_t n = 0;
    while (n < text.size() && text[n] != '\0') ++n;
    return text.substr(0, n);
}

namespace detail {
// The first and the last `Word` of two texts of n bytes, sizeof(Word) <= n
// <= 2 sizeof(Word), compared: the two words overlap and cover the text.
template <class Word>
bool sameEnds(const char* x, const char* y, std::size_t n) {
    Word x0, x1, y0, y1;
    std::memcpy(&x0, x, sizeof(Word));
    std::memcpy(&y0, y, sizeof(Word));
    std::memcpy(&x1, x + n - sizeof(Word), sizeof(Word));
    std::memcpy(&y1, y + n - sizeof(Word), sizeof(Word));
    return ((x0 ^ y0) | (x1 ^ y1)) == 0;
}
}  // namespace detail

// Whether two texts are the same, byte for byte; short texts (amounts, as
// a rule) are compared in a few whole-word steps rather than by a library
// call.
inline bool SameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    if (n >= 8 && n <= 16) return detail::sameEnds<std::uint64_t>(x, y, n);
    if (n >= 4 && n < 8) return detail::sameEnds<std::uint32_t>(x, y, n);
    // The first, middle and last byte cover up to 3.
    if (n < 4) return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
    return a == b;
}

// Appends code point `cp` to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// The character of one Windows-1252 byte; 0 for the five bytes the code page
// leaves without one (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t Cp1252CodePoint(unsigned char byte);
// A UTF-8 text as Windows-1252 bytes and back.  The five bytes without a
// character stand for the control characters of the same number, so any
// byte reads back as it was written; a character the code page cannot
// hold, and an invalid UTF-8 byte, become "?".
std::string Utf8ToCp1252(std::string_view text);
std::string Cp1252ToUtf8(std::string_view bytes);

// Code points in the text.
int Len(std::string_view text);
// The first n code points (all when n >= Len); n < 0 throws InvalidValue.
std::string Left(std::string_view text, int n);
// The last n code points; n < 0 throws InvalidValue.
std::string Right(std::string_view text, int n);
// From code point `start` (1-based), at most `length` code points (all the
// rest when length < 0).  start < 1 throws InvalidValue; beyond the end "".
std::string Mid(std::string_view text, int start, int length = -1);
// 1-based code-point position of `find` in `text` at or after `start`;
// 0 when not found.  An empty `find` gives `start` (0 beyond the end).
int InStr(std::string_view text, std::string_view find, int start = 1);
// Upper and lower case of ASCII and the Latin letters of Windows-1252.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);
// Blanks (not tabs) removed on both sides, on the left, on the right.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// ASCII-only case-insensitive equality (settings and window names).
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace q
