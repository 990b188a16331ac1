/*
 * Lays out the Maryland worksheet form: caption and size, the extrapolation menu items, a hidden
 * and disabled low-income entry, rounding items with cents hidden by default, and three locked,
 * borderless "*Extrapolated*" markers that start hidden.
 */
#include "worksheets/form9.h"

#include "case_entry/extrapolation_menu.h"

Form9::Form9() : q::Window("Form9") {}

void Form9::design() {
    Caption = "Maryland Child Support Worksheet";
    setClientSize(12810, 51270);

    ExtrapDeaults.Caption = "    Extrapolation Defaults";
    Extrapolation::designItems(*this, "Don't Extrapolate Child Support For Combined Gross > $30,000 ");
    LIS2.Caption = "    Low Income Support";
    LIS2.Visible = false;
    LIS2.Enabled = false;
    LISA2.Caption = "Enter The Low Income Support Amount  for Pre 7/1/2022 Tables";
    Rounding.Caption = "    Rounding";
    NoCents.Caption = "Do Not Show Cents In Worksheet";
    NoCents.Checked = true;
    RoundingSep.Caption = "-";
    ShowCents.Caption = "Show Cents In Worksheet";

    // Beside line 4 of each sheet; shown only while the obligation is
    // extrapolated.
    const double tops[] = {10500, 27500, 44500};
    // Each marker's Index picks its top from tops, so the indexes must run from 0 to 2.
    for (q::TextBox& marker : ExText2) {
        marker.place(240, tops[marker.Index()], 1815, 285);
        marker.Text = "*Extrapolated* --->";
        marker.Locked = true;
        marker.BorderStyle = 0;
        marker.TabStop = false;
        marker.Visible = false;
    }
}

// Returns the form through the program's forms registry, which opens it.
Form9Window& Form9() { return q::forms().open<Form9Window>(); }
