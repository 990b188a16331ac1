/*
 * Builds and runs the alimony result window. The constructor ties each button and menu item to its
 * handler, and design() lays out every panel in twips through the result_design helpers. Changing
 * or restoring the award sets UserAwardFlag on the shared alimony result, clears the present value
 * and tax note, and reruns alimony_run::CalculateAlimony. The present value command checks its
 * three entries against that result before computing into it. The image, preview and report
 * overrides supply what ResultWindow needs to take screen images of this window and to print its
 * report.
 */
#include "results/alimony_result_window.h"

#include <cmath>
#include <limits>
#include <string>

#include "case_entry/main_window.h"
#include "calculators/calculator_window.h"
#include "case_entry/alimony_run.h"
#include "engines/alimony_present_value.h"
#include "parenting/alimony_bonus_window.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "results/present_value_note_window.h"
#include "reports/print_preview_window.h"
#include "reports/alimony_report.h"
#include "results/result_design.h"
#include "results/tax_credits_window.h"
#include "shell/display_scaling.h"
#include "state/display_state.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace {

// Title of the message boxes for a bad award entry; the present value errors use
// alimony::kEntryErrorTitle instead.
constexpr const char* kEntryError = "Entry Error";
constexpr const char* kEnterAward = "Please Enter The New Alimony";
constexpr const char* kAwardNotNegative = "Alimony Must Be $0 or Greater";

using result_design::button;
using result_design::frame;
using result_design::label;
using result_design::surface;

// Places an entry box in its frame and gives it 8.25 point Tahoma; used for the typed award and
// the three present value entries.
void entry(q::TextBox& t, double l, double top, double w, double h) {
    t.place(l, top, w, h);
    t.setFont("Tahoma", 8.25);
}

// A text box read as an amount: the text without commas, dollar and percent
// signs and blanks.
std::string cleaned(const q::TextBox& box) {
    std::string text = box.Text;
    q::RemoveCurrencyChars(text);
    return std::string(q::UntilNul(text));
}

}  // namespace

// Each handler captures this, so it acts on this window's own controls; the credit buttons and the
// tools menu are wired by shared helpers, and the tools menu is told to come back to the alimony
// result.
AlimonyResultWindow::AlimonyResultWindow() : ResultWindow("AlimonyResultWindow") {
    UseSuggested.Click = [this] { UseSuggested_Click(); };
    ChangeAward.Click = [this] { ChangeAward_Click(); };
    PresentValueButton.Click = [this] { PresentValueButton_Click(); };
    PVHelp.Click = [this] { PVHelp_Click(); };
    ReturnToDataCommand.Click = [this] { ReturnToDataCommand_Click(); };
    wireCreditButtons(ClaimCreditButton, OtherCreditButton);
    RunAlmBonus.Click = [] { OpenAlimonyBonusWindow(); };
    calculators::WireToolsMenu(DefinedBenefitCalculator, FinCalc, WithdrawalCalculator, *this,
                               ReturnWindow::AlimonyResult);
}

// Sets the caption and a client area of 11865 by 8430 twips, then lays out each panel; positions
// inside a panel are relative to its frame.
void AlimonyResultWindow::design() {
    designWindow("Recommended Alimony", 11865, 8430);
    designScore();
    designAward();
    designParties();
    designCaseData();
    designPresentValue();
    designComments();
    designMenus();
}

// The score sits in a borderless white text box inside ScoreHolder, so it reads as printed text
// while staying a text box.
void AlimonyResultWindow::designScore() {
    frame(ScoreFrame, "Case Score Summary", 105, 75, 8295, 1455);
    ScoreLabel.place(240, 240, 4815, 255);
    ScoreLabel.Caption = "The Case Score on a Scale of 0 to 100 is:";
    ScoreLabel.setFont("Tahoma", 9.75, true);
    surface(ScoreHolder, 4380, 210, 1095, 300, 9.75);
    CaseScore.place(150, 0, 720, 240);
    CaseScore.setFont("Tahoma", 9.75, true);
    CaseScore.BorderStyle = 0;
    CaseScore.BackColor = q::White;
    surface(DescriptionBox, 240, 630, 7815, 735, 9);
    frame(TermFrame, "Alimony Term Recommendations", 105, 1590, 8295, 975);
    surface(TermBox, 240, 270, 7815, 615, 9);
}

void AlimonyResultWindow::designAward() {
    frame(AwardFrame, "Suggested Alimony Award", 105, 2625, 8295, 1125);
    surface(AwardBox, 240, 270, 7815, 345, 9);
    // The two award commands sit side by side under the award sentence, with the typed yearly
    // award entry to their right at 7230.
    button(UseSuggested, "Use Suggested Award", 270, 660, 2415, 375);
    button(ChangeAward, "Change Alimony Award", 2775, 660, 2850, 375);
    label(NewAwardLabel, "New Alimony Award Per Year", 5790, 660, 1245, 405);
    NewAwardLabel.WordWrap = true;
    entry(NewAward, 7230, 720, 855, 305);
}

void AlimonyResultWindow::designParties() {
    frame(ClaimFrame, "Claimant", 105, 3825, 4125, 2775);
    button(ClaimCreditButton, "Show Tax Credits", 2505, 0, 1575, 315);
    surface(ClaimColumn, 400, 360, 3315, 2325, 9);
    frame(PayerFrame, "Other Party", 4290, 3825, 4110, 2775);
    button(OtherCreditButton, "Show Tax Credits", 2490, 0, 1575, 315);
    surface(PayerColumn, 400, 360, 3315, 2325, 9);
}

void AlimonyResultWindow::designCaseData() {
    frame(CaseNameFrame, "Case Name", 8460, 75, 3285, 525);
    ClaimantName.place(120, 240, 3045, 210);
    ClaimantName.setFont("Tahoma", 9, true);
    ClaimantName.BorderStyle = 0;
    frame(CaseDataFrame, "Case Data", 8460, 660, 3285, 3765);
    surface(CaseDataBox, 120, 250, 3060, 3450, 8.25);
    button(ReturnToDataCommand, "Return To Data Entry Screen", 195, 3330, 2895, 375);
}

void AlimonyResultWindow::designPresentValue() {
    frame(PresentValueFrame, "Present Value Of Award", 8460, 4485, 3270, 2115);
    surface(PresentValueBox, 390, 300, 1815, 345, 9.75);
    button(PVHelp, "?", 2430, 300, 450, 360);
    label(PresentVal, "Duration In Years", 210, 810, 1695, 255);
    entry(PresentValueDuration, 1920, 720, 615, 285);
    label(PresentValueTaxLabel, "Tax Rate (as a decimal)", 210, 1155, 2295, 255);
    entry(PresentValueTax, 2250, 1050, 615, 285);
    label(PresentValueDiscountLabel, "Discount Rate (as a decimal)", 210, 1455, 2655, 255);
    entry(PresentValueDiscount, 2460, 1380, 615, 285);
    button(PresentValueButton, "Calculate Present Value", 195, 1695, 2895, 375);
}

void AlimonyResultWindow::designComments() {
    frame(CommentsFrame, "Additional Comments", 105, 6660, 11625, 1035);
    surface(TaxNoteBox, 240, 240, 7995, 285, 8.25, false);
    // TaxLawNote is a locked, borderless, multi-line box, so the fixed tax note shows as italic
    // text that cannot be edited.
    TaxLawNote.place(240, 480, 7995, 435);
    TaxLawNote.MultiLine = true;
    TaxLawNote.BorderStyle = 0;
    TaxLawNote.Locked = true;
    TaxLawNote.setFont("Tahoma", 8.25);
    TaxLawNote.FontItalic = true;
    TaxLawNote.Text =
        "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments are "
        "not tax deductible for the payer and thus are not taxable income for the payee.";
    surface(PriorSupportNote, 8400, 240, 3045, 675, 9);
    // TradeMark covers almost the same area as PriorSupportNote; HideButtonsForImage shows it and
    // RestoreButtonsAfterImage hides it again.
    TradeMark.place(8400, 225, 3045, 705);
    result_design::tradeMark(TradeMark, lblProductName, lblVersion);
    lblProductName.setFont("Tahoma", 8.25);  // Arial on the child support window
    lblProductName.FontItalic = true;
    lblProductName.place(120, 120, 2800, 240);
    lblVersion.place(120, 390, 2800, 240);
}

void AlimonyResultWindow::designMenus() {
    // The five blanks go before the shared menu captions, and AlimonyBonus is given the same
    // lead-in.
    designSharedMenus("     ", "Defined Benefit Plan Calculator", "Print/Preview An Alimony Report Or Save As PDF");
    AlimonyBonus.Caption = "     Bonus Calculator";
    RunAlmBonus.Caption = "Run A Bonus Calculation";
}

// Marks the award as not the user's and empties the typed amount; the present value and tax note
// are cleared because they belonged to the award being replaced.
void AlimonyResultWindow::UseSuggested_Click() {
    alimonyResult().UserAwardFlag = "N";
    NewAward.Text = "";
    PresentValueBox.Cls();
    TaxNoteBox.Cls();
    alimony_run::CalculateAlimony();
}

void AlimonyResultWindow::ChangeAward_Click() {
    // Commas, dollar signs and blanks are stripped first, so a typed "$24,000" is read as 24000.
    const std::string award = cleaned(NewAward);
    // An amount beyond the single-precision range would become infinite in
    // the computation: it is no usable award either.
    if (!q::IsNumeric(award) || std::abs(q::CDbl(award)) > std::numeric_limits<float>::max()) {
        // Focus goes back to the entry before the beep and the message, so the user can retype at
        // once.
        NewAward.SetFocus();
        q::host().beep();
        messages::ShowMessage(kEnterAward, 0, kEntryError);
        return;
    }
    // Zero passes and means no award; for example "-500" is numeric but stops here.
    if (q::CDbl(award) < 0) {
        messages::ShowMessage(kAwardNotNegative, 0, kEntryError);
        return;
    }
    // The flag marks the award as the user's own for the computation that follows.
    alimonyResult().UserAwardFlag = "Y";
    PresentValueBox.Cls();
    TaxNoteBox.Cls();
    alimony_run::CalculateAlimony();
}

void AlimonyResultWindow::PresentValueButton_Click() {
    // Non-numeric text gives a value of 0 with the flag false, so the check can tell an empty or
    // bad field from a typed zero.
    auto read = [](const q::TextBox& box) {
        const std::string text = box.Text;
        return alimony::NumberEntry{q::IsNumeric(text) ? q::Val(text) : 0, q::IsNumeric(text)};
    };
    const alimony::PresentValueEntries entries{read(PresentValueDuration), read(PresentValueTax),
                                               read(PresentValueDiscount)};
    const alimony::PresentValueCheck check = alimony::CheckPresentValueEntry(entries, alimonyResult());
    if (check.Code() == 1) {
        // The failed field picks the box to refocus; any field other than duration or tax rate
        // falls to the discount box.
        q::TextBox& box = check.Failed == alimony::PresentValueField::Duration  ? PresentValueDuration
                          : check.Failed == alimony::PresentValueField::TaxRate ? PresentValueTax
                                                                                : PresentValueDiscount;
        box.SetFocus();
        q::host().beep();
        messages::ShowMessage(check.Message, 0, alimony::kEntryErrorTitle);
        return;
    }
    // The computation stores into alimonyResult().PVResult, which is then formatted into the box.
    alimony::ComputePresentValue(entries, alimonyResult());
    PresentValueBox.Cls();
    PresentValueBox.Print(alimony::PresentValueText(alimonyResult().PVResult));
}

void AlimonyResultWindow::PVHelp_Click() {
    PresentValueNoteWindow& note = q::forms().instance<PresentValueNoteWindow>();
    // Scaling happens only when the note is not yet loaded, so repeated clicks do not scale it
    // again.
    if (!note.isLoaded()) display::ScaleForm(note);
    // Selects from the start of the note so the font size applies to the whole text, then puts the
    // caret back at the start; with FontScale 1.25 the text becomes 15 points.
    note.NoteText.SelStart = 0;
    note.NoteText.SelLength = 40000;
    note.NoteText.SelFontSize = 12 * displayState().FontScale;
    note.NoteText.SelStart = 0;
    // Shown modeless, so the result window stays usable while the note is open.
    note.Show(q::vbModeless);
}

void AlimonyResultWindow::ReturnToDataCommand_Click() {
    // The suggested yearly award becomes a monthly figure for the main window: 30000 gives 2500,
    // shown as "$2,500".
    const float monthly = q::f32(alimonyResult().SuggestedAward / 12.0f);
    mainWindow().CurrentMaintTransfer.Text = q::Format(monthly, "$###,##0");
    mainWindow().Show();
    // The main window is shown before this one unloads.
    Unload();
}

void AlimonyResultWindow::setPanelColor(q::Color color) {
    // Only the frames and these five labels take the color.
    for (q::Frame* f : {&ClaimFrame, &PayerFrame, &AwardFrame, &TermFrame, &ScoreFrame, &PresentValueFrame,
                        &CaseDataFrame, &CommentsFrame, &CaseNameFrame})
        f->BackColor = color;
    for (q::Label* l : {&PresentVal, &ScoreLabel, &NewAwardLabel, &PresentValueTaxLabel, &PresentValueDiscountLabel})
        l->BackColor = color;
}

// All seven command buttons are hidden for the image, and the trademark appears in their place.
void AlimonyResultWindow::HideButtonsForImage() {
    for (q::CommandButton* b : {&ChangeAward, &PresentValueButton, &ReturnToDataCommand, &UseSuggested, &PVHelp,
                                &ClaimCreditButton, &OtherCreditButton})
        b->Visible = false;
    TradeMark.Visible = true;
}

// The same seven buttons come back, and the trademark is hidden again.
void AlimonyResultWindow::RestoreButtonsAfterImage() {
    for (q::CommandButton* b : {&ChangeAward, &PresentValueButton, &ReturnToDataCommand, &UseSuggested})
        b->Visible = true;
    TradeMark.Visible = false;
    for (q::CommandButton* b : {&PVHelp, &ClaimCreditButton, &OtherCreditButton}) b->Visible = true;
}

// Tells the print preview the report came from the alimony result window.
const char* AlimonyResultWindow::previewSource() const { return preview::kFromAlimonyResult; }

// Writes the alimony report into the print preview window's document.
void AlimonyResultWindow::writeReport() { alimony::PrintAlimonyReport(printPreviewWindow().Document); }

// Opens the program-wide window and returns it.
AlimonyResultWindow& alimonyResultWindow() { return q::forms().open<AlimonyResultWindow>(); }
