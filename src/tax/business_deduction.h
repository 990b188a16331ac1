#pragma once
// Qualified business income deduction (Internal Revenue Code section 199A)
// of one business and of a party's businesses A to D, with the party's
// business loss carryover.

#include <cstdint>
#include <string>

#include "state/party_business.h"
#include "state/party_income.h"
#include "state/party_tax.h"

namespace business_deduction {

// Item 0 (the party's column) of the four "Service Trade" check boxes of a
// business dialog: 1 when ticked, 0 when clear.
struct ServiceTrades {
    std::int16_t ATrade = 0;
    std::int16_t BTrade = 0;
    std::int16_t CTrade = 0;
    std::int16_t DTrade = 0;
};

// Deduction of one business.  Reads its first six arguments, writes only
// `deduction`.  Below the threshold the result is 20% of the qualified
// income, negative for a loss (the caller counts it as 0).
void BusDeduction(const float& taxableIncome, const float& qualifiedIncome, const float& w2Wages,
                  const float& property, const std::string& status,
                  const std::int16_t& serviceTrade, float& deduction);

// The party's deduction and loss carryover, written into `tax`, from the
// party's federal income figure (read only), filing status word, income
// record (ItemizedAmount, LT, Age65, TipsDeductA..C), business record
// (column 0) and the service-trade boxes of the party's business dialog,
// which the caller reads just before (BusinessDialog::ServiceTrades).
void GetBusinessDeduction(const float& incomeFigure, const std::string& filingStatus,
                          const PartyIncome& income, const PartyBusiness& business,
                          const ServiceTrades& trades, PartyTax& tax);

}  // namespace business_deduction
