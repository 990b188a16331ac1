#pragma once
// Saving a case to a case file and opening it again.
//
// A case file ("*.ALM") is one line of up to 536 fields (platform/case_record.h
// writes and reads the line; casefile/case_file_table.h says where each
// field comes from and goes to).  Older, shorter files open too: a file
// may end after any of the read groups of kGroupEnds, and the fields of the
// groups it lacks read as empty.
//
// Saving switches both income dialogs to yearly amounts, gathers every
// field from the windows, renders the whole line in memory and replaces the
// file whole (platform/whole_file.h): a failed save says so and the old
// file stays as it was.  A box of an income dialog that holds no amount
// fails the save (after the box's own message), the dialogs yearly.
//
// Opening reads and checks every field first; a file that cannot be read
// whole, or a field that does not fit its control, is reported and nothing
// of the file is applied.  Then the case and the worksheet are cleared (as
// "Clear All Data" and "Clear Sheet" leave them, without their questions),
// the fields reach their controls in the table's order, so that the
// controls' own handlers run as for typed input, the worksheet rows of the
// oldest layout are moved to their present boxes, the records the dialogs
// keep (business, income, pensions, parenting time, the county tax codes)
// are rebuilt from the controls, and the worksheet is brought back to full
// size in the file's font and labelled for the case's custody.
//
//     std::string why = case_file::SaveCase("/home/me/Alm Data/Smith.ALM");
//     why = case_file::OpenCase("/home/me/Alm Data/Smith.ALM");   // "" when done

#include <string>
#include <string_view>

#include "platform/forms.h"

namespace case_file {

// The record of the case now in the windows, as the file holds it.
std::string RenderCase();
// Checks the record and, when it is sound, makes it the case; "" or the
// reason nothing was applied.
std::string ApplyCase(std::string_view bytes);
// The check alone: "" when the bytes are a case file that opens.
std::string CheckCase(std::string_view bytes);

// Whether a case file holds this worksheet font name as it is: 1 to 255
// characters of Windows-1252, none of them a control character or a double
// quote.  The worksheet's font dialog takes no other name, and opening
// refuses any other.
bool HoldsFontName(std::string_view name);

// The two with the file: "" when done, else the reason.
std::string SaveCase(const std::string& path);
std::string OpenCase(const std::string& path);

// The file commands: ask for the file with `dialog` (in the data folder
// when the preference says so), save or open it, report a failure; Cancel
// ends them silently.  The main window's commands show the main window at
// the end; the worksheet's commands (its own dialog) show or hide nothing.
enum class Ending { ShowMainWindow, ShowNothing };
void SaveCommand(q::CommonDialog& dialog, Ending ending = Ending::ShowMainWindow);
void OpenCommand(q::CommonDialog& dialog, Ending ending = Ending::ShowMainWindow);

}  // namespace case_file
