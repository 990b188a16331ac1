#include "worksheets/worksheet_page_window.h"

#include "case_entry/extrapolation_menu.h"

WorksheetPageWindow::WorksheetPageWindow() : q::Window("WorksheetPageWindow") {}

void WorksheetPageWindow::design() {
    Caption = "Maryland Child Support Worksheet";
    setClientSize(12810, 51270);

    ExtrapDeaults.Caption = "    Extrapolation Defaults";
    extrapolation::designItems(*this, "Don't Extrapolate Child Support For Combined Gross > $30,000 ");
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
    for (q::TextBox& marker : ExtrapolatedMarker) {
        marker.place(240, tops[marker.Index()], 1815, 285);
        marker.Text = "*Extrapolated* --->";
        marker.Locked = true;
        marker.BorderStyle = 0;
        marker.TabStop = false;
        marker.Visible = false;
    }
}

WorksheetPageWindow& worksheetPageWindow() { return q::forms().open<WorksheetPageWindow>(); }
