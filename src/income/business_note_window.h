#pragma once
// "About The Business Deduction Dialog": the help note of the business
// income dialogs, a rich-text note shown modally.  Closing it unloads it, so
// each showing loads and scales it afresh.

#include <string>

#include "platform/forms.h"

class BusinessNoteWindow : public q::Window {
public:
    BusinessNoteWindow();

    q::RichTextBox NoteText{this, "NoteText"};

    // Scales the window, sets the whole note to 10 points times the font
    // scale with the caret at its top, and shows it modally.
    void ShowNote();

protected:
    void design() override;
};

// The note, in RTF (business_note_text.cpp).
extern const char* const kBusinessNoteRtf;

BusinessNoteWindow& businessNoteWindow();
