/*
 * Shared layout of both parties' income windows. IncomeDialog::design gives a fixed, centred
 * Tahoma dialog whose client area is filled by the four-tab SSTab1, and Form12() and Form13()
 * return the loaded windows.
 */
#include "income/form12.h"

// Only the pointer is kept; both subclasses pass string literals, which last for the whole
// program.
IncomeDialog::IncomeDialog(const char* name, const char* caption) : q::Window(name), caption_(caption) {}

void IncomeDialog::design() {
    Caption = caption_;
    BorderStyle = q::bsFixedDialog;
    MinButton = false;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    FontName = "Tahoma";
    setClientSize(11880, 8310);
    SSTab1.place(60, 60, 11760, 8190);
    SSTab1.setFont("Tahoma", 8.25, true);
    SSTab1.Tabs = 4;
    SSTab1.setTabCaption(0, "Gross Income");
    SSTab1.setTabCaption(1, "Adjustments To Gross Income For Fed Tax Calculation");
    SSTab1.setTabCaption(2, "Fed Tax Credits And Deductions");
    SSTab1.setTabCaption(3, "Other Deductions Applied To Support Worksheet");
}

Form12Window& Form12() { return q::forms().open<Form12Window>(); }
Form13Window& Form13() { return q::forms().open<Form13Window>(); }
