#pragma once
// The pure arithmetic around the alimony tax runs: gross-up factors,
// available incomes, the differential factor, the other-state tax with the
// award and the net incomes.  The tax routines themselves are called by
// the steps of alimony_road.h; these functions take their results.

#include <stdexcept>
#include <string>

#include "state/alimony_result.h"
#include "state/party.h"

namespace alimony {

// A case whose entries make the guideline meaningless for one party (taxes
// that reach the party's gross income).  The award computation shows
// what() under Title() and ends the command.
class AlimonyEntryError : public std::runtime_error {
public:
    explicit AlimonyEntryError(const std::string& message) : std::runtime_error(message) {}
    static const char* Title() { return "Entry Error"; }
};

// A party's factors for after-tax amounts, from the taxes on the whole income.
struct GrossUp {
    double FedFactor = 1;    // f = 1 / (1 - federal tax / gross)
    double StateFactor = 1;  // s = 1 / (1 - state and local tax / gross)
    double Exempt = 0;       // X, gross-up of tax-exempt income
    double Factor = 1.2;     // G = 1.2 / (1 - average federal rate - average state rate)
};

// Throws AlimonyEntryError naming the party when a factor is not a finite
// positive number (taxes equal to or above the gross income).
GrossUp GrossUpFactors(Party party, float yearlyGross, float fedTax, float stateLocalTax,
                       float fedExcluded, float stateExcluded);

// One party's amounts for the available income (yearly unless noted).
struct AvailableParty {
    float YearlyGross = 0;
    float FicaTax = 0;
    float PriorMaintPaid = 0;
    float PriorMaintPaid2 = 0;
    float PriorChildSupport = 0;
    float CareCredit = 0;
    // Monthly child expenses the party pays.
    float DayCare = 0;
    float HealthCare = 0;
    float Extraord = 0;
    float Special = 0;
    float Med = 0;
    GrossUp Factors;
};

struct AvailableIncomes {
    double Claim = 0;  // A_c
    double Payer = 0;  // A_p
};

// Available yearly incomes of both parties.  estChildSupport is monthly and
// is paid by the claimant only in "NonCust".  For "NoMinors" the child
// support and every child expense count as 0 (the caller also clears the
// case's expense fields and EstChildSupport, as the guideline requires).
AvailableIncomes AvailableIncomesFor(const std::string& caseType, float estChildSupport,
                                     const AvailableParty& claim, const AvailableParty& payer);

// Income differential after FICA, other party minus claimant.
double DifferentialAfterFica(const AvailableParty& claim, const AvailableParty& payer);

// The differential factor F, 0.48 to 1.
double DifferentialFactor(double differential);

// A party's other-state tax scaled to the federal AGI with the award:
// the entered yearly tax keeps its rate to the AGI without the award when
// that rate is above 0 and below 0.4, else it stays as entered.  Whole
// dollars; a negative result is the caller's to floor at 0.
float OtherStateTaxWithAward(float stateTax, double fedAgiWithAward, double fedAgiWithoutAward);

// One party's amounts for the net income, as the tax pass left them.
struct NetIncomeParty {
    float PriorMaintPaid = 0;     // yearly
    float PriorMaintPaid2 = 0;    // yearly
    float PriorChildSupport = 0;  // yearly
    float Multifamily = 0;        // monthly
    float FicaTax = 0;
    float StateLocalTax = 0;
    float FedTax = 0;
    float FedCredits = 0;
};

// Prior child support per month, for the support results.
struct PriorChildSupportMonthly {
    float Claim = 0;
    float Payer = 0;
};

// Writes ClaimPriorAlimMonthly, PayerPriorAlimMonthly, ClaimNetIncome and
// PayerNetIncome from AlimClaimGross, AlimPayerGross, the award
// SuggestedAward and the monthly EstChildSupport of `result`.
PriorChildSupportMonthly ComputeNetIncomes(const std::string& caseType, const NetIncomeParty& claim,
                                           const NetIncomeParty& payer, AlimonyResult& result);

}  // namespace alimony
