// Opening a calculator from the Tools menus, returning to the window that
// opened it, closing it, quitting from it and its printer set-up.
#include <functional>
#include <string>
#include <vector>

#include "calculators/calculator_fixture.h"
#include "platform/errors.h"
#include "platform/printer_object.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "shell/display_scaling.h"
#include "state/app_state.h"
#include "state/display_state.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

using FrameTest = CalculatorFixture;

// The calculators, each with the Tools item that opens it on the main
// window and on a result window.
struct Calculator {
    // name labels each failed expectation; window fetches the calculator's form, and onMain and
    // onResult pick the Tools item that opens it from the main window or from a result window.
    const char* name;
    std::function<CalculatorWindow&()> window;
    std::function<q::MenuItem&(MainWindow&)> onMain;
    std::function<q::MenuItem&(ResultWindow&)> onResult;
};

// Turns instance<W>() into the shared CalculatorWindow reference the table stores.
template <class W>
CalculatorWindow& calculator() {
    return q::forms().instance<W>();
}

// The same calculator's Tools item goes by different names on the two kinds of window, such as DB
// beside DefinedBenefitCalculator and IRA beside WithdrawalCalculator.
const Calculator kCalculators[] = {
    {"pension", calculator<PensionValueWindow>, [](MainWindow& m) -> q::MenuItem& { return m.DB; },
     [](ResultWindow& r) -> q::MenuItem& { return r.DefinedBenefitCalculator; }},
    {"time value", calculator<TimeValueWindow>, [](MainWindow& m) -> q::MenuItem& { return m.FinCalc; },
     [](ResultWindow& r) -> q::MenuItem& { return r.FinCalc; }},
    {"72(t)", calculator<IraWithdrawalWindow>, [](MainWindow& m) -> q::MenuItem& { return m.IRA; },
     [](ResultWindow& r) -> q::MenuItem& { return r.WithdrawalCalculator; }},
};

template <class R>
R& shownResultWindow() {
    // A result window is scaled and shown, as it would be before its Tools menu is used.
    R& r = q::forms().instance<R>();
    display::ScaleForm(r);
    r.Show();
    return r;
}

// Leaving by "Return" and by the close box: the opener comes back, the
// calculator is unloaded.
void leave(CalculatorWindow& c, bool byReturn) {
    if (byReturn) c.Return_Click();
    else q::ui::closeBox(c);
}

TEST_F(FrameTest, EachCalculatorReturnsToTheWindowThatOpenedIt) {
    for (const Calculator& calc : kCalculators) {
        // Each calculator is left both ways, first by Return and then by the close box.
        for (bool byReturn : {true, false}) {
            // From the main window.
            q::ui::menu(calc.onMain(w()));
            CalculatorWindow& c = calc.window();
            EXPECT_TRUE(c.Visible) << calc.name;
            EXPECT_TRUE(c.scaledSinceLoad()) << calc.name;
            EXPECT_FALSE(w().Visible) << calc.name;
            // Opening from the main window records it as the window to return to.
            EXPECT_EQ(appState().CalcReturnCode, ReturnWindow::MainWindow);
            leave(c, byReturn);
            EXPECT_TRUE(w().Visible) << calc.name;
            EXPECT_FALSE(c.isLoaded()) << calc.name;

            // From each result window.
            for (ResultWindow* result : {static_cast<ResultWindow*>(&shownResultWindow<AlimonyResultWindow>()),
                                         static_cast<ResultWindow*>(&shownResultWindow<SupportResultWindow>())}) {
                q::ui::menu(calc.onResult(*result));
                EXPECT_FALSE(result->Visible) << calc.name;
                EXPECT_TRUE(c.Visible) << calc.name;
                leave(c, byReturn);
                EXPECT_TRUE(result->Visible) << calc.name << " " << result->Name();
                EXPECT_FALSE(c.isLoaded()) << calc.name;
                // Unloaded so that the next pass shows a fresh instance.
                result->Unload();
            }
        }
    }
    // None of the openings or returns raised a message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(FrameTest, TheMainWindowsPensionCommandAlsoHidesTheWorksheet) {
    // The worksheet window, its page inside its frame, beside the main window.
    WorksheetFrameWindow& frame = q::forms().instance<WorksheetFrameWindow>();
    WorksheetPageWindow& sheet = q::forms().instance<WorksheetPageWindow>();
    frame.Show();
    sheet.Show();
    // The time value command leaves the worksheet's page and frame as they stood.
    q::ui::menu(w().FinCalc);
    EXPECT_TRUE(sheet.Visible);
    EXPECT_TRUE(frame.Visible);
    q::forms().instance<TimeValueWindow>().Return_Click();
    // The pension command from the main window hides both the page and its frame.
    q::ui::menu(w().DB);
    EXPECT_FALSE(sheet.Visible);
    EXPECT_FALSE(frame.Visible);
    // Returning shows the main window only.
    q::forms().instance<PensionValueWindow>().Return_Click();
    EXPECT_TRUE(w().Visible);
    EXPECT_FALSE(sheet.Visible);
    EXPECT_FALSE(frame.Visible);
}

TEST_F(FrameTest, ReopeningStartsFromTheDesign) {
    PensionValueWindow& p = openPension();
    const double width = p.CurrentAgeYrs.Width;
    q::ui::type(p.CurrentAgeYrs, "45");
    q::ui::click(p.AtAge);
    p.Return_Click();
    // Return unloaded the calculator, so reopening gives the design's empty age, the At Death
    // option and the design width, instead of the typed age and the At Age choice.
    openPension();
    EXPECT_EQ(p.CurrentAgeYrs.Text(), "");
    EXPECT_TRUE(p.AtDeath.Value);
    EXPECT_EQ(p.CurrentAgeYrs.Width(), width);
}

TEST_F(FrameTest, QuitAnsweredNoKeepsTheCalculatorAndYesEndsWithoutReloadingAnyWindow) {
    AlimonyResultWindow& result = shownResultWindow<AlimonyResultWindow>();
    q::ui::menu(result.FinCalc);
    TimeValueWindow& c = q::forms().instance<TimeValueWindow>();
    // An entry is made so that a No answer can be seen to keep it.
    q::ui::click(c.QuestionOption[1]);
    q::ui::type(c.EntryBox[1], "5000");

    answerNo();
    q::ui::menu(c.QuitProgram);
    // The fixture records each message as "title: prompt".
    EXPECT_EQ(messages, std::vector<std::string>{"Exit: Have You Saved Your Case Data? -  Do You Want To Quit Program?"});
    EXPECT_TRUE(c.Visible);
    EXPECT_EQ(c.EntryBox[1].Text(), "5000");
    EXPECT_EQ(appState().QuitFlag, 0);

    // The result window goes first; the calculator's close then shows
    // nothing, and loads nothing again.
    answerYes();
    // Yes ends the program by throwing q::EndProgram, after unloading both the result window and
    // the calculator.
    EXPECT_THROW(q::ui::menu(c.QuitProgram), q::EndProgram);
    EXPECT_EQ(appState().QuitFlag, 1);
    EXPECT_FALSE(result.isLoaded());
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(host.endedWith, 0);
}

TEST_F(FrameTest, PrinterSetupFollowsTheChosenPrinterAndCancelsQuietly) {
    IraWithdrawalWindow& c = openWithdrawals();
    for (bool ok : {false, true}) {
        // Reset before each pass, so the check shows that the set-up itself turned it back on,
        // whether cancelled or confirmed.
        q::printer().FollowDefaultPrinter = false;
        host.answerPrintSetup(ok);
        q::ui::menu(c.PrinterSetup);
        EXPECT_EQ(c.PrinterDialog.Flags(), 0);
        EXPECT_TRUE(q::printer().FollowDefaultPrinter) << ok;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FrameTest, MenusAndScreenImageColours) {
    TimeValueWindow& t = openTimeValue();
    EXPECT_EQ(t.FileMenu.Caption(), "File");
    EXPECT_EQ(t.PrintMenu.Caption(), "     Print");
    t.Return_Click();
    PensionValueWindow& p = openPension();
    // The pension calculator's menu caption and maximized state differ from the time value
    // calculator's.
    EXPECT_EQ(p.FileMenu.Caption(), "     File");
    EXPECT_EQ(p.WindowState(), q::vbMaximized);
    // The screen-image preparation and its way back.
    p.HideButtonsForImage();
    p.MakeWhite();
    EXPECT_FALSE(p.RunDBReport.Visible);
    EXPECT_TRUE(p.TradeMark.Visible);
    EXPECT_EQ(p.ModelFrame.BackColor(), q::White);
    EXPECT_EQ(p.CurrentAgeYrs.BackColor(), q::SysWindow);  // boxes keep theirs
    // The screen colour is changed before MakeGrey, so the restore is seen to use the chosen
    // colour.
    displayState().ScreenColor = display::kBeige;
    p.RestoreButtonsAfterImage();
    p.MakeGrey();
    EXPECT_TRUE(p.RunDBReport.Visible);
    EXPECT_FALSE(p.TradeMark.Visible);
    EXPECT_EQ(p.SexMale.BackColor(), display::kBeige);
}

}  // namespace
