#pragma once
// The case as last validated on the main window.  Every field starts at
// zero (texts empty) and keeps its value until the validation writes it
// again.  Per-party inputs sit in Claim and Payer (CaseData.Claim.DayCare is
// the claimant's monthly child care cost).

#include <array>
#include <cstdint>
#include <string>

#include "state/party.h"

struct CaseParty {
    float Days = 0;                     // shared custody: overnights per year
    std::int16_t PossessionSplit = 0;   // split custody: children in the party's possession
    std::int16_t Dependents = 0;        // state tax exemptions, the party included
    std::int16_t Depend17 = 0;          // children under 17 for the federal child tax credit
    std::int16_t Depend6 = 0;           // children under 6 for the Maryland child credit
    std::int16_t NumCare = 0;           // children qualifying for the dependent care credit
    float StateTax = 0;                 // yearly tax entered for a party taxed by another state
    std::string FilingStatus;           // "Single", "Head", "MarriedSep"; empty before validation
    std::string LocalTaxCode;           // county code "1R" to "21R"; empty until a county is chosen

    // Monthly child expenses, each what the party pays itself.
    float DayCare = 0;     // child care
    float HealthCare = 0;  // health insurance for the children
    float Extraord = 0;    // extraordinary medical expenses
    float Med = 0;         // cash medical support
    float Special = 0;     // visitation transportation and child education

    // Split custody: element j (0 to 5) is how many of the children 0 to j
    // (youngest first) are in the party's possession; element 6 stays 0.
    std::array<float, 7> SplitChildren{};

    float Multifamily = 0;  // monthly multifamily adjustment for additional children

    bool operator==(const CaseParty&) const = default;
};

struct CaseData {
    std::int16_t NumChild = 0;  // children born during the marriage
    std::int16_t MinChild = 0;  // minor children; the child support run steps it through its passes
    std::string CaseType;       // "NoMinors", "Cust", "NonCust", "Shared", "Split"
    float PercentOfTimeValue = 0;  // shared custody: the claimant's share of the overnights
    float ClaimAge = 0;            // the claimant's age in years
    float YrsMarriage = 0;
    std::int16_t CharOption = 0;   // caregiver characterization 1, 2 or 3
    float EdSkillScore = 0;        // the claimant's education and skills score, 0 to 15
    float CurrentMaintTransfer = 0;  // current alimony per month, other party to claimant

    CaseParty Claim;
    CaseParty Payer;

    bool operator==(const CaseData&) const = default;
};

// The program-wide instance.
CaseData& caseData();
