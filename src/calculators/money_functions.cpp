#include "calculators/money_functions.h"

#include <cmath>

#include "platform/errors.h"

namespace finance {

namespace {

// A result that is not a finite number is a failure, never an answer.
double checked(double x) {
    if (!std::isfinite(x)) throw q::RuntimeError(q::ErrorKind::Overflow, "financial function overflow");
    return x;
}

double quotient(double a, double b) {
    if (b == 0) throw q::RuntimeError(q::ErrorKind::DivisionByZero, "financial function division by zero");
    return checked(a / b);
}

// (1 + r)^n; a base of 0 or less has no value for the periods of a series.
double growth(double r, double n) {
    if (1 + r <= 0) throw q::RuntimeError(q::ErrorKind::InvalidValue, "rate of -100% or less");
    return checked(std::pow(1 + r, n));
}

// The equation's left side and its derivative in r, for the rate search.
struct Side {
    double value;
    double slope;
};

Side side(double r, double n, double pmt, double pv, double fv, int type) {
    const double g = growth(r, n);
    const double dg = n * growth(r, n - 1);
    if (r == 0) {
        // The limits: annuity factor n, its derivative n (n - 1) / 2.
        return {pv + pmt * n + fv, pv * n + pmt * (type * n + n * (n - 1) / 2)};
    }
    const double a = (g - 1) / r;
    const double da = (dg * r - (g - 1)) / (r * r);
    return {pv * g + pmt * (1 + r * type) * a + fv, pv * dg + pmt * (type * a + (1 + r * type) * da)};
}

}  // namespace

double Pmt(double r, double n, double pv, double fv, int type) {
    if (r == 0) return quotient(-(pv + fv), n);
    const double g = growth(r, n);
    return quotient(-(pv * g + fv) * r, (1 + r * type) * (g - 1));
}

double FV(double r, double n, double pmt, double pv, int type) {
    if (r == 0) return checked(-(pv + pmt * n));
    const double g = growth(r, n);
    return checked(-(pv * g + pmt * (1 + r * type) * (g - 1) / r));
}

double PV(double r, double n, double pmt, double fv, int type) {
    if (r == 0) return checked(-(fv + pmt * n));
    const double g = growth(r, n);
    return quotient(-(fv + pmt * (1 + r * type) * (g - 1) / r), g);
}

double IPmt(double r, double per, double n, double pv, double fv, int type) {
    const double pmt = Pmt(r, n, pv, fv, type);
    if (type != 0) {
        // Payments fall at the start of each period: the first carries no
        // interest, and each later one the interest of the period before.
        if (per == 1) return 0;
        return quotient(FV(r, per - 1, pmt, pv, 1) * r, 1 + r);
    }
    return checked(FV(r, per - 1, pmt, pv, 0) * r);
}

double InterestPaid(double r, double whole, double n, double pv, double fv) {
    if (whole < 1) return 0;
    // Each payment's interest is r B(k-1) = B(k) - B(k-1) + pmt for the
    // balance B after k payments, so the sum telescopes.
    const double pmt = Pmt(r, n, pv, fv, 0);
    return checked(FV(r, whole, pmt, pv, 0) + pv + whole * pmt);
}

double NPer(double r, double pmt, double pv, double fv, int type) {
    if (r == 0) return quotient(-(pv + fv), pmt);
    const double z = pmt * (1 + r * type) / r;
    const double ratio = quotient(z - fv, pv + z);
    if (ratio <= 0) throw q::RuntimeError(q::ErrorKind::InvalidValue, "no number of periods");
    return quotient(std::log(ratio), std::log1p(r));
}

double Rate(double n, double pmt, double pv, double fv, int type, double guess) {
    if (!(n > 0)) throw q::RuntimeError(q::ErrorKind::InvalidValue, "no periods");
    // Payments that only repay the amount: the rate is 0, exactly.
    const double scale = std::fabs(pv) + std::fabs(pmt * n) + std::fabs(fv);
    if (std::fabs(pv + pmt * n + fv) <= 1e-12 * scale) return 0;
    constexpr int kIterations = 100;
    constexpr double kTolerance = 1e-12;
    double r = guess;
    for (int i = 0; i < kIterations; ++i) {
        const Side s = side(r, n, pmt, pv, fv, type);
        const double next = r - quotient(s.value, s.slope);
        if (!std::isfinite(next) || next <= -1) break;
        if (std::fabs(next - r) <= kTolerance * std::fmax(1, std::fabs(next))) return next;
        r = next;
    }
    throw q::RuntimeError(q::ErrorKind::InvalidValue, "the rate was not found");
}

}  // namespace finance
