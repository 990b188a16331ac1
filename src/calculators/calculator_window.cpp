/*
 * Gives the three calculators their shared behaviour: menu captions and actions, printing,
 * screen-image colours, and the hand-off between a calculator and the window that opened it. Open
 * stores the caller in AppState before showing the calculator. Every later unload reads that
 * stored value back through ShowCaller, so a calculator shown any other way returns to whichever
 * caller was recorded last. WireToolsMenu builds the Tools menu actions on top of Open, and the
 * remaining free functions turn entry text into numbers and refuse bad entries.
 */
#include "calculators/calculator_window.h"

#include <cfloat>
#include <cmath>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "reports/printing.h"
#include "reports/screen_image_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "shell/display_scaling.h"
#include "state/display_state.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

// The handlers capture this, so they live only as long as the window; image_ is kept only to name
// this window as the screen-image source.
CalculatorWindow::CalculatorWindow(std::string name, ReturnWindow image) : q::Window(std::move(name)), image_(image) {
    QuitProgram.Click = [this] { QuitProgram_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    PrintScreenImage.Click = [this] { PrintScreenImage_Click(); };
}

void CalculatorWindow::designFrame(const char* caption, double width, double height, const char* fileCaption) {
    Caption = caption;
    setClientSize(width, height);
    WindowState = q::vbMaximized;
    FontName = "Tahoma";
    FontSize = 8.25;
    FileMenu.Caption = fileCaption;
    QuitProgram.Caption = "Quit Program";
    PrintMenu.Caption = "     Print";
    PrintScreenImage.Caption = "Print Screen Image";
    PrintSep.Caption = "-";
    PrinterSetup.Caption = "Printer Setup";
}

void CalculatorWindow::Return_Click() {
    // The caller is shown before the unload, so it is already visible when this window goes.
    calculators::ShowCaller(appState().CalcReturnCode);
    Unload();
}

void CalculatorWindow::Form_Unload(int& cancel) {
    (void)cancel;
    calculators::ShowCaller(appState().CalcReturnCode);
}

void CalculatorWindow::QuitProgram_Click() { ConfirmQuit(); }

void CalculatorWindow::PrinterSetup_Click() { printing::PrinterSetup(PrinterDialog); }

void CalculatorWindow::PrintScreenImage_Click() { screen_image::TakeScreenImageOf(*this, image_, 0.25); }

void CalculatorWindow::MakeWhite() { setPanelColor(q::White); }
// Reads the scheme colour at call time, so a scheme changed while the panels were white is the one
// restored.
void CalculatorWindow::MakeGrey() { setPanelColor(displayState().ScreenColor); }

namespace calculators {

// The caller's instance, not its accessor: a window the quit sweep has
// unloaded already is not loaded again.
void ShowCaller(ReturnWindow caller) {
    switch (caller) {
    case ReturnWindow::AlimonyResult: q::forms().instance<AlimonyResultWindow>().Show(); break;
    case ReturnWindow::SupportResult: q::forms().instance<SupportResultWindow>().Show(); break;
    // ReturnWindow::MainWindow and any other unlisted value fall back to the main window.
    default: q::forms().instance<MainWindow>().Show(); break;
    }
}

void Open(CalculatorWindow& calculator, ReturnWindow caller, q::Window& opener) {
    // Recorded first, since every later close of the calculator reads it to pick the window to
    // show.
    appState().CalcReturnCode = caller;
    display::ScaleForm(calculator);
    calculator.Show();
    // The opener is hidden only after the calculator is visible.
    opener.Hide();
}

void WireToolsMenu(q::MenuItem& pension, q::MenuItem& timeValue, q::MenuItem& withdrawal, q::Window& opener,
                   ReturnWindow caller) {
    // The opener is captured by reference and must outlive these menu items; the caller is copied
    // into each handler.
    pension.Click = [&opener, caller] {
        Open(q::forms().instance<PensionValueWindow>(), caller, opener);
        if (caller == ReturnWindow::MainWindow) {
            q::forms().instance<WorksheetPageWindow>().Hide();
            q::forms().instance<WorksheetFrameWindow>().Hide();
        }
    };
    timeValue.Click = [&opener, caller] { Open(q::forms().instance<TimeValueWindow>(), caller, opener); };
    withdrawal.Click = [&opener, caller] { Open(q::forms().instance<IraWithdrawalWindow>(), caller, opener); };
}

void EntryMessage(const std::string& prompt) { messages::ShowMessage(prompt, 0, "Entry Error"); }

std::int16_t RefuseEntry(q::Control* box, const std::string& prompt) {
    if (box) box->SetFocus();
    q::host().beep();
    EntryMessage(prompt);
    return 1;
}

NumberEntry ReadEntry(const std::string& text) {
    NumberEntry e;
    // If Val throws, the entry keeps its value of 0 and stays not numeric.
    if (!q::tryStep([&] { e.value = q::Val(text); })) return e;
    e.numeric = q::IsNumeric(text);
    return e;
}

NumberEntry ReadMoneyEntry(std::string text) {
    std::erase_if(text, [](char c) { return c == ',' || c == '$'; });
    NumberEntry e = ReadEntry(text);
    // For example "1e39" is numeric as a double but exceeds FLT_MAX, so it is refused before
    // callers narrow it to float.
    if (std::fabs(e.value) > FLT_MAX) e.numeric = false;
    return e;
}

void InnerFrame(q::Frame& frame, const char* caption, double left, double top, double width, double height) {
    frame.place(left, top, width, height);
    frame.Caption = caption;
    frame.setFont("Tahoma", 8.25, true);
}

}  // namespace calculators
