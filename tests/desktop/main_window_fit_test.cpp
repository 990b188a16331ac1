// The main window on screen, after the program's own start-up and scaling
// for an 800 by 600 and a 1024 by 768 screen: every caption fits its control
// with the Tahoma that is really drawn, in each custody layout and for every
// row name of the split grid.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <string>
#include <vector>

#include "program_on_screen.h"
#include "case_entry/main_window.h"
#include "desktop/desktop_host.h"
#include "desktop/renderer.h"
#include "platform/settings.h"
#include "shell/start_screen_window.h"
#include "shell/startup.h"

namespace {

class MainWindowOnScreen : public ProgramOnScreen {
protected:
    std::vector<std::string> misfits(q::Window& w) { return captionMisfits(renderer, w); }
};

TEST_P(MainWindowOnScreen, EveryCaptionFitsItsControlInEachLayout) {
    MainWindow& f = q::forms().instance<MainWindow>();
    QWidget* top = renderer.windowWidget(f);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->isVisible());
    EXPECT_NEAR(top->width(), GetParam(), 4);  // scaled as the program scales it
    EXPECT_EQ(misfits(f), std::vector<std::string>{}) << "custodial";

    f.SharedOption.Value = true;
    EXPECT_EQ(misfits(f), std::vector<std::string>{}) << "shared";

    // Six and five minors between them give every row name of the grid.
    f.NumChild.Text = "6";
    for (const char* minors : {"6", "5"}) {
        f.MinChild.Text = minors;
        f.SplitOption.Value = true;
        EXPECT_EQ(f.ChildLabel[1].Caption(), "2nd Youngest Child");
        EXPECT_EQ(misfits(f), std::vector<std::string>{}) << "split with " << minors;
    }

    f.NumChild.Text = "0";
    EXPECT_TRUE(f.NoMinorOption.Value);
    EXPECT_EQ(misfits(f), std::vector<std::string>{}) << "no minors";
    EXPECT_TRUE(failures.empty());
}

TEST_P(MainWindowOnScreen, MenusUseTheMenuFontWhateverTheScaling) {
    MainWindow& f = q::forms().instance<MainWindow>();
    auto* bar = renderer.windowWidget(f)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->font().family(), "Tahoma");
    EXPECT_DOUBLE_EQ(bar->font().pointSizeF(), 8.25);
    QAction* file = renderer.menuAction(f.File);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->menu(), nullptr);
    EXPECT_DOUBLE_EQ(file->menu()->font().pointSizeF(), 8.25);
}

// A command button's caption breaks into centred lines when the button is
// too narrow for it and tall enough for two lines; otherwise it stays whole.
TEST_P(MainWindowOnScreen, LongButtonCaptionsBreakIntoLines) {
    MainWindow& f = q::forms().instance<MainWindow>();
    auto* support = qobject_cast<QPushButton*>(renderer.controlWidget(f.ChildSupportButton));
    auto* clear = qobject_cast<QPushButton*>(renderer.controlWidget(f.ClearAll));
    ASSERT_TRUE(support && clear);
    EXPECT_EQ(support->text(), "Child Support\nCalculator ");
    EXPECT_EQ(clear->text(), "Clear All Data");
    f.ChildSupportButton.Width = 6000;  // wide enough again
    EXPECT_EQ(support->text(), "Child Support Calculator ");
}

INSTANTIATE_TEST_SUITE_P(Screens, MainWindowOnScreen, ::testing::Values(800, 1024));

}  // namespace
