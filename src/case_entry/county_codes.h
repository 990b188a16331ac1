#pragma once
// The county list of the main window and each county's local income tax
// code, as the Maryland tax routine groups the counties by their local tax
// rate (Maryland Tax-General Article, title 10, local income tax).  Five
// jurisdictions share "1R"; "20R" is the non-resident code.

struct County {
    const char* item;
    const char* code;
};

// In the order of the list (alphabetical).
inline constexpr County kCounties[25] = {
    {"Alleghany County", "6R"},        {"Anne Arundel County", "7R"},  {"Baltimore City", "1R"},
    {"Baltimore County", "5R"},        {"Calvert County", "14R"},      {"Caroline County", "1R"},
    {"Carroll County", "3R"},          {"Cecil County", "21R"},        {"Charles County", "8R"},
    {"Dorchester County", "12R"},      {"Frederick County", "9R"},     {"Garrett County", "13R"},
    {"Harford County", "10R"},         {"Howard County", "1R"},        {"Kent County", "4R"},
    {"Montgomery County", "1R"},       {"NonResident", "20R"},         {"Prince George's County", "19R"},
    {"Queen Anne's County", "1R"},     {"Somerset County", "15R"},     {"St. Mary's County", "11R"},
    {"Talbot County", "16R"},          {"Washington County", "2R"},    {"Wicomico County", "17R"},
    {"Worcester County", "18R"},
};
