#pragma once
// Design steps that the income, imputation, business and pension dialogs
// share, called from their design():
//
//     dialog_design::fixedDialog(*this, caption_, 10200, 4560);
//     dialog_design::tahomaControls(*this, true);

#include <string>

#include "platform/forms.h"

namespace dialog_design {

// The window as a fixed dialog without minimize and maximize boxes, centred
// on the screen, in Tahoma, with `caption` and a client area of `width` by
// `height` twips.
void fixedDialog(q::Window& window, const std::string& caption, double width, double height);

// Every control with a font in Tahoma 8.25; with `clearLabels` every label
// also without a background of its own.
void tahomaControls(q::Window& window, bool clearLabels);

}  // namespace dialog_design
