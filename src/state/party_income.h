#pragma once
// One party's income record (two program-wide instances: the claimant's and
// the other party's).  The income dialogs write the income items, yearly
// once their Yearly command has run; AssignDeductVars derives the
// adjustments, the federal and state bases and the flags the tax engine and
// the guideline engines read.

#include <cstdint>

#include "state/party.h"

struct PartyIncome {
    // Written by the income dialogs.
    float YearlyGross = 0;        // gross income per year
    float Total = 0;              // sum of the dialog's 14 income items, in its entry period
    float Earned = 0;             // wages and salaries (FICA and federal and state tax)
    float PT = 0;                 // unemployment and other income (federal and state tax, no FICA)
    float TotalPension = 0;       // pensions (the pension dialog writes the total)
    float PriorMaint = 0;         // alimony received from prior marriages, ordered before 2019
    float EarnedExempt = 0;       // earned income subject to FICA only
    float Free = 0;               // income free of federal and state tax
    float OSMuni = 0;             // income taxed by the state only (out-of-state municipal interest)
    float SS = 0;                 // Social Security benefits
    float Gov = 0;                // income taxed federally only (federal bonds)
    float ST = 0;                 // short-term gains, annuities, interest
    float LT = 0;                 // long-term capital gains (may be negative)
    float Self = 0;               // business income (the business dialog writes its total)
    float Tips = 0;               // qualified tips received as an employee, yearly
    float OT = 0;                 // overtime premium received as an employee, yearly
    float PriorMaintPaid = 0;     // alimony paid to prior spouses, orders before 2019, yearly
    float PriorMaintPaid2 = 0;    // the same under later orders, yearly
    float PriorChildSupport = 0;  // child support paid for prior-born children, yearly
    float NumAddChild = 0;        // additional children in the home
    float NightsAddChild = 0;     // overnights with the additional children
    float PensionStateExclusion = 0;  // state-exempt part of the pensions (pension dialog)

    // Deductions and credits taken from the dialog's boxes.
    float ItemizedAmount = 0;       // federal itemized deductions, 0 with the standard deduction
    float StateItemizedAmount = 0;  // state itemized deductions, 0 with the standard deduction
    float ItemizedNoLimit = 0;      // always 0
    std::int16_t RealSD = 0;        // always 0
    float IRADeduct = 0;
    float OtherDeduct = 0;
    float SelfRetirementDeduct = 0;  // 0 without business income
    float SelfHealthDeduct = 0;      // 0 without business income
    float OtherCredits = 0;          // other federal credits, yearly
    std::int16_t EICChildren = 0;    // 0 to 3, written only while the EIC box is ticked
    std::int16_t Age65 = 0;          // -1 (True) when the party is 65 or older, else 0

    // Derived bases.
    float AGIAdjustments = 0;
    float FedBase = 0;        // federal income base, after the overtime and tips deductions
    float NIIBase = 0;        // base of the net investment income tax
    float StateBase = 0;      // state income base
    float FedExcluded = 0;    // part of Total outside the federal base, business deduction included
    float StateExcluded = 0;  // part of Total outside the state base

    // Overtime and tips deductions and the shares of the tips limit.
    float OvertimeDeduction = 0;
    float TipsDeduction = 0;
    float TipsDeductW2 = 0;
    float TipsDeductA = 0;
    float TipsDeductB = 0;
    float TipsDeductC = 0;

    bool operator==(const PartyIncome&) const = default;
};

// The program-wide instances.
PartyIncome& partyIncome(Party p);
