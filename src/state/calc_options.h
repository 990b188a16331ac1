#pragma once
// Options that steer the guideline computations.

#include <cstdint>

// AlimonyTaxMode values.
inline constexpr std::int16_t kAlimonyTaxedToPayee = 0;  // deductible by the other party, taxable to the claimant
inline constexpr std::int16_t kAlimonyTaxedToPayer = 2;  // neither deductible nor taxable
inline constexpr std::int16_t kAlimonyPayerConversion = 3;  // only inside one alimony computation

struct CalcOptions {
    // How alimony is taxed: 0 to the payee, 2 to the payer; 3 only while the
    // payer treatment converts the award.
    std::int16_t AlimonyTaxMode = 0;
    // 1 while child support is computed inside an alimony recommendation,
    // 0 after a child support command.
    std::int16_t AlimonyRun = 0;
    // 1 when the child support command ran a case entered as shared custody;
    // the sole-custody comparison clears it.
    std::int16_t SharedCaseFlag = 0;
    // 1: extrapolate the basic obligation beyond the schedule's last row.
    std::int16_t ExtrapolateFlag = 0;
    // Basic support per month for a combined income up to $1,200 under the
    // schedule in force until July 2022 ($20 to $150; start-up sets 20).
    float LowIncomeAmount = 20;
    // State of the child support result window's what-if commands.
    std::int16_t WhatIfState = 0;

    bool operator==(const CalcOptions&) const = default;
};

// The program-wide instance.
CalcOptions& calcOptions();
