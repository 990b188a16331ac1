#pragma once
// The two tables of the 72(t) calculator, by whole age, generated from
// data/ira_single_life.csv and data/ira_mortality.csv
// (data/calculator_tables.cmake):
// - SingleLifeTable: the IRS single life expectancy table (Treas. Reg.
//   § 1.401(a)(9)-9, Q&A-1, as Rev. Rul. 2002-62 uses it), in years, ages
//   0 to 111;
// - MortalityTable: q(x), the probability of dying within the year at age
//   x, of Appendix B of Rev. Rul. 2002-62, ages 0 to 115 (1 at 115).

namespace ira_withdrawal {

inline constexpr int kSingleLifeAges = 112;
inline constexpr int kMortalityAges = 116;

extern const double SingleLifeTable[kSingleLifeAges];
extern const double MortalityTable[kMortalityAges];

}  // namespace ira_withdrawal
