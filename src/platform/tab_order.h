#pragma once
// The keyboard's way through a window: which controls the Tab key visits,
// in which order, and the option groups that the arrow keys walk.
//
// A tab stop is a control that takes the focus, has TabStop set and is
// shown and enabled; stops come in TabIndex order (control order among
// equal indices).  The option buttons of one container form one group and
// one stop: the selected option, or the first of the group in tab order
// when none is selected.

#include <vector>

#include "platform/controls.h"
#include "platform/window.h"

namespace q {

// The options of `option`'s group that are shown and enabled, in tab
// order, `option` included when it is.
std::vector<OptionButton*> optionGroup(const OptionButton& option);

// The window's tab stops in order.  `current`, the control that has the
// focus, keeps its place even when it is no tab stop, and stands for its
// option group.
std::vector<Control*> tabStops(const Window& window, const Control* current = nullptr);

// The first of tabStops(window), or nullptr when there is none.
Control* firstTabStop(const Window& window);

}  // namespace q
