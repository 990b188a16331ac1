// The pension calculator's entries, options, checks and results.
#include "calculators/pension_value_window.h"

#include <string>

#include "calculators/calculator_notes.h"
#include "calculators/pension_value.h"
#include "income/amount_box.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "results/result_design.h"
#include "shell/display_scaling.h"

namespace {

using result_design::button;
using calculators::InnerFrame;
using calculators::NumberEntry;
using calculators::ReadMoneyEntry;
using calculators::ReadEntry;
using calculators::RefuseEntry;
using result_design::label;

// The caption PeriodLabel starts with, matching the "At Death" option chosen at design time.
constexpr const char* kExpectedPeriod = "Expected Period of Payments ";

// An empty months box counts as 0 months.
NumberEntry readMonths(const std::string& text) { return ReadEntry(text.empty() ? "0" : text); }

// Half-open range, low included and `below` not: within(e, 1, 100) takes 99.5, which the caller
// then cuts to 99. Text that is not a number always fails.
bool within(const NumberEntry& e, double low, double below) { return e.numeric && e.value >= low && e.value < below; }
// 0 to 12 months; 12 counts as the next whole year.
bool monthCount(const NumberEntry& e) { return e.numeric && e.value >= 0 && e.value <= 12; }

// Every entry box gets the same height and font; l, t and w place it inside its parent frame.
void box(q::TextBox& b, double l, double t, double w) {
    b.place(l, t, w, 315);
    b.setFont("Tahoma", 8.25);
}

// An option button with its caption, at one fixed height and in the entry font.
void option(q::OptionButton& o, const char* caption, double l, double t, double w) {
    o.place(l, t, w, 255);
    o.Caption = caption;
    o.setFont("Tahoma", 8.25);
}

// A years box and a months box with their labels, in one row.
void ageRow(q::TextBox& years, q::Label& yearsLabel, q::TextBox& months, q::Label& monthsLabel, double top) {
    // The labels sit 30 lower than their boxes so that their text lines up with the boxes' text.
    box(years, 240, top, 735);
    label(yearsLabel, "Yrs", 1035, top + 30, 495, 255);
    box(months, 1740, top, 735);
    label(monthsLabel, "Months", 2535, top + 30, 795, 255);
}

// A result box: printed into only, so no stop of the Tab key.
void result(q::PictureBox& p, double l, double t, double w, double h) {
    result_design::surface(p, l, t, w, h, 9.75, false);
    p.BorderStyle = 1;
    p.TabStop = false;
}

}  // namespace

// Routes each button's Click to its handler and registers the ten entry boxes with
// amount_box::SelectOnEntry.
PensionValueWindow::PensionValueWindow() : CalculatorWindow("PensionValueWindow", ReturnWindow::PensionValue) {
    AtAge.Click = [this] { AtAge_Click(); };
    AtDeath.Click = [this] { AtDeath_Click(); };
    ModelDB.Click = [this] { ModelDB_Click(); };
    ModelTarnWisk.Click = [this] { ModelTarnWisk_Click(); };
    RunDBReport.Click = [this] { RunDBReport_Click(); };
    About.Click = [this] { About_Click(); };
    Return.Click = [this] { Return_Click(); };
    amount_box::SelectOnEntry({&CurrentAgeYrs, &CurrentAgeMos, &AgePayableYrs, &AgePayableMos, &AgeTerminateYrs,
                                &AgeTerminateMos, &HolderName, &DiscountRate, &TaxRate, &PensionAmount});
}

void PensionValueWindow::design() {
    // Lays out three columns of frames (age status, personal and pension status, report) above a
    // row holding the model options and the run button, with the notes frame at the bottom. The
    // inner controls' coordinates are relative to their frame.
    designFrame("Defined Benefit Plans", 12000, 8265, "     File");

    result_design::frame(AgeStatusFrame, "Pension Holder's Age Status", 120, 120, 3720, 5160);
    InnerFrame(CurrentAgeFrame, "Current Age of Pension Holder", 120, 360, 3480, 1020);
    ageRow(CurrentAgeYrs, CurrentYrsLabel, CurrentAgeMos, CurrentMosLabel, 420);
    InnerFrame(PayableAgeFrame, "Age When Pension is Payable", 120, 1500, 3480, 1020);
    ageRow(AgePayableYrs, PayableYrsLabel, AgePayableMos, PayableMosLabel, 420);
    InnerFrame(TerminateFrame, "Age When Pension Terminates", 120, 2640, 3480, 2340);
    option(AtDeath, "At Death", 240, 420, 1800);
    option(AtAge, "At Age", 240, 840, 1800);
    AtDeath.Value = true;
    ageRow(AgeTerminateYrs, TerminateYrsLabel, AgeTerminateMos, TerminateMosLabel, 1320);
    // Matches the "At Death" default: the termination age is not asked for until "At Age" is
    // chosen.
    enableTerminateAge(false);

    result_design::frame(PersonalFrame, "Holder's Personal And Pension Status", 3960, 120, 4080, 5160);
    InnerFrame(NameFrame, "", 120, 300, 3840, 900);
    label(HolderNameLabel, "Pension Holder's Name", 120, 150, 3600, 255);
    box(HolderName, 120, 450, 3600);
    InnerFrame(RatesFrame, "Discount And Tax Rates", 120, 1260, 3840, 1140);
    label(DiscountRateLabel, "Discount Rate (As a Decimal)", 120, 360, 2520, 255);
    box(DiscountRate, 2700, 330, 1020);
    label(TaxRateLabel, "Tax Rate (As a Decimal)", 120, 750, 2520, 255);
    box(TaxRate, 2700, 720, 1020);
    InnerFrame(AmountFrame, "Pension Amount", 120, 2460, 3840, 720);
    label(AmountLabel, "Gross Amount Per Month", 120, 330, 2520, 255);
    box(PensionAmount, 2700, 300, 1020);
    InnerFrame(GenderFrame, "Gender", 120, 3300, 1680, 1200);
    option(SexMale, "Male", 240, 360, 1200);
    option(SexFemale, "Female", 240, 720, 1200);
    InnerFrame(RaceFrame, "Race/Ethnicity", 1920, 3300, 2040, 1200);
    option(RaceBlack, "Black", 240, 300, 1680);
    option(RaceWhite, "White/ Other", 240, 570, 1680);
    option(RaceHispanic, "Hispanic", 240, 840, 1680);

    result_design::frame(ReportFrame, "Defined Benefit Report", 8160, 120, 3720, 5160);
    InnerFrame(ExpectationsFrame, "Pension Payment Expectations", 120, 300, 3480, 2160);
    label(DeathChanceLabel, "Pre-Payout Death Possibility (As a Percentage Likelihood)", 120, 300, 1800, 660);
    DeathChanceLabel.WordWrap = true;
    result(DeathChanceBox, 1980, 360, 1380, 375);
    label(PeriodLabel, kExpectedPeriod, 120, 1200, 1800, 660);
    PeriodLabel.WordWrap = true;
    result(PeriodBox, 1980, 1260, 1380, 375);
    InnerFrame(GrossValueFrame, "Present Value of Gross Pension", 120, 2580, 3480, 1140);
    result(GrossValueBox, 240, 390, 3000, 495);
    InnerFrame(AfterTaxFrame, "Post Tax Present Value of Pension", 120, 3840, 3480, 1140);
    result(AfterTaxBox, 240, 390, 3000, 495);

    InnerFrame(ModelFrame, "Model Type To Use", 120, 5400, 7920, 1200);
    option(ModelTarnWisk, "By Gender Only", 240, 360, 2640);
    option(ModelDB, "By Gender and Race/Ethnicity", 240, 720, 3000);
    // The race options start enabled, as this model needs them.
    ModelDB.Value = true;
    button(About, "About These Models", 3480, 420, 2040, 495);
    button(Return, "Return", 5760, 420, 1920, 495);

    InnerFrame(RunFrame, "", 8160, 5400, 3720, 1200);
    button(RunDBReport, "Calculate Plan Value", 360, 360, 3000, 495, true);
    // The trademark covers the run button's area of RunFrame; HideButtonsForImage and
    // RestoreButtonsAfterImage switch between the two.
    TradeMark.place(60, 120, 3600, 1020);
    result_design::tradeMark(TradeMark, lblProductName, lblCompanyProduct);
    lblCompanyProduct.Caption = "Defined Benefit Calculator";
    lblCompanyProduct.FontBold = true;
    lblCompanyProduct.place(120, 150, 3360, 255);
    lblProductName.place(120, 480, 3360, 255);

    result_design::frame(NotesFrame, "Notes", 120, 6720, 11760, 1440);

    // The tab order: ages, termination, name, race and sex, amount, rates,
    // model, then the buttons, "Hispanic" last (the result boxes take no
    // stop).
    int tab = 0;
    for (q::Focusable* f : std::initializer_list<q::Focusable*>{
             &CurrentAgeYrs, &CurrentAgeMos, &AgePayableYrs, &AgePayableMos, &AtDeath, &AtAge, &AgeTerminateYrs,
             &AgeTerminateMos, &HolderName, &RaceBlack, &RaceWhite, &SexMale, &SexFemale, &PensionAmount,
             &DiscountRate, &TaxRate, &ModelTarnWisk, &ModelDB, &About, &Return, &RunDBReport, &RaceHispanic})
        f->TabIndex = tab++;
}

void PensionValueWindow::AtAge_Click() {
    // A click that leaves the option unset does nothing, so only a real selection changes the
    // form.
    if (!AtAge.Value) return;
    enableTerminateAge(true);
    // Drops "Expected", as a fixed age gives a period known in advance rather than a life
    // expectancy.
    PeriodLabel.Caption = "Period of Payments";
}

void PensionValueWindow::AtDeath_Click() {
    if (!AtDeath.Value) return;
    enableTerminateAge(false);
    // Clearing the boxes means a return to "At Age" starts from empty. In this mode ValidateInputs
    // sets the termination to 0 whatever the boxes held.
    AgeTerminateMos.Text = "";
    AgeTerminateYrs.Text = "";
    PeriodLabel.Caption = "Expected Period of Payments";
}

// Switches both termination boxes and their two labels together, so the labels grey out with the
// boxes.
void PensionValueWindow::enableTerminateAge(bool enabled) {
    for (q::Control* c : {static_cast<q::Control*>(&AgeTerminateYrs), static_cast<q::Control*>(&AgeTerminateMos),
                          static_cast<q::Control*>(&TerminateYrsLabel), static_cast<q::Control*>(&TerminateMosLabel)})
        c->Enabled = enabled;
}

void PensionValueWindow::ModelDB_Click() {
    if (!ModelDB.Value) return;
    RaceFrame.Enabled = true;
    for (q::OptionButton* o : {&RaceBlack, &RaceWhite, &RaceHispanic}) o->Enabled = true;
}

void PensionValueWindow::ModelTarnWisk_Click() {
    if (!ModelTarnWisk.Value) return;
    // The race choice is dropped as well as disabled. This model reads the tables by sex only, and
    // after a switch back to the race model a race must be chosen again before ValidateInputs
    // passes.
    RaceFrame.Enabled = false;
    for (q::OptionButton* o : {&RaceBlack, &RaceWhite, &RaceHispanic}) o->Enabled = false;
    for (q::OptionButton* o : {&RaceBlack, &RaceWhite, &RaceHispanic}) o->Value = false;
}

// Reads the boxes in tab order into the shared PensionInputs record, storing each field as its
// check passes. The first failure returns RefuseEntry's result, which RunDBReport_Click treats as
// failure when it is 1. That failure leaves the later fields as the previous run stored them.
// Returns 0 when every check passes.
std::int16_t PensionValueWindow::ValidateInputs() {
    PensionInputs& in = pensionInputs();
    // A failed check on a box: the focus to it, a beep, the message.
    const NumberEntry currentYears = ReadEntry(CurrentAgeYrs.Text);
    if (!within(currentYears, 1, 100))
        return RefuseEntry(&CurrentAgeYrs, "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)");
    // Only the whole years are kept: 45.7 is stored as 45.
    in.CurrentYears = static_cast<float>(q::Int(currentYears.value));
    const NumberEntry currentMonths = readMonths(CurrentAgeMos.Text);
    if (!monthCount(currentMonths))
        return RefuseEntry(&CurrentAgeMos, "Please ReEnter The Number Of Months In Holder's Current Age");
    in.CurrentMonths = static_cast<float>(q::Int(currentMonths.value));
    const NumberEntry payableYears = ReadEntry(AgePayableYrs.Text);
    // Payable years run from 1 to 98 once truncated, one below the current age's limit.
    if (!within(payableYears, 1, 99))
        return RefuseEntry(&AgePayableYrs, "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable");
    in.PayableYears = static_cast<float>(q::Int(payableYears.value));
    const NumberEntry payableMonths = readMonths(AgePayableMos.Text);
    if (!monthCount(payableMonths))
        return RefuseEntry(&AgePayableMos, "Please ReEnter The Number Of Months In Holder's Age When Pension Is Payable");
    in.PayableMonths = static_cast<float>(q::Int(payableMonths.value));
    // Stored in single precision by the same formula as pension_value::CurrentAge, so the two ages
    // compare alike; 64 years 12 months gives 65.0.
    in.PayableAge = in.PayableMonths / 12.0f + in.PayableYears;

    if (AtDeath.Value) {
        // Zero years and zero months is how CalcPensionValue tells payment until death from a
        // fixed termination age.
        in.TerminateYears = 0;
        in.TerminateMonths = 0;
    } else {
        const NumberEntry years = ReadEntry(AgeTerminateYrs.Text);
        // 2 to 99 whole years after truncation.
        if (!within(years, 2, 100))
            return RefuseEntry(&AgeTerminateYrs,
                          "Please ReEnter The Number Of Years In Holder's Age When Pension Terminates");
        in.TerminateYears = static_cast<float>(q::Int(years.value));
        const NumberEntry months = readMonths(AgeTerminateMos.Text);
        if (!monthCount(months))
            return RefuseEntry(&AgeTerminateMos,
                          "Please ReEnter The Number Of Months In Holder's Age When Pension Terminates");
        in.TerminateMonths = static_cast<float>(q::Int(months.value));
    }

    // The model type decides below whether a race is required.
    if (ModelTarnWisk.Value) in.ModelType = 1;
    if (ModelDB.Value) in.ModelType = 2;
    // No single box holds the sex, so the refusal passes no control to focus.
    if (!SexMale.Value && !SexFemale.Value) return RefuseEntry(nullptr, "Please Enter The Pension Holder's Sex");
    if (SexMale.Value) in.SexCode = "m";
    if (SexFemale.Value) in.SexCode = "f";
    if (in.ModelType == 1) {
        // "arace" is the key SelectTables uses for the tables by sex only.
        in.RaceCode = "arace";
    } else if (in.ModelType == 2) {
        if (!RaceHispanic.Value && !RaceWhite.Value && !RaceBlack.Value)
            return RefuseEntry(nullptr, "Please Enter The Pension Holder's Race");
        if (RaceBlack.Value) in.RaceCode = "b";
        if (RaceWhite.Value) in.RaceCode = "w";
        if (RaceHispanic.Value) in.RaceCode = "h";
    }

    // An amount beyond the single-precision range is no monthly pension
    // (and would overflow the sum of the payments).
    const NumberEntry monthly = ReadMoneyEntry(PensionAmount.Text);
    // Any numeric amount passes, negative ones included; only text that ReadMoneyEntry cannot read
    // is refused.
    if (!monthly.numeric)
        return RefuseEntry(&PensionAmount, "Please ReEnter The Gross Pension Amount Per Month");
    in.MonthlyAmount = monthly.value;
    const NumberEntry discount = ReadEntry(DiscountRate.Text);
    // Rates are decimals from 0 up to but not including 1: 0.06 passes and 6 is refused.
    if (!within(discount, 0, 1)) return RefuseEntry(&DiscountRate, "Please ReEnter The Discount Rate(As A Decimal)");
    in.DiscountRate = static_cast<float>(discount.value);
    const NumberEntry tax = ReadEntry(TaxRate.Text);
    if (!within(tax, 0, 1)) return RefuseEntry(&TaxRate, "Please ReEnter The Tax Rate(As A Decimal)");
    in.TaxRate = static_cast<float>(tax.value);
    return 0;
}

void PensionValueWindow::RunDBReport_Click() {
    // On a failed check the result boxes keep the previous run's values.
    if (ValidateInputs() == 1) return;
    ShowPensionValue();
}

void PensionValueWindow::ShowPensionValue() {
    // The four boxes are cleared first, so a run that throws in CalcPensionValue leaves them empty
    // rather than stale.
    for (q::PictureBox* p : {&GrossValueBox, &AfterTaxBox, &DeathChanceBox, &PeriodBox}) p->Cls();
    // Passes the shared record itself, which CalcPensionValue may change when the pension is
    // already payable.
    const pension_value::PensionValue v = pension_value::CalcPensionValue(pensionInputs());
    DeathChanceBox.Print(pension_value::DeathChanceText(v.deathChance));
    PeriodBox.Print(pension_value::PeriodText(v.periodYears));
    GrossValueBox.Print(pension_value::ValueText(v.presentValue));
    // With a tax rate of 0 the after-tax box is left blank rather than repeating the gross value.
    if (pensionInputs().TaxRate != 0) AfterTaxBox.Print(pension_value::ValueText(v.afterTax));
}

// An open note is brought forward as it is; a closed one is loaded and
// scaled afresh, its whole text at 12 points times the font scale.
void PensionValueWindow::About_Click() {
    PensionValueNoteWindow& note = q::forms().instance<PensionValueNoteWindow>();
    if (!note.isLoaded()) display::PrepareNote(note, note.NoteText, 12);
    note.Show();
}

void PensionValueWindow::Form_Unload(int& cancel) {
    PensionValueNoteWindow& note = q::forms().instance<PensionValueNoteWindow>();
    // The note is closed before the calculator so that it does not outlive it.
    if (note.isLoaded()) note.Unload();
    CalculatorWindow::Form_Unload(cancel);
}

void PensionValueWindow::HideButtonsForImage() {
    // Puts the trademark in place of the three buttons for a screen image.
    for (q::CommandButton* b : {&About, &Return, &RunDBReport}) b->Visible = false;
    TradeMark.Visible = true;
}

void PensionValueWindow::RestoreButtonsAfterImage() {
    // Shows the buttons again and hides the trademark.
    for (q::CommandButton* b : {&About, &RunDBReport, &Return}) b->Visible = true;
    TradeMark.Visible = false;
}

void PensionValueWindow::setPanelColor(q::Color color) {
    // Only frames, labels and option buttons take the panel color; entry boxes, command buttons
    // and result boxes keep their own.
    for (q::Frame* f : {&AgeStatusFrame, &CurrentAgeFrame, &PayableAgeFrame, &TerminateFrame, &PersonalFrame,
                        &NameFrame, &RatesFrame, &AmountFrame, &GenderFrame, &RaceFrame, &ReportFrame,
                        &ExpectationsFrame, &GrossValueFrame, &AfterTaxFrame, &ModelFrame, &RunFrame, &NotesFrame})
        f->BackColor = color;
    for (q::Label* l : {&CurrentYrsLabel, &CurrentMosLabel, &PayableYrsLabel, &PayableMosLabel, &TerminateYrsLabel,
                        &TerminateMosLabel, &HolderNameLabel, &DiscountRateLabel, &TaxRateLabel, &AmountLabel,
                        &DeathChanceLabel, &PeriodLabel})
        l->BackColor = color;
    for (q::OptionButton* o : {&ModelTarnWisk, &ModelDB, &AtDeath, &AtAge, &RaceBlack, &RaceWhite, &RaceHispanic,
                               &SexMale, &SexFemale})
        o->BackColor = color;
}

// The program-wide calculator, opened through the forms registry.
PensionValueWindow& pensionValueWindow() { return q::forms().open<PensionValueWindow>(); }

PensionValueNoteWindow::PensionValueNoteWindow() : q::Window("PensionValueNoteWindow") {}

void PensionValueNoteWindow::design() {
    // Gives the note its fixed size and the rich text from calculator_notes; About_Click prepares
    // it at 12 points before showing it.
    Caption = "About Defined Benefit Plans";
    setClientSize(6915, 6975);
    NoteText.place(90, 120, 6705, 6750);
    NoteText.setFont("Tahoma", 12);
    NoteText.TextRTF = calculator_notes::kPensionNote;
}

// Closing the note brings the calculator forward, while it is open.
void PensionValueNoteWindow::Form_Unload(int& cancel) {
    (void)cancel;
    // The isUnloading test keeps this from showing the calculator again while the calculator's own
    // Form_Unload is closing this note.
    PensionValueWindow& calculator = q::forms().instance<PensionValueWindow>();
    if (calculator.isLoaded() && !calculator.isUnloading()) calculator.Show();
}

// The note, opened through the same registry as the calculator.
PensionValueNoteWindow& pensionValueNoteWindow() { return q::forms().open<PensionValueNoteWindow>(); }
