#include "windows/dialog_design.h"

namespace dialog_design {

void fixedDialog(q::Window& w, const std::string& caption, double width, double height) {
    w.Caption = caption;
    w.BorderStyle = q::bsFixedDialog;
    w.MinButton = false;
    w.MaxButton = false;
    w.StartUpPosition = q::spCenterScreen;
    // Last: the client area depends on the border and the title bar.
    w.setClientSize(width, height);
}

void tahomaControls(q::Window& w, bool clearLabels) {
    for (q::Control* c : w.Controls()) {
        if (auto* f = dynamic_cast<q::FontProps*>(c)) f->setFont("Tahoma", 8.25);
        if (!clearLabels) continue;
        if (auto* l = dynamic_cast<q::Label*>(c)) l->BackStyle = 0;
    }
}

}  // namespace dialog_design
