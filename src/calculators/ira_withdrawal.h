#pragma once
// Penalty-free IRA withdrawals under section 72(t) of the Internal Revenue
// Code, by the three methods of Rev. Rul. 2002-62, and the projection of
// the account year by year under one of them.
//
//     ira_withdrawal::Inputs in{50, 5, 5, 6, 100000, ira_withdrawal::Method::Annuity};
//     const ira_withdrawal::FirstYear first = ira_withdrawal::FirstYearAmounts(in);
//     for (const ira_withdrawal::Row& row : ira_withdrawal::Projection(in, first)) ...
//
// With a the current age, A the balance, r the mid-term rate in percent:
// - life expectancy: A / SingleLifeTable[a], again every year from that
//   year's balance and age;
// - amortization: A i / (1 - (1 + i)^-L) with i = r / 100 and L the life
//   expectancy with its fraction (A / L at a rate of 0);
// - annuity: A / F with F = sum over x = a..116 of S(x) / (1 + i)^(x - a),
//   S(x) the chance to be alive at x from MortalityTable: a life annuity of
//   1 a year paid at the start of each year.
// Each projected month takes a twelfth of the yearly withdrawal and then
// earns a month's interest at the expected rate on what is left.
//
// No function returns inf or NaN: a result beyond the single-precision
// range of the factors or of the balances throws q::RuntimeError.

#include <cstdint>
#include <vector>

namespace ira_withdrawal {

enum class Method { LifeExpectancy, Amortization, Annuity };

// The entries as the window's checks store them.
struct Inputs {
    std::int16_t currentAge = 0;     // 18 to 60
    std::int16_t withdrawalYears = 0;  // 5 or more; the end age is at most 112
    float midTermRate = 0;           // 120% of the federal mid-term rate, percent, above -100
    float earnedRate = 0;            // expected yearly interest of the account, percent
    float balance = 0;               // dollars
    Method method = Method::Annuity;
};

// The highest end age: the life expectancy table ends at 111, the age of
// the last projected row.
inline constexpr int kMaxEndAge = 112;

// The annuity factor at `age` and the rate r (percent).
float AnnuityFactor(int age, float midTermRate);

// The first year's factors: the annuity factor, the life expectancy at
// the current age and the yearly amortization amount.
struct FirstYear {
    float annuityFactor = 0;
    float lifeExpectancy = 0;
    double amortPayment = 0;
};
FirstYear FirstYearAmounts(const Inputs& in);

struct Row {
    int age;
    double beginBalance;
    double withdrawal;
    double expectedGain;
    double endBalance;
};
// One row for each year of withdrawals, ages a to a + n - 1.
std::vector<Row> Projection(const Inputs& in, const FirstYear& first);

}  // namespace ira_withdrawal
