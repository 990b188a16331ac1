// Screen images: the source window captured into the screen-image window,
// the two previews, printing in either orientation, and the way back to the
// source, exactly once on every way out, with its look and the main
// window's caregiver choice as they were; the calculators' images, and
// the pause before a capture, which lets no click through.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window.h"
#include "parenting/dependency_change_window.h"
#include "parenting/overnight_estimator_window.h"
#include "common/scripted_fixture.h"
#include "platform/printer_object.h"
#include "reports/screen_image_window.h"
#include "results/alimony_result_window.h"
#include "results/present_value_note_window.h"
#include "results/support_result_window.h"
#include "shell/display_scaling.h"
#include "state/app_state.h"
#include "state/display_state.h"
#include "state/records.h"
#include "windows/dialog_design.h"

namespace {

struct ExitPath {
    const char* name;
    std::function<void(q::ScriptedHost&, ScreenImageWindow&)> leave;
    int printouts;
    std::int32_t orientation;  // of the page printed
};

const ExitPath kExits[] = {
    {"landscape print",
     [](q::ScriptedHost& h, ScreenImageWindow& w) {
         h.answerPrinterDialog(true);
         q::ui::click(w.LandscapeButton);
     },
     1, 2},
    {"portrait print",
     [](q::ScriptedHost& h, ScreenImageWindow& w) {
         h.answerPrinterDialog(true);
         q::ui::click(w.PortraitButton);
     },
     1, 1},
    {"printer dialog cancelled",
     [](q::ScriptedHost& h, ScreenImageWindow& w) {
         h.answerPrinterDialog(false);
         q::ui::click(w.LandscapeButton);
     },
     0, 0},
    {"Cancel Print And Return", [](q::ScriptedHost&, ScreenImageWindow& w) { q::ui::click(w.ReturnButton); }, 0, 0},
    {"close box", [](q::ScriptedHost&, ScreenImageWindow& w) { q::ui::closeBox(w); }, 0, 0},
};

// The image of a window captured in the state it has, with no print look
// to put on or take off.
screen_image::ImageSource asItStands(q::Window& w) {
    return {.window = w, .keepsWindowState = true, .prepare = nullptr, .giveBack = nullptr};
}

class ScreenImageTest : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        resetRecords();
        appState() = {};
        screen(1024, 768, 15);
        q::SaveSetting("Quorell_Md", "UserPrefs", "MonAdj", "1");
        displayState().ScreenColor = 14215661;
        q::printer().KillDoc();
    }
    ScreenImageWindow& image() { return q::forms().instance<ScreenImageWindow>(); }
};

TEST_F(ScreenImageTest, EveryWayOutGivesTheSourceBackExactlyOnce) {
    for (const ExitPath& exit : kExits) {
        SCOPED_TRACE(exit.name);
        // Cleared on each pass, because the same host collects printouts across every exit path in
        // the loop.
        host.printouts.clear();
        PresentValueNoteWindow& source = presentValueNoteWindow();
        source.Show();
        int prepared = 0, givenBack = 0;
        // prepare is counted once per capture; giveBack also checks that the source is still
        // hidden when it runs, so the source is handed back before it is shown again.
        screen_image::TakeScreenImage({.window = source,
                                       .returnTo = ReturnWindow::AlimonyResult,
                                       .keepsWindowState = true,
                                       .prepare = [&] { ++prepared; },
                                       .giveBack = [&] {
                                           ++givenBack;
                                           EXPECT_FALSE(source.Visible) << "given back before it is shown";
                                       }});
        // Taking the image prepares the source exactly once, records where to return, and swaps
        // the source for the image window.
        EXPECT_EQ(prepared, 1);
        EXPECT_EQ(appState().ImageReturnCode, ReturnWindow::AlimonyResult);
        EXPECT_TRUE(image().Visible);
        EXPECT_FALSE(source.Visible);

        // The printer set-up leaves the image up.
        host.answerPrintSetup(true);
        // Printer set-up is not a way out: the image window stays loaded and giveBack has not run.
        // Only the kExits paths hand the source back.
        q::ui::click(image().SetupButton);
        EXPECT_TRUE(image().isLoaded());
        EXPECT_EQ(givenBack, 0);

        exit.leave(host, image());
        EXPECT_EQ(givenBack, 1);
        EXPECT_TRUE(source.Visible);
        EXPECT_FALSE(image().isLoaded());
        // ASSERT rather than EXPECT, so the orientation check below only runs when the printout
        // count is right.
        ASSERT_EQ(static_cast<int>(host.printouts.size()), exit.printouts);
        if (exit.printouts) {
            // Orientation is compared only when something was printed. kExits gives 2 for the
            // landscape row and 1 for the portrait row.
            EXPECT_EQ(q::printer().Orientation(), exit.orientation);
        }
        // An empty leftovers() means every scripted answer was used, including the set-up answer
        // queued above and any printer-dialog answer the exit queued.
        EXPECT_TRUE(host.leftovers().empty());
        // Unloaded so that each exit path starts from a freshly shown source.
        source.Unload();
    }
}

// Records the source's window state at the moment it is captured.
struct StateAtCapture : q::ScriptedHost {
    // Records the window state at the moment of capture, then leaves the capture itself to the
    // base host.
    q::Picture captureWindow(q::Window& window) override {
        states.push_back(window.WindowState());
        return ScriptedHost::captureWindow(window);
    }
    std::vector<std::int32_t> states;
};

// With MonAdj "1" the window is captured maximised, and with "0.9" it is captured normal. Either
// way the source comes back maximised after the image is closed.
TEST_F(ScreenImageTest, MonitorAdjustmentDecidesTheStateAtCaptureAndTheWindowComesBackMaximised) {
    StateAtCapture capture;
    for (auto [adjustment, atCapture] : {std::pair{"1", q::vbMaximized}, std::pair{"0.9", q::vbNormal}}) {
        SCOPED_TRACE(adjustment);
        q::SaveSetting("Quorell_Md", "UserPrefs", "MonAdj", adjustment);
        SupportResultWindow& w = supportResultWindow();
        w.Show();
        // Set to normal first, so the state seen at capture comes from the image code and not from
        // how the window was shown.
        w.WindowState = q::vbNormal;
        q::ui::menu(w.PrintScreenImage);
        // Guards the back() call below.
        ASSERT_FALSE(capture.states.empty());
        EXPECT_EQ(capture.states.back(), atCapture);
        q::ui::closeBox(image());
        EXPECT_EQ(w.WindowState(), q::vbMaximized);
    }
    // A source that keeps its state is captured and given back as it was.
    PresentValueNoteWindow& note = presentValueNoteWindow();
    note.Show();
    // asItStands keeps the window state and has no prepare step, so a normal window is captured
    // normal and given back normal.
    screen_image::TakeScreenImage(asItStands(note));
    EXPECT_EQ(capture.states.back(), q::vbNormal);
    q::ui::closeBox(image());
    EXPECT_EQ(note.WindowState(), q::vbNormal);
}

// Each preview holds one picture item spanning (100, 100) to (3680, 2840) for landscape, and the
// swapped size for portrait, multiplied by ScaleX and ScaleY. For example, with ScaleX 1.5 the
// landscape right edge is 3680 × 1.5 = 5520.
TEST_F(ScreenImageTest, PreviewsHoldTheCaptureSqueezedIntoTheirShapes) {
    PresentValueNoteWindow& source = presentValueNoteWindow();
    source.Show();
    screen_image::TakeScreenImage(asItStands(source));
    const double x = displayState().ScaleX, y = displayState().ScaleY;
    // A zero scale would make every expected coordinate zero, so the check needs a positive scale
    // to mean anything.
    ASSERT_GT(x, 0);
    const q::Picture& captured = image().CapturedImage.picture();
    // The source text is the label the scripted host puts on a capture, which ties the preview to
    // this window.
    EXPECT_EQ(captured.source, "capture of PresentValueNoteWindow");
    for (auto [box, width, height] : {std::tuple{&image().LandscapePreview, 3680.0, 2840.0},
                                      std::tuple{&image().PortraitPreview, 2840.0, 3680.0}}) {
        ASSERT_EQ(box->surface().size(), 1u);
        const q::SurfaceItem& item = box->surface()[0];
        EXPECT_EQ(item.kind, q::SurfaceItem::Kind::Picture);
        EXPECT_DOUBLE_EQ(item.x1, 100 * x);
        EXPECT_DOUBLE_EQ(item.y1, 100 * y);
        EXPECT_DOUBLE_EQ(item.x2, width * x);
        EXPECT_DOUBLE_EQ(item.y2, height * y);
    }
    // Leaves through Return, so the source is given back before the fixture tears down.
    q::ui::click(image().ReturnButton);
}

// For every exit path, the main window shows its print look in the image: TradeMark shown, custody
// frame white, Child Support button hidden. On the way back its normal layout and the
// shared-caregiver choice are restored.
TEST_F(ScreenImageTest, MainWindowComesBackWithItsLookAndItsCaregiverChoice) {
    for (const ExitPath& exit : kExits) {
        SCOPED_TRACE(exit.name);
        MainWindow& w = mainWindow();
        w.Show();
        // Clicking Custodial and then Shared Caregiver leaves a caregiver choice that the round
        // trip through the image must not reset.
        q::ui::click(w.CustodialOption);
        q::ui::click(w.SharedCaregiverOption);
        ASSERT_TRUE(w.SharedCaregiverOption.Value);
        q::ui::menu(w.PrintScreenImage);
        EXPECT_EQ(appState().ImageReturnCode, ReturnWindow::MainWindow);
        EXPECT_TRUE(w.TradeMark.Visible);
        EXPECT_EQ(w.CustodyFrame.BackColor(), q::White);
        EXPECT_FALSE(w.ChildSupportButton.Visible);

        exit.leave(host, image());
        EXPECT_TRUE(w.Visible);
        EXPECT_EQ(w.WindowState(), q::vbMaximized);
        EXPECT_FALSE(w.TradeMark.Visible);
        EXPECT_TRUE(w.ChildSupportButton.Visible);
        EXPECT_TRUE(w.ClearAll.Visible);
        // Not shared custody: the layout hides the shared-time button again.
        EXPECT_FALSE(w.SharedCalc.Visible);
        // The frame returns to the ScreenColor set in SetUp, and the income box returns to its
        // design colour rather than white.
        EXPECT_EQ(w.CustodyFrame.BackColor(), 14215661);
        EXPECT_EQ(w.ClaimGrossInc.BackColor(), dialog_design::kLightCyan);
        EXPECT_TRUE(w.SharedCaregiverOption.Value);
        EXPECT_FALSE(w.ClaimCaregiverOption.Value);
        // Discards all forms so the next exit path rebuilds the main window from scratch.
        q::forms().discardAll();
    }
}

// Covers each result window with each exit path. buttons are hidden in the image, mark is shown
// only in the image, and panel is white only in the image.
TEST_F(ScreenImageTest, ResultWindowsComeBackWithTheirButtonsAndColours) {
    struct Source {
        ResultWindow* window;
        ReturnWindow code;
        std::vector<q::CommandButton*> buttons;
        q::Frame* mark;
        q::Frame* panel;
    };
    AlimonyResultWindow& a = alimonyResultWindow();
    SupportResultWindow& s = supportResultWindow();
    const Source sources[] = {
        {&a, ReturnWindow::AlimonyResult,
         {&a.ChangeAward, &a.PresentValueButton, &a.ReturnToDataCommand, &a.UseSuggested, &a.PVHelp,
          &a.ClaimCreditButton, &a.OtherCreditButton},
         &a.TradeMark, &a.ScoreFrame},
        {&s, ReturnWindow::SupportResult,
         {&s.ReturnToDataCommand, &s.TierButton, &s.ClaimCreditButton, &s.OtherCreditButton},
         &s.TradeMark, &s.TotalFrame},
    };
    // The windows are not unloaded between passes, so each pass also checks that a window already
    // given back can be captured again.
    for (const Source& src : sources) {
        for (const ExitPath& exit : kExits) {
            SCOPED_TRACE(src.window->Name() + ", " + exit.name);
            src.window->Show();
            q::ui::menu(src.window->PrintScreenImage);
            EXPECT_EQ(appState().ImageReturnCode, src.code);
            EXPECT_FALSE(src.window->Visible);
            EXPECT_TRUE(src.mark->Visible);
            EXPECT_EQ(src.panel->BackColor(), q::White);
            for (q::CommandButton* b : src.buttons) EXPECT_FALSE(b->Visible) << b->Name();

            exit.leave(host, image());
            EXPECT_TRUE(src.window->Visible);
            EXPECT_FALSE(src.mark->Visible);
            EXPECT_EQ(src.panel->BackColor(), 14215661);
            for (q::CommandButton* b : src.buttons) EXPECT_TRUE(b->Visible) << b->Name();
        }
    }
}

// Starting a second capture while the first image is up gives the first source back whole before
// the second is captured.
TEST_F(ScreenImageTest, AnImageStartedWhileOneIsShownFinishesTheFirst) {
    SupportResultWindow& first = supportResultWindow();
    AlimonyResultWindow& second = alimonyResultWindow();
    first.Show();
    second.Show();
    q::ui::menu(first.PrintScreenImage);
    ASSERT_FALSE(first.Visible);
    // The second capture is started through the click handler directly while the first image
    // window is still showing.
    second.PrintScreenImage_Click();
    // The first source is back, whole, and the image is the second's.
    EXPECT_TRUE(first.Visible);
    EXPECT_FALSE(first.TradeMark.Visible);
    EXPECT_TRUE(first.ReturnToDataCommand.Visible);
    // The return code now names the second window, so Return hands back the alimony window and not
    // the support window.
    EXPECT_EQ(appState().ImageReturnCode, ReturnWindow::AlimonyResult);
    EXPECT_FALSE(second.Visible);
    q::ui::click(image().ReturnButton);
    EXPECT_TRUE(second.Visible);
    EXPECT_TRUE(second.ReturnToDataCommand.Visible);
}

// A window whose screen image is taken from its own Print menu, with what
// the image must not show and what must come back.
struct ImageSourceWindow {
    const char* name;
    std::function<q::Window&()> open;  // as the user opens it
    // The item that starts the capture; its name differs between windows.
    std::function<q::MenuItem&(q::Window&)> command;
    // The value ImageReturnCode must hold while the image is up.
    ReturnWindow code;
    bool maximised;                      // captured and given back maximised
    std::function<std::vector<q::Control*>(q::Window&)> hidden;  // hidden in the image, back after
    std::function<q::Control*(q::Window&)> mark;                 // the product frame, or null
    std::function<std::vector<q::Colors*>(q::Window&)> panels;   // white in the image
    std::function<q::TextBox&(q::Window&)> input;                // keeps what was typed
};

// Unchecked downcast: each kImageSources row casts only the window its own open function returns.
template <class W>
W& as(q::Window& w) {
    return static_cast<W&>(w);
}

// Each calculator is opened the way a user reaches it. Four are opened from a main-window menu;
// dependency change is opened from the support result window's menu.
const ImageSourceWindow kImageSources[] = {
    {"pension",
     [] () -> q::Window& {
         q::ui::menu(mainWindow().DB);
         return q::forms().instance<PensionValueWindow>();
     },
     [](q::Window& w) -> q::MenuItem& { return as<PensionValueWindow>(w).PrintScreenImage; },
     ReturnWindow::PensionValue, true,
     [](q::Window& w) -> std::vector<q::Control*> {
         auto& p = as<PensionValueWindow>(w);
         return {&p.About, &p.Return, &p.RunDBReport};
     },
     [](q::Window& w) -> q::Control* { return &as<PensionValueWindow>(w).TradeMark; },
     [](q::Window& w) -> std::vector<q::Colors*> {
         auto& p = as<PensionValueWindow>(w);
         return {&p.ModelFrame, &p.RunFrame, &p.TerminateYrsLabel, &p.SexFemale};
     },
     [](q::Window& w) -> q::TextBox& { return as<PensionValueWindow>(w).CurrentAgeYrs; }},
    {"time value",
     [] () -> q::Window& {
         q::ui::menu(mainWindow().FinCalc);
         return q::forms().instance<TimeValueWindow>();
     },
     [](q::Window& w) -> q::MenuItem& { return as<TimeValueWindow>(w).PrintScreenImage; },
     ReturnWindow::TimeValue, true,
     [](q::Window& w) -> std::vector<q::Control*> {
         auto& t = as<TimeValueWindow>(w);
         return {&t.CmdAnswer, &t.CmdClear, &t.cmdReturn};
     },
     [](q::Window&) -> q::Control* { return nullptr; },
     [](q::Window& w) -> std::vector<q::Colors*> {
         auto& t = as<TimeValueWindow>(w);
         return {&t.OptionsFrame, &t.EntryLabel[4], &t.lblAnswerNote, &t.QuestionOption[7]};
     },
     [](q::Window& w) -> q::TextBox& { return as<TimeValueWindow>(w).EntryBox[1]; }},
    {"72(t)",
     [] () -> q::Window& {
         q::ui::menu(mainWindow().IRA);
         return q::forms().instance<IraWithdrawalWindow>();
     },
     [](q::Window& w) -> q::MenuItem& { return as<IraWithdrawalWindow>(w).PrintScreenImage; },
     ReturnWindow::IraWithdrawal, true,
     [](q::Window& w) -> std::vector<q::Control*> {
         auto& i = as<IraWithdrawalWindow>(w);
         return {&i.About, &i.AboutInterest};
     },
     [](q::Window& w) -> q::Control* { return &as<IraWithdrawalWindow>(w).TradeMark; },
     [](q::Window& w) -> std::vector<q::Colors*> {
         auto& i = as<IraWithdrawalWindow>(w);
         return {&i.CommandFrame, &i.ProjectionFrame, &i.AnnuityMethodLabel, &i.MethodAnnuity};
     },
     [](q::Window& w) -> q::TextBox& { return as<IraWithdrawalWindow>(w).IRAAmount; }},
    {"overnight estimator",
     [] () -> q::Window& {
         q::ui::menu(mainWindow().OnightE);
         return q::forms().instance<OvernightEstimatorWindow>();
     },
     [](q::Window& w) -> q::MenuItem& { return as<OvernightEstimatorWindow>(w).PrintImage; },
     ReturnWindow::OvernightEstimator, false,
     [](q::Window& w) -> std::vector<q::Control*> {
         auto& o = as<OvernightEstimatorWindow>(w);
         return {&o.Clear, &o.OvernightCalc};
     },
     [](q::Window&) -> q::Control* { return nullptr; },
     [](q::Window& w) -> std::vector<q::Colors*> {
         auto& o = as<OvernightEstimatorWindow>(w);
         return {&o.SchoolFrame, &o.ButtonFrame, &o.TotalNightsLabel, &o.SummerConPlus};
     },
     [](q::Window& w) -> q::TextBox& { return as<OvernightEstimatorWindow>(w).SchoolWeeks; }},
    {"dependency change",
     [] () -> q::Window& {
         // The support result window is shown first, because dependency change is reached through
         // its FlipCalc menu.
         SupportResultWindow& s = supportResultWindow();
         s.Show();
         q::ui::menu(s.FlipCalc);
         return q::forms().instance<DependencyChangeWindow>();
     },
     [](q::Window& w) -> q::MenuItem& { return as<DependencyChangeWindow>(w).PrintRevised; },
     ReturnWindow::DependencyChange, false,
     [](q::Window& w) -> std::vector<q::Control*> {
         auto& d = as<DependencyChangeWindow>(w);
         return {&d.Calculate, &d.Reset};
     },
     [](q::Window&) -> q::Control* { return nullptr; },
     [](q::Window& w) -> std::vector<q::Colors*> {
         auto& d = as<DependencyChangeWindow>(w);
         return {&d.InitialFrame, &d.DifferenceFrame, &d.ExemptionNote};
     },
     [](q::Window& w) -> q::TextBox& { return as<DependencyChangeWindow>(w).ClaimDependents; }},
};

// From its Print menu each calculator goes into the image in its print
// look, hidden, and comes back on every way out of the image window: shown
// (maximised where it opens so, whatever state the user left it in), with
// its buttons, without the product frame, in the scheme colour in force
// at the return, and with what the user had typed.
TEST_F(ScreenImageTest, CalculatorsGoToTheImageAndComeBackOnEveryWayOut) {
    // The main window must be up, since most open functions go through its menus.
    mainWindow().Show();
    for (const ImageSourceWindow& src : kImageSources) {
        for (const ExitPath& exit : kExits) {
            SCOPED_TRACE(std::string(src.name) + ", " + exit.name);
            host.printouts.clear();
            // The log is cleared so the capture count below covers only this pass.
            host.log.clear();
            displayState().ScreenColor = 14215661;
            q::Window& w = src.open();
            ASSERT_TRUE(w.Visible);
            // Typed text is set here so that the return can be checked for keeping it.
            src.input(w).Text = "42";
            // Maximised sources are set to normal first, which proves that the maximised state
            // after the return comes from the image code.
            if (src.maximised) w.WindowState = q::vbNormal;
            // For non-maximised sources, this state is the one expected after the return.
            const std::int32_t state = w.WindowState();

            q::ui::menu(src.command(w));
            // Exactly one capture entry in the host log for this window.
            EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "capture " + w.Name()), 1);
            EXPECT_TRUE(image().Visible);
            EXPECT_EQ(image().CapturedImage.picture().source, "capture of " + w.Name());
            EXPECT_EQ(appState().ImageReturnCode, src.code);
            EXPECT_FALSE(w.Visible);
            for (q::Control* c : src.hidden(w)) EXPECT_FALSE(c->Visible) << c->Name();
            if (q::Control* mark = src.mark(w)) {
                EXPECT_TRUE(mark->Visible);
            }
            for (q::Colors* c : src.panels(w)) EXPECT_EQ(c->BackColor(), q::White);

            // Changed after the capture, so the panels must take the colour in force at the return
            // and not one saved at capture.
            displayState().ScreenColor = 0x8000000F;  // the scheme changed meanwhile
            exit.leave(host, image());
            EXPECT_FALSE(image().isLoaded());
            EXPECT_TRUE(w.Visible);
            // Maximised sources come back maximised; the others come back in the state recorded
            // before the capture.
            EXPECT_EQ(w.WindowState(), src.maximised ? q::vbMaximized : state);
            EXPECT_EQ(static_cast<int>(host.printouts.size()), exit.printouts);
            for (q::Control* c : src.hidden(w)) EXPECT_TRUE(c->Visible) << c->Name();
            if (q::Control* mark = src.mark(w)) {
                EXPECT_FALSE(mark->Visible);
            }
            for (q::Colors* c : src.panels(w)) EXPECT_EQ(c->BackColor(), 0x8000000F);
            EXPECT_EQ(src.input(w).Text(), "42");
            EXPECT_TRUE(host.leftovers().empty());
            // Unloaded so that the next open builds the calculator anew with empty inputs.
            w.Unload();
        }
    }
}

// The pause before the capture repaints the prepared window but holds the
// user's input back: a second "Print Screen Image" chosen meanwhile does
// not start a capture inside the first, and the window is captured once,
// in its print look.
TEST_F(ScreenImageTest, InputDuringTheCaptureWaitWaitsForTheCapture) {
    mainWindow().Show();
    for (const ImageSourceWindow& src : kImageSources) {
        SCOPED_TRACE(src.name);
        host.log.clear();
        q::Window& w = src.open();
        int clicks = 0, repaints = 0;
        // Runs only if user input is delivered during the wait, and it then chooses the Print
        // command a second time, once.
        host.userInput = [&] {
            if (clicks++ == 0) q::ui::menu(src.command(w));
        };
        // Counts event processing during the wait, which is what lets the prepared window repaint.
        host.duringEvents = [&] { ++repaints; };
        q::ui::menu(src.command(w));
        // Hooks are cleared before the Return click so they cannot fire outside the capture wait.
        host.userInput = nullptr;
        host.duringEvents = nullptr;
        EXPECT_GE(repaints, 1);
        // Zero clicks means the input hook never ran, so no second capture could start inside the
        // first.
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "capture " + w.Name()), 1);
        q::ui::click(image().ReturnButton);
        EXPECT_TRUE(w.Visible);
        for (q::Control* c : src.hidden(w)) EXPECT_TRUE(c->Visible) << c->Name();
        w.Unload();
    }
}

// The pause before the capture of the main and result windows ends at the
// steady clock's next whole second (at most one second, half on average),
// in one wait that holds the user's input back; the calculators wait a
// quarter second.
TEST_F(ScreenImageTest, CapturePauseEndsAtTheNextWholeSecondOrAfterAQuarter) {
    // The clock starts at 41.6 s. The main and result windows wait until the next whole second,
    // 42.0 (0.4 s later); the pension calculator waits a quarter second, to 41.6 + 0.25 = 41.85.
    const struct {
        const char* name;
        std::function<q::MenuItem&()> command;
        double deadline;  // from 41.6 s on the steady clock
    } sources[] = {
        {"main window", [] () -> q::MenuItem& { return mainWindow().PrintScreenImage; }, 42.0},
        {"alimony result", [] () -> q::MenuItem& { return alimonyResultWindow().PrintScreenImage; }, 42.0},
        {"support result", [] () -> q::MenuItem& { return supportResultWindow().PrintScreenImage; }, 42.0},
        {"pension", [] () -> q::MenuItem& { return pensionValueWindow().PrintScreenImage; }, 41.85},
    };
    for (const auto& src : sources) {
        SCOPED_TRACE(src.name);
        q::MenuItem& command = src.command();
        command.window().Show();
        // The wait list and the clock are reset on each pass, so each source's single wait is
        // measured from the same instant.
        host.waits.clear();
        host.fakeClock.steady = 41.6;
        q::ui::menu(command);
        ASSERT_EQ(host.waits.size(), 1u);
        EXPECT_DOUBLE_EQ(host.waits[0].deadline, src.deadline);
        // A false userInput flag means the wait does not deliver the user's input while it lasts.
        EXPECT_FALSE(host.waits[0].userInput);
        q::ui::click(image().ReturnButton);
    }
}

}  // namespace
