/*
 * Writes the named values a tab control's painting reads, and applies them together for two colour
 * schemes.
 */
#include "shell/tab_painting.h"

#include "shell/display_scaling.h"

namespace tab_painting {

void SetTabStyle(q::TabControl& tabs, std::int32_t style) { tabs.setBagValue("MyStyle", style); }

void SetTabColor(q::TabControl& tabs, q::Color color) { tabs.setBagValue("MySolidColor", TranslateColor(color)); }

void HookTab(q::TabControl& tabs) {
    // A nonzero mark means the control is already hooked, so a second call changes nothing.
    if (tabs.bagValue("Hooked") != 0) return;
    tabs.setBagValue("Hooked", -1);
}

q::Color TranslateColor(q::Color color) { return q::rgbOf(color); }

bool PaintForScheme(q::TabControl& tabs, const std::string& scheme) {
    if (scheme != "MS" && scheme != "Sys") return false;
    SetTabStyle(tabs, 0);
    SetTabColor(tabs, display::SchemeBackground(scheme));
    HookTab(tabs);
    return true;
}

}  // namespace tab_painting
