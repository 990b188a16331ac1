#pragma once
// The preparer's name and office: the dialog "Preparer's Name and Office"
// that edits the stored preferences, and the preparer block that heads the
// printed reports.
//
// The preferences live in Quorell_Md / UserPrefs: "PreparerName",
// "PreparerOffice", and the options "NameCheck", "OfficeCheck", "DateCheck"
// (a line is left out only when its option reads exactly "No") and
// "ShadedCheck" (on only when it reads exactly "Yes").  The dialog stores
// what it shows whenever it closes; the block reads the store afresh each
// time, never the dialog.

#include <string>

#include "platform/forms.h"
#include "platform/printer_object.h"

class PreparerDialog : public q::Window {
public:
    PreparerDialog();

    q::Frame PreparerFrame{this, "PreparerFrame"};
    q::Label DefaultNote{PreparerFrame, "DefaultNote"};
    q::Label NameLabel{PreparerFrame, "NameLabel"};
    q::TextBox PreparerName{PreparerFrame, "PreparerName"};
    q::Label OfficeLabel{PreparerFrame, "OfficeLabel"};
    q::TextBox PreparerOffice{PreparerFrame, "PreparerOffice"};
    q::Frame ShowFrame{PreparerFrame, "ShowFrame"};
    q::CheckBox PrintNameCheck{ShowFrame, "PrintNameCheck"};
    q::CheckBox PrintOfficeCheck{ShowFrame, "PrintOfficeCheck"};
    q::CheckBox PrintDateCheck{ShowFrame, "PrintDateCheck"};
    q::CheckBox PrintShadedCheck{ShowFrame, "PrintShadedCheck"};

    // Stores the boxes and the ticks; the close always goes through.
    void Form_Unload(int& cancel) override;
    // A typed double quote becomes an apostrophe.
    void Form_KeyPress(int& keyAscii) override;

protected:
    void design() override;
};

// The program-wide dialog (loaded).
PreparerDialog& preparerDialog();

namespace preparer {

// The commands "Change Default Name And Office" and their kin: loads and
// scales the dialog when it is not loaded, shows it without waiting (to the
// front when open) and fills it from the store, replacing unsaved edits.
void OpenPreparerDialog();

// The reading rules of the options.
bool ShowsLine(const std::string& stored);
bool ShadesExpenses();

// Today's date in the short date form (month/day/year).
std::string ShortDate();

// The block: "    Prepared By:  " name, "    Office:  " office, "    Date:  "
// date, each line only when its option is on; the stored name and office
// go into AppState first.  In a preview document each label is written
// with Text and its value with Paragraph, in the document's font; on the
// printer, in `fontSize`-point type, each line 15 mm from the left edge at
// the current height.
void PrintBlock(q::PrintDocument& document);
void PrintBlock(q::PrinterObject& printer, double fontSize = 10.0);

}  // namespace preparer
