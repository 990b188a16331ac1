/*
 * Builds and shows the help note of the business deduction dialogs. design() makes a fixed dialog
 * whose rich-text box takes kBusinessNoteRtf, and ShowNote passes the window and that box to
 * display::ShowNote with a base size of 10 points. businessNoteWindow() returns the loaded
 * instance.
 */
#include "income/business_note_window.h"

#include "shell/display_scaling.h"
#include "windows/dialog_design.h"

BusinessNoteWindow::BusinessNoteWindow() : q::Window("BusinessNoteWindow") {}

void BusinessNoteWindow::design() {
    dialog_design::fixedDialog(*this, "About The Business Deduction Dialog", 7770, 7995);
    NoteText.place(120, 120, 7515, 7755);
    NoteText.setFont("Tahoma", 10);
    NoteText.TextRTF = kBusinessNoteRtf;
}

void BusinessNoteWindow::ShowNote() {
    display::ShowNote(*this, NoteText, 10);
}

BusinessNoteWindow& businessNoteWindow() { return q::forms().open<BusinessNoteWindow>(); }
