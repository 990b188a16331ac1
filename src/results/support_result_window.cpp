#include "results/support_result_window.h"

#include "case_entry/extrapolation_menu.h"

SupportResultWindow::SupportResultWindow() : q::Window("SupportResultWindow") {}

void SupportResultWindow::design() {
    Caption = "Child Support";
    setClientSize(11880, 7935);
    Extrap.Caption = "Extrapolation Default";
    extrapolation::designItems(*this, "Don't Extrapolate Child Support For Combined Income > $30,000");
}

SupportResultWindow& supportResultWindow() { return q::forms().open<SupportResultWindow>(); }
