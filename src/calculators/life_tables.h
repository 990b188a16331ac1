#pragma once
// The United States Life Tables, 2017 (National Vital Statistics Reports,
// Vol. 68, No. 7, June 24, 2019), for the pension calculator: for eight
// populations, l(x), the survivors at exact age x out of 100 born alive,
// and e(x), the expectation of life at age x in years, for the ages 0 to
// 100 (e(100) is the report's value for 100 and over).  Generated from
// data/us_life_2017.csv (data/calculator_tables.cmake).


namespace pension_value {

inline constexpr int kPopulations = 8;
inline constexpr int kLifeTableAges = 101;

// The populations in the order of the tables' rows.
enum class Population { WhiteMale, WhiteFemale, BlackMale, BlackFemale, HispanicMale, HispanicFemale, AllMale, AllFemale };

// Survivors[p][x] = l(x) / 1,000 of the report's l(x) per 100,000.
extern const double Survivors[kPopulations][kLifeTableAges];
// Expectancy[p][x] = e(x), one decimal.
extern const double Expectancy[kPopulations][kLifeTableAges];

// The pair of tables of one population, read by whole age 0 to 100.
struct LifeTables {
    const double* survivors;
    const double* expectancy;
    double l(int age) const { return survivors[age]; }
    double e(int age) const { return expectancy[age]; }
};

inline LifeTables TablesOf(Population p) {
    const int i = static_cast<int>(p);
    return {Survivors[i], Expectancy[i]};
}

}  // namespace pension_value
