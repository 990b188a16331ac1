#pragma once
// Checked arithmetic and the rounding rules every amount goes through.
//
// Money is single precision (float); sums and products are formed in double
// and stored back with f32(), which refuses values a float cannot hold.

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace q {

// Half away from zero, in double: 0.5 -> 1, -0.5 -> -1, 2.5 -> 3,
// 1234.4999 -> 1234, -0.4 -> 0 (written as -0.0 becomes 0).
inline double RoundWhole(double x) {
    const double r = x < 0 ? -std::floor(0.5 - x) : std::floor(x + 0.5);
    return r == 0 ? 0.0 : r;
}

// True for an amount that rounds to 0.00 (half a cent away from zero
// counts as a cent): 0.0049 and -0.0001 yes, 0.005 and -0.01 no.
inline bool RoundsToNoCents(double x) { return RoundWhole(x * 100) == 0; }

// The whole part toward minus infinity (the runtime's Int).
inline double Int(double x) { return std::floor(x); }

// Throws Overflow for a value f32 cannot store.
[[noreturn]] void throwSingleOverflow();

// Stores a double in single precision; beyond the float range (or NaN) it
// throws Overflow.
inline float f32(double x) {
    if (std::isnan(x) || std::fabs(x) > static_cast<double>(FLT_MAX)) throwSingleOverflow();
    return static_cast<float>(x);
}
inline float toSingle(double x) { return f32(x); }

// a / b, throwing DivisionByZero for a zero divisor (0/0 included) and
// Overflow for a non-finite quotient.
double div(double a, double b);

// a to the power b; throws InvalidValue for a negative base with a
// fractional exponent, DivisionByZero for zero to a negative power and
// Overflow for a non-finite result.
double pow(double a, double b);

// A 16-bit count: nearest whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4).  Outside -32768..32767 (or NaN) throws Overflow so
// each caller can refuse the entry with its own message.
std::int16_t toCount(double x);

// True when toCount(x) would succeed.
bool fitsCount(double x);

}  // namespace q
