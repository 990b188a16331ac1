/*
 * Builds the "About Bonus Calculator" note window. design() fixes the dialog size and fills one
 * rich-text box with a constant RTF note; ShowNote hands the window and that box to the display
 * layer. bonusNoteWindow() returns the registry's instance of the window, through which both
 * calculators reach the note.
 */
#include "parenting/bonus_note_window.h"

#include "shell/display_scaling.h"
#include "windows/dialog_design.h"

namespace {

// Tahoma 12 points (\fs24), the heading bold.
constexpr const char* kNote =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Tahoma;}}\viewkind4\uc1\pard\f0\fs24)"
    R"({\b Variable Bonus Income: Child Support and Alimony}\par\par )"
    R"(Where a party's pay includes a bonus that varies from year to year, the simplest order states the )"
    R"(child support and the alimony that the bonus carries as percentages of the gross bonus, to be paid )"
    R"(when the bonus is paid. This avoids costly look backs and the need for expert help.\par\par )"
    R"(Example: the other party's average yearly bonus is $10,000. With the bonus, the guideline child )"
    R"(support rises by $50 a month, $600 a year, which is 6% of the bonus: the order provides that 6% of )"
    R"(each gross bonus is paid as additional child support.\par\par )"
    R"(The percentages slide a little with the size of the bonus. The slide is usually small, but to see )"
    R"(its range, make the calculation with a low and with a high estimate of the bonus, based on the bonus )"
    R"(history and the best available evidence.\par\par )"
    R"({\b The calculation by hand}\par )"
    R"(1. Compute the child support (or alimony) with the base income alone.\par )"
    R"(2. Compute it again with the base income plus the average bonus.\par )"
    R"(3. Subtract the first amount from the second and make the difference yearly.\par )"
    R"(4. Divide the yearly difference by the gross bonus: this is the percentage.\par )"
    R"(5. Apply the percentage to each gross bonus as it is paid.\par\par )"
    R"({\b Notes}\par )"
    R"(- The difference in income can also change the suggested duration of alimony.\par )"
    R"(- The calculators look only at a bonus of the payer, the other party.\par )"
    R"(- They do not compute tiers for children who leave the order; recompute when a child does.\par )"
    R"(- The percentage may itself be tiered by ranges of the bonus.\par )"
    R"(- Where an amount was overridden by hand, the amount entered is taken as the base.\par})";

}  // namespace

BonusNoteWindow::BonusNoteWindow() : q::Window("BonusNoteWindow") {}

void BonusNoteWindow::design() {
    dialog_design::fixedDialog(*this, "About Bonus Calculator", 7770, 7995);
    // The box sits 120 twips in from the top left of the 7770 by 7995 dialog, and nearly fills it.
    NoteText.place(120, 120, 7515, 7755);
    NoteText.setFont("Tahoma", 12);
    // The RTF is assigned after the plain font, so its own formatting applies over that font:
    // Tahoma from its font table, \fs24 in half-points (12 points), and bold headings.
    NoteText.TextRTF = kNote;
}

// The 12 given here is the base point size, the same as the note's \fs24, which the display layer
// scales.
void BonusNoteWindow::ShowNote() { display::ShowNote(*this, NoteText, 12); }

// Callers then call ShowNote on the window returned here.
BonusNoteWindow& bonusNoteWindow() { return q::forms().open<BonusNoteWindow>(); }
