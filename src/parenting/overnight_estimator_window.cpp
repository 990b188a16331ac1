/*
 * The estimator window lays out entry boxes for the school year, the winter holiday, the school
 * breaks, the summer and other overnights, and on Calculate turns them into one yearly total.
 * readBoxes runs first and renews every Value field, refusing an oversized number. Only then is
 * the total computed, and checked tests it in a fixed order, stopping at the first failure. Option
 * clicks empty the boxes their choice does not read. The screen image whitens the panels of
 * imagePanels and hides the buttons, and MakeFormOnightGrey undoes both.
 */
#include "parenting/overnight_estimator_window.h"

#include <cmath>

#include "income/amount_box.h"
#include "parenting/what_if.h"
#include "reports/screen_image_window.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "shell/display_scaling.h"
#include "state/display_state.h"
#include "windows/dialog_design.h"

namespace {

// Captions shared by the option buttons of the holiday frames and of the summer frame.
constexpr const char* kOther = "Other (Enter Number of Overnights)";
constexpr const char* kContinuation = "Continuation of School Year Schedule";
constexpr const char* kHalves = "Vacation Period Is Split Into Halves";

// The weeks of the year may be fractions; a sum within this of 52 is 52
// (36.7 + 2.2 + 2.1 + 11 does not add up to 52 exactly in binary).
constexpr double kWeeksTolerance = 1e-9;

// The messages of the checks that name one box.
constexpr const char* kWeeksRefused =
    "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, Break And Vacation "
    "Period Weeks.";
constexpr const char* kSchoolNightsRefused =
    "Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not Be More Than 14 "
    "Days.";
constexpr const char* kXMassNightsRefused =
    "Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days Per Week.";
constexpr const char* kBreakNightsRefused =
    "Please Enter The Number Of Overnights Per School Break Periods. It Can Not Be More Than 7 Days Per Week.";
constexpr const char* kSummerNightsRefused =
    "Please Enter The Number Of Overnights Per Summer Vacation Period. It Can Not Be More Than 7 Days Per Week.";
constexpr const char* kSummerConWeeksRefused =
    "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not Be More "
    "Than 1/2 The Number Of Weeks In The Summer Vacation Period.";
// The other overnights have no limit of their own; only the 365-night check on the total bounds
// them.
constexpr const char* kOtherNightsRefused = "Please Enter The Number Of Other Possible Overnights.";

}  // namespace

// Wires the three click handlers, makes ten entry boxes select their text on entry, and gives
// eight options a handler that empties boxes.
OvernightEstimatorWindow::OvernightEstimatorWindow() : q::Window("OvernightEstimatorWindow") {
    OvernightCalc.Click = [this] { OvernightCalc_Click(); };
    Clear.Click = [this] { Clear_Click(); };
    PrintImage.Click = [this] { PrintImage_Click(); };
    amount_box::SelectOnEntry({&SchoolWeeks, &SchoolNights, &XMassWeeks, &XMassNights, &BreakWeeks, &BreakNights,
                               &SummerWeeks, &SummerConWeeks, &SummerNights, &OtherNights});
    // An option empties the boxes its part of the year does not read.
    auto empties = [](q::OptionButton& option, std::vector<q::TextBox*> boxes) {
        // The list is captured by value because the vector argument ends with the call to empties,
        // while the click handler outlives it.
        option.Click = [boxes] {
            for (q::TextBox* b : boxes) b->Text = "";
        };
    };
    // Checked compares the nights value with 7 x weeks whatever option is chosen, so a nights
    // value left over from Other could refuse a Continuation entry. Emptying the box makes it read
    // as 0.
    empties(XMassCon, {&XMassNights});
    empties(XMassHalf, {&XMassNights});
    empties(BreakCon, {&BreakNights});
    empties(BreakHalf, {&BreakNights});
    // Continuation and halves read neither the uninterrupted weeks nor the summer nights. ConPlus
    // keeps SummerConWeeks, and Other keeps SummerNights.
    empties(SummerCon, {&SummerConWeeks, &SummerNights});
    empties(SummerHalf, {&SummerConWeeks, &SummerNights});
    empties(SummerConPlus, {&SummerNights});
    empties(SummerOther, {&SummerConWeeks});
}

void OvernightEstimatorWindow::design() {
    dialog_design::fixedDialog(*this, "Overnight Count Organizer/Estimator", 9600, 7440);
    FontName = "Tahoma";
    dialog_design::tahomaControls(*this, false);

    // Every frame spans the same left edge and width; only its top and height differ.
    auto frame = [](q::Frame& f, const char* caption, double top, double height) {
        f.place(120, top, 9360, height);
        f.Caption = caption;
    };
    auto label = [](q::Label& l, const char* caption, double left, double top, double width) {
        // The label is lowered by 30 against the box on its row: label height 255, box height 315.
        l.place(left, top + 30, width, 255);
        l.Caption = caption;
    };
    auto box = [](q::TextBox& b, const char* text, double left, double top, double width = 900) {
        b.place(left, top, width, 315);
        b.Text = text;
        b.Alignment = 2;
    };
    auto option = [](q::OptionButton& o, const char* caption, double left, double top, double width) {
        o.place(left, top, width, 285);
        o.Caption = caption;
    };

    frame(SchoolFrame, "School Year ", 60, 1020);
    label(SchoolWeeksLabel, " Number of Weeks in School Year (Typically 37 Wks)", 240, 270, 7200);
    box(SchoolWeeks, "37", 8280, 270);
    label(SchoolNightsLabel, " Number of Overnights Per Two-Week School Period", 240, 630, 7200);
    box(SchoolNights, "", 8280, 630);

    // The Christmas and break frames share one layout: the weeks row, then Continuation and Halves
    // side by side, then Other with its nights box beside it.
    auto holiday = [&](q::Frame& f, const char* caption, double top, q::Label& weeksLabel, const char* weeksCaption,
                       q::TextBox& weeks, const char* typical, q::OptionButton& con, q::OptionButton& half,
                       q::OptionButton& other, q::TextBox& nights) {
        frame(f, caption, top, 1380);
        label(weeksLabel, weeksCaption, 240, 270, 7200);
        box(weeks, typical, 8280, 270);
        option(con, kContinuation, 240, 660, 4200);
        option(half, kHalves, 4560, 660, 4200);
        option(other, kOther, 240, 990, 4200);
        box(nights, "", 4560, 975);
    };
    // Frames are stacked with a gap of 60: 1140 = 60 + 1020 + 60.
    holiday(XMassFrame, "Christmas Vacation", 1140, XMassWeeksLabel, "Number of Weeks of XMas Vacation (Typically 2 Wks)",
            XMassWeeks, "2", XMassCon, XMassHalf, XMassOther, XMassNights);
    // 2580 = 1140 + 1380 + 60.
    holiday(BreakFrame, "Mid-Winter and/or Spring Break", 2580, BreakWeeksLabel,
            "Number of Weeks of School Breaks (Typically 2 Wks)", BreakWeeks, "2", BreakCon, BreakHalf, BreakOther,
            BreakNights);

    // 4020 = 2580 + 1380 + 60. This frame is taller (1740) for the extra row of the ConPlus
    // option.
    frame(SummerFrame, "Summer Vacation", 4020, 1740);
    label(SummerWeeksLabel, "Number of Weeks of Summer Vacation (Typically 11 Wks)", 240, 270, 7200);
    box(SummerWeeks, "11", 8280, 270);
    option(SummerCon, kContinuation, 240, 660, 4200);
    option(SummerHalf, kHalves, 4560, 660, 4200);
    option(SummerConPlus, "Continuation of School Year Schedule But With ", 240, 990, 4260);
    box(SummerConWeeks, "", 4560, 975, 600);
    label(SummerConWeeksLabel, "Uninterrupted Week(s) With Each Parent   ", 5280, 990, 3960);
    option(SummerOther, kOther, 240, 1350, 4200);
    box(SummerNights, "", 4560, 1335);

    // 5820 = 4020 + 1740 + 60.
    frame(OtherFrame, "Other Overnights", 5820, 720);
    label(OtherNightsLabel, "Number of Other Overnights Not Indicated Above", 240, 270, 7200);
    box(OtherNights, "0", 8280, 270);

    // 6600 = 5820 + 720 + 60. The total frame and the button frame share this row side by side.
    TotalFrame.place(120, 6600, 5040, 780);
    TotalFrame.Caption = "Total Overnights ";
    label(TotalNightsLabel, "Total Overnights Based on Above Schedule", 240, 300, 3600);
    box(TotalNights, "", 3960, 300);
    // Only the calculation writes the result box; the user can neither type in it nor tab to it.
    TotalNights.Locked = true;
    TotalNights.TabStop = false;  // the result
    TotalNights.FontBold = true;

    ButtonFrame.place(5280, 6600, 4200, 780);
    Clear.place(120, 270, 1440, 405);
    Clear.Caption = "Clear Data";
    OvernightCalc.place(1680, 270, 2400, 405);
    OvernightCalc.Caption = "Calculate Total Overnights";

    Print.Caption = "Print";
    PrintImage.Caption = "Print Screen Image";
}

// Each box's value: its number once "," "$" "%" and blanks are taken out,
// else the default, which the weeks boxes show and the nights boxes leave
// empty ("0" too for the other overnights).  A number beyond what an entry
// may hold, whose sums would leave the range of numbers, is refused with
// the message of its box's check and the focus in it (the first such box in
// reading order); false then.
bool OvernightEstimatorWindow::readBoxes() {
    q::TextBox* tooLarge = nullptr;
    const char* refusal = nullptr;
    // A too-large box keeps its value as last read. Reading still goes through every box, so the
    // other values are renewed.
    auto read = [&](q::TextBox& box, double& value, double fallback, const char* shownFallback, const char* message) {
        if (what_if::TooLarge(box)) {
            if (!tooLarge) {
                tooLarge = &box;
                refusal = message;
            }
        } else if (const auto v = q::AmountValue(box.Text())) {
            value = *v;
        } else {
            value = fallback;
            // For a nights box, a text that is not a number is emptied. Checked then reports the
            // school nights or the chosen Other nights as missing.
            box.Text = shownFallback;
        }
    };
    read(SchoolWeeks, SchoolWeeksValue, 37, "37", kWeeksRefused);
    read(SchoolNights, SchoolNightsValue, 0, "", kSchoolNightsRefused);
    read(BreakWeeks, BreakWeeksValue, 2, "2", kWeeksRefused);
    read(BreakNights, BreakNightsValue, 0, "", kBreakNightsRefused);
    read(XMassWeeks, XMassWeeksValue, 2, "2", kWeeksRefused);
    read(XMassNights, XMassNightsValue, 0, "", kXMassNightsRefused);
    read(SummerWeeks, SummerWeeksValue, 11, "11", kWeeksRefused);
    read(SummerConWeeks, SummerConWeeksValue, 0, "", kSummerConWeeksRefused);
    read(SummerNights, SummerNightsValue, 0, "", kSummerNightsRefused);
    read(OtherNights, OtherNightsValue, 0, "", kOtherNightsRefused);
    if (!tooLarge) return true;
    what_if::refuse(tooLarge, refusal);
    return false;
}

// The fails helper refuses and returns false, so each check below ends the method in one line.
bool OvernightEstimatorWindow::checked(double total) {
    auto fails = [](q::TextBox* box, const char* message) {
        what_if::refuse(box, message);
        return false;
    };
    // With the defaults, 37 + 2 + 2 + 11 = 52.
    const double weeks = SchoolWeeksValue + XMassWeeksValue + BreakWeeksValue + SummerWeeksValue;
    if (std::abs(weeks - 52) > kWeeksTolerance)
        return fails(&SchoolWeeks, kWeeksRefused);
    // The text is tested rather than the value, because an empty box has already read as 0.
    if (SchoolNights.Text().empty())
        return fails(&SchoolNights, "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.");
    if (SchoolNightsValue > 14)
        return fails(&SchoolNights, kSchoolNightsRefused);
    // No box is passed: the missing entry is an option choice, not a text.
    if (!XMassCon.Value && !XMassHalf.Value && !XMassOther.Value)
        return fails(nullptr, "Please Select Option For XMass Vacation Overnights.");
    if (XMassOther.Value && XMassNights.Text().empty())
        return fails(&XMassNights, "Please Enter The Number Of XMass Vacation Overnights.");
    // The limit grows with the weeks: 2 weeks allow at most 14 overnights.
    if (XMassNightsValue > 7 * XMassWeeksValue)
        return fails(&XMassNights, kXMassNightsRefused);
    if (!BreakCon.Value && !BreakHalf.Value && !BreakOther.Value)
        return fails(nullptr, "Please Select Option For School Break Overnights.");
    if (BreakOther.Value && BreakNights.Text().empty())
        return fails(&BreakNights, "Please Enter The Number Of School Break Overnights.");
    if (BreakNightsValue > 7 * BreakWeeksValue)
        return fails(&BreakNights, kBreakNightsRefused);
    if (!SummerCon.Value && !SummerConPlus.Value && !SummerHalf.Value && !SummerOther.Value)
        return fails(nullptr, "Please Select Option Of Summer Vacation Overnights.");
    if (SummerOther.Value && SummerNights.Text().empty())
        return fails(&SummerNights, "Please Enter The Number Of Summer Vacation Overnights.");
    if (SummerNightsValue > 7 * SummerWeeksValue)
        return fails(&SummerNights, kSummerNightsRefused);
    // With 11 summer weeks, at most 5.5 uninterrupted weeks per parent are allowed.
    if (SummerConWeeksValue > SummerWeeksValue / 2)
        return fails(&SummerConWeeks, kSummerConWeeksRefused);
    // readBoxes empties a non-number here too, so this refuses it.
    if (OtherNights.Text().empty())
        return fails(&OtherNights, kOtherNightsRefused);
    // The total is computed by the caller before the checks, so this last check can judge it.
    if (total > 365) {
        // The message box sounds its own bell here.
        what_if::refuse(&OtherNights,
                        "Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 days.",
                        false);
        return false;
    }
    return true;
}

// school year + winter holiday + school breaks + summer + other overnights,
// N being the overnights per two school weeks:
//   school year             weeks / 2 x N
//   continuation            weeks / 2 x N
//   halves                  weeks / 2 x 7
//   other                   the overnights entered
//   summer with U weeks     7 x U + (weeks - 2 x U) / 2 x N
void OvernightEstimatorWindow::OvernightCalc_Click() {
    if (!readBoxes()) return;
    const double n = SchoolNightsValue;
    // With neither Continuation nor Halves, the typed nights are used. This also happens when no
    // option is chosen, which checked then refuses.
    auto holiday = [n](bool con, bool half, double weeks, double nights) {
        if (con) return weeks / 2 * n;
        if (half) return weeks / 2 * 7;
        return nights;
    };
    const double school = SchoolWeeksValue / 2 * n;
    const double xmass = holiday(XMassCon.Value, XMassHalf.Value, XMassWeeksValue, XMassNightsValue);
    const double breaks = holiday(BreakCon.Value, BreakHalf.Value, BreakWeeksValue, BreakNightsValue);
    // Example: 11 summer weeks, U = 2 and N = 6 give 7 x 2 + (11 - 4) / 2 x 6 = 14 + 21 = 35.
    const double summer = SummerConPlus.Value
                              ? 7 * SummerConWeeksValue + (SummerWeeksValue - 2 * SummerConWeeksValue) / 2 * n
                              : holiday(SummerCon.Value, SummerHalf.Value, SummerWeeksValue, SummerNightsValue);
    // Example with N = 6: school 37 / 2 x 6 = 111, Christmas halves 7, breaks continuation 6,
    // summer 35, other 0. The total is 159.
    const double total = school + xmass + breaks + summer + OtherNightsValue;
    // On a failed check the result box keeps its previous text.
    if (!checked(total)) return;
    TotalNights.Text = q::Format(total, "###.0");
}

// Brings back the design's texts and clears every option. The Value fields are left alone until
// the next read renews them.
void OvernightEstimatorWindow::Clear_Click() {
    SchoolWeeks.Text = "37";
    SchoolNights.Text = "";
    XMassWeeks.Text = "2";
    XMassNights.Text = "";
    for (q::OptionButton* o : {&XMassCon, &XMassHalf, &XMassOther}) o->Value = false;
    BreakWeeks.Text = "2";
    BreakNights.Text = "";
    for (q::OptionButton* o : {&BreakCon, &BreakHalf, &BreakOther}) o->Value = false;
    SummerWeeks.Text = "11";
    SummerNights.Text = "";
    SummerConWeeks.Text = "";
    for (q::OptionButton* o : {&SummerCon, &SummerConPlus, &SummerHalf, &SummerOther}) o->Value = false;
    OtherNights.Text = "0";
    TotalNights.Text = "";
}

// Every frame, label and option button of the window, but no text box or button, so the boxes keep
// their own colour in the image.
std::vector<q::Colors*> OvernightEstimatorWindow::imagePanels() {
    return {&SchoolFrame,       &XMassFrame,       &BreakFrame,       &SummerFrame,    &OtherFrame,
            &TotalFrame,        &ButtonFrame,      &SchoolWeeksLabel, &SchoolNightsLabel, &XMassWeeksLabel,
            &BreakWeeksLabel,   &SummerWeeksLabel, &SummerConWeeksLabel, &OtherNightsLabel, &TotalNightsLabel,
            &XMassCon,          &XMassHalf,        &XMassOther,       &BreakCon,       &BreakHalf,
            &BreakOther,        &SummerCon,        &SummerHalf,       &SummerOther,    &SummerConPlus};
}

// The window without its buttons on white panels into the screen-image
// window, at the size it has; the image window gives it back through
// MakeFormOnightGrey.
void OvernightEstimatorWindow::PrintImage_Click() {
    // The prepare step runs before the image is taken, and giveBack restores the window
    // afterwards.
    screen_image::TakeScreenImage({
        .window = *this,
        .returnTo = ReturnWindow::OvernightEstimator,
        .keepsWindowState = true,
        .prepare =
            [this] {
                // The buttons are hidden so that only the entries and the result appear in the
                // image.
                Clear.Visible = false;
                OvernightCalc.Visible = false;
                for (q::Colors* c : imagePanels()) c->BackColor = q::White;
            },
        .giveBack = [this] { MakeFormOnightGrey(); },
        .pause = 0.25,
    });
}

void OvernightEstimatorWindow::MakeFormOnightGrey() {
    Clear.Visible = true;
    OvernightCalc.Visible = true;
    // The colour comes from the current display scheme rather than a fixed grey.
    for (q::Colors* c : imagePanels()) c->BackColor = displayState().ScreenColor;
}

OvernightEstimatorWindow& overnightEstimatorWindow() { return q::forms().open<OvernightEstimatorWindow>(); }

void OpenOvernightEstimator() {
    // The instance is fetched without loading it, so the first opening can be told apart from a
    // later one.
    OvernightEstimatorWindow& w = q::forms().instance<OvernightEstimatorWindow>();
    // The window is scaled only before its first load, so a window still open keeps its size.
    if (!w.isLoaded()) display::ScaleForm(w);
    w.Show();
}
