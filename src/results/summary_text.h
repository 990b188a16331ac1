#pragma once
// Small texts the result windows' summaries share.

#include <cstdint>
#include <string>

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

}  // namespace summary_text
