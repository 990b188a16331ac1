#pragma once
// One party's tax figures (two instances: the claimant's and the other
// party's).  Only the fields the business income deduction writes so far.

struct PartyTax {
    float BusinessDeduction = 0;      // qualified business income deduction, yearly, never below 0
    float BusinessLossCarryover = 0;  // net business loss (below 0), else 0
};
