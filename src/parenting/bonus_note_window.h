#pragma once
// "About Bonus Calculator": the note both bonus calculators show on bonus
// income stated as a percentage of the gross bonus, a rich-text note shown
// modally.  Closing it unloads it, so each showing loads and scales it
// afresh.

#include "platform/forms.h"

class BonusNoteWindow : public q::Window {
public:
    BonusNoteWindow();

    q::RichTextBox NoteText{this, "NoteText"};

    // Scales the window, sets the whole note to 12 points times the font
    // scale with the caret at its top, and shows it modally.
    void ShowNote();

protected:
    void design() override;
    bool designIsFixed() const override { return true; }
};

BonusNoteWindow& bonusNoteWindow();
