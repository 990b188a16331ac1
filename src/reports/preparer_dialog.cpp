/*
 * Keeps the preparer's name, office and print options in the settings store and turns them into
 * the heading block of printed reports. OpenPreparerDialog fills the dialog from the store each
 * time it runs, and Form_Unload writes the dialog back when it closes, so the store is the only
 * state the dialog and PrintBlock share. Both PrintBlock overloads get their lines from
 * blockLines, which rereads the store on every call.
 */
#include "reports/preparer_dialog.h"

#include <ctime>

#include "platform/errors.h"
#include "platform/settings.h"
#include "shell/display_scaling.h"
#include "state/app_state.h"
#include "windows/dialog_design.h"
#include "windows/quote_filter.h"

namespace {

constexpr const char* kApp = "Quorell_Md";
constexpr const char* kPrefs = "UserPrefs";

// Every read and write uses the same application and section names, so the dialog and the block
// always see one store.
std::string pref(const char* key) { return q::GetSetting(kApp, kPrefs, key); }
void storePref(const char* key, const std::string& value) { q::SaveSetting(kApp, kPrefs, key, value); }
// Any nonzero box value is stored as "Yes", not only a plain tick.
std::string yesNo(const q::CheckBox& box) { return box.Value == 0 ? "No" : "Yes"; }

constexpr q::Color kRed = 0x0000FF;

}  // namespace

PreparerDialog::PreparerDialog() : q::Window("PreparerDialog") {}

void PreparerDialog::design() {
    Caption = "Preparer's Name and Office";
    BorderStyle = q::bsFixedSingle;
    MinButton = false;
    MaxButton = false;
    // KeyPreview sends each key to Form_KeyPress before the focused control, so the quote filter
    // covers both text boxes.
    KeyPreview = true;
    FontName = "Tahoma";
    setClientSize(9570, 4050);
    dialog_design::tahomaControls(*this, false);
    PreparerFrame.place(120, 150, 9315, 3765);
    DefaultNote.place(1200, 330, 8025, 360);
    DefaultNote.Caption = "This Name And Office Will Be Saved As The Program Default Until Changed";
    DefaultNote.ForeColor = kRed;
    DefaultNote.setFont("Tahoma", 9, true);
    NameLabel.place(180, 900, 2055, 360);
    NameLabel.Caption = "Name of Preparer";
    PreparerName.place(1770, 750, 7275, 360);
    OfficeLabel.place(180, 1455, 2175, 360);
    OfficeLabel.Caption = "Office of Preparer";
    PreparerOffice.place(1770, 1290, 7275, 360);
    ShowFrame.place(270, 1815, 8745, 1695);
    PrintNameCheck.place(420, 210, 4305, 360);
    PrintNameCheck.Caption = "Show This Name On Printed  Reports";
    PrintOfficeCheck.place(420, 570, 4455, 360);
    PrintOfficeCheck.Caption = "Show This Office Name On Printed Reports";
    PrintDateCheck.place(420, 915, 4515, 360);
    PrintDateCheck.Caption = "Show Date On Printed Reports";
    PrintShadedCheck.place(420, 1290, 7215, 285);
    PrintShadedCheck.Caption = "On Shared Worksheet Printouts, Always Shade Out Individual Expenses on Lines 13 a,b,c,d";
}

// Writes both texts and all four ticks on every close, even unchanged ones, so whatever the dialog
// showed becomes the stored default.
void PreparerDialog::Form_Unload(int&) {
    storePref("PreparerName", PreparerName.Text);
    storePref("PreparerOffice", PreparerOffice.Text);
    storePref("NameCheck", yesNo(PrintNameCheck));
    storePref("OfficeCheck", yesNo(PrintOfficeCheck));
    storePref("DateCheck", yesNo(PrintDateCheck));
    storePref("ShadedCheck", yesNo(PrintShadedCheck));
}

void PreparerDialog::Form_KeyPress(int& keyAscii) {
    quote_filter::quoteKeyToApostrophe(keyAscii);
}

PreparerDialog& preparerDialog() { return q::forms().open<PreparerDialog>(); }

namespace preparer {

void OpenPreparerDialog() {
    // instance() rather than open(), so that loading and scaling happen only when the dialog is
    // not yet loaded; a loaded dialog keeps its existing scale.
    PreparerDialog& d = q::forms().instance<PreparerDialog>();
    if (!d.isLoaded()) {
        d.Load();
        display::ScaleForm(d);
    }
    d.Show();
    d.PreparerName.Text = pref("PreparerName");
    d.PreparerOffice.Text = pref("PreparerOffice");
    // ShowsLine compares exactly, so a stored "no" in lower case still ticks the box.
    d.PrintNameCheck.Value = ShowsLine(pref("NameCheck")) ? 1 : 0;
    d.PrintOfficeCheck.Value = ShowsLine(pref("OfficeCheck")) ? 1 : 0;
    d.PrintDateCheck.Value = ShowsLine(pref("DateCheck")) ? 1 : 0;
    d.PrintShadedCheck.Value = ShadesExpenses() ? 1 : 0;
}

bool ShowsLine(const std::string& stored) { return stored != "No"; }

bool ShadesExpenses() { return pref("ShadedCheck") == "Yes"; }

std::string ShortDate() {
    // The clock's seconds are cast to time_t so that localtime_r can split them into local
    // calendar fields.
    const std::time_t now = static_cast<std::time_t>(q::host().clock().nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900; months and days are
    // printed without leading zeros.
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
}

namespace {

struct BlockLine {
    std::string label;
    std::string value;
};

// The lines of the block, the stored name and office copied into AppState.
std::vector<BlockLine> blockLines() {
    AppState& app = appState();
    // The copy into AppState happens even when the name or office line is left out of the block.
    app.PreparerName = pref("PreparerName");
    app.PreparerOffice = pref("PreparerOffice");
    const bool name = ShowsLine(pref("NameCheck"));
    const bool office = ShowsLine(pref("OfficeCheck"));
    const bool date = ShowsLine(pref("DateCheck"));
    std::vector<BlockLine> lines;
    if (name) lines.push_back({"    Prepared By:  ", app.PreparerName});
    if (office) lines.push_back({"    Office:  ", app.PreparerOffice});
    if (date) lines.push_back({"    Date:  ", ShortDate()});
    return lines;
}

}  // namespace

void PrintBlock(q::PrintDocument& document) {
    for (const auto& line : blockLines()) {
        document.Text(line.label);
        document.Paragraph(line.value);
    }
}

void PrintBlock(q::PrinterObject& printer, double fontSize) {
    const std::vector<BlockLine> lines = blockLines();
    printer.FontSize = fontSize;
    // 15 mm in the printer's scale.
    const double left = 15 * 1440 / 25.4 * printer.PageWidth() / printer.pageWidth();
    for (const auto& line : lines) {
        // CurrentX is set again for each line because every Print moves the position to the start
        // of the next line.
        printer.CurrentX = left;
        printer.Print(line.label + line.value);
    }
}

}  // namespace preparer
