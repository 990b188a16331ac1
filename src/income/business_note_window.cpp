#include "income/business_note_window.h"

#include "shell/display_scaling.h"
#include "state/display_state.h"

BusinessNoteWindow::BusinessNoteWindow() : q::Window("BusinessNoteWindow") {}

void BusinessNoteWindow::design() {
    Caption = "About The Business Deduction Dialog";
    BorderStyle = q::bsFixedDialog;
    MinButton = false;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    setClientSize(7770, 7995);
    NoteText.place(120, 120, 7515, 7755);
    NoteText.setFont("Tahoma", 10);
    NoteText.TextRTF = kBusinessNoteRtf;
}

void BusinessNoteWindow::ShowNote() {
    display::ScaleForm(*this);
    NoteText.SelStart = 0;
    NoteText.SelLength = 40000;
    NoteText.SelFontSize = 10 * displayState().FontScale;
    NoteText.SelStart = 0;
    NoteText.SelLength = 0;
    Show(q::vbModal);
}

BusinessNoteWindow& businessNoteWindow() { return q::forms().open<BusinessNoteWindow>(); }
