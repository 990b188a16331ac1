/*
 * Designs the window whose caption is "Child Support": its client size, and the extrapolation
 * default menu with an item about combined income above $30,000.
 */
#include "results/form5.h"

#include "case_entry/extrapolation_menu.h"

Form5::Form5() : q::Window("Form5") {}

void Form5::design() {
    Caption = "Child Support";
    setClientSize(11880, 7935);
    Extrap.Caption = "Extrapolation Default";
    Extrapolation::designItems(*this, "Don't Extrapolate Child Support For Combined Income > $30,000");
}

Form5Window& Form5() { return q::forms().open<Form5Window>(); }
