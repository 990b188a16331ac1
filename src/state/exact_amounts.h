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
//
// Only the records' fields listed below are held, in both parties'
// records, which live for the whole run; Hold refuses any other place
// (std::logic_error), so that no local, temporary or window variable leaves
// a double behind at an address something else may take later.  A window
// that keeps an amount of its own keeps the typed double itself.  The
// doubles of a record go when the record is reset (resetRecords,
// resetCaseRecords: a cleared case, a case file opened).

#include <initializer_list>
#include <span>

#include "state/party_business.h"
#include "state/party_income.h"
#include "state/party_pension.h"

namespace exact_amounts {

// Every field an amount is held for, by record: both parties' instances
// of each.  To hold another field, add it to its record's list.
//
// The income dialog: its fourteen income items and their total, the
// support paid, the additional children, the deductions and credits; and
// the yearly gross income.
inline constexpr float PartyIncome::*kHeldIncome[] = {
    &PartyIncome::Earned, &PartyIncome::EarnedExempt, &PartyIncome::Self, &PartyIncome::ST, &PartyIncome::PT,
    &PartyIncome::TotalPension, &PartyIncome::Gov, &PartyIncome::OSMuni, &PartyIncome::LT, &PartyIncome::PriorMaint,
    &PartyIncome::SS, &PartyIncome::Free, &PartyIncome::Tips, &PartyIncome::OT, &PartyIncome::Total,
    &PartyIncome::PriorMaintPaid, &PartyIncome::PriorMaintPaid2, &PartyIncome::PriorChildSupport,
    &PartyIncome::NumAddChild, &PartyIncome::NightsAddChild, &PartyIncome::IRADeduct, &PartyIncome::OtherDeduct,
    &PartyIncome::SelfRetirementDeduct, &PartyIncome::SelfHealthDeduct, &PartyIncome::OtherCredits,
    &PartyIncome::ItemizedAmount, &PartyIncome::StateItemizedAmount, &PartyIncome::ItemizedNoLimit,
    &PartyIncome::YearlyGross,
};
// The business dialog: its amounts (both columns) and their totals.
inline constexpr PartyBusiness::Columns PartyBusiness::*kHeldBusinessColumns[] = {
    &PartyBusiness::AWages, &PartyBusiness::BWages, &PartyBusiness::ANot,  &PartyBusiness::BNot,
    &PartyBusiness::CPass,  &PartyBusiness::DPass,  &PartyBusiness::CWages, &PartyBusiness::DWages,
    &PartyBusiness::AW2,    &PartyBusiness::BW2,    &PartyBusiness::CW2,   &PartyBusiness::DW2,
    &PartyBusiness::ACap,   &PartyBusiness::BCap,   &PartyBusiness::CCap,  &PartyBusiness::DCap,
    &PartyBusiness::ATips,  &PartyBusiness::BTips,  &PartyBusiness::CTips, &PartyBusiness::REIT,
    &PartyBusiness::TotalWages, &PartyBusiness::TotalPass,
};
inline constexpr float PartyBusiness::*kHeldBusiness[] = {&PartyBusiness::SCorpWages, &PartyBusiness::BusinessTotal};
// The pension dialog.
inline constexpr float PartyPension::*kHeldPension[] = {
    &PartyPension::RRPension, &PartyPension::MilitaryPension, &PartyPension::SafetyPension,
    &PartyPension::RangerPension, &PartyPension::PrivatePension,
};

// The amount the field holds: the double held for it while the field holds
// that double in single precision, else the field's shortest decimal.  A
// field only: a temporary has no double held for it.
double Exact(const float& field);
double Exact(const float&& value) = delete;

// field := amount in single precision, the double kept for Exact.  Throws
// Overflow (q::f32) for an amount beyond the single range, field unchanged,
// and std::logic_error for a field not listed above.
void Hold(float& field, double amount);

// The held amount times `factor`, in double, held again: an entry-period
// conversion, which thus never loses the cents of the period converted
// from, however often the periods change.
void Scale(float& field, double factor);

// The doubles held for the record's fields dropped: each field's amount is
// its own value again.  For a record reset.
void Forget(const PartyIncome& record);
void Forget(const PartyBusiness& record);
void Forget(const PartyPension& record);

// The sum of amounts as their boxes show them to the cent ("$ ###,###.#0"
// rounds halves away from zero), added in double and rounded to the cent:
// what the shown items add up to.  Every dialog's total is made by it.
double ShownSum(std::span<const double> amounts);
double ShownSum(std::initializer_list<double> amounts);

// `amount` rounded to the cent as a box shows it.
double ToCent(double amount);

}  // namespace exact_amounts
