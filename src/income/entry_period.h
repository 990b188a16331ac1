#pragma once
// The entry periods of the business and pension dialogs (they have no
// hourly period): the conversion factors, the period labels and the order
// in which a period operation looks for the period it converts from.

#include <array>
#include <functional>

#include "platform/forms.h"

namespace entry_period {

enum class Period { Yearly, Monthly, SemiWeekly, Weekly };

// The factor that takes amounts held in `from` to `to` (new amount = old
// amount x factor), for periods of 365 days a year, 365/12 a month, 14 and
// 7 days; formed in double.
double FactorOf(Period to, Period from);

// "YEARLY", "MONTHLY", "SEMIWEEKLY", "WEEKLY".
const char* LabelOf(Period p);

// The other three periods in the order the operation for `to` tests their
// ticks; the first one ticked is the period converted from.
std::array<Period, 3> SearchOrder(Period to);

// A dialog's "Entry Time Period" menu and the label that names the period.
struct PeriodMenu {
    q::MenuItem& Yearly;
    q::MenuItem& Monthly;
    q::MenuItem& SemiWeekly;
    q::MenuItem& Weekly;
    q::Label& label;

    q::MenuItem& item(Period p) const;
    // Each item's Click runs `operation` with its period.
    void wire(const std::function<void(Period)>& operation) const;
    // The menu step of a period operation: the factor that takes the
    // amounts to `to`.  When `to` is ticked already that is 1 and the
    // ticks and label stay; otherwise the first period of SearchOrder(to)
    // found ticked is unticked, `to` ticked and named by the label.
    float choose(Period to) const;
};

}  // namespace entry_period
