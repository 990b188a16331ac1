#pragma once
// Tab controls that follow the colour scheme.  A tab control paints the area
// around and behind its tabs in the system's button face; a hooked control
// in the solid style (0) paints it in its own colour instead.  The settings
// travel with the control as named values ("MyStyle", "MySolidColor",
// "Hooked"), which the front end reads at every paint, so a colour set on a
// hooked control shows at its next paint.
//
//     tab_painting::SetTabStyle(dialog.Tabs, 0);
//     tab_painting::SetTabColor(dialog.Tabs, display::kBeige);
//     tab_painting::HookTab(dialog.Tabs);
//
// A control loaded again starts unhooked, like every other of its values.

#include <cstdint>
#include <string>

#include "platform/forms.h"

namespace tab_painting {

// The fill style; 0, a solid colour, is the only one in use.
void SetTabStyle(q::TabControl& tabs, std::int32_t style);
// The fill colour, a system colour fixed at its current value.
void SetTabColor(q::TabControl& tabs, q::Color color);
// Paints the control in its style and colour from now on; once per control.
void HookTab(q::TabControl& tabs);

// A system colour (&H800000nn) as its current red-green-blue value; any
// other colour unchanged.
q::Color TranslateColor(q::Color color);

// The three steps for the scheme "MS" (beige) or "Sys" (the system button
// face); any other scheme leaves the control alone.  Answers whether it
// painted the control.
bool PaintForScheme(q::TabControl& tabs, const std::string& scheme);

}  // namespace tab_painting
