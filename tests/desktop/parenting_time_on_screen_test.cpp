// The parenting-time dialog on screen, after the program's own start-up and
// scaling for an 800 by 600 and a 1024 by 768 screen: shown from the main
// window for six children it comes up at its normal size, although the
// start-up left it maximized, and every caption fits its control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"
#include "parenting/parenting_time_dialog.h"
#include "state/case_data.h"

namespace {

using ParentingTimeOnScreen = ProgramOnScreen;

TEST_P(ParentingTimeOnScreen, ShownAtItsSizeWithEveryCaptionWhole) {
    ParentingTimeDialog& d = q::forms().instance<ParentingTimeDialog>();
    ASSERT_EQ(d.WindowState(), q::vbMaximized);
    // As the main window's "Enter Shared Parenting Time" prepares it, shown
    // without blocking the test.
    caseData().MinChild = 6;
    const auto captions = MainWindow::ChildRowCaptions(6);
    for (int i = 0; i <= 5; ++i) d.ShareFrame[i].Caption = captions[std::size_t(i)];
    d.Show();
    QApplication::processEvents();  // where the platform settles a window state
    QWidget* top = renderer.windowWidget(d);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(d.WindowState(), q::vbNormal);
    EXPECT_FALSE(top->isMaximized());
    // The outer design width scaled, less the frame: the client area.
    EXPECT_NEAR(top->width(), (8880.0 * GetParam() / 800 - 2 * q::NonClient::border) / 15, 1);
    EXPECT_EQ(captionMisfits(renderer, d), std::vector<std::string>{});
    EXPECT_TRUE(failures.empty());
}

// A paste by the keyboard or, where the platform has a primary selection,
// by the middle button completes the child as typing does (the middle
// button's paste was seen only when the dialog closed).
TEST_P(ParentingTimeOnScreen, APasteCompletesTheChild) {
    ParentingTimeDialog& d = q::forms().instance<ParentingTimeDialog>();
    caseData().MinChild = 2;
    d.Show();
    QApplication::processEvents();
    auto* payerNights = qobject_cast<QLineEdit*>(renderer.controlWidget(d.PayerDays[0]));
    ASSERT_NE(payerNights, nullptr);
    q::ui::focus(d.PayerDays[0]);
    QGuiApplication::clipboard()->setText("115");
    QTest::keyClick(payerNights, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.ClaimDays[0].Text(), "250.0");
    EXPECT_EQ(d.PercentOfTimeValue[0].Text(), ".685");
    if (QGuiApplication::clipboard()->supportsSelection()) {
        auto* claimNights = qobject_cast<QLineEdit*>(renderer.controlWidget(d.ClaimDays[1]));
        d.ClaimDays[1].Text = "";
        QGuiApplication::clipboard()->setText("100", QClipboard::Selection);
        QTest::mouseClick(claimNights, Qt::MiddleButton, {}, QPoint(4, claimNights->height() / 2));
        EXPECT_EQ(d.PayerDays[1].Text(), "265.0");
        EXPECT_EQ(d.ClaimDays[6].Text(), "175.0");
    }
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ParentingTimeOnScreen, ::testing::Values(800, 1024));

}  // namespace
