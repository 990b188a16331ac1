#pragma once
// Scaling every window from its 800 by 600 design (15 twips per pixel) to
// the screen, times the user's monitor adjustment, and applying the stored
// button style and colour scheme.
//
// Each call multiplies what the window has at that moment, so a window is
// scaled once per load: callers scale a freshly loaded window before they
// first show it (Window::scaledSinceLoad() tells whether that was done).
// Each call rewrites the factors and screen figures of DisplayState.

#include <string>

#include "platform/forms.h"

namespace display {

// The window background of the beige "MS" colour scheme (&HD8E9ED).
inline constexpr q::Color kBeige = 14215661;

// The window background of the colour scheme "MS" (beige); the system
// button face for any other.
inline q::Color SchemeBackground(const std::string& scheme) { return scheme == "MS" ? kBeige : q::SysButtonFace; }

// Whether the window's own background follows the colour scheme (the
// windows whose background shows between their controls).
bool FollowsScheme(const q::Window& window);

// Windows told apart by name for extra treatment.
inline constexpr const char* kPreviewWindow = "PrintPreviewWindow";

void ScaleForm(q::Window& window);
// The same, the button style included, but every colour stays as designed:
// the colour scheme is not applied (the worksheet window's button bar).
void ScaleKeepingColours(q::Window& window);
// For windows built on a tab control (up to four tabs).
void ScaleTabbedForm(q::Window& window);
// For the pension and business income dialogs.
void ScaleDetailForm(q::Window& window);

// The stored colour scheme and button style on a window shown at its design
// size, without scaling.
void ApplyStoredLook(q::Window& window);

// The colour map of the schemes "MS" and "Sys" on one control (any other
// scheme changes nothing): system title-bar, button-face and button-text
// colours against &HC00001, 14215661 and 1.
void ApplyColorScheme(q::Control& control, const std::string& scheme);

// A rich-text note window made ready as every note is: scaled (which loads
// it), its whole note set to `points` times the font scale with the caret
// at its top.
void PrepareNote(q::Window& window, q::RichTextBox& note, double points);
// The same, then shown modally.  Closing a note unloads it, so each showing
// scales it afresh.
void ShowNote(q::Window& window, q::RichTextBox& note, double points);

// The horizontal factor of the screen alone, before the monitor adjustment:
// pixels times twips per pixel over the design's 12000 twips, as one
// correctly rounded division, so 640 pixels at 12 twips per pixel give
// exactly the double nearest 0.64 (and 0.8 at 15).
double ScreenFactorX(float widthPx, float twipsPerPixelX);

// The monitor adjustment: "MonAdj" of Quorell_Md when it is a number from
// 0.5 to 1, else 1.
double MonitorAdjustment();

}  // namespace display
