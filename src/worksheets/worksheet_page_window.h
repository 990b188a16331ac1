#pragma once
// The court worksheet form "Maryland Child Support Worksheet".
//
// Built so far: the menus the rest of the program reads and sets (the
// extrapolation choice, the low-income amount, the rounding choice) and the
// "*Extrapolated* --->" markers beside line 4 of each sheet, which the
// schedule lookups show and hide.  The sheets themselves come with the rest
// of the worksheet.

#include "platform/forms.h"

class WorksheetPageWindow : public q::Window {
public:
    WorksheetPageWindow();

    q::MenuItem ExtrapDeaults{this, "ExtrapDeaults"};
    q::MenuItem dont{ExtrapDeaults, "dont"};
    q::MenuItem ExtrapSep1{ExtrapDeaults, "ExtrapSep1"};
    q::MenuItem Curve{ExtrapDeaults, "Curve"};
    q::MenuItem ExtrapSep2{ExtrapDeaults, "ExtrapSep2"};
    q::MenuItem Linear{ExtrapDeaults, "Linear"};
    q::MenuItem LIS2{this, "LIS2"};
    q::MenuItem LISA2{LIS2, "LISA2"};
    q::MenuItem Rounding{this, "Rounding"};
    q::MenuItem NoCents{Rounding, "NoCents"};
    q::MenuItem RoundingSep{Rounding, "RoundingSep"};
    q::MenuItem ShowCents{Rounding, "ShowCents"};

    // Index 0: Worksheet A of the first family; 1: of the second family in
    // split custody; 2: Worksheet B.
    q::ControlArray<q::TextBox> ExtrapolatedMarker{this, "ExtrapolatedMarker", 0, 2};

protected:
    void design() override;
};


// The program-wide worksheet form, loaded.
WorksheetPageWindow& worksheetPageWindow();
