#pragma once
// The amounts the user types into the records' single-precision fields,
// held to the cent.
//
// The computations read each amount as its record's float.  A float keeps
// 24 bits, so above $131,072 a cent may not survive it (150,000.01 is held
// as 150,000.015625 and would show as 150,000.02).  The dialogs therefore
// keep each typed amount as the double that was typed, beside its field:
// Hold stores both, Exact gives the double back, and a box, a total or a
// case file shows that.  The field stays what the computations always read:
// the typed amount in single precision.
//
// The double stands for the field only while the field still holds it in
// single precision: code that writes the field directly (a record put back
// as it was saved, a cleared case, an engine) makes the field's own value
// the exact one again, read as its shortest decimal text (1.005f is 1.005).
//
//     exact_amounts::Hold(in.Earned, 150000.01);   // in.Earned == 150000.015625f
//     exact_amounts::Exact(in.Earned);             // 150000.01
//     in.Earned = 7;                               // written directly
//     exact_amounts::Exact(in.Earned);             // 7

#include <initializer_list>
#include <span>

namespace exact_amounts {

// The amount the field holds: the double held for it while the field holds
// that double in single precision, else the field's shortest decimal.
double Exact(const float& field);

// field := amount in single precision, the double kept for Exact.  Throws
// Overflow (q::f32) for an amount beyond the single range, field unchanged.
void Hold(float& field, double amount);

// The held amount times `factor`, in double, held again: an entry-period
// conversion, which thus never loses the cents of the period converted
// from, however often the periods change.
void Scale(float& field, double factor);

// The sum of amounts as their boxes show them to the cent ("$ ###,###.#0"
// rounds halves away from zero), added in double and rounded to the cent:
// what the shown items add up to.  Every dialog's total is made by it.
double ShownSum(std::span<const double> amounts);
double ShownSum(std::initializer_list<double> amounts);

// `amount` rounded to the cent as a box shows it.
double ToCent(double amount);

}  // namespace exact_amounts
