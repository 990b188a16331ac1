/*
 * Sets up the main window's fixed look: design() gives the window its caption, border, font and
 * default menu ticks, places the four tax combo boxes and the schedule frame, and Form1() opens
 * and returns the program-wide instance.
 */
#include "case_entry/form1.h"

Form1::Form1() : q::Window("Form1") {}

void Form1::design() {
    Caption = "Voro Rezo Divevar Edivu";
    BorderStyle = q::bsFixedSingle;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    FontName = "Tahoma";
    PR.Caption = "    Preparer Defaults";
    IncomeData.Caption = "Income Data Entry Default Time Frame";
    YearlyData.Caption = "Enter Income As Yearly";
    YearlyData.Checked = true;
    MonthlyData.Caption = "Enter Income As Monthly";
    DataLoc.Caption = "Change Default Folder Location For Saved Data";
    LastLocation.Caption = "Always Open To The Last Location Where Program Data Files Were Saved";
    LastLocation.Checked = true;
    USerDefault.Caption = "Always Open To A Default Location (Click Here To Enter) For Saving  Data Files";
    CSTable.Caption = "     Child Support Table Defaults";
    ProposedTables.Caption = "Use The CS Tables Effective 7/1/22";
    setClientSize(12000, 8550);
    ClaimStateTaxCombo.place(1500, 3030, 1425, 315);
    ClaimLocalTaxCombo.place(1500, 3420, 1425, 315);
    PayerStateTaxCombo.place(7500, 3030, 1425, 315);
    PayerLocalTaxCombo.place(7500, 3420, 1425, 315);
    Frame7.place(8205, 6360, 3690, 1575);
    // The frame's caption names the child support schedule in use and matches the ProposedTables
    // menu caption above.
    Frame7.Caption = "Using The Child Support Tables Effective 7/1/22";
    // Runs after all other settings so that every control, not only the window, shows Tahoma.
    for (q::Control* c : Controls()) c->trySet("FontName", std::string("Tahoma"));
}

// Goes through q::forms().open, so callers of Form1() share the one loaded window.
Form1Window& Form1() { return q::forms().open<Form1Window>(); }
