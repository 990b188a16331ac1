#pragma once
// Small texts the result windows' summaries share.

#include <cstdint>
#include <string>

#include "platform/forms.h"

namespace summary_text {

// Exemptions and children under 17 as plain digits: "3/2".
inline std::string Counts(std::int16_t dependents, std::int16_t under17) {
    return std::to_string(dependents) + "/" + std::to_string(under17);
}

// A filing status in short: "S", "HH" or "MFS"; nothing for another word.
inline const char* FilingStatus(const std::string& status) {
    if (status == "Single") return "S";
    if (status == "Head") return "HH";
    if (status == "MarriedSep") return "MFS";
    return "";
}

// The party columns' captions name each party's custody for the case type
// ("Cust": "Claimant (custodial)" and "Other (noncustodial)"); "NoMinors"
// is named only when `noMinors` is set.  Another type leaves the captions
// as they are.
inline void CustodyCaptions(q::Frame& claim, q::Frame& payer, const std::string& caseType, bool noMinors) {
    struct Captions {
        const char* type;
        const char* claim;
        const char* payer;
    };
    static constexpr Captions kCaptions[] = {
        {"NoMinors", "Claimant (no minors)", "Other (no minors)"},
        {"Cust", "Claimant (custodial)", "Other (noncustodial)"},
        {"NonCust", "Claimant (noncustodial)", "Other (custodial)"},
        {"Shared", "Claimant (shared cust.)", "Other (shared custody)"},
        {"Split", "Claimant (split custody)", "Other (split custody)"},
    };
    for (const Captions& c : kCaptions) {
        if (caseType != c.type || (!noMinors && caseType == "NoMinors")) continue;
        claim.Caption = c.claim;
        payer.Caption = c.payer;
    }
}

}  // namespace summary_text
