// Screen images: the source window captured into the screen-image window,
// the two previews, printing in either orientation, and the way back to the
// source, exactly once on every way out, with its look and the main
// window's caregiver choice as they were.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "case_entry/main_window.h"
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
        host.printouts.clear();
        PresentValueNoteWindow& source = presentValueNoteWindow();
        source.Show();
        int prepared = 0, givenBack = 0;
        screen_image::TakeScreenImage({.window = source,
                                       .returnTo = ReturnWindow::AlimonyResult,
                                       .keepsWindowState = true,
                                       .prepare = [&] { ++prepared; },
                                       .giveBack = [&] {
                                           ++givenBack;
                                           EXPECT_FALSE(source.Visible) << "given back before it is shown";
                                       }});
        EXPECT_EQ(prepared, 1);
        EXPECT_EQ(appState().ImageReturnCode, ReturnWindow::AlimonyResult);
        EXPECT_TRUE(image().Visible);
        EXPECT_FALSE(source.Visible);

        // The printer set-up leaves the image up.
        host.answerPrintSetup(true);
        q::ui::click(image().SetupButton);
        EXPECT_TRUE(image().isLoaded());
        EXPECT_EQ(givenBack, 0);

        exit.leave(host, image());
        EXPECT_EQ(givenBack, 1);
        EXPECT_TRUE(source.Visible);
        EXPECT_FALSE(image().isLoaded());
        ASSERT_EQ(static_cast<int>(host.printouts.size()), exit.printouts);
        if (exit.printouts) EXPECT_EQ(q::printer().Orientation(), exit.orientation);
        EXPECT_TRUE(host.leftovers().empty());
        source.Unload();
    }
}

// Records the source's window state at the moment it is captured.
struct StateAtCapture : q::ScriptedHost {
    q::Picture captureWindow(q::Window& window) override {
        states.push_back(window.WindowState());
        return ScriptedHost::captureWindow(window);
    }
    std::vector<std::int32_t> states;
};

TEST_F(ScreenImageTest, MonitorAdjustmentDecidesTheStateAtCaptureAndTheWindowComesBackMaximised) {
    StateAtCapture capture;
    for (auto [adjustment, atCapture] : {std::pair{"1", q::vbMaximized}, std::pair{"0.9", q::vbNormal}}) {
        SCOPED_TRACE(adjustment);
        q::SaveSetting("Quorell_Md", "UserPrefs", "MonAdj", adjustment);
        SupportResultWindow& w = supportResultWindow();
        w.Show();
        w.WindowState = q::vbNormal;
        q::ui::menu(w.PrintScreenImage);
        ASSERT_FALSE(capture.states.empty());
        EXPECT_EQ(capture.states.back(), atCapture);
        q::ui::closeBox(image());
        EXPECT_EQ(w.WindowState(), q::vbMaximized);
    }
    // A source that keeps its state is captured and given back as it was.
    PresentValueNoteWindow& note = presentValueNoteWindow();
    note.Show();
    screen_image::TakeScreenImage({.window = note, .keepsWindowState = true});
    EXPECT_EQ(capture.states.back(), q::vbNormal);
    q::ui::closeBox(image());
    EXPECT_EQ(note.WindowState(), q::vbNormal);
}

TEST_F(ScreenImageTest, PreviewsHoldTheCaptureSqueezedIntoTheirShapes) {
    PresentValueNoteWindow& source = presentValueNoteWindow();
    source.Show();
    screen_image::TakeScreenImage({.window = source, .keepsWindowState = true});
    const double x = displayState().ScaleX, y = displayState().ScaleY;
    ASSERT_GT(x, 0);
    const q::Picture& captured = image().CapturedImage.picture();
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
    q::ui::click(image().ReturnButton);
}

TEST_F(ScreenImageTest, MainWindowComesBackWithItsLookAndItsCaregiverChoice) {
    for (const ExitPath& exit : kExits) {
        SCOPED_TRACE(exit.name);
        MainWindow& w = mainWindow();
        w.Show();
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
        EXPECT_EQ(w.CustodyFrame.BackColor(), 14215661);
        EXPECT_EQ(w.ClaimGrossInc.BackColor(), dialog_design::kLightCyan);
        EXPECT_TRUE(w.SharedCaregiverOption.Value);
        EXPECT_FALSE(w.ClaimCaregiverOption.Value);
        q::forms().discardAll();
    }
}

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

TEST_F(ScreenImageTest, AnImageStartedWhileOneIsShownFinishesTheFirst) {
    SupportResultWindow& first = supportResultWindow();
    AlimonyResultWindow& second = alimonyResultWindow();
    first.Show();
    second.Show();
    q::ui::menu(first.PrintScreenImage);
    ASSERT_FALSE(first.Visible);
    second.PrintScreenImage_Click();
    // The first source is back, whole, and the image is the second's.
    EXPECT_TRUE(first.Visible);
    EXPECT_FALSE(first.TradeMark.Visible);
    EXPECT_TRUE(first.ReturnToDataCommand.Visible);
    EXPECT_EQ(appState().ImageReturnCode, ReturnWindow::AlimonyResult);
    EXPECT_FALSE(second.Visible);
    q::ui::click(image().ReturnButton);
    EXPECT_TRUE(second.Visible);
    EXPECT_TRUE(second.ReturnToDataCommand.Visible);
}

}  // namespace
