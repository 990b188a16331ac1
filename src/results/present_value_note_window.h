#pragma once
// "About Present Value": the note behind the alimony window's present-value
// entries, a read-only rich text that the "?" button shows beside it.

#include "platform/forms.h"

class PresentValueNoteWindow : public q::Window {
public:
    PresentValueNoteWindow();
    q::RichTextBox NoteText{this, "NoteText"};

protected:
    void design() override;
};

// The program-wide window, loaded.
PresentValueNoteWindow& presentValueNoteWindow();
