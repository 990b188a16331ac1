#pragma once
// Pages printed directly on the printer object, without the preview: the
// income report, the tax credits page and the parenting-time report share
// the printer command, the page heading and the line width here.
//
// A print command of a menu:
//
//   printing::PrinterCommand(SystemDialog, printing::kPageDialogFlags, [] { printing::PrintIncomePopUp(); });
//
// shows the printer dialog (no selection, no page range, no file), makes
// the printer follow the printer chosen there and runs the page.  Cancel in
// the dialog, and any failure while the page is drawn or sent, end the
// command without a message; a page that failed half-way never comes out
// with the next printout.  A page itself is drawn inside a q::PrinterJob:
//
//   q::PrinterJob job;
//   printing::StartPage();     // reset, portrait, millimetres, Tahoma
//   printing::PageHeading();   // case name and preparer block
//   ... q::printer().Print(...) ...
//   job.end();                 // EndDoc

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms.h"

namespace printing {

// Printer dialog flags: no selection, no page numbers, no printing to a file
// (&H8000C), and the same without the page-number bit (&H80004).
inline constexpr std::int32_t kPageDialogFlags = 524300;
inline constexpr std::int32_t kImageDialogFlags = 524292;

// Clears the printer object's font attributes before a report is built:
// strikethrough, italic, underline and bold off, transparent text on, box
// style 0.  A setting the printer refuses is skipped and the next one is
// tried; the preview document is not touched.
void ResetPrinterAttributes();

// The printer dialog with `flags` and the page range 1 to 1, then `page`
// on the printer chosen.  Without a printer on the system it says so and
// prints nothing.  Cancel and any failure end quietly; the dialog's
// CancelError is set back to False on every way out.  Answers whether the
// page went to the printer.
bool PrinterCommand(q::CommonDialog& dialog, std::int32_t flags, const std::function<void()>& page);

// "Printer Setup": the printer set-up dialog, then printing follows the
// printer chosen there.  A cancel or a failure goes unreported; the
// dialog's flags end at 0.
void PrinterSetup(q::CommonDialog& dialog);

// The start of every page printed directly: the attribute reset, portrait,
// millimetres, Tahoma.
void StartPage();

// The case name of the main window when it is neither empty nor one blank.
bool HasCaseName();
// At 15 mm from the top, in 12-point type: "Case Name:  " and the case name
// at 15 mm from the left, when there is one; then the preparer block in
// 10-point type; with `blankLines`, two empty 12-point lines after it.
void PageHeading(bool blankLines = false);

// One line of three texts: a label and the two parties' columns, at the
// x positions given in the printer's scale.
struct ThreeColumns {
    double label, claim, payer;
    void print(const std::string& labelText, const std::string& claimText, const std::string& payerText) const;
};

// The frame of a table: an outline box in black in the line width, from
// 15 mm to 191 mm across, from `top` down to the current position (box
// style 1 while it is drawn, 0 after).
void FrameTable(double top);

// The printer's line width for frames and rules: 5 pixels at 300 dots per
// inch, in proportion to the resolution, at least 0.6 times that, rounded
// halves to even (150 dpi: 3, 450: 8, 600: 10).
std::int32_t LineWidth(int dotsPerInch);

// Prints the one-page summary of both parties' incomes as entered in the
// income dialogs: gross items, adjustments, deduction and credits, and the
// deductions for the child support worksheet, framed.
void PrintIncomePopUp();

}  // namespace printing
