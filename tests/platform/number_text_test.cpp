/*
 * These tests pin down how the platform turns text into numbers and numbers back into text. Val
 * reads only a leading number and never fails except on overflow. IsNumeric and NumberValue
 * require the whole text to be one number. AmountValue first takes out currency characters, and
 * SignBetweenDigits and MayHoldDigit judge amount text. CDbl rejects anything that is not numeric.
 * Str and PrintNumber write numbers in fixed single and double precision forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/text.h"

using namespace std::string_literals;

namespace {

TEST(Val, ReadsTheLeadingNumber) {
    // Inner blanks and tabs are skipped, so "5 5" reads 55, but "\r" ends the number. A sign
    // followed by a blank still counts, so "- 5" reads -5. The s suffix keeps embedded NULs inside
    // the std::string, and reading stops at the first NUL, so "12\0" "34" gives 12. An underflow
    // such as "1e-400" reads 0 without an error.
    struct { std::string in; double out; } cases[] = {
        {"2x", 2}, {"x", 0}, {"0,75", 0}, {"75%", 75}, {".5", 0.5}, {"1.2.3", 1.2},
        {"5 5", 55}, {"1 000", 1000}, {"", 0}, {"1.", 1}, {"-.096", -0.096}, {"+500", 500},
        {"  12  ", 12}, {"\t1\n2", 12}, {"- 5", -5}, {"1E5", 1e5}, {"1e-3", 0.001},
        {"1e", 1}, {"1e+", 1}, {"2E3x", 2000}, {"12-", 12}, {"&H10", 0}, {"1D2", 1},
        {".", 0}, {"+", 0}, {"$5", 0}, {"(12)", 0}, {"1234.50\0\0"s, 1234.5},
        {"12\0" "34"s, 12}, {"\0" "5"s, 0}, {"1e-400", 0}, {"0.000", 0},
        {"1\r2", 1},
    };
    // The text is quoted in the failure message so that blanks, tabs and empty inputs stay
    // visible.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(q::Val(c.in), c.out) << '"' << c.in << '"';
}

TEST(Val, BeyondDoubleIsAnOverflow) {
    // This is a 401-digit integer, larger than any finite double, so it overflows without any
    // exponent.
    std::string huge = "1" + std::string(400, '0');
    // "-2e400x" shows that trailing junk does not stop an overflow. "0.00001e315" is 1e310 once
    // the mantissa is applied, so it overflows too.
    for (const std::string& t : {huge, "1e309"s, "-2e400x"s, "0.00001e315"s}) {
        try {
            q::Val(t);
            // Reached only when no exception was thrown, and it records the text that slipped
            // through.
            ADD_FAILURE() << t;
        } catch (const q::RuntimeError& e) {
            EXPECT_EQ(e.kind(), q::ErrorKind::Overflow);
        }
    }
    // The largest finite double still reads exactly, which puts the overflow boundary just above
    // it.
    EXPECT_DOUBLE_EQ(q::Val("1.7976931348623157e308"), 1.7976931348623157e308);
}

// This is stricter than Val. "5 5" and "- 5" are rejected although Val reads them, and "1e400" is
// simply not numeric rather than an overflow. Trailing NULs are accepted, but a leading NUL or a
// trailing newline is not.
TEST(IsNumeric, WholeTextIsOneNumber) {
    for (std::string t : {"1."s, ".5"s, "-.096"s, "+500"s, " 12 "s, "1E5"s, "1e-3"s, "\t7\t"s, "0"s,
                          "1234.50\0\0"s, "00012"s, "1e+05"s})
        EXPECT_TRUE(q::IsNumeric(t)) << '"' << t << '"';
    for (std::string t : {""s, " "s, "."s, "+"s, "1.2.3"s, "5 5"s, "1,000"s, "$5"s, "(12)"s, "1e"s, "12-"s,
                          "&H10"s, "\0\0\0"s, "- 5"s, "1e400"s, "x1"s, "1\n"s, "\0" "12"s, "E5"s, ".e1"s})
        EXPECT_FALSE(q::IsNumeric(t)) << '"' << t << '"';
}

// "9007199254740993" is 2^53+1, which a double cannot hold, so it rounds to the nearest even
// value, ...992.
TEST(NumberValue, ShortAndLongDecimalsReadToTheNearestDouble) {
    struct { std::string in; double out; } cases[] = {
        {"42000", 42000}, {"1234.50\0\0"s, 1234.5}, {"0.1", 0.1}, {"-0.3", -0.3}, {"+5.", 5}, {".5", 0.5},
        {"123456789012345", 123456789012345.0}, {"1234567890.12345", 1234567890.12345},
        {"0.000000000000001", 1e-15}, {"9007199254740993", 9007199254740992.0},
        {"0.30000000000000004", 0.30000000000000004}, {"1e3", 1000}, {" 7.25\t", 7.25},
    };
    for (const auto& c : cases) {
        auto v = q::NumberValue(c.in);
        ASSERT_TRUE(v) << '"' << c.in << '"';
        EXPECT_EQ(*v, c.out) << '"' << c.in << '"';
    }
    // EXPECT_EQ cannot tell -0 from 0 because they compare equal, so the sign bit is checked
    // directly.
    auto minusZero = q::NumberValue("-0");
    ASSERT_TRUE(minusZero);
    EXPECT_TRUE(std::signbit(*minusZero));
    for (std::string t : {"-"s, "1.2."s, "12a"s, "--1"s, "+-1"s}) EXPECT_FALSE(q::NumberValue(t)) << '"' << t << '"';
}

// An amount's text reads as the text RemoveCurrencyChars leaves, without
// the cleaning: NULs end it wherever they stand, a long text reads as well.
TEST(AmountValue, ReadsAsTheCleanedText) {
    // The amount is padded with 70 blanks on each side, 148 characters in all, so any cut-off in
    // the reader would show.
    const std::string longAmount = std::string(70, ' ') + "$1,234.5" + std::string(70, ' ');
    const std::string longDigits = "1" + std::string(80, '0');
    for (const std::string& t : {"$ 42,000.00"s, "12 %"s, "$"s, ""s, "(12)"s, "-$ 250"s, "$ .00"s, "\t$5\t"s,
                                 "1 2"s, "$1\0" "2"s, "\0" "5"s, "5$\0"s, "1,e,5"s, "$ 1e400"s, longAmount,
                                 longDigits, "1 " + longDigits, "x" + longDigits, "1500$0"s, "5$\0" "5"s,
                                 "1$" + longDigits}) {
        // The expected result is RemoveCurrencyChars followed by NumberValue, so AmountValue must
        // agree with that pair on every input rather than on fixed numbers.
        std::string cleaned = t;
        q::RemoveCurrencyChars(cleaned);
        const std::optional<double> expected = q::NumberValue(cleaned);
        const std::optional<double> v = q::AmountValue(t);
        // ASSERT stops the case here, so the dereferences below run only when both values are
        // present.
        ASSERT_EQ(v.has_value(), expected.has_value()) << '"' << t << '"';
        if (v) {
            EXPECT_EQ(*v, *expected) << '"' << t << '"';
        }
    }
    EXPECT_EQ(q::AmountValue("$ 42,000.00"), 42000.0);
    EXPECT_EQ(q::AmountValue(longAmount), 1234.5);
    EXPECT_FALSE(q::AmountValue("$ ,"));
}

// A "$" or "%" between two digits of an amount (as typing before the "$"
// of "$0" leaves it) makes no amount; before or after the digits it is
// taken out, and "," and blanks anywhere, as the amount is written.
TEST(AmountValue, DollarOrPercentBetweenDigitsIsNoAmount) {
    // Both checks run on every text: SignBetweenDigits must flag it and AmountValue must refuse
    // it. Blanks and commas between the sign and a digit, as in "1 500 $ 0", do not hide it.
    for (const std::string& t : {"1500$0"s, "15$00"s, "12%5"s, "12 %5"s, "$1,500$0"s, "-15$00"s, "1.5$0"s,
                                 "$5 $5"s, "1 500 $ 0"s, "5%%5"s, "1e$5"s, "1$" + std::string(80, '0')}) {
        EXPECT_TRUE(q::SignBetweenDigits(t)) << '"' << t << '"';
        EXPECT_FALSE(q::AmountValue(t)) << '"' << t << '"';
    }
    // A sign before or after all the digits is taken out, as in "1500$" or "%5". In "5$\0" "5" the
    // text ends at the NUL, so the second 5 is never read and the "$" is not between digits.
    const struct {
        std::string text;
        double value;
    } accepted[] = {
        {"$1,500", 1500},  {"-$1,500", -1500}, {"$ 1,500.00", 1500}, {"1,500", 1500}, {"1 500", 1500},
        {"12 %", 12},      {"1500$", 1500},    {"%5", 5},            {"$0", 0},       {"$ .50", 0.5},
        {"5$\0" "5"s, 5},  // the text ends at its NUL
    };
    for (const auto& a : accepted) {
        EXPECT_FALSE(q::SignBetweenDigits(a.text)) << '"' << a.text << '"';
        EXPECT_EQ(q::AmountValue(a.text), a.value) << '"' << a.text << '"';
    }
}

// A text that may hold a digit: an ASCII digit, or any character beyond
// ASCII (a full-width digit, or its bytes read as Windows-1252); letters,
// currency characters and blanks alone hold none.
TEST(MayHoldDigit, DigitsOfAnyScriptButNotLettersOrSigns) {
    // A non-ASCII character counts even when it is not a digit. "$ .00" holds an ASCII digit,
    // while signs, blanks and letters alone do not.
    for (const char* t : {"1500$0", "12x", "0x10", "\uFF11\uFF12", "\u00EF\u00BC\u2018", "\u0661", "$ .00"})
        EXPECT_TRUE(q::MayHoldDigit(t)) << '"' << t << '"';
    for (const char* t : {"", "$", "No", "n/a", "$ ,", " %"}) EXPECT_FALSE(q::MayHoldDigit(t)) << '"' << t << '"';
}

// Every text a display pattern of the program writes reads as it always
// has: as its number once every ",", "$", "%" and blank is taken out.
TEST(AmountValue, EveryPatternsTextReadsAsBefore) {
    const char* patterns[] = {
        "$###,##0",     "$##,###,##0",    "$ ###,###.#0", "$ ###,##0",    "-$##,###,##0", "+$##,###,##0",
        "-$###,##0",    "$###,###",       "$######0",     "$##0",         "$###,##0.00",  "$###,###,##0",
        "$##,###",      "$###,###,###",   " $###,###,###", "$####0",      "##.#0%",       " #0.00%",
        "%",            "###.#0",         "##0.00",       "##0.0",        "#0.0",         "#0",
        "##0",          "###,###",        "##,##0.#0",    "###.##0",      "###,###,##0.#0", "##,###.#0",
        "##,###.##0",   "###",            "#",            "0",            "0.",           "-0.",
        "###.0",        ".###",           ".##0",
    };
    // The values include negatives, fractions that round at the pattern's precision, and
    // 16777216.49, which lies beyond 2^24 where a float keeps no fraction.
    const double values[] = {0,        0.004,     0.5,      -0.0959,    12.5,       999.995,    1500,
                             -480,     -1500.25,  123456.785, 1234567.5, 16777216.49, -98765432.1};
    // This is the reading the test compares against: drop every ",", "$", "%" and blank, then
    // parse with NumberValue.
    const auto before = [](const std::string& text) {
        std::string kept;
        for (char c : text)
            if (c != ',' && c != '$' && c != '%' && c != ' ') kept += c;
        return q::NumberValue(kept);
    };
    int amounts = 0;
    for (const char* pattern : patterns)
        for (double v : values)
            for (const std::string& text : {q::Format(v, pattern), q::Format(float(v), pattern)}) {
                // Each pattern is formatted from both the double and its float, so both precisions
                // must read the same way.
                const std::optional<double> expected = before(text);
                EXPECT_EQ(q::AmountValue(text), expected) << pattern << " of " << v << ": \"" << text << '"';
                if (expected) ++amounts;
            }
    // 39 patterns times 13 values times 2 precisions gives 1014 texts, and more than 800 of them
    // must parse.
    EXPECT_GT(amounts, 800);  // nearly every text is an amount
}

// Surrounding blanks and trailing NULs are accepted. "1e400" raises TypeMismatch here, not
// Overflow as in Val.
TEST(CDbl, ConvertsOnlyNumericText) {
    EXPECT_DOUBLE_EQ(q::CDbl(" -12.5 "), -12.5);
    EXPECT_DOUBLE_EQ(q::CDbl("1234.50\0\0"s), 1234.5);
    for (const char* t : {"", "2x", "1e400"}) {
        try {
            q::CDbl(t);
            ADD_FAILURE() << t;
        } catch (const q::RuntimeError& e) {
            EXPECT_EQ(e.kind(), q::ErrorKind::TypeMismatch) << t;
        }
    }
}

// Ten million or more (1E+07 up) and values below 0.0001, as in 1E-05, switch to exponent form
// with a signed two-digit exponent. 1.06f*750 prints 794.9999, because the float product is just
// below 795.
TEST(Str, SingleHasSevenSignificantDigits) {
    struct { float in; const char* out; } cases[] = {
        {1.08f, "1.08"}, {0.25f, "0.25"}, {-0.25f, "-0.25"}, {1.5e7f, "1.5E+07"}, {0, "0"},
        {-0.0f, "0"}, {1234567, "1234567"}, {12345678, "1.234568E+07"}, {1.0f / 3, "0.3333333"},
        {1.0f / 12, "0.08333334"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {794.99994f, "794.9999"},
        {1.06f * 750, "794.9999"}, {0.00012345678f, "0.0001234568"}, {0.000012345678f, "1.234568E-05"}, {-480, "-480"}, {9999999.0f, "9999999"}, {10000000.0f, "1E+07"},
        {3.4e38f, "3.4E+38"},
    };
    for (auto c : cases) EXPECT_EQ(q::Str(c.in), c.out) << c.in;
}

// Fifteen digits round away the tail of 0.1+0.2, giving 0.3, while the float 1.08 widened to
// double shows its binary error.
TEST(Str, DoubleHasFifteenSignificantDigits) {
    struct { double in; const char* out; } cases[] = {
        {0.75, "0.75"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {-3, "-3"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {1e-5, "1E-05"},
        {static_cast<double>(1.08f), "1.08000004291534"}, {1e100, "1E+100"}, {-2.5e-7, "-2.5E-07"},
    };
    for (auto c : cases) EXPECT_EQ(q::Str(c.in), c.out) << c.in;
    EXPECT_EQ(q::Str(-32768), "-32768");
}

TEST(Str, TextReadsBackAsTheSameNumber) {
    for (float f : {1.08f, 1.0f / 3, 1.5e7f, 1e-20f, 123.456f, -0.096f}) {
        std::string s = q::Str(f);
        EXPECT_TRUE(q::IsNumeric(s)) << s;
        // Both readings are narrowed to float, so the check is that Str kept enough digits to
        // restore the same single.
        EXPECT_EQ(static_cast<float>(q::Val(s)), static_cast<float>(std::stod(s))) << s;
    }
    // Infinity has no text form, so Str throws.
    EXPECT_THROW(q::Str(std::numeric_limits<double>::infinity()), q::RuntimeError);
}

// A blank before positive numbers holds the sign position, and a blank always follows the number.
TEST(PrintNumber, BlankBeforeAndAfter) {
    EXPECT_EQ(q::PrintNumber(2), " 2 ");
    EXPECT_EQ(q::PrintNumber(-3), "-3 ");
    EXPECT_EQ(q::PrintNumber(0.25), " 0.25 ");
    EXPECT_EQ(q::PrintNumber(1.08f), " 1.08 ");
    EXPECT_EQ(q::PrintNumber(0.0), " 0 ");
}

}  // namespace
