/*
 * Implements the checked operations declared in the header: each one tests its inputs or its
 * result and throws a RuntimeError of a specific kind rather than return an infinity, a NaN or a
 * wrapped integer.
 */
#include "platform/numeric.h"

#include <cfenv>
#include <cfloat>
#include <cmath>

#include "platform/errors.h"

namespace q {

void throwSingleOverflow() { throw RuntimeError(ErrorKind::Overflow, "value too large for single precision"); }

double div(double a, double b) {
    if (b == 0) throw RuntimeError(ErrorKind::DivisionByZero, "");
    double r = a / b;
    // A finite quotient can still overflow, for example 1e308 / 1e-10, and inf / inf gives NaN;
    // both are refused here.
    if (!std::isfinite(r)) throw RuntimeError(ErrorKind::Overflow, "quotient");
    return r;
}

double pow(double a, double b) {
    if (a < 0 && std::floor(b) != b)
        throw RuntimeError(ErrorKind::InvalidValue, "negative base with fractional exponent");
    if (a == 0 && b < 0) throw RuntimeError(ErrorKind::DivisionByZero, "zero to a negative power");
    double r = std::pow(a, b);
    if (!std::isfinite(r)) throw RuntimeError(ErrorKind::Overflow, "power");
    return r;
}

bool fitsCount(double x) {
    if (std::isnan(x)) return false;
    // Under the default rounding mode, nearbyint rounds halves to even, so 32767.4 fits, while
    // 32767.5 rounds to 32768 and does not.
    double r = std::nearbyint(x);
    return r >= -32768.0 && r <= 32767.0;
}

std::int16_t toCount(double x) {
    if (!fitsCount(x)) throw RuntimeError(ErrorKind::Overflow, "count out of range");
    return static_cast<std::int16_t>(std::nearbyint(x));
}

}  // namespace q
