#pragma once
// Maryland basic child support obligation schedules, Md. Code, Family Law
// § 12-204(e): whole dollars per month by combined monthly income (rows) and
// number of children (columns 1 to 5, then six or more).  The tables are
// generated from data/*.csv (data/schedules.cmake).

#include <cstdint>

namespace child_support {

// Schedule effective July 1, 2022: row r (0-based) is the income 1200 + 50 r,
// from $1,200 to $30,000.
inline constexpr int kRows2022 = 577;
inline constexpr double kLastIncome2022 = 30000;
extern const std::int16_t Schedule2022[kRows2022][6];

// Schedule in force until July 1, 2022: row r (0-based) is the income
// 50 (r + 1), from $50 to $15,000.  The rows up to $1,200 hold 20, the
// low-income amount the lookup replaces.
inline constexpr int kRowsPrior = 300;
inline constexpr double kLastIncomePrior = 15000;
extern const std::int16_t SchedulePrior[kRowsPrior][6];

// extrapolation above the last row, index 0 to 5 for one to six or more
// children.  Linear: the line through the $29,900 and $30,000 rows,
// slope = (row 30000 - row 29900) / 100, intercept = row 30000 - 30000 slope.
inline constexpr double kLinearSlope2022[6] = {0.06, 0.1, 0.12, 0.14, 0.15, 0.16};
inline constexpr double kLinearIntercept2022[6] = {1363, 1596, 1656, 1671, 1958, 2220};
// Parabolic: sqrt((income - 1200) c) with c = (last row)^2 / (last income -
// 1200), to one decimal, so the curve starts at $1,200 and meets the last row.
inline constexpr double kParabola2022[6] = {347.4, 733.4, 959.2, 1196.8, 1448.1, 1711.1};
// For two children 2847^2 / 13800 is 587.35; the factor in use has always been
// 587.4 and stays so that results agree with earlier ones.
inline constexpr double kParabolaPrior[6] = {273.3, 587.4, 827.4, 1037.6, 1269.8, 1512.7};

// The value of the prior schedule's low-income rows.
inline constexpr float kPriorLowIncomeRowValue = 20;

}  // namespace child_support
