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
};
