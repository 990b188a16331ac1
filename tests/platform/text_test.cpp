/*
 * Checks the text helpers that work on raw bytes and on code points. Currency cleaning keeps the
 * text's length by padding with NULs. The other helpers cover character removal, cutting at the
 * first NUL, byte-exact comparison, and the 1-based length, cut, search, case and trim functions
 * that count characters rather than bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/text.h"

using namespace std::string_literals;

namespace {

TEST(RemoveCurrencyChars, KeepsLengthAndPadsWithNul) {
    // Each case gives the text, the text after cleaning, and what IsNumeric and Val make of the
    // cleaned text. For example, "$1,234.50" (9 bytes) loses "$" and ",", so the 7 kept bytes move
    // left and two NULs fill the end. Val reads only the leading number, so "12ab" gives 12 even
    // though IsNumeric is false.
    struct { std::string in, out; bool numeric; double value; } cases[] = {
        {"$1,234.50", "1234.50\0\0"s, true, 1234.5},
        {"50%", "50\0"s, true, 50},
        {" 75 00 ", "7500\0\0\0"s, true, 7500},
        {"-$1,000", "-1000\0\0"s, true, -1000},
        {"(12)", "(12)", false, 0},
        {"$ ,", "\0\0\0"s, false, 0},
        {"", "", false, 0},
        {"12\0 3"s, "12\0" "3\0"s, true, 12},
        {"$1,2,3,4", "1234\0\0\0\0"s, true, 1234},
        {"1 2$ab%", "12ab\0\0\0"s, false, 12},
        // A "$" or "%" between digits stays: the text is no number.
        {"1500$0", "1500$0", false, 1500},
        {"$1,5$0,0", "15$00\0\0\0"s, false, 15},
        {"12 %5 %", "12%5\0\0\0"s, false, 12},
        {"5$\0" "5$"s, "5\0" "5\0\0"s, true, 5},
    };
    for (auto& c : cases) {
        std::string t = c.in;
        q::RemoveCurrencyChars(t);
        EXPECT_EQ(t, c.out) << c.in;
        // The cleaning works in place and never shortens the text, so the length must stay the
        // same as the input's.
        EXPECT_EQ(t.size(), c.in.size());
        EXPECT_EQ(q::IsNumeric(t), c.numeric) << c.in;
        EXPECT_DOUBLE_EQ(q::Val(t), c.value) << c.in;
        // A second cleaning must change nothing, including the NUL padding left by the first one.
        std::string again = t;
        q::RemoveCurrencyChars(again);
        EXPECT_EQ(again, t) << "cleaning twice: " << c.in;
    }
}

TEST(RemoveChars, RemovesEveryListedCharacter) {
    const std::string fileChars = "\\/:*?<>|";
    EXPECT_EQ(q::RemoveChars("Case: 2026/1", fileChars), "Case 20261");
    EXPECT_EQ(q::RemoveChars("", fileChars), "");
    EXPECT_EQ(q::RemoveChars("a\\b|c<d>e*f?g\"h", fileChars), "abcdefg\"h");
    // Removal is case-sensitive, so only the capital S goes.
    EXPECT_EQ(q::RemoveChars("Smith v. Smith", "S"), "mith v. mith");
    // A multi-byte character in the set removes that character only.
    EXPECT_EQ(q::RemoveChars("Müller–Ñ", "–"), "MüllerÑ");
    // Removal works on whole UTF-8 characters, so "é" leaves "ü" alone even though both share the
    // lead byte 0xC3.
    EXPECT_EQ(q::RemoveChars("Müller", "é"), "Müller");
}

// Cuts the text at the first NUL, so the padding left by the currency cleaning does not count.
TEST(UntilNul, StopsAtTheFirstNul) {
    EXPECT_EQ(q::UntilNul("12\0" "34"s), "12");
    EXPECT_EQ(q::UntilNul("abc"), "abc");
    EXPECT_EQ(q::UntilNul("\0"s), "");
}

// Every length, with one byte changed at every place (the words that
// overlap must not hide a difference), and texts with NULs.
TEST(SameText, AnyDifferenceAtAnyLength) {
    // Tries each prefix of the sample, from empty to 20 bytes, with an added byte and with a
    // flipped bit at each position.
    for (std::size_t n = 0; n <= 20; ++n) {
        const std::string text = std::string("$ 1,234,567.89 and more").substr(0, n);
        EXPECT_TRUE(q::SameText(text, std::string(text))) << n;
        EXPECT_FALSE(q::SameText(text, text + "0")) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string other = text;
            other[at] ^= 1;
            EXPECT_FALSE(q::SameText(text, other)) << n << " at " << at;
        }
    }
    // These texts hold NULs and are built with an explicit length of 9, so the whole 9 bytes are
    // compared, not just the part before the first NUL.
    EXPECT_TRUE(q::SameText(std::string("12\0" "34\0\0\0\0", 9), std::string("12\0" "34\0\0\0\0", 9)));
    EXPECT_FALSE(q::SameText(std::string("12\0" "34\0\0\0\0", 9), std::string("12\0" "35\0\0\0\0", 9)));
}

TEST(CodePoints, CountAndCut) {
    const std::string s = "Zoë Müller";  // 10 code points, 12 bytes
    EXPECT_EQ(q::Len(s), 10);
    EXPECT_EQ(q::Len(""), 0);
    // Positions count characters from 1, so Mid(s, 3, 3) begins at "ë", and a count past the end
    // stops at the end.
    EXPECT_EQ(q::Left(s, 3), "Zoë");
    EXPECT_EQ(q::Left(s, 50), s);
    EXPECT_EQ(q::Right(s, 6), "Müller");
    EXPECT_EQ(q::Right(s, 0), "");
    EXPECT_EQ(q::Mid(s, 3, 3), "ë M");
    EXPECT_EQ(q::Mid(s, 6), "üller");
    EXPECT_EQ(q::Mid(s, 11), "");
    EXPECT_EQ(q::InStr(s, "ü"), 6);
    EXPECT_EQ(q::InStr(s, "l"), 7);
    // A start of 8 skips the first "l" and finds the one at 8; a missing match gives 0, and an
    // empty needle gives the start.
    EXPECT_EQ(q::InStr(s, "l", 8), 8);
    EXPECT_EQ(q::InStr(s, "x"), 0);
    EXPECT_EQ(q::InStr(s, "", 2), 2);
    EXPECT_EQ(q::UCase(s), "ZOË MÜLLER");
    EXPECT_EQ(q::LCase("ÀÉÎÕÜ ŠŒŽŸ ×"), "àéîõü šœžÿ ×");
    // Characters with no single uppercase form, such as "ß", stay as they are.
    EXPECT_EQ(q::UCase("ß÷"), "ß÷");
    EXPECT_EQ(q::Trim("  a b \t "), "a b \t");
    EXPECT_EQ(q::LTrim("  a "), "a ");
    EXPECT_EQ(q::RTrim("  a "), "  a");
    EXPECT_EQ(q::Trim("   "), "");
    // An invalid byte counts as one character and survives.
    EXPECT_EQ(q::Len("a\xff" "b"), 3);
    EXPECT_EQ(q::UCase("a\xff" "b"), "A\xff" "B");
    // A start of 0 or a negative count lies outside the 1-based range and throws.
    EXPECT_THROW(q::Mid(s, 0), q::RuntimeError);
    EXPECT_THROW(q::Left(s, -1), q::RuntimeError);
}

}  // namespace
