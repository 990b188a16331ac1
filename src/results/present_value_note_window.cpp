/*
 * Builds the "About Present Value" note window. The constructor names the window. design sets the
 * caption and a fixed client size, and fills one rich text box covering the whole client area with
 * the note. presentValueNoteWindow hands out the program-wide instance through the forms registry.
 */
#include "results/present_value_note_window.h"

PresentValueNoteWindow::PresentValueNoteWindow() : q::Window("PresentValueNoteWindow") {}

namespace {

// The note in rich text: a centred blue heading and five numbered
// paragraphs, one per entry and one on the timing of the payments.
constexpr const char* kNote =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0 Tahoma;}}{\colortbl;\red0\green0\blue255;})"
    R"(\pard\qc\cf1\b\f0\fs24 Keys To Data Entry\par\cf0\b0\pard\par)"
    R"(1. Duration In Years: the number of years over which the award is paid. Enter it in years; )"
    R"(decimals are accepted (7.5 for seven and a half years).\par\par)"
    R"(2. Amount: the yearly award the program computed, or the award of your own entered with )"
    R"("Change Alimony Award". It is paid monthly.\par\par)"
    R"(3. Discount Rate: a conservative rate of return that the money could earn over the duration )"
    R"(of the award, entered as a decimal (0.05 for 5%).\par\par)"
    R"(4. Tax Rate: the recipient's income tax rate, without FICA or self-employment tax, entered as a )"
    R"(decimal. Consider whose rate applies; where both parties want a buyout, a blended rate of the two )"
    R"(may be fair.\par\par)"
    R"(5. Timing: payments are assumed to fall at the beginning of each month, unlike the end-of-period )"
    R"(present value of the Financial Calculator, and each payment is reduced by the tax rate, because )"
    R"(a lump-sum buyout is not deductible.\par})";

}  // namespace

void PresentValueNoteWindow::design() {
    Caption = "About Present Value";
    setClientSize(6915, 6975);
    // The box is placed at 0,0 with the same 6915 by 6975 size as the client area, so the note
    // fills the window with no margin.
    NoteText.place(0, 0, 6915, 6975);
    NoteText.setFont("Tahoma", 9.75);
    // The RTF names its own font table and size codes, and those apply to the text it contains.
    NoteText.TextRTF = kNote;
}

// Callers get the instance from the forms registry's open rather than constructing their own
// window.
PresentValueNoteWindow& presentValueNoteWindow() { return q::forms().open<PresentValueNoteWindow>(); }
