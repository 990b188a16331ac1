// The main window on screen, after the program's own start-up and scaling
// for an 800 by 600 and a 1024 by 768 screen: every caption fits its control
// with the Tahoma that is really drawn, in each custody layout and for every
// row name of the split grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"

namespace {

using MainWindowOnScreen = ProgramOnScreen;

TEST_P(MainWindowOnScreen, EveryCaptionFitsItsControlInEachLayout) {
    MainWindow& f = q::forms().instance<MainWindow>();
    QWidget* top = renderer.windowWidget(f);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->isVisible());
    EXPECT_NEAR(top->width(), GetParam(), 4);  // scaled as the program scales it
    EXPECT_EQ(captionMisfits(renderer, f), std::vector<std::string>{}) << "custodial";

    f.SharedOption.Value = true;
    EXPECT_EQ(captionMisfits(renderer, f), std::vector<std::string>{}) << "shared";

    // Six and five minors between them give every row name of the grid.
    f.NumChild.Text = "6";
    for (const char* minors : {"6", "5"}) {
        f.MinChild.Text = minors;
        f.SplitOption.Value = true;
        EXPECT_EQ(f.ChildLabel[1].Caption(), "2nd Youngest Child");
        EXPECT_EQ(captionMisfits(renderer, f), std::vector<std::string>{}) << "split with " << minors;
    }

    f.NumChild.Text = "0";
    EXPECT_TRUE(f.NoMinorOption.Value);
    EXPECT_EQ(captionMisfits(renderer, f), std::vector<std::string>{}) << "no minors";
    EXPECT_TRUE(failures.empty());
}

// A locked light-cyan box with the focus shows a mark in its text colour,
// black: more than the style's thin blue focus frame, faint on light cyan.
TEST_P(MainWindowOnScreen, ALockedBoxShowsAClearFocusMark) {
    MainWindow& f = q::forms().instance<MainWindow>();
    f.SharedOption.Value = true;
    ASSERT_TRUE(f.ClaimDays.Locked);
    QWidget* box = renderer.controlWidget(f.ClaimDays);
    ASSERT_NE(box, nullptr);
    q::ui::focus(f.ClaimantName);
    QApplication::processEvents();
    const QImage without = box->grab().toImage();
    q::ui::focus(f.ClaimDays);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    const QImage with = box->grab().toImage();
    int marked = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y) && qGray(with.pixel(x, y)) < 48) ++marked;
    EXPECT_GE(marked, with.height());  // the dots of a rectangle; the style's own frame has none this dark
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

// F10, and a tap of Alt, open the main window's first menu from the
// keyboard with the focus in any kind of control (a box, an option, a
// list, a button) or in none, as in the dialogs.  (Qt's own
// answer to a tap of Alt marked nothing that could be seen.)
TEST_P(MainWindowOnScreen, F10AndATapOfAltOpenTheFirstMenuFromAnyFocus) {
    MainWindow& f = q::forms().instance<MainWindow>();
    QWidget* top = renderer.windowWidget(f);
    auto* bar = top->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* file = renderer.menuAction(f.File)->menu();
    top->activateWindow();
    QApplication::processEvents();
    std::vector<std::string> missed;
    std::vector<q::Control*> focused{nullptr};  // nullptr: the window itself
    for (q::Control* c : std::vector<q::Control*>{&f.ClaimantName, &f.CustodialOption, &f.ClaimSingle,
                                                  &f.ClaimLocalTaxCombo, &f.ClearAll, &f.EnterClaimIncome})
        focused.push_back(c);
    for (q::Control* c : focused) {
        for (bool f10 : {true, false}) {
            const std::string name = (c ? c->Name() : "window") + (f10 ? " F10" : " Alt");
            if (c) ASSERT_TRUE(q::ui::focus(*c)) << name;
            else top->setFocus();
            QApplication::processEvents();
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << name;
            if (f10) QTest::keyClick(target, Qt::Key_F10);
            else QTest::keyClick(target, Qt::Key_Alt, Qt::AltModifier);
            QApplication::processEvents();
            if (!file->isVisible()) missed.push_back(name);
            file->hide();
            bar->setActiveAction(nullptr);
            QApplication::processEvents();
        }
    }
    EXPECT_EQ(missed, std::vector<std::string>{});
    EXPECT_TRUE(failures.empty());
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
