#pragma once
// The entry periods of the income, business and pension dialogs (only the
// income dialogs have an hourly period): the conversion factors, the period
// labels, and for the business and pension dialogs their period menu and
// the order in which a period operation looks for the period it converts
// from.

#include <array>
#include <functional>

#include "platform/forms.h"

namespace entry_period {

// In the order of the income dialogs' menu.
enum class Period { Yearly, Monthly, SemiWeekly, Weekly, Hourly };

// The factor that takes amounts held in `from` to `to` (new amount = old
// amount x factor), for periods of 365 days a year, 365/12 a month, 14 and
// 7 days and an hour of a 40-hour week; formed in double.
double FactorOf(Period to, Period from);

// "YEARLY", "MONTHLY", "SEMIWEEKLY", "WEEKLY", "HOURLY".
const char* LabelOf(Period p);

// For the four periods of the business and pension dialogs: the other
// three in the order the operation for `to` tests their ticks; the first
// one ticked is the period converted from.
std::array<Period, 3> SearchOrder(Period to);

// A business or pension dialog's "Entry Time Period" menu (no hourly
// period) and the label that names the period.
struct PeriodMenu {
    q::MenuItem& Yearly;
    q::MenuItem& Monthly;
    q::MenuItem& SemiWeekly;
    q::MenuItem& Weekly;
    q::Label& label;

    q::MenuItem& item(Period p) const;
    // As designed: `menu` captioned "Entry Time Period", its four items
    // captioned, Yearly ticked, and the label "YEARLY".
    void design(q::MenuItem& menu) const;
    // Each item's Click runs `operation` with its period.
    void wire(const std::function<void(Period)>& operation) const;
    // The menu step of a period operation: the factor that takes the
    // amounts to `to` (FactorOf, in double).  When `to` is ticked already
    // that is 1 and the ticks and label stay; otherwise the first period of
    // SearchOrder(to) found ticked is unticked, `to` ticked and named by
    // the label.
    double choose(Period to) const;
};

// What a period operation does at a box that holds no amount (its message
// shown, its field's amount shown again): one the user chooses, or that
// shows or closes the dialog, stops there, the amounts left in the period
// they are held in for the box to be mended in; one that another window's
// code runs converts them all the same, so that its caller finds them in
// the period it asked for.
enum class AtRefusal { Stop, Convert };

// The period an income, business or pension dialog takes when it is
// shown: Monthly while the main window's "Enter Income As Monthly" is
// ticked, else Yearly.
Period Preferred();

}  // namespace entry_period
