#pragma once
// One party's income record (two instances: the claimant's and the other
// party's).  Only the fields the tax routines of this folder use so far;
// the income dialogs and the deduction bases add theirs.

#include <cstdint>

struct PartyIncome {
    float Tips = 0;            // qualified tips received as an employee, yearly
    float OT = 0;              // overtime premium received as an employee, yearly
    float LT = 0;              // long-term capital gains (may be negative)
    float ItemizedAmount = 0;  // federal itemized deductions, 0 with the standard deduction
    std::int16_t Age65 = 0;    // -1 (True) when the party is 65 or older, else 0

    // Overtime and tips deductions and the parts of the tips limit.
    float OvertimeDeduction = 0;
    float TipsDeduction = 0;
    float TipsDeductW2 = 0;
    float TipsDeductA = 0;
    float TipsDeductB = 0;
    float TipsDeductC = 0;
};
