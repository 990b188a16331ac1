#pragma once
// The filing status words the tax routines tell apart.  The words are
// compared exactly, letter case included.  "MFJ" is the joint return: the
// case entry never stores it, but the routines keep its figures.

#include <string>

namespace tax {

enum class FilingStatus { Single, Head, MarriedSep, MFJ, Other };

inline FilingStatus filingStatusOf(const std::string& word) {
    if (word == "Single") return FilingStatus::Single;
    if (word == "Head") return FilingStatus::Head;
    if (word == "MarriedSep") return FilingStatus::MarriedSep;
    if (word == "MFJ") return FilingStatus::MFJ;
    return FilingStatus::Other;
}

// One figure per status; a word outside the four takes the "Single" figure.
template <typename T>
T byStatus(const std::string& word, T single, T head, T marriedSep, T mfj) {
    switch (filingStatusOf(word)) {
        case FilingStatus::Head: return head;
        case FilingStatus::MarriedSep: return marriedSep;
        case FilingStatus::MFJ: return mfj;
        default: return single;
    }
}

}  // namespace tax
