/*
 * Tests the q numeric helpers: rounding to whole numbers, the check for an amount below one cent,
 * conversion to a bounded integer count, checked arithmetic that throws a RuntimeError carrying an
 * ErrorKind, and tryStep, which runs one step and absorbs its errors.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/errors.h"
#include "platform/numeric.h"

namespace {

// Ties go away from zero (2.5 gives 3, -2.5 gives -3), while 1234.4999 and 7494.375 have fractions
// under one half and round down.
TEST(RoundWhole, HalvesAwayFromZero) {
    struct { double in, out; } cases[] = {
        {0.5, 1}, {-0.5, -1}, {2.5, 3}, {1234.4999, 1234}, {-0.4, 0},
        {1234.5, 1235}, {-2.5, -3}, {0, 0}, {7494.375, 7494},
    };
    for (auto c : cases) EXPECT_EQ(q::RoundWhole(c.in), c.out) << c.in;
    // -0.4 must round to plain zero, not to negative zero.
    EXPECT_FALSE(std::signbit(q::RoundWhole(-0.4)));
}

// Any magnitude under half a cent (0.005) counts as no cents, whatever its sign; NaN counts as
// having cents.
TEST(RoundsToNoCents, BelowHalfACentEitherSign) {
    for (double none : {0.0, 0.0049, -0.0049, -1.1e-13, 1e-12, -0.00012})
        EXPECT_TRUE(q::RoundsToNoCents(none)) << none;
    for (double cents : {0.005, -0.005, 0.01, -0.01, 2000.0, std::nan("")})
        EXPECT_FALSE(q::RoundsToNoCents(cents)) << cents;
}

// Ties go to even here (2.5 gives 2, 3.5 gives 4). The range is -32768..32767 after rounding, so
// 32767.5 rounds to 32768 and -32768.6 rounds to -32769, and both are rejected.
TEST(Count, HalvesToEvenAndRangeIsReported) {
    struct { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {18.5, 18}, {59.5, 60}, {7.5, 8}, {-2.5, -2},
        {32767.4, 32767}, {-32768.0, -32768},
    };
    for (auto c : cases) EXPECT_EQ(q::toCount(c.in), c.out) << c.in;
    for (double bad : {32767.5, 40000.0, -32768.6, 1e300, std::nan("")}) {
        EXPECT_FALSE(q::fitsCount(bad)) << bad;
        EXPECT_THROW(q::toCount(bad), q::RuntimeError) << bad;
    }
}

TEST(Checked, FailuresThrowTheirKind) {
    // Returns the kind of the RuntimeError thrown by fn. When nothing is thrown, it records a
    // failure and returns InvalidValue only so that the lambda has a value to return.
    auto kindOf = [](auto fn) {
        try { fn(); } catch (const q::RuntimeError& e) { return e.kind(); }
        ADD_FAILURE() << "no error";
        return q::ErrorKind::InvalidValue;
    };
    EXPECT_EQ(kindOf([] { q::div(1, 0); }), q::ErrorKind::DivisionByZero);
    EXPECT_EQ(kindOf([] { q::div(0, 0); }), q::ErrorKind::DivisionByZero);
    // 1e308 / 1e-308 is 1e616, which is beyond the double range.
    EXPECT_EQ(kindOf([] { q::div(1e308, 1e-308); }), q::ErrorKind::Overflow);
    // A negative base with a fractional exponent is invalid, whereas the integer exponent checked
    // below is fine.
    EXPECT_EQ(kindOf([] { q::pow(-8, 1.0 / 3); }), q::ErrorKind::InvalidValue);
    EXPECT_EQ(kindOf([] { q::pow(0, -1); }), q::ErrorKind::DivisionByZero);
    // f32 narrows to float, and 1e39 exceeds FLT_MAX (about 3.4e38), while FLT_MAX itself passes
    // unchanged.
    EXPECT_EQ(kindOf([] { q::f32(1e39); }), q::ErrorKind::Overflow);
    EXPECT_EQ(q::pow(-2, 3), -8);
    EXPECT_EQ(q::f32(FLT_MAX), FLT_MAX);
}

// A q::RuntimeError or a standard exception makes tryStep return false, and a step that finishes
// returns true. EndProgram is not absorbed; it reaches the caller.
TEST(TryStep, SwallowsErrorsButNotTheEndOfTheProgram) {
    EXPECT_FALSE(q::tryStep([] { q::div(1, 0); }));
    EXPECT_FALSE(q::tryStep([] { throw std::logic_error("x"); }));
    EXPECT_TRUE(q::tryStep([] {}));
    EXPECT_THROW(q::tryStep([] { throw q::EndProgram{}; }), q::EndProgram);
}

}  // namespace
