// The 72(t) calculator's entries, checks, amounts, projection and notes.
#include "calculators/ira_withdrawal_window.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "calculators/calculator_notes.h"
#include "calculators/ira_withdrawal.h"
#include "income/amount_box.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "results/result_design.h"
#include "shell/display_scaling.h"
#include "shell/startup.h"
#include "windows/dialog_design.h"

namespace {

using result_design::button;
using calculators::InnerFrame;
using calculators::NumberEntry;
using calculators::ReadMoneyEntry;
using calculators::ReadEntry;
using calculators::RefuseEntry;
using result_design::label;

// Shown before the first calculation; CalcIraWithdrawals replaces it with a caption naming the
// method.
constexpr const char* kProjectionCaption = "Projected IRA Account Balance/Yr ";
// The canvas, 20000 twips tall, in a viewport 5280 tall: the scroll bar
// moves it up by its value in twips, as far as the last row.
constexpr double kCanvasHeight = 20000;
constexpr double kViewportHeight = 5280;
// The canvas rests a little above the viewport's top; a scroll value of 0 puts it back here.
constexpr double kCanvasTop = -75;
// The designed canvas width, against which CalcIraWithdrawals measures how much scaling widened
// the canvas.
constexpr double kCanvasWidth = 7095;

// Entry boxes share one height of 315 twips and 8.25-point Tahoma; only left, top and width vary.
void entry(q::TextBox& b, double l, double t, double w) {
    b.place(l, t, w, 315);
    b.setFont("Tahoma", 8.25);
}

// A result amount: locked, and no stop of the Tab key.
void amount(q::TextBox& b, double l, double t) {
    b.place(l, t, 1680, 315);
    b.setFont("Tahoma", 8.25, true);
    b.Locked = true;
    b.TabStop = false;
    b.Alignment = 1;
    b.BackColor = dialog_design::kLightCyan;
}

void option(q::OptionButton& o, const char* caption, double t) {
    o.place(240, t, 2640, 255);
    o.Caption = caption;
    o.setFont("Tahoma", 8.25);
}

// A note of the 72(t) calculator: loaded and scaled, its whole text at 12
// points times the font scale from its top, shown modally.
template <class Note>
void showNote() {
    Note& note = q::forms().instance<Note>();
    display::ShowNote(note, note.NoteText, 12);
}

}  // namespace

// The window names itself as the screen-image source, and the six entry boxes select their text
// when entered.
IraWithdrawalWindow::IraWithdrawalWindow() : CalculatorWindow("IraWithdrawalWindow", ReturnWindow::IraWithdrawal) {
    Run72TReport.Click = [this] { Run72TReport_Click(); };
    About.Click = [this] { About_Click(); };
    AboutInterest.Click = [this] { AboutInterest_Click(); };
    Return.Click = [this] { Return_Click(); };
    ProjectionScroll.Change = [this] { ProjectionScroll_Change(); };
    amount_box::SelectOnEntry({&HolderName, &CurrentAgeYrs, &AgeEndYrs, &IRAAmount, &InterestRate, &IraInterestRate});
}

void IraWithdrawalWindow::design() {
    // The File caption is padded with leading spaces, as is the Print caption in designFrame.
    designFrame("72(t) IRA Withdrawals", 12000, 8265, "     File");

    result_design::frame(HolderFrame, "IRA Holder's Personal And Account Status", 120, 120, 4800, 5040);
    InnerFrame(NameFrame, "", 120, 300, 4560, 780);
    label(HolderNameLabel, "IRA Holder's Name", 120, 120, 4320, 240);
    entry(HolderName, 120, 390, 4320);
    InnerFrame(CurrentAgeFrame, "Current Age of IRA Holder", 120, 1140, 4560, 660);
    entry(CurrentAgeYrs, 120, 270, 900);
    // The label's 59 matches ValidateInputs, which refuses 60 and above.
    label(CurrentAgeLabel, "Yrs (59 Maximum)", 1140, 300, 3300, 255);
    InnerFrame(EndAgeFrame, "Holder's Age When 72(t) Withdrawals End", 120, 1860, 4560, 660);
    entry(AgeEndYrs, 120, 270, 900);
    // The 5-year minimum and the 112 maximum are enforced in ValidateInputs, not by the box.
    label(EndAgeLabel, "Yrs (Minimum 5 yrs from Current Age)", 1140, 300, 3300, 255);
    InnerFrame(BalanceFrame, "Current Balance in IRA Account", 120, 2580, 4560, 660);
    entry(IRAAmount, 120, 270, 1800);
    InnerFrame(MidTermFrame, "120% of Federal Mid-Term Interest Rate", 120, 3300, 4560, 720);
    entry(InterestRate, 120, 270, 900);
    label(MidTermLabel, "(As a Percentage)", 1140, 300, 2280, 255);
    button(AboutInterest, "?", 3840, 210, 480, 405, true);
    InnerFrame(EarnedFrame, "Expected Interest Earned on IRA Account", 120, 4080, 4560, 660);
    entry(IraInterestRate, 120, 270, 900);
    label(EarnedLabel, "(As a Percentage)", 1140, 300, 2280, 255);

    InnerFrame(MethodFrame, "72(t) Method (for projected account balance)", 120, 5280, 4800, 1380);
    option(MethodMin, "Life Expectancy (Minimum)", 330);
    option(MethodAmort, "Amortization", 660);
    option(MethodAnnuity, "Annuity", 990);
    // Annuity starts selected, matching the default in Inputs and the fallback in
    // CalcIraWithdrawals.
    MethodAnnuity.Value = true;
    button(About, "About These Methods", 2880, 540, 1800, 495);

    InnerFrame(CommandFrame, "", 120, 6780, 4545, 975);
    button(Run72TReport, "Calculate 72(t) Withdrawals", 105, 225, 2715, 495, true);
    button(Return, "Return", 3000, 210, 1395, 495);
    // The trademark takes the command frame's width; HideButtonsForImage shows it and
    // RestoreButtonsAfterImage hides it again.
    TradeMark.place(0, 60, 4545, 855);
    result_design::tradeMark(TradeMark, lblProductName, lblCompanyProduct);
    lblCompanyProduct.Caption = "72(t) IRA Withdrawal Calculator";
    lblCompanyProduct.FontBold = true;
    lblCompanyProduct.place(120, 150, 4300, 255);
    lblProductName.place(120, 480, 4300, 255);

    result_design::frame(WithdrawalsFrame, "Allowable Penalty-Free Withdrawals (By 72(t) Method)", 5040, 120, 6840,
                         1860);
    label(YearlyHead, "Yearly Withdrawal", 3240, 300, 1680, 255);
    label(MonthlyHead, "Monthly Withdrawals", 5040, 300, 1680, 255);
    label(LEMethodLabel, "Life Expectancy (Minimum) Method", 120, 660, 3000, 255);
    amount(LEYearly, 3240, 630);
    amount(LEMonthly, 5040, 630);
    label(AmortMethodLabel, "Amortization Method", 120, 1050, 3000, 255);
    amount(AmortYearly, 3240, 1020);
    amount(AmortMonthly, 5040, 1020);
    label(AnnuityMethodLabel, "Annuity Method", 120, 1440, 3000, 255);
    amount(AnnuityYearly, 3240, 1410);
    amount(AnnuityMonthly, 5040, 1410);
    for (q::Label* l : {&YearlyHead, &MonthlyHead, &LEMethodLabel, &AmortMethodLabel, &AnnuityMethodLabel})
        l->FontBold = true;

    result_design::frame(ProjectionFrame, kProjectionCaption, 5040, 2100, 6840, 5820);
    ProjectionViewport.place(60, 360, 6615, kViewportHeight);
    ProjectionViewport.BackColor = q::White;
    ProjectionViewport.BorderStyle = 0;
    // The canvas is nearly four times the viewport's height, so only about a quarter of it shows
    // at once; its Top is what the scroll bar moves.
    result_design::surface(ProjectionCanvas, -30, kCanvasTop, kCanvasWidth, kCanvasHeight, 8.25, false);
    // The projection is drawn into and scrolled: no stop of the Tab key.
    ProjectionViewport.TabStop = false;
    ProjectionCanvas.TabStop = false;
    ProjectionScroll.place(6555, 360, 240, kViewportHeight);
    ProjectionScroll.Max = 0;  // nothing to scroll before the first projection
    // One arrow click moves 240 twips and a page click 2400; FitScrollToRows later sets Max from
    // the rows drawn.
    ProjectionScroll.SmallChange = 240;
    ProjectionScroll.LargeChange = 2400;
}

// Checks the entries in screen order and stops at the first refusal, answering 1. Each accepted
// value is stored in its member before the next check, so a later refusal leaves the earlier
// members updated. Answers 0 when all checks pass.
std::int16_t IraWithdrawalWindow::ValidateInputs() {
    const NumberEntry current = ReadEntry(CurrentAgeYrs.Text);
    // For example 17 or 60 is refused and 59 accepted; text with anything after the number is not
    // numeric and is refused too.
    if (!current.numeric || current.value < 18 || current.value >= 60)
        return RefuseEntry(&CurrentAgeYrs, "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)");
    CurrentAge = q::toCount(current.value);
    // The end age is bounded by the life expectancy table, which ends at
    // the age of the last projected row.
    const NumberEntry end = ReadEntry(AgeEndYrs.Text);
    // With a current age of 50, 54 is refused and 55 accepted; fitsCount is tested before toCount,
    // so an end age too large for a count is refused rather than converted.
    if (!end.numeric || end.value - CurrentAge < 5 || !q::fitsCount(end.value) ||
        q::toCount(end.value) > ira_withdrawal::kMaxEndAge)
        return RefuseEntry(&AgeEndYrs, "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 "
                                 "Years From Current Age, Max Is 112)");
    EndAge = q::toCount(end.value);
    // For ages 50 and 55 this is 5 years, giving the rows for ages 50 to 54.
    WithdrawalYears = static_cast<std::int16_t>(EndAge - CurrentAge);
    // Each set option overwrites the name, so if none is set the name from the previous check
    // remains.
    if (MethodAmort.Value) MethodName = "Amortization";
    if (MethodAnnuity.Value) MethodName = "Annuity";
    if (MethodMin.Value) MethodName = "LE";
    const NumberEntry balance = ReadMoneyEntry(IRAAmount.Text);
    if (!balance.numeric)
        return RefuseEntry(&IRAAmount, "Please ReEnter The Current IRA Amount");
    // ReadMoneyEntry has already refused amounts beyond the float range, so this narrowing stays
    // finite.
    IraBalance = static_cast<float>(balance.value);
    // A rate of -100% or less leaves no discount factor.
    const NumberEntry midTerm = ReadEntry(InterestRate.Text);
    // Only rates strictly between -100 and 100 pass, for example 99.9 and -99.9 but not 100.
    if (!midTerm.numeric || midTerm.value >= 100 || midTerm.value <= -100)
        return RefuseEntry(&InterestRate, "Please ReEnter The Interest Rate(As A Percentage)");
    MidTermRate = static_cast<float>(midTerm.value);
    const NumberEntry earned = ReadEntry(IraInterestRate.Text);
    // Only 100 and above and values beyond the negative float range are refused, so any negative
    // rate that fits a float passes.
    if (!earned.numeric || earned.value >= 100 || earned.value < -FLT_MAX)
        return RefuseEntry(&IraInterestRate, "Please ReEnter Annual Gain of the IRA (As A Percentage)");
    EarnedRate = static_cast<float>(earned.value);
    return 0;
}

void IraWithdrawalWindow::Run72TReport_Click() {
    // Nothing is computed or shown after a refusal.
    if (ValidateInputs() == 1) return;
    CalcIraWithdrawals();
}

// Answers false when a result is refused, leaving the last results on screen, and true after
// drawing.
bool IraWithdrawalWindow::CalcIraWithdrawals() {
    using ira_withdrawal::Method;
    // Any name other than LE and Amortization, including an empty one, gives the annuity method.
    const Method method = MethodName == "LE"             ? Method::LifeExpectancy
                          : MethodName == "Amortization" ? Method::Amortization
                                                         : Method::Annuity;
    const ira_withdrawal::Inputs in{CurrentAge, WithdrawalYears, MidTermRate, EarnedRate, IraBalance, method};
    // Everything is computed before anything is shown: a result that is no
    // finite number is refused with the message of the rate behind it, and
    // the last results stay.
    ira_withdrawal::FirstYear first;
    // A failure in the first-year amounts sends the focus and message to the mid-term rate box; a
    // failure in the projection sends them to the earned-rate box.
    if (!q::tryStep([&] { first = ira_withdrawal::FirstYearAmounts(in); })) {
        RefuseEntry(&InterestRate, "Please ReEnter The Interest Rate(As A Percentage)");
        return false;
    }
    std::vector<ira_withdrawal::Row> rows;
    if (!q::tryStep([&] { rows = ira_withdrawal::Projection(in, first); })) {
        RefuseEntry(&IraInterestRate, "Please ReEnter Annual Gain of the IRA (As A Percentage)");
        return false;
    }

    // Whole dollars with thousands separators, per the Format mask.
    auto dollars = [](double v) { return q::Format(v, "$###,###,###"); };
    const double balance = IraBalance;
    AnnuityYearly.Text = dollars(balance / first.annuityFactor);
    // Monthly figures are the yearly ones divided by 12; for example a factor of 15 on 100000
    // gives $6,667 a year and $556 a month.
    AnnuityMonthly.Text = dollars(balance / (12 * static_cast<double>(first.annuityFactor)));
    LEYearly.Text = dollars(balance / first.lifeExpectancy);
    LEMonthly.Text = dollars(balance / (static_cast<double>(first.lifeExpectancy) * 12));
    AmortYearly.Text = dollars(first.amortPayment);
    AmortMonthly.Text = dollars(first.amortPayment / 12);

    ProjectionFrame.Caption = method == Method::LifeExpectancy ? "Projected IRA Account Balance/Yr (Minimum Withdrawal Method)"
                              : method == Method::Annuity ? "Projected IRA Account Balance/Yr (Annuity Method)"
                                                          : "Projected IRA Account Balance/Yr (Amortization Method)";
    q::PictureBox& canvas = ProjectionCanvas;
    // Clears the previous projection before the new rows are printed.
    canvas.Cls();
    // The columns' offsets are set for the designed width and grow with the
    // canvas, as its font does, so that an age never runs into its balance.
    const double grown = canvas.Width / kCanvasWidth;
    // At the designed width of 7095, grown is 1 and a column is (7095 - 400) / 5 = 1339 twips, so
    // the four amounts start at 600, 1939, 3278 and 4617.
    const double column = (canvas.Width - 400 * grown) / 5;
    auto cell = [&](double x, const std::string& text, bool endLine = false) {
        canvas.CurrentX = x;
        canvas.Print(text, endLine);
    };
    canvas.CurrentY = 150;
    const double age = 100 * grown, balanceColumn = 600 * grown;
    cell(age, "Age");
    cell(balanceColumn, "Begin Balance");
    cell(balanceColumn + column, "Withdrawal");
    cell(balanceColumn + 2 * column, "Expected Gain");
    cell(balanceColumn + 3 * column, "End Balance", true);
    // An empty line between the headings and the first row.
    canvas.Print();
    for (const ira_withdrawal::Row& row : rows) {
        cell(age, q::Format(row.age, "###"));
        cell(balanceColumn, q::Format(row.beginBalance, "###,###"));
        cell(balanceColumn + column, dollars(row.withdrawal));
        cell(balanceColumn + 2 * column, q::Format(row.expectedGain, "###,###"));
        cell(balanceColumn + 3 * column, q::Format(row.endBalance, "###,###"), true);
    }
    // Run after printing, since the rows just drawn decide the scroll range.
    FitScrollToRows();
    return true;
}

// The scroll bar's range ends where the projection does: at its end the
// last row's bottom is at the viewport's bottom, whatever the scaling made
// of the canvas, the viewport and the line height, so that no blank part of
// the canvas shows below the last row.  The bar keeps its position unless
// that lies past the new end.
void IraWithdrawalWindow::FitScrollToRows() {
    double bottom = 0;
    // Takes the lowest drawn item's bottom, capped at the canvas height because items below the
    // canvas never show.
    for (const q::SurfaceItem& item : ProjectionCanvas.surface()) bottom = std::max(bottom, item.y2);
    bottom = std::min<double>(bottom, ProjectionCanvas.Height);
    // For example a bottom of 6000 in a 5280-tall viewport gives 720; rows that fit give 0, so the
    // bar cannot move.
    const auto end = static_cast<std::int32_t>(std::max(0.0, std::ceil(bottom - ProjectionViewport.Height)));
    ProjectionScroll.Max = end;
    if (ProjectionScroll.Value > end) ProjectionScroll.Value = end;
}

// The window is scaled before it is first shown.
void IraWithdrawalWindow::Form_Resize() { FitScrollToRows(); }

void IraWithdrawalWindow::ProjectionScroll_Change() {
    const std::int32_t v = ProjectionScroll.Value;
    // A value of 0 restores the resting top of -75; any other value v puts the top at -v, so 240
    // gives -240.
    ProjectionCanvas.Top = v == 0 ? kCanvasTop : -static_cast<double>(v);
}

void IraWithdrawalWindow::About_Click() { showNote<IraMethodsNoteWindow>(); }
void IraWithdrawalWindow::AboutInterest_Click() { showNote<IraInterestNoteWindow>(); }

void IraWithdrawalWindow::HideButtonsForImage() {
    // Only the two help buttons are switched off here, while the trademark is shown in the command
    // area.
    for (q::CommandButton* b : {&About, &AboutInterest}) b->Visible = false;
    TradeMark.Visible = true;
}

void IraWithdrawalWindow::RestoreButtonsAfterImage() {
    for (q::CommandButton* b : {&About, &AboutInterest}) b->Visible = true;
    TradeMark.Visible = false;
}

void IraWithdrawalWindow::setPanelColor(q::Color color) {
    // Entry boxes and result amounts are not listed, so they keep their own colours in the image.
    for (q::Frame* f : {&HolderFrame, &NameFrame, &CurrentAgeFrame, &EndAgeFrame, &BalanceFrame, &MidTermFrame,
                        &EarnedFrame, &MethodFrame, &CommandFrame, &WithdrawalsFrame, &ProjectionFrame})
        f->BackColor = color;
    for (q::Label* l : {&HolderNameLabel, &CurrentAgeLabel, &EndAgeLabel, &MidTermLabel, &EarnedLabel, &YearlyHead,
                        &MonthlyHead, &LEMethodLabel, &AmortMethodLabel, &AnnuityMethodLabel})
        l->BackColor = color;
    for (q::OptionButton* o : {&MethodAmort, &MethodMin, &MethodAnnuity}) o->BackColor = color;
}

// The accessor goes through forms().open, unlike the instance lookups that ShowCaller uses.
IraWithdrawalWindow& iraWithdrawalWindow() { return q::forms().open<IraWithdrawalWindow>(); }

IraMethodsNoteWindow::IraMethodsNoteWindow() : q::Window("IraMethodsNoteWindow") {}

void IraMethodsNoteWindow::design() {
    Caption = "About 72t Methods";
    setClientSize(6840, 6975);
    NoteText.place(90, 120, 6630, 6705);
    NoteText.setFont("Tahoma", 12);
    // setFont comes first; the RTF text assigned after it carries its own formatting.
    NoteText.TextRTF = calculator_notes::kIraMethodsNote;
}

IraInterestNoteWindow::IraInterestNoteWindow() : q::Window("IraInterestNoteWindow") {
    IRSWeb.Click = [this] { IRSWeb_Click(); };
}

void IraInterestNoteWindow::design() {
    Caption = "About 72t Interest";
    setClientSize(6825, 6975);
    NoteText.place(90, 90, 6630, 6165);
    NoteText.setFont("Tahoma", 12);
    NoteText.TextRTF = calculator_notes::kIraInterestNote;
    // The only control besides the text; it opens the federal-rates page.
    button(IRSWeb, "Go To The IRS Web Site", 930, 6390, 5295, 495, true);
}

void IraInterestNoteWindow::IRSWeb_Click() { browser::OpenWebPage(calculator_notes::kFederalRatesPage); }
