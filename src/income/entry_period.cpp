/*
 * Converts amounts between entry periods and runs the business and pension dialogs' Entry Time
 * Period menus. FactorOf and LabelOf index tables in the Period enum's order. PeriodMenu holds
 * references to a dialog's four items and its label: design sets the start state, wire routes each
 * Click to one operation, and choose moves the tick and returns the factor.
 */
#include "income/entry_period.h"

#include "case_entry/main_window.h"
#include "platform/numeric.h"

namespace entry_period {

// Each factor is L(to) / L(from), written in the form in which it is
// computed.
double FactorOf(Period to, Period from) {
    // Rows are `to` and columns are `from`, both in enum order, so reordering Period breaks every
    // lookup. To Yearly from Monthly is 12, so 1,000 a month becomes 12,000 a year. To Hourly from
    // Yearly is 7 / 14600, which is 1 over the 2,085.7 hours of 52.14 forty-hour weeks.
    static const double table[5][5] = {
        // from: Yearly, Monthly, SemiWeekly, Weekly, Hourly
        {1, 12, 365.0 / 14, 365.0 / 7, 365.0 / 7 * 40},           // to Yearly
        {1.0 / 12, 1, 365.0 / 168, 365.0 / 84, 365.0 / 84 * 40},  // to Monthly
        {14.0 / 365, 168.0 / 365, 1, 2, 80},                      // to SemiWeekly
        {7.0 / 365, 84.0 / 365, 1.0 / 2, 1, 40},                  // to Weekly
        {7.0 / 14600, 84.0 / 14600, 1.0 / 80, 1.0 / 40, 1},       // to Hourly
    };
    return table[static_cast<int>(to)][static_cast<int>(from)];
}

const char* LabelOf(Period p) {
    static const char* labels[] = {"YEARLY", "MONTHLY", "SEMIWEEKLY", "WEEKLY", "HOURLY"};
    return labels[static_cast<int>(p)];
}

std::array<Period, 3> SearchOrder(Period to) {
    switch (to) {
        case Period::Monthly: return {Period::Yearly, Period::SemiWeekly, Period::Weekly};
        case Period::SemiWeekly: return {Period::Monthly, Period::Yearly, Period::Weekly};
        case Period::Weekly: return {Period::Monthly, Period::SemiWeekly, Period::Yearly};
        case Period::Yearly:
        case Period::Hourly: break;
    }
    return {Period::Monthly, Period::SemiWeekly, Period::Weekly};
}

q::MenuItem& PeriodMenu::item(Period p) const {
    switch (p) {
        case Period::Yearly: return Yearly;
        case Period::Monthly: return Monthly;
        case Period::SemiWeekly: return SemiWeekly;
        case Period::Weekly: return Weekly;
        case Period::Hourly: break;  // not on these menus
    }
    // Hourly, which these menus lack, falls back to the Yearly item.
    return Yearly;
}

void PeriodMenu::design(q::MenuItem& menu) const {
    menu.Caption = "Entry Time Period";
    Yearly.Caption = "Yearly";
    Yearly.Checked = true;
    Monthly.Caption = "Monthly";
    SemiWeekly.Caption = "SemiWeekly";
    Weekly.Caption = "Weekly";
    label.Caption = LabelOf(Period::Yearly);
}

void PeriodMenu::wire(const std::function<void(Period)>& operation) const {
    // Each lambda copies `operation` and its own `p`, so a Click still runs after the caller's
    // function object is gone.
    for (Period p : {Period::Yearly, Period::Monthly, Period::SemiWeekly, Period::Weekly})
        item(p).Click = [operation, p] { operation(p); };
}

double PeriodMenu::choose(Period to) const {
    // Choosing the period already ticked converts nothing.
    if (item(to).Checked) return 1;
    double factor = 1;
    for (Period from : SearchOrder(to)) {
        if (!item(from).Checked) continue;
        item(from).Checked = false;
        factor = FactorOf(to, from);
        break;
    }
    // If none of the other three was ticked, the factor stays 1 while `to` is still ticked and
    // named.
    item(to).Checked = true;
    label.Caption = LabelOf(to);
    return factor;
}

Period Preferred() { return mainWindow().MonthlyData.Checked ? Period::Monthly : Period::Yearly; }

}  // namespace entry_period
