#pragma once
// The two tables of the income imputation dialog, generated at configure
// time from data/min_wages_2026.csv and data/median_incomes_2025.csv (their
// sources are in data/README.md).  Each entry holds the texts the dialog
// shows and looks up exactly.

namespace impute_tables {

// Hourly minimum wage of a state or locality as of 1/1/2026.
struct MinimumWage {
    const char* jurisdiction;  // "Maryland", "MD-Montgomery (51+ employees)"
    const char* hourly;        // "$15.50"
};
inline constexpr int kMinimumWageRows = 61;
extern const MinimumWage MinimumWages[kMinimumWageRows];

// The columns of the median table: worker group, then sex.
enum MedianColumn { AllMale, AllFemale, FullTimeMale, FullTimeFemale };

// Median yearly gross income of one age band.
struct MedianIncome {
    const char* age;           // "15-24" .. "65+"
    const char* yearly[4];     // by MedianColumn: "$25,090"
};
inline constexpr int kMedianRows = 10;
extern const MedianIncome MedianIncomes[kMedianRows];

}  // namespace impute_tables
