#pragma once
// What the three financial calculators share: opening from the Tools menu
// of the main window or of a result window, "Return" and every other
// close showing that window again, "Quit Program", "Printer Setup", and the
// colours and buttons of a screen image.
//
// Opening (calculators::Open) records the caller in AppState, scales a
// freshly loaded calculator, shows it beside nothing and hides the caller.
// Leaving unloads the calculator, so the next opening starts from the
// window as designed:
//
//     class TimeValueWindow : public CalculatorWindow { ... };
//     calculators::WireToolsMenu(DB, FinCalc, IRA, *this, ReturnWindow::MainWindow);
//
// "Print Screen Image" hands the window, maximised, without its buttons and
// on white panels, to the screen-image window, which gives it back with its
// buttons and the scheme's colours however the image is left.

#include <cstdint>
#include <string>

#include "platform/forms.h"
#include "state/app_state.h"

class CalculatorWindow : public q::Window {
public:
    // `image` names this window as the source of a screen image.
    CalculatorWindow(std::string name, ReturnWindow image);

    q::MenuItem FileMenu{this, "FileMenu"};
    q::MenuItem QuitProgram{FileMenu, "QuitProgram"};
    q::MenuItem PrintMenu{this, "PrintMenu"};
    q::MenuItem PrintScreenImage{PrintMenu, "PrintScreenImage"};
    q::MenuItem PrintSep{PrintMenu, "PrintSep"};
    q::MenuItem PrinterSetup{PrintMenu, "PrinterSetup"};
    q::CommonDialog PrinterDialog{this, "PrinterDialog"};

    // "Return": shows the caller, then unloads this window.
    void Return_Click();
    void QuitProgram_Click();
    void PrinterSetup_Click();
    // "Print Screen Image": the window in its print look into the
    // screen-image window; this window is hidden until it is given back.
    void PrintScreenImage_Click();
    // Every close, by "Return", the close box or the quit sweep, shows the
    // caller; the close is never refused.
    void Form_Unload(int& cancel) override;

    // Screen images: the command buttons hidden (the product frame shown
    // where the window has one) and back; the frames, labels and option
    // buttons white and back in the scheme colour in force.
    virtual void HideButtonsForImage() = 0;
    virtual void RestoreButtonsAfterImage() = 0;
    void MakeWhite();
    void MakeGrey();

protected:
    // Caption, client size, maximised, Tahoma 8.25 and the menus (the File
    // menu's caption differs between the calculators).
    void designFrame(const char* caption, double width, double height, const char* fileCaption);
    // The background of the window's frames, labels and option buttons.
    virtual void setPanelColor(q::Color color) = 0;

private:
    ReturnWindow image_;
};

namespace calculators {

// Shows the window `caller` names.  While the program quits, nothing.
void ShowCaller(ReturnWindow caller);

// The opening: records `caller`, scales the calculator (which loads it),
// shows it modeless and hides `opener`.
void Open(CalculatorWindow& calculator, ReturnWindow caller, q::Window& opener);

// The three Tools commands of a window: the pension, the time-value and
// the 72(t) calculator, each opened from `opener` as `caller`.  From the
// main window the pension calculator also hides the worksheet.
void WireToolsMenu(q::MenuItem& pension, q::MenuItem& timeValue, q::MenuItem& withdrawal, q::Window& opener,
                   ReturnWindow caller);

// The calculators' entry messages: one OK button, the title "Entry Error".
void EntryMessage(const std::string& prompt);
// A failed check of the pension and 72(t) calculators: the focus to the
// box (when there is one), a beep, the message; answers 1, the checks'
// result for a failure.
std::int16_t RefuseEntry(q::Control* box, const std::string& prompt);

// An entry read as a number: the number the text begins with (blanks
// skipped, 0 when it begins with none) and whether the whole text is one
// number.  A leading number beyond the double range counts as no number.
struct NumberEntry {
    double value = 0;
    bool numeric = false;
};
NumberEntry ReadEntry(const std::string& text);
// A money entry: "," and "$" taken out of a copy (the box keeps what was
// typed), then read as above; an amount beyond the single-precision range
// counts as no number.
NumberEntry ReadMoneyEntry(std::string text);

// An inner frame: its caption in Tahoma 8.25 bold.
void InnerFrame(q::Frame& frame, const char* caption, double left, double top, double width, double height);

}  // namespace calculators
