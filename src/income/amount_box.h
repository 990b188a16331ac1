#pragma once
// The amount boxes of every dialog: the income, business, pension and
// parenting-time dialogs use these rules, and so does every window built
// later that takes an amount, by calling the functions below from its
// boxes' handlers (or wire() for a box that stores at every edit):
//
// - Entering a box (by Tab, by a click, by code) selects the amount after
//   the "$" (the whole text when there is none), so that what the user
//   types replaces it; an arrow key or a second click places the caret.
//
// The business and pension dialogs' boxes are wired whole here.  A box
// takes what is typed; at every key release, and at every edit the user
// makes without a key (a paste, a drop), its text is cleaned of currency
// characters and, when it is a number, stored into the box's field.
// Enter inserts nothing and moves the focus to a fixed successor, and
// leaving a box runs the dialog's recomputation, which shows the box again
// from its field.  A double quote, typed or pasted, becomes an apostrophe:
// a field of the case file cannot hold one.
//
// Text that code writes into a box is never stored (the box's Edited event
// runs for the user's edits only), so showing a rounded amount leaves the
// unrounded field as it is:
//
//     amount_box::wire(RRPension, [this](float v) { partyPension(party_).RRPension = v; },
//                      &MilitaryPension, [this] { AddPensionVars(); });
//     RRPension.Text = q::Format(value, "$ ###,###.#0");

#include <functional>
#include <optional>
#include <string>

#include "platform/forms.h"

// The amount of a box's text: the text without ",", "$", "%" and blanks,
// when that is a number a single-precision value can hold; nothing for an
// empty text, any other text, or an amount beyond the single range.
std::optional<float> AmountOf(const std::string& text);

namespace amount_box {

// How a box shows its amount again after the recomputation.
inline constexpr const char* kAmountPattern = "$ ###,###.#0";

// Selects the amount after the "$" of the box's text, or the whole text
// when it does not start with one: the box's GotFocus.
void selectAmount(q::TextBox& box);

using Store = std::function<void(float)>;

// Wires the box's handlers: `store` receives each number the user enters,
// Enter moves the focus to `next` (nothing when null), `leave` runs when
// the focus leaves the box.
void wire(q::TextBox& box, Store store, q::TextBox* next, std::function<void()> leave);

}  // namespace amount_box
