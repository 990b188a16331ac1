#include "results/form5.h"

Form5::Form5() : q::Window("Form5") {}

void Form5::design() {
    Caption = "Child Support";
    setClientSize(11880, 8310);
    Extrap.Caption = "Extrapolation Default";
    dont.Caption = "Don't Extrapolate Child Support For Combined Income > $30,000";
    dont.Checked = true;
    ExtrapSep1.Caption = "-";
    Curve.Caption = "Extrapolate Using A Best Fit Parabolic Extension Of The CS Schedule Tables";
    ExtrapSep2.Caption = "-";
    Linear.Caption = "Extrapolate Using Linear Regression Of The $29900-$30000 Income Data Points";
}

Form5Window& Form5() { return q::forms().open<Form5Window>(); }
