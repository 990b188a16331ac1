#pragma once
// The court worksheets printed as the court's forms, into the print
// preview's document, from which the user prints them or saves a PDF file:
// Worksheet A (form CC-DR-034), one sheet per family in split custody, and
// Worksheet B (form CC-DR-035) followed by Worksheet C.
//
// Every position is in twips from the top left corner of a Letter page.
// The amounts come from the worksheet's cells (worksheet_values.h), the
// texts from the worksheet page's boxes as they stand; a cell whose box
// shows only its empty marker prints blank and its cell is set to Null.
// Each sheet ends with its comments paragraph, the Comments box's lines as
// the box wraps them on screen (further lines on continuation pages), the
// preparer and date lines; every page gets its footer and "Page i of n".

namespace worksheet_printing {

// Draw the whole document into the preview's open document and end it.
void PrintWorksheetA();
void PrintWorksheetB();

// The worksheet page's command "Print/Preview Worksheet Or Save As PDF":
// computes the worksheet (a computation that stops with its message ends
// the command; a cleared worksheet, every entered box empty, is not
// computed and prints the blank form, no computed figure included), then
// shows the preview with Worksheet B and C in shared custody, else
// Worksheet A.
void PrintPreviewCommand();

}  // namespace worksheet_printing
