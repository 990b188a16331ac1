#pragma once
// Design steps that dialogs share, called from their design():
//
//     dialog_design::fixedDialog(*this, "Impute Income", 9000, 6240);
//     FontName = "Tahoma";
//     dialog_design::tahomaControls(*this, false);

#include <string>

#include "platform/forms.h"

namespace dialog_design {

// The background of boxes that only show computed values (&HFFFFC0).
inline constexpr q::Color kLightCyan = 192 + 255 * 256 + 255 * 65536;

// The window as a fixed dialog without minimize and maximize boxes, centred
// on the screen, with `caption` and a client area of `width` by `height`
// twips.
void fixedDialog(q::Window& window, const std::string& caption, double width, double height);

// Every control with a font in Tahoma 8.25; with `clearLabels` every label
// also without a background of its own.
void tahomaControls(q::Window& window, bool clearLabels);

}  // namespace dialog_design
