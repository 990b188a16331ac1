#pragma once
// Maryland's exclusion of retirement income from its income tax (the
// retirement-income subtractions of the Tax-General Article, title 10, as
// this program applies them for 2026), as one yearly amount per party:
//
//   railroad retirement      always exempt in full, and uses up the limit;
//   military retirement      up to 20,000 from age 55, up to 12,500 below;
//   public-safety retirement up to 15,000 from age 55;
//   ranger retirement        from 55 to 64 up to 15,000 and the room left
//                            under the limit; from 65 the room the other
//                            pensions leave, with no cap of its own;
//   other pensions           from 65, up to the room under the limit.
//
// The room is the pension limit of 41,200 less Social Security and
// railroad retirement.  Caps bound from above only: a negative amount (a
// repayment) passes into its part as it is.

#include "state/party_pension.h"

namespace pension_exclusion {

inline constexpr float kPensionLimit = 41200;
inline constexpr float kMilitaryCap55 = 20000;
inline constexpr float kMilitaryCapUnder55 = 12500;
inline constexpr float kSafetyCap = 15000;
inline constexpr float kRangerCap = 15000;

// The age group chosen in the pension dialog; None when no option is
// selected (a case file without the age fields), which exempts nothing.
enum class AgeGroup { From65, From55To64, Under55, None };

// The exempt part of yearly pensions, given yearly Social Security.
float StateExclusion(const PartyPension& pensions, float socialSecurity, AgeGroup age);

}  // namespace pension_exclusion
