#pragma once
// What the what-if calculators (the overnight estimator, the two bonus
// calculators and the dependency change calculator) share: their refusal
// of an entry, the whole-dollar amounts they show, and the other party's
// earned wages raised for a moment.

#include <string>

#include "platform/forms.h"

namespace what_if {

// A refused entry: the focus into `box` (when one is named), a beep when
// `beep`, then `message` under "Entry Error" with the OK button.
void refuse(q::Control* box, const std::string& message, bool beep = true);

// The box's text, once "," "$" "%" and blanks are taken out, is a number
// beyond what a typed entry may hold (amount_box::kLargestAmount, either
// sign).  The calculators refuse such an entry with the box's own message:
// their sums, and the single-precision records a bonus or a count of
// nights goes into, could not take it.
bool TooLarge(const q::TextBox& box);

// The number a box's text begins with once "," "$" "%" and blanks are taken
// out; 0 when it begins with none.
double LeadingAmount(const std::string& text);

// An amount in whole dollars without separators, a leading minus sign when
// negative: "$1050", "-$500".
std::string Dollars(double amount);

// The other party's earned-wages box set to `text` and the records built
// from it again: the income record, its totals and deduction bases, and
// both parties' business splits.  The other party's income dialog holds
// yearly amounts whenever it is hidden, so a yearly text fits the box.
void SetPayerEarned(const std::string& text);

// The other party's yearly earned wages with `bonus` added, written as a
// plain number for the earned-wages box: both as typed, added in double,
// so that the sum keeps its cents beyond seven digits (1,234,567.89 and a
// bonus of 10,000.01 give "1244567.9").
std::string PayerEarnedWithBonus(double bonus);

}  // namespace what_if
