#pragma once
// The child support results, monthly amounts in single precision unless
// said otherwise.  The child support computation writes every field except
// the four after-support fields, which the result window's summary and the
// printed report write.  Per-party results sit in Claim and Payer.

#include "state/party.h"

struct PartySupport {
    // Working values of the computation.
    float AlimonyAdjust = 0;   // prior alimony / 12, less (claimant) or plus (other party) current alimony
    float AdjustedIncome = 0;  // adjusted actual monthly income

    float PriorCSMonthly = 0;  // prior-born child support per month
    float NetMonthly = 0;      // net income per month after taxes, credits and adjustments
    float NetMonthlyVar = 0;   // the same value, kept for the summary and the report
    float AdjGross = 0;        // adjusted income per year
    float IncomeShare = 0;     // fraction of the combined income (not limited to 0..1)

    // Written by the passes over the number of children.
    float BasicShare = 0;     // share of family 1's basic obligation, whole dollars
    float ExpenseOb = 0;      // share of all the additional expenses, whole dollars
    float ExpensesPaid = 0;   // additional expenses the party pays itself
    float TotalSupport = 0;   // total support obligation
    float SharedFactor = 0;   // shared-custody multiplier 1.0 to 1.1 (Colorado method)
    float CurrentNights = 0;  // overnights per year in the current pass (shared custody)

    // Written by the summary and the report.
    float NetAfterSupport = 0;
    float NetShare = 0;

    bool operator==(const PartySupport&) const = default;
};

struct SupportResult {
    PartySupport Claim;
    PartySupport Payer;

    float CombinedIncome = 0;    // combined adjusted monthly income; 0 becomes 1e-12
    float BasicObligation = 0;   // family 1 (in split custody the claimant's household)
    float BasicObligation2 = 0;  // family 2 in split custody
    float AdjustedBasic = 0;
    float AdjustedBasic2 = 0;
    float AddExpenses = 0;
    float AddExpenses2 = 0;
    float ClaimBasicToFam2 = 0;  // split: the claimant's share of family 2's obligation
    float PayerBasicToFam1 = 0;  // split: the other party's share of family 2's obligation
    float SplitNet = 0;          // split: the other party's obligation less the claimant's
    // Positive: the other party pays the claimant; negative: the claimant pays.
    float SupportTransfer = 0;
    // Tiered support for 1 to 5 children and for 6 or more.
    float TierSupport1 = 0;
    float TierSupport2 = 0;
    float TierSupport3 = 0;
    float TierSupport4 = 0;
    float TierSupport5 = 0;
    float TierSupport6 = 0;
    float TierNetExpenseOb = 0;  // the other party's net expense obligation, one-child pass

    // TierSupport1 to TierSupport6 by number of children; 6 or more gives TierSupport6.
    float& tierSupport(int children) {
        switch (children) {
            case 1: return TierSupport1;
            case 2: return TierSupport2;
            case 3: return TierSupport3;
            case 4: return TierSupport4;
            case 5: return TierSupport5;
            default: return TierSupport6;
        }
    }

    bool operator==(const SupportResult&) const = default;
};

// The program-wide instance.
SupportResult& supportResult();
