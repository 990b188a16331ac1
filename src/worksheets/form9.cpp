#include "worksheets/form9.h"

Form9::Form9() : q::Window("Form9") {}

void Form9::design() {
    Caption = "Maryland Child Support Worksheet";
    Rounding.Caption = "Rounding";
    NoCents.Caption = "No Cents";
    ShowCents.Caption = "Show Cents";
    setClientSize(12810, 51270);
}

Form9Window& Form9() { return q::forms().open<Form9Window>(); }
