#pragma once
// The steps a tax computation of both parties is made of, on the
// program-wide records.  The child support tax run (tax_run.h) and the
// alimony computation's tax steps call them in their own order and with
// their own incomes.  Every step that takes both parties handles the
// claimant first.

#include <string>

#include "tax/tax_run.h"
#include "state/records.h"

namespace tax_run {

// One party's records as the tax routines take them.
struct PartyRecords {
    explicit PartyRecords(Party p);

    Party party;
    PartyIncome& income;
    PartyBusiness& business;
    PartyTax& tax;
    CaseParty& entry;

    const std::string& status() const { return entry.FilingStatus; }
    // Earned income of the earned income credit and the Maryland routine.
    float earned() const;
    // The child care cost per year.
    float yearlyCare() const;
};

// Both parties' records, the claimant first in `both`.
struct BothParties {
    BothParties() = default;
    BothParties(const BothParties&) = delete;
    BothParties& operator=(const BothParties&) = delete;

    PartyRecords claim{Party::Claim};
    PartyRecords payer{Party::Payer};
    PartyRecords* both[2] = {&claim, &payer};
};

// Employee FICA, self-employment and additional Medicare tax: FicaTax and
// HalfSETax.  A negative self-employment figure becomes 0 in the business
// record.
void FicaTaxes(BothParties& p);

// The share of the party's Social Security benefits that federal income tax
// does not reach, with the half of the self-employment tax among the
// adjustments.
double NontaxableSocSec(const PartyRecords& r);

// FedTax: the federal income tax on `figure`.
void FederalTax(PartyRecords& r, const float& figure);

// BusinessDeduction from FedAGI (IRC section 199A), then FedTax on FedAGI
// less the deduction; FedAGI keeps the deduction for the credits.
void FederalTaxLessBusinessDeduction(BothParties& p, const PartyTaxControls& claim,
                                     const PartyTaxControls& payer);

// ChildTaxCredit from FedAGI.
void ChildTaxCredits(BothParties& p);

// CareCredit from FedAGI.  The credit belongs to the parent the children
// live with and is lost by a party filing separately from a spouse.
void CareCredits(BothParties& p);

// EIC from FedAGI, only for a party whose box is ticked; 0 otherwise.
void EarnedIncomeCredits(BothParties& p, const PartyTaxControls& claim, const PartyTaxControls& payer);

// FedCredits and AddChildTaxCredit; CareCredit is capped at FedTax.
void ApplyCredits(BothParties& p);

// StateLocalTax: Maryland state and county tax on `stateAGI`.
void MarylandTax(PartyRecords& r, float stateAGI, const float& creditIncome);

}  // namespace tax_run
