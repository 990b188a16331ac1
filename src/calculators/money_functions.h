#pragma once
// The spreadsheet time-value-of-money functions, checked.
//
// Every function solves the one equation of a level series of payments
//
//     pv (1 + r)^n + pmt (1 + r type) ((1 + r)^n - 1) / r + fv = 0
//
// (for r = 0: pv + pmt n + fv = 0) for one of its terms: r the rate per
// period, n the number of periods, pmt the payment per period, pv the
// present and fv the future value, type 0 for payments at the end of each
// period and 1 for payments at the beginning.  Money paid out is negative,
// money received positive:
//
//     finance::Pmt(0.06 / 12, 360, -100000)    // 599.55: the monthly payment
//     finance::FV(0.05 / 12, 120, -100, 0, 1)  // 15,592.93: deposits of 100
//
// No function returns inf or NaN: a zero divisor, a result beyond the
// double range or a rate that cannot be found throws q::RuntimeError, which
// the calculator turns into its own message.

namespace finance {

// The payment per period.  Throws for n = 0.
double Pmt(double r, double n, double pv, double fv = 0, int type = 0);
// The interest part of payment number `per` (1 to n) of the series with
// the payment Pmt(r, n, pv, fv, type): the rate times the balance after
// per - 1 payments (with type 1 that balance less its period's interest,
// and 0 for the first payment).
double IPmt(double r, double per, double n, double pv, double fv = 0, int type = 0);
// The sum of IPmt(r, k, n, pv, fv, 0) for k = 1 to `whole`, in closed form:
// the payments made less the principal they repaid.
double InterestPaid(double r, double whole, double n, double pv, double fv = 0);
// The future value.
double FV(double r, double n, double pmt, double pv = 0, int type = 0);
// The present value.
double PV(double r, double n, double pmt, double fv = 0, int type = 0);
// The number of periods.  Throws when no number of periods solves the
// equation (a payment that never repays the amount).
double NPer(double r, double pmt, double pv, double fv = 0, int type = 0);
// The rate per period, by Newton's iteration from `guess`.  Exactly 0 when
// the payments add up to the amount (pv + pmt n + fv = 0).  Throws for
// n <= 0 and when the iteration finds no rate.
double Rate(double n, double pmt, double pv, double fv = 0, int type = 0, double guess = 0.1);

}  // namespace finance
