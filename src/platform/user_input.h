#pragma once
// The user's actions, as the front end (and a test) feeds them to the
// model.  Each runs the events in the forms runtime's order and settles the
// focus events when it returns.  An action on a window that is not loaded,
// on a control that is hidden or disabled, or on any window but the modal
// one while a modal window runs, does nothing and answers false.

#include <string_view>

#include "platform/controls.h"
#include "platform/window.h"

namespace q {

// Key codes.
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyDelete = 46,
};

namespace ui {

// A mouse click: the focus moves to the control (when it takes the focus),
// then a button or label raises Click (a styled button also its press
// notification), a check box toggles, an option button is selected, a menu
// item raises Click.
bool click(Control& c);
inline bool menu(MenuItem& m) { return click(m); }
// A press on a button released off it: no event, no Click.  The press that
// moved the focus to the button is over; the next action is one of its
// own.
bool release(Control& c);
// Types the text into a text box or combo box, one character at a time:
// KeyDown, the window's KeyPress under key preview, the control's KeyPress
// (which may change the character or cancel it with 0), the edit at
// SelStart (not when Locked, nor beyond MaxLength), Change, KeyUp.
bool type(Control& c, std::string_view text);
// A key without text (arrows, Home, End, Delete, Tab, Space on a button or
// box) or with a control character (Enter, Backspace, Escape), with the
// shift state (1 Shift, 2 Ctrl, 4 Alt).  As on the platform:
//   Enter     presses the focused button, else the window's Default button;
//   Escape    presses the window's Cancel button;
//             (either without any key event; with no such button the key
//             goes to the control as any other)
//   Tab       moves to the next tab stop (platform/tab_order.h), Shift+Tab
//             to the previous one; a one-line text box or a list that
//             takes typing entered so has its whole text selected before
//             its GotFocus runs (Forms::focusMovedByTab);
//   Space     presses a focused button, toggles a check box, selects an
//             option;
//   arrows    move the selection within an option group, with the focus,
//             raising Click as a click does; Up and Down step through a
//             combo box's list as a pick does (Alt+Down only opens it).
bool key(Control& c, int keyCode, int shift = 0);
// Pastes: no key events; MaxLength still limits it.
bool paste(TextBox& t, std::string_view text);
// Picks row `index` of the list: Text, Change, then Click.
bool pick(ComboBox& c, int index);
// A press on tab `tab` of the strip: the focus moves to the tab control
// first, its focus events settled, then the tab becomes current (its Click
// runs).  When a LostFocus keeps the focus elsewhere the tab stays as it
// was.
bool selectTab(TabControl& t, int tab);
bool focus(Control& c);
bool scroll(VScrollBar& s, int value);
// The window's close command: its close handling only.
bool closeBox(Window& w);
// The user brings a shown window to the front.
bool activate(Window& w);

}  // namespace ui
}  // namespace q
