#pragma once
// Whether a control the Tab key stops at takes keys the user can see go
// somewhere: a box to type into, an option, a button or a scroll bar.  A
// picture box or a locked box that holds a result shows no caret and lets
// whatever is typed vanish.

#include <string>
#include <vector>

#include "platform/tab_order.h"

inline bool takesKeys(const q::Control& c) {
    switch (c.type()) {
    case q::ControlType::OptionButton:
    case q::ControlType::CommandButton:
    case q::ControlType::PlainButton:
    case q::ControlType::CheckBox:
    case q::ControlType::ComboBox:
    case q::ControlType::VScrollBar: return true;
    case q::ControlType::TextBox: return !static_cast<const q::TextBox&>(c).Locked;
    default: return false;
    }
}

// The names of the window's tab stops that take no keys.
inline std::vector<std::string> stopsWithoutKeys(const q::Window& w) {
    std::vector<std::string> out;
    for (q::Control* c : q::tabStops(w))
        if (!takesKeys(*c)) out.push_back(w.Name() + "." + c->Name());
    return out;
}
