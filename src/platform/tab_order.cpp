/*
 * Works out the Tab key's path through a window from its Controls list. Controls that pass
 * isTabStop are stably sorted by TabIndex, and the option buttons of one container are cut down to
 * the one member groupStop picks. tabStops also keeps the focused control in place of its group,
 * and firstTabStop finds the same front stop in one pass without sorting.
 */
#include "platform/tab_order.h"

#include <algorithm>
#include <typeinfo>

namespace q {

namespace {

bool reachable(const Control& c) { return c.canTakeFocus() && c.isShown() && c.isEnabledInEffect(); }

bool isTabStop(const Control& c) {
    const Focusable* f = c.focusable();
    return f && f->TabStop && reachable(c);
}

std::int32_t tabIndexOf(const Control& c) {
    const Focusable* f = c.focusable();
    // A control with no Focusable has no TabIndex, so comparing it throws std::bad_cast instead of
    // giving it a place.
    if (!f) throw std::bad_cast();
    return f->TabIndex;
}

// Controls in tab order: by TabIndex, control order among equals.
template <class T>
void sortByTabIndex(std::vector<T*>& controls) {
    // Controls A, B, C with TabIndex 2, 1, 1 come out as B, C, A, because stable_sort keeps
    // control order among equals.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const T* a, const T* b) { return tabIndexOf(*a) < tabIndexOf(*b); });
}

bool sameGroup(const OptionButton& a, const Control& b) {
    return b.type() == ControlType::OptionButton && b.Container() == a.Container();
}

// The option that stands for its group in the tab order.
const OptionButton* groupStop(const OptionButton& option) {
    std::vector<OptionButton*> members;
    for (OptionButton* o : optionGroup(option))
        if (o->TabStop) members.push_back(o);
    // A selected option whose TabStop is cleared is passed over. With none selected the lowest
    // TabIndex stands, and a group with no TabStop member gives nullptr.
    for (OptionButton* o : members)
        if (o->Value) return o;
    return members.empty() ? nullptr : members.front();
}

}  // namespace

std::vector<OptionButton*> optionGroup(const OptionButton& option) {
    std::vector<OptionButton*> group;
    for (Control* c : option.window().Controls())
        if (sameGroup(option, *c) && reachable(*c)) group.push_back(static_cast<OptionButton*>(c));
    sortByTabIndex(group);
    return group;
}

std::vector<Control*> tabStops(const Window& window, const Control* current) {
    auto* currentOption = current && current->type() == ControlType::OptionButton
                              ? static_cast<const OptionButton*>(current)
                              : nullptr;
    std::vector<Control*> stops;
    for (Control* c : window.Controls()) {
        if (c == current) {
            stops.push_back(c);
            continue;
        }
        if (!isTabStop(*c)) continue;
        if (c->type() == ControlType::OptionButton) {
            if (currentOption && sameGroup(*currentOption, *c)) continue;  // the focus stands for the group
            if (groupStop(static_cast<OptionButton&>(*c)) != c) continue;
        }
        stops.push_back(c);
    }
    sortByTabIndex(stops);
    return stops;
}

Control* firstTabStop(const Window& window) {
    // The stop with the lowest TabIndex, the first in control order among
    // equals: what sorting all stops would put in front.
    Control* first = nullptr;
    std::int32_t firstIndex = 0;
    for (Control* c : window.Controls()) {
        if (!isTabStop(*c)) continue;
        const std::int32_t index = tabIndexOf(*c);
        // Only a strictly lower index replaces the choice, so the earliest control wins among
        // equals, as the stable sort would. The group check comes after it, so groupStop runs only
        // for options that could win.
        if (first && index >= firstIndex) continue;
        if (c->type() == ControlType::OptionButton && groupStop(static_cast<OptionButton&>(*c)) != c) continue;
        first = c;
        firstIndex = index;
    }
    return first;
}

}  // namespace q
