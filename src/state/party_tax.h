#pragma once
// One party's tax figures (two program-wide instances: the claimant's and
// the other party's): the incomes handed to the tax routines and what they
// return, all yearly.  Written by the tax run of the child support
// computation and by the alimony computation; the last computation wins.

#include <cstdint>

#include "state/party.h"

struct PartyTax {
    float HalfSETax = 0;          // deductible half of the self-employment tax
    float FicaTax = 0;            // employee FICA, self-employment and additional Medicare tax
    float FedAGI = 0;             // adjusted gross income handed to the federal routines
    float StateAGI = 0;           // Maryland adjusted gross income
    float StateCreditIncome = 0;  // income handed to the Maryland routine for its credits
    float BusinessDeduction = 0;      // qualified business income deduction, yearly, never below 0
    float BusinessLossCarryover = 0;  // net business loss (below 0), else 0
    float FedTax = 0;             // federal income tax before credits, whole dollars
    float ChildTaxCredit = 0;
    float CareCredit = 0;         // child and dependent care credit
    float EIC = 0;                // earned income credit, 0 unless the party's box is ticked
    float FedCredits = 0;         // total federal credits
    float AddChildTaxCredit = 0;  // refundable additional child tax credit
    float StateLocalTax = 0;      // Maryland state and county tax, or the other state's
    std::int16_t MdFlag = 0;      // always 0

    bool operator==(const PartyTax&) const = default;
};

// The program-wide instances.
PartyTax& partyTax(Party p);
