/*
 * Checks the display-pattern formatter against a table of pattern, value and expected text, then
 * pins down how it rounds: halves go away from zero, judged on the value's decimal text rather
 * than its binary expansion, and a float is judged on its own shortest decimal text. RoundTo is
 * checked separately: it sends halves to even and throws a RuntimeError when the value is too
 * large to round. RoundShown is checked against the text the formatter shows for the same float,
 * read back through ReadAmount. The tests share no state; each one calls the library directly.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <limits>

#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"

namespace {

// One table row: the pattern, the value passed in, and the exact text the pattern must produce for
// it.
struct FormatCase {
    const char* pattern;
    double value;
    const char* text;
};

// Every display pattern the program uses, with the values its windows,
// reports and worksheets show under it.
const FormatCase kCases[] = {
    {"$##,###,##0", 0, "$0"},
    {"$##,###,##0", -2500, "-$2,500"},
    {"$##,###,##0", 1234567, "$1,234,567"},
    {"$##,###,##0", 1234567.5, "$1,234,568"},
    {"$##,###,##0", 0.4, "$0"},
    {"$###,###,##0", 0, "$0"},
    {"$###,###,##0", -2500, "-$2,500"},
    {"-$##,###,##0", 1234, "-$1,234"},
    {"-$##,###,##0", -1234, "--$1,234"},
    {"-$##,###,##0", -0.0, "-$0"},
    {"+$##,###,##0", 150, "+$150"},
    {"$###,##0", 520, "$520"},
    {"$###,##0", -480, "-$480"},
    {"$###,##0", 0, "$0"},
    {"$###,##0", -1234, "-$1,234"},
    {"$###,##0", -0.4, "$0"},
    {"-$###,##0", 75, "-$75"},
    {"-$###,##0", -75, "--$75"},
    {"$######0", 1234, "$1234"},
    {"$######0", 1234567, "$1234567"},
    {"$####0", -500, "-$500"},
    {"$##0", -500, "-$500"},
    {"$##0", 123456, "$123456"},
    {"$###,###", 900, "$900"},
    {"$###,###", 997.85, "$998"},
    {"$###,###", 0, "$"},
    {"$###,###", 234.56, "$235"},
    {"$###,###", -500, "-$500"},
    {"$###,###", 0.4, "$"},
    {"$##,###", 2091, "$2,091"},
    {"$###,###,###", 0, "$"},
    {"$###,###,###", 1234567890, "$1,234,567,890"},
    {" $###,###,###", 0, " $"},
    {" $###,###,###", -51948, "- $51,948"},
    {"$ ###,##0", 1234.56, "$ 1,235"},
    {"$ ###,##0", 0, "$ 0"},
    {"$ ###,##0", 2.5, "$ 3"},
    {"$ ###,##0", -2.5, "-$ 3"},
    {"$ ###,##0", -500, "-$ 500"},
    {"$ ###,##0", 1234567, "$ 1,234,567"},
    {"$ ###,###.#0", 12.5, "$ 12.50"},
    {"$ ###,###.#0", 1200, "$ 1,200.00"},
    {"$ ###,###.#0", 0, "$ .00"},
    {"$ ###,###.#0", 0.5, "$ .50"},
    {"$ ###,###.#0", -0.004, "$ .00"},
    {"$###,##0.00", 12000, "$12,000.00"},
    {"$###,##0.00", 0, "$0.00"},
    {"###,###", 0, ""},
    {"###,###", 365, "365"},
    {"###,###", 12345, "12,345"},
    {"###", 0, ""},
    {"###", 365, "365"},
    {"##0", 0, "0"},
    {"#0", 0, "0"},
    {"#0", 7.5, "8"},
    {"#0.0", 0, "0.0"},
    {"#0.0", 0.25, "0.3"},
    {"#0.0", 0.45, "0.5"},
    {"#0.0", -0.04, "0.0"},
    {"##0.0", 0, "0.0"},
    {"##0.0", 273.75, "273.8"},
    {"##0.0", 91.25, "91.3"},
    {"###.0", 182.5, "182.5"},
    {"###.0", 0, ".0"},
    {"###.0", 0.5, ".5"},
    {"###.0", 91, "91.0"},
    {"###.0", -35, "-35.0"},
    {"###.0", 365, "365.0"},
    {"##0.00", 57.25, "57.25"},
    {"##0.00", 9.995, "10.00"},
    {".##0", 0.5, ".500"},
    {".##0", 1, "1.000"},
    {".##0", -0.0959, "-.096"},
    {".##0", 0.5479, ".548"},
    {".##0", 0, ".000"},
    {".###", 0.5, ".5"},
    {".###", 1, "1."},
    {".###", 0, "."},
    {".###", 0.3333, ".333"},
    {"###.##0", 0.41096, ".411"},
    {"###.##0", 1, "1.000"},
    {"##.#0%", 0.06, "6.00%"},
    {"##.#0%", 0, ".00%"},
    {"##.#0%", 0.455, "45.50%"},
    {"##.#0%", 0.4333, "43.33%"},
    {"###.#0%", 0.4567, "45.67%"},
    {"###.#0%", 0.25, "25.00%"},
    {"###.#0%", 1, "100.00%"},
    {" #0.00%", 0, " 0.00%"},
    {" #0.00%", 0.1234, " 12.34%"},
    {" ####.00", 0.5, " .50"},
    {" ####.00", 20.5, " 20.50"},
    {" ####.00", 0, " .00"},
    {"###.#0", 6, "6.00"},
    {"###.#0", 182.5, "182.50"},
    {"###,###.#0", 6, "6.00"},
    {"###,###.#0", 1234.5, "1,234.50"},
    {"##,###.#0", 0.5, ".50"},
    {"##,###.#0", 599.55, "599.55"},
    {"##,###.##0", 6, "6.000"},
    {"##,###.##0", 0, ".000"},
    {"##,##0.#0", 0.5, "0.50"},
    {"##,##0.#0", -5.1e-10, "0.00"},
    {"##,##0.#0", 98771.99, "98,771.99"},
    {"###,###,##0.#0", 0.5, "0.50"},
    {"###,###,##0.#0", 98771.99, "98,771.99"},
    {"###,###,##0.#0", 999999.996, "1,000,000.00"},
};

// Each row is run as a double. It is run again as a float only when narrowing leaves the Str text
// unchanged, so rows whose value shifts in single precision are checked as doubles alone.
TEST(Format, EveryPatternInUse) {
    for (const auto& c : kCases) {
        EXPECT_EQ(q::Format(c.value, c.pattern), c.text) << "double " << c.value << " \"" << c.pattern << "\"";
        // The same decimal value held in single precision formats alike.
        if (q::Str(static_cast<float>(c.value)) == q::Str(c.value)) {
            EXPECT_EQ(q::Format(static_cast<float>(c.value), c.pattern), c.text)
                << "float " << c.value << " \"" << c.pattern << "\"";
        }
    }
}

TEST(Format, HalvesRoundAwayFromZeroOnTheDecimalValue) {
    // The nearest double to 599.55 x 12.5 is 7494.374999999999.
    double product = 599.55 * 12.5;
    // This premise carries the test: the binary product lies just below the half, so "7,494.38"
    // can only come from rounding its decimal value, which reads as 7494.375.
    ASSERT_LT(product, 7494.375);
    EXPECT_EQ(q::Format(product, "##,##0.#0"), "7,494.38");
    EXPECT_EQ(q::Format(7494.375, "$ ###,###.#0"), "$ 7,494.38");
    // A negative half also goes away from zero, and the minus sign comes before the literal dollar
    // sign.
    EXPECT_EQ(q::Format(-7494.375, "$ ###,###.#0"), "-$ 7,494.38");
    // 2.675f is 2.67499995... in binary; its shortest decimal is 2.675.
    EXPECT_EQ(q::Format(2.675f, "##0.00"), "2.68");
    // 0.125f is held exactly and is a true half, so it goes up to .13 here. RoundTo sends the same
    // value down to 0.12.
    EXPECT_EQ(q::Format(0.125f, "##0.00"), "0.13");
    // Half of the last shown place, three places in, goes up to .001.
    EXPECT_EQ(q::Format(0.0005, ".##0"), ".001");
    // A float is rounded on its own decimal text, not its double expansion.
    EXPECT_EQ(q::Format(1.08f, ".############0"), "1.0800000000000");
    // Rounding 99.5 up adds a digit, so the text grows to "$100".
    EXPECT_EQ(q::Format(99.5f, "$###,##0"), "$100");
    // Rounding 999.5 up reaches four digits, which brings in the thousands separator.
    EXPECT_EQ(q::Format(999.5, "$###,###"), "$1,000");
}

// The values are passed as integer literals, and whole values show with no fraction.
TEST(Format, CountsFormatAsWholeNumbers) {
    EXPECT_EQ(q::Format(0, "##0"), "0");
    EXPECT_EQ(q::Format(2200, "$###,##0"), "$2,200");
    EXPECT_EQ(q::Format(-3, "#0"), "-3");
}

TEST(Format, EachCallFollowsItsOwnValueAndPatternText) {
    // One buffer holding two patterns of one length, one after the other.
    std::string pattern = "#,##0.0";
    EXPECT_EQ(q::Format(1234.5f, pattern), "1,234.5");
    pattern = "0.00000";
    // This pattern has the same length and the same storage as the previous one. The text must
    // still follow the new pattern, and going back to the first pattern must give its text again.
    EXPECT_EQ(q::Format(1234.5f, pattern), "1234.50000");
    pattern = "#,##0.0";
    EXPECT_EQ(q::Format(1234.5f, pattern), "1,234.5");
    // A float and a double of the same bits are different numbers.
    EXPECT_EQ(q::Format(1.0f, "0.0"), "1.0");
    // Widening 1.0f's bits into a 64-bit word and reading it as a double gives a tiny positive
    // number, not 1, so it shows as 0.0.
    EXPECT_EQ(q::Format(std::bit_cast<double>(std::uint64_t{std::bit_cast<std::uint32_t>(1.0f)}), "0.0"), "0.0");
    EXPECT_EQ(q::Format(-2.5f, "0.0"), "-2.5");
    EXPECT_EQ(q::Format(2.5f, "0.0"), "2.5");
}

TEST(Format, WholeNumbersAtTheEdgesOfExactness) {
    // Every whole float up to 16777216 is exact. 33554430 lies above that but is even, so it is
    // still held exactly and prints in full.
    EXPECT_EQ(q::Format(16777215.0f, "###,###,##0"), "16,777,215");
    EXPECT_EQ(q::Format(16777216.0f, "###,###,##0"), "16,777,216");
    EXPECT_EQ(q::Format(33554430.0f, "###,###,##0"), "33,554,430");
    EXPECT_EQ(q::Format(-42000.0f, "$ ###,###.#0"), "-$ 42,000.00");
    // A float negative zero shows with no sign.
    EXPECT_EQ(q::Format(-0.0f, "#0.00"), "0.00");
    // Fifteen digits print exactly, and 1e15 prints with all sixteen digits.
    EXPECT_EQ(q::Format(999999999999999.0, "#"), "999999999999999");
    EXPECT_EQ(q::Format(1e15, "#"), "1000000000000000");
    // A sixteen-digit value keeps fifteen significant digits: 1234567890123456 shows as ...460.
    EXPECT_EQ(q::Format(1234567890123456.0, "#"), "1234567890123460");
    // Str gives a float seven significant digits and switches to exponent form when its digits do
    // not fit, while 1200 stays plain.
    EXPECT_EQ(q::Str(16777215.0f), "1.677722E+07");
    EXPECT_EQ(q::Str(1200.0f), "1200");
}

// Halves go to the even neighbour on the decimal value. 1.005 counts as a half even though its
// binary value lies below it, so it gives 1.00. 99.995 gives 100.00, whose last digit is even.
TEST(RoundTo, HalvesToEvenOnTheDecimalValue) {
    struct { double in; int places; double out; } cases[] = {
        {0.125, 2, 0.12}, {0.135, 2, 0.14}, {0.145, 2, 0.14}, {2.5, 0, 2}, {3.5, 0, 4},
        {-0.125, 2, -0.12}, {0.1251, 2, 0.13}, {1.005, 2, 1.0}, {0.5, 0, 0}, {1.5, 0, 2},
        {12.344999, 2, 12.34}, {99.995, 2, 100.0}, {0, 2, 0},
    };
    for (auto c : cases) EXPECT_DOUBLE_EQ(q::RoundTo(c.in, c.places), c.out) << c.in << " " << c.places;
    // Fifteen digits of the largest double lie beyond it: a failure, not 0.
    EXPECT_THROW(q::RoundTo(std::numeric_limits<double>::max(), 2), q::RuntimeError);
    EXPECT_THROW(q::RoundTo(-std::numeric_limits<double>::max(), 0), q::RuntimeError);
}

TEST(RoundTo, FloatRoundsOnItsShortestDecimalText) {
    // 57.705f is 57.70500183... in binary; its shortest decimal 57.705 is a
    // half and goes to the even neighbour, where the double expansion would
    // round up.
    ASSERT_EQ(q::RoundTo(static_cast<double>(57.705f), 2), 57.71);
    struct { float in; int places; double out; } cases[] = {
        {57.705f, 2, 57.70}, {57.715f, 2, 57.72}, {57.7051f, 2, 57.71}, {18.999f, 2, 19.0},
        {0.125f, 2, 0.12}, {2.675f, 2, 2.68}, {-57.705f, 2, -57.70}, {100.0f, 2, 100.0},
        {1.0f, 2, 1.0}, {0.0f, 2, 0.0},
    };
    for (auto c : cases) EXPECT_DOUBLE_EQ(q::RoundTo(c.in, c.places), c.out) << c.in << " " << c.places;
}

// RoundShown is the amount a pattern with two decimals shows, read back:
// halves away from zero on the float's shortest decimal text, also where
// the float's spacing is wider than a cent.
TEST(RoundShown, IsWhatTheShownTextReadsAs) {
    // 234567888.0f has a shortest decimal text of 234567890, so that is what it shows and reads
    // back as. 999.99994f rounds up across a power of ten, to 1000.
    struct { float in; double out; } cases[] = {
        {57.705f, 57.71},   {-57.705f, -57.71}, {0.125f, 0.13},        {1.825f, 1.83},
        {83.33334f, 83.33}, {999.99994f, 1000}, {-0.004f, 0},           {0.0f, 0},
        {234567888.0f, 234567890.0}, {1e30f, 1e30},
    };
    for (auto c : cases) {
        const double shown = q::RoundShown(c.in, 2);
        EXPECT_EQ(shown, c.out) << c.in;
        double read = 0;
        // The shown amount must equal the parsed text exactly, not merely nearly, so RoundShown
        // and the formatter have to agree to the last bit.
        ASSERT_TRUE(q::ReadAmount(q::Format(c.in, "$ ###,###.#0"), read)) << c.in;
        EXPECT_EQ(shown, read) << c.in;
    }
}

}  // namespace
