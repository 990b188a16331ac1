#pragma once
// Rules the worksheet's computation and its printing share: the money
// pattern, the top of the schedule in use, and two rules of Worksheet B,
// apart from the page so that they read as the court form states them.

#include <string>

namespace worksheet_rules {

// The pattern of the worksheet's amounts: cents only when the setting
// WSRounding reads exactly "ShowCents".
std::string MoneyPattern();

// The top of the child support schedule `formula` names ("Prior" 15000,
// "Proposed" 30000): above it the obligation is extrapolated.  0 when no
// schedule is chosen.
double ScheduleTop(const std::string& formula);

// The factor of Worksheet B line 10 for a parent's overnights n: 0.10 from
// 92 to 94, 0.08 to 98, 0.06 to 102, 0.04 to 105, 0.02 to 109, else 0.
double SharedCustodyFactor(double n);

// Line 16: whose it is (1 Parent 1, 2 Parent 2) and the amount.
struct LineSixteen {
    int parent;
    double amount;
};
// From each parent's line 15 and line 14: the two added when the same
// parent owes both, the lesser taken from the greater when different
// parents owe them.  With no line 15 on either side the parent owing line
// 14 pays it; with nothing owed at all, a zero under Parent 2 (where line
// 12 puts an equal result).
LineSixteen Line16(double line15Parent1, double line15Parent2, double line14Parent1, double line14Parent2);

}  // namespace worksheet_rules
