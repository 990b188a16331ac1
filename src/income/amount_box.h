#pragma once
// The amount boxes of every dialog: the income, business, pension and
// parenting-time dialogs use these rules, and so does every window built
// later that takes an amount, by calling the functions below from its
// boxes' handlers (or wire() for a box that stores at every edit):
//
// - Entering a box (by Tab, by a click, by code) selects the amount after
//   the "$" (the whole text when there is none), so that what the user
//   types replaces it; an arrow key or a second click places the caret.
// - An amount the user enters beyond kLargestAmount (either sign) is
//   refused at the edit, typed or pasted: one message names the box
//   ("Overtime is too large", titled "Entry Error"), the box shows its
//   last stored amount again and the field keeps it.  So no box holds a
//   text the dialog's totals, period conversions or closing cannot take,
//   and the dialog can always be left.
// - A text that may hold a digit but is no amount ("1500$ 60,000.50",
//   "12x", "0x10", full-width digits; IsNoAmount) is refused wherever the
//   dialog reads the box: on leaving it (Tab, a click elsewhere, Enter),
//   at a period change, a command of the dialog or its close.  The field
//   keeps its amount, the box shows that again with the amount selected,
//   and one message names the box ("Overtime is not a number", titled
//   "Entry Error"); the command or the close stops there.  A period
//   change run by another window's code (a calculation command, a save,
//   the worksheet) converts the amounts all the same, so that no dialog is
//   left in another period than the one it is ticked for, and that command
//   then stops.  An empty box, "$" alone or letters alone count as 0, as
//   ever.
//
// The business and pension dialogs' boxes are wired whole here.  A box
// takes what is typed; at every key release that changed its text, and at
// every edit the user makes without a key (a paste, a drop), its text is
// cleaned of currency characters and, when it is a number, stored into the
// box's field.  A key that changes no text (Tab, an arrow) stores nothing,
// so that the amount shown to the cent is not read back over the field.
// Enter inserts nothing and moves the focus to a fixed successor, and
// leaving a box runs the dialog's recomputation, which shows the box again
// from its field, to the cent as typed.  A double quote, typed or pasted,
// becomes an apostrophe: a field of the case file cannot hold one.
//
// Text that code writes into a box is never stored (the box's Edited event
// runs for the user's edits only), so showing a rounded amount leaves the
// unrounded field as it is:
//
//     amount_box::wire(RRPension, "Railroad Retirement Income",
//                      [this]() -> float& { return partyPension(party_).RRPension; },
//                      &MilitaryPension, [this] { AddPensionVars(); });
//     RRPension.Text = q::Format(exact_amounts::Exact(p.RRPension), "$ ###,###.#0");

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/forms.h"
#include "state/exact_amounts.h"

// The amount of a box's text: the text without ",", "$", "%" and blanks,
// when that is a number a single-precision field can hold, exactly as
// typed (a field takes it with exact_amounts::Hold); nothing for an empty
// text, any other text, or an amount beyond the single range.
std::optional<double> AmountOf(const std::string& text);

namespace amount_box {

// How a box shows its amount again after the recomputation.
inline constexpr const char* kAmountPattern = "$ ###,###.#0";

// The largest amount a box takes from the user.  Far above any real
// figure, and far enough below the single-precision range (3.4e38) that
// the dialogs' totals and the conversion between entry periods (up to
// 2,086 times, hourly to yearly) stay inside it.
inline constexpr double kLargestAmount = 1e30;

// The user's own edit of a box: when its text is a number beyond
// kLargestAmount, shows "<name> is too large", shows `stored` in the box
// again in `pattern` and returns true; otherwise returns false and changes
// nothing.
bool RefuseTooLarge(q::TextBox& box, const std::string& name, double stored, const char* pattern = kAmountPattern);

// The user's own edit of a box into its field: an amount is held to the
// cent (exact_amounts::Hold), a text that is no number leaves the field as
// it is, a number too large is refused (RefuseTooLarge).
void TakeTyped(q::TextBox& box, const std::string& name, float& field, const char* pattern = kAmountPattern);

// Whether a box's text may hold a digit (q::MayHoldDigit) but is no
// amount a field takes (AmountOf): such a text is refused, never read as 0.
bool IsNoAmount(const std::string& text);

// A box whose text IsNoAmount, already showing its field's amount again:
// gives it the focus (when its window is the active one), selects its
// amount and shows "<name> is not a number" under "Entry Error".
void ReportNoAmount(q::TextBox& box, const std::string& name);

// What a box whose amount the dialog shows again in `pattern` reads as:
// the amount its field holds while the box shows that amount as the
// dialog shows it ("$ 1,234.57" for 1,234.567), else the text's own
// amount (AmountOf).
std::optional<double> ShownAmountOf(const q::TextBox& box, const float& field, const char* pattern = kAmountPattern);

// Selects the amount after the "$" of the box's text, or the whole text
// when it does not start with one: the box's GotFocus.
void selectAmount(q::TextBox& box);

// Makes selectAmount the GotFocus of each box: entering it, by Tab, by a
// click or by code, selects its text, so that what the user types
// replaces it.
void SelectOnEntry(std::initializer_list<q::TextBox*> boxes);

// The box's field: a float of a program-wide record.
using Field = std::function<float&()>;

// Wires the box's handlers: each number the user enters goes into
// `field` (TakeTyped, named `name` in its message), Enter moves the focus
// to `next` (nothing when null), `leave` runs when the focus leaves the box.
void wire(q::TextBox& box, const std::string& name, Field field, q::TextBox* next, std::function<void()> leave);

}  // namespace amount_box
