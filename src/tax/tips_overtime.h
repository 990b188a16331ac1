#pragma once
// Deductions for overtime premium and qualified tips taken from a party's
// federal income base (tax years 2025 to 2028).

#include <string>

#include "tax/business_deduction.h"
#include "state/party_business.h"
#include "state/party_income.h"

namespace tips_overtime {

// Overtime deduction.  Sets `deduction` first to 0; reads the rest.  Only
// the word "MFJ" takes the joint figures (and adds `overtime2`); every
// other word, such as "SingleOrHH", takes those of a single return.
void CalculateOTDeduction(const std::string& status, const float& base, const float& overtime,
                          const float& overtime2, float& deduction);

// Which of the party's filing-status options is selected on the main
// window ("Single", "Head of Household", "Married Filing Sep.").
struct FilingOptions {
    bool Single = false;
    bool HeadHouse = false;
    bool Married = false;
};

// The tips allotment: the tips limit from `base`, handed out to the
// employee tips (income.Tips) and then to businesses A, B and C (column 0;
// none to a service trade).  Writes TipsDeductW2, TipsDeductA..C and
// TipsDeduction of `income`, every one on every run.
void AllotTipsDeduction(const float& base, const FilingOptions& filing,
                        const PartyBusiness& business,
                        const business_deduction::ServiceTrades& trades, PartyIncome& income);

// Both deductions as a party's income bases take them: the overtime
// deduction (0 when "Married Filing Sep." is selected), then the tips.
void DeductOvertimeAndTips(const float& base, const FilingOptions& filing,
                           const PartyBusiness& business,
                           const business_deduction::ServiceTrades& trades, PartyIncome& income);

}  // namespace tips_overtime
