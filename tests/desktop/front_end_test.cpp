// The renderer and the real host driven through Qt widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "windows/message_box.h"
#include "shell/window_helpers.h"
#include "desktop/desktop_host.h"
#include "desktop/qt_support.h"
#include "desktop/renderer.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "shell/start_screen_window.h"
#include "shell/startup.h"
#include "case_entry/main_window.h"
#include "widget_fixture.h"

// A point in a test's messages.
static void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }

namespace {

class Sample : public q::Window {
public:
    Sample() : q::Window("Sample") {
        Entry.Change = [this] { changes.push_back(Entry.Text()); };
        Entry.KeyPress = [](int& k) {
            if (k == 'x') k = 0;           // cancelled
            if (k == '"') k = '\'';        // changed
        };
        GoButton.Click = [this] {
            ++clicks;
            Result.Caption = "Clicked with " + Entry.Text();
        };
        TickBox.Click = [this] { ++checkClicks; };
    }
    q::TextBox Entry{this, "Entry"};
    q::CommandButton GoButton{this, "GoButton"};
    q::Label Result{this, "Result"};
    q::CheckBox TickBox{this, "TickBox"};

    std::vector<std::string> changes;
    int clicks = 0;
    int checkClicks = 0;

protected:
    void design() override {
        Caption = "Sample";
        setClientSize(4500, 3000);
        Entry.place(150, 150, 3000, 315);
        Entry.setFont("Tahoma", 8.25);
        GoButton.place(150, 600, 1500, 420);
        GoButton.Caption = "Go";
        GoButton.Tag = "1000";
        Result.place(150, 1200, 4000, 300);
        TickBox.place(150, 1700, 2000, 300);
        TickBox.Caption = "Tick";
    }
};

class FrontEndTest : public WidgetFixture {};

TEST_F(FrontEndTest, TypingAndClickingThroughQtRunTheModelsHandlers) {
    Sample& w = q::forms().open<Sample>();
    w.Show();
    auto* edit = widgetOf<QLineEdit>(w.Entry);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(10, 10, 200, 21));  // twips over 15 twips per pixel

    QTest::keyClicks(edit, "1x\"2");
    EXPECT_EQ(w.Entry.Text(), "1'2");  // KeyPress cancelled one key and changed another
    EXPECT_EQ(w.changes, (std::vector<std::string>{"1", "1'", "1'2"}));
    EXPECT_EQ(edit->text(), "1'2");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(w.Entry.Text(), "1'");
    EXPECT_EQ(edit->cursorPosition(), 2);

    QTest::mouseClick(widgetOf(w.GoButton), Qt::LeftButton);
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(widgetOf<QLabel>(w.Result)->text(), "Clicked with 1'");  // the model's change reached the label

    QTest::mouseClick(widgetOf(w.TickBox), Qt::LeftButton, {}, QPoint(6, 10));  // on the box
    EXPECT_EQ(w.TickBox.Value, 1);
    EXPECT_EQ(w.checkClicks, 1);
    w.TickBox.Value = 0;  // set by code: the widget follows
    EXPECT_FALSE(widgetOf<QCheckBox>(w.TickBox)->isChecked());
    EXPECT_TRUE(failures.empty());
}

TEST_F(FrontEndTest, TheCloseBoxAsksTheModelAndUnloadDiscardsTheWidgets) {
    Sample& w = q::forms().open<Sample>();
    w.Show();
    QWidget* top = renderer.windowWidget(w);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->windowTitle(), "Sample");
    top->close();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(renderer.windowWidget(w), nullptr);
}

// A hidden window's widgets wait for its next show, then show the model as
// it stands.
TEST_F(FrontEndTest, AHiddenWindowCatchesUpWhenShownAgain) {
    Sample& w = q::forms().open<Sample>();
    w.Show();
    auto* edit = renderer.windowWidget(w)->findChild<QLineEdit*>();
    auto* label = renderer.windowWidget(w)->findChild<QLabel*>();
    ASSERT_TRUE(edit && label);
    w.Hide();
    w.Entry.Text = "1,234";
    w.Result.Caption = "Changed while hidden";
    w.TickBox.Visible = false;
    EXPECT_EQ(edit->text(), "");  // nothing pushed into hidden widgets

    w.Show();
    EXPECT_EQ(edit->text(), "1,234");
    EXPECT_EQ(label->text(), "Changed while hidden");
    EXPECT_FALSE(widgetOf(w.TickBox)->isVisible());
    EXPECT_TRUE(failures.empty());
}

// A window already on the screen and then shown modally is modal there:
// the program waits on it, and it is the window that takes the user's
// input.
TEST_F(FrontEndTest, AWindowShownAndThenShownModallyIsModalOnTheScreen) {
    Sample& w = q::forms().open<Sample>();
    w.Show();
    QWidget* top = renderer.windowWidget(w);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->windowModality(), Qt::NonModal);
    QWidget* modal = nullptr;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        shown = top->isVisible();
        w.Hide();
    });
    w.Show(q::vbModal);
    EXPECT_EQ(modal, top);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(failures.empty());
}

// Moves a window on the screen as a window manager reports a move by the
// user.
void moveByUser(QWidget* top, QPoint to) {
    top->windowHandle()->setPosition(to);
    QApplication::processEvents();
    ASSERT_EQ(top->geometry().topLeft(), to);
}

// A window hidden and shown again comes back where it was, also where the
// user moved it, rather than where its start-up position first put it; but
// only where at least a quarter of its title strip (here the thin frame the
// offscreen platform draws above the client area) lies on the screen's
// available area: a window left past the screen's edge, as after a monitor
// was unplugged or the resolution shrank, takes its start-up position.
// (The offscreen platform keeps a window's left and top edges on the
// screen, so the rows leave it past the right and bottom edges.)
TEST_F(FrontEndTest, AWindowShownAgainComesBackWhereItWasWhereTheUserCanReachIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area, QRect(0, 0, 800, 800));  // the offscreen platform's screen
    const QSize size(300, 200);  // the window's 4500 by 3000 twips
    const QPoint centred = area.center() - QPoint(size.width() / 2, size.height() / 2);
    const QPoint manual(40, 60);  // Left 600, Top 900
    struct Row {
        const char* what;
        q::StartPosition startUp;
        QPoint movedTo;         // the client area's corner
        bool back;              // there again, or its frame where it starts
    };
    const Row rows[] = {
        {"moved on the screen", q::spCenterScreen, centred + QPoint(37, -23), true},
        {"far past the screen", q::spCenterScreen, {2799, 2299}, false},
        {"far past the screen, placed by code", q::spManual, {2799, 2299}, false},
        {"far past the screen, placed by the system", q::spWindowsDefault, {2799, 2299}, false},
        {"a third of its title on the screen", q::spCenterScreen, {700, 300}, true},    // 102 of 304 pixels
        {"a fifth of its title on the screen", q::spCenterScreen, {740, 300}, false},   // 62 of 304
        {"half its title's height on the screen", q::spManual, {100, 801}, true},       // 1 of 2 rows
        {"its title just below the screen", q::spManual, {100, 802}, false},
        {"right of the screen", q::spCenterScreen, {803, 100}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Sample& w = q::forms().open<Sample>();
        w.StartUpPosition = row.startUp;
        w.Left = manual.x() * 15;
        w.Top = manual.y() * 15;
        w.Show();
        QWidget* top = renderer.windowWidget(w);
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        const QPoint started = top->frameGeometry().topLeft();
        EXPECT_EQ(started, row.startUp == q::spCenterScreen ? centred
                           : row.startUp == q::spManual     ? manual
                                                            : area.topLeft());
        moveByUser(top, row.movedTo);
        // Shown again, and again from there.
        for (int again = 0; again < 2; ++again) {
            w.Hide();
            w.Show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
            if (row.back) EXPECT_EQ(top->geometry().topLeft(), row.movedTo);
            else EXPECT_EQ(top->frameGeometry().topLeft(), started);
        }
        w.Unload();
    }
    EXPECT_TRUE(failures.empty());
}

// Left and Top set by code while a window is hidden put it there, over the
// place it was shown at last (a window maximized is held to its normal
// place under a window manager: windows_mapped_test.cpp).
TEST_F(FrontEndTest, LeftAndTopSetByCodeWhileAWindowIsHiddenPutItThere) {
    for (q::StartPosition startUp : {q::spManual, q::spWindowsDefault}) {
        SCOPED_TRACE(startUp);
        Sample& w = q::forms().open<Sample>();
        w.StartUpPosition = startUp;
        w.Show();
        QWidget* top = renderer.windowWidget(w);
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        moveByUser(top, {120, 140});
        w.Hide();
        w.Left = 1500;  // 100 by 50 pixels
        w.Top = 750;
        w.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        EXPECT_EQ(top->frameGeometry().topLeft(), QPoint(100, 50));
        w.Unload();
    }
    EXPECT_TRUE(failures.empty());
}

// A frame window and a page it shows in its client area.
class FrameSample : public q::Window {
public:
    FrameSample() : q::Window("FrameSample") {}

protected:
    void design() override { setClientSize(6000, 4500); }
};

class PageSample : public q::Window {
public:
    PageSample() : q::Window("PageSample") { setFrameWindow(q::forms().instance<FrameSample>()); }
    q::TextBox Entry{this, "Entry"};

protected:
    void design() override {
        setClientSize(4500, 3000);
        Entry.place(150, 150, 3000, 315);
    }
};

// A frame unloaded takes its pages' widgets with it; a page hidden and
// shown again once the frame is back is built anew inside it.
TEST_F(FrontEndTest, APageShownAgainAfterItsFrameWasUnloadedIsInTheFrame) {
    FrameSample& frame = q::forms().open<FrameSample>();
    PageSample& page = q::forms().open<PageSample>();
    frame.Show();
    page.Show();
    ASSERT_TRUE(renderer.windowWidget(frame)->isAncestorOf(renderer.windowWidget(page)));
    frame.Unload();
    ASSERT_TRUE(page.isLoaded());
    page.Hide();
    page.Entry.Text = "kept";
    frame.Show();
    page.Show();
    QWidget* top = renderer.windowWidget(frame);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isAncestorOf(renderer.windowWidget(page)));
    EXPECT_TRUE(renderer.windowWidget(page)->isVisible());
    ASSERT_NE(widgetOf<QLineEdit>(page.Entry), nullptr);
    EXPECT_EQ(widgetOf<QLineEdit>(page.Entry)->text(), "kept");
    EXPECT_TRUE(failures.empty());
}

// Clicks the box's button once the box is on screen.
void answerBoxWith(q::desktop::Renderer& renderer, bool first) {
    QTimer::singleShot(0, [&renderer, first] {
        MessageDialog& box = q::forms().instance<MessageDialog>();
        QWidget* button = renderer.controlWidget(first ? static_cast<q::Control&>(box.AcceptButton) : box.DeclineButton);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

TEST_F(FrontEndTest, AModalMessageBoxAnsweredThroughItsButtonsReturnsYesAndNo) {
    answerBoxWith(renderer, true);
    EXPECT_EQ(messages::ShowMessage("Do You Want To Quit Program?", 4, "Exit"), 6);
    QTimer::singleShot(0, [this] {
        if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty())
            renderer.windowWidget(q::forms().instance<MessageDialog>())->grab().save(dir + "/box.png");
    });
    answerBoxWith(renderer, false);
    EXPECT_EQ(messages::ShowMessage("Do You Want To Quit Program?", 4, "Exit"), 7);
    EXPECT_FALSE(q::forms().isLoaded<MessageDialog>());
    EXPECT_TRUE(failures.empty());
}

TEST_F(FrontEndTest, TheEndOfTheProgramInsideAModalRunLeavesEveryLoop) {
    Sample& w = q::forms().open<Sample>();
    w.GoButton.Click = [] { q::host().endProgram(3); };
    QTimer::singleShot(0, [&] { QTest::mouseClick(widgetOf(w.GoButton), Qt::LeftButton); });
    EXPECT_THROW(w.Show(q::vbModal), q::EndProgram);
    EXPECT_TRUE(renderer.ending());
    EXPECT_EQ(renderer.exitCode(), 3);
}

TEST_F(FrontEndTest, AWaitRunsTheEventLoopToItsDeadlineAndTheEndOfTheProgramEndsIt) {
    q::Clock& clock = host.clock();
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    const double deadline = clock.steadySeconds() + 0.1;
    host.waitEvents(deadline, false);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.steadySeconds(), deadline);

    QTimer::singleShot(0, [&] { renderer.requestEnd(2); });
    EXPECT_THROW(host.waitEvents(clock.steadySeconds() + 600, true), q::EndProgram);
    EXPECT_EQ(renderer.exitCode(), 2);
}

TEST_F(FrontEndTest, TahomaIsRegisteredAndMeasured) {
    EXPECT_TRUE(shell::FontExists("Tahoma"));
    EXPECT_FALSE(shell::FontExists("No Such Face"));
    EXPECT_EQ(QFontInfo(q::desktop::toQFont(q::Font{"Tahoma", 8.25})).family(), "Tahoma");
    q::TextExtent e = host.measureText(q::Font{"Tahoma", 8.25}, "Enter Case Data");
    EXPECT_GT(e.width, 0);
    EXPECT_EQ(host.measureText(q::Font{"Tahoma", 8.25}, "ab").width,
              host.measureText(q::Font{"Tahoma", 8.25}, "a").width + host.measureText(q::Font{"Tahoma", 8.25}, "b").width);
    q::ScreenMetrics s = host.screen();
    EXPECT_EQ(s.twipsPerPixelX, 15);  // 96 logical dots per inch
    // Each font measures in its own metrics, one after the other.
    const q::Font larger{"Tahoma", 12};
    EXPECT_GT(host.measureText(larger, "Enter Case Data").width, e.width);
    EXPECT_GT(host.measureText(larger, "Enter Case Data").height, e.height);
    EXPECT_EQ(host.measureText(q::Font{"Tahoma", 8.25}, "Enter Case Data").width, e.width);
    // Fonts installed meanwhile: every font is measured afresh, the one
    // measured last included.
    for (int i = 0; i < 3; ++i) {
        emit qGuiApp->fontDatabaseChanged();
        EXPECT_EQ(host.measureText(q::Font{"Tahoma", 8.25}, "Enter Case Data").width, e.width);
    }
}

// Qt draws a screen font at the whole pixel size nearest to the size asked
// for.  A caption whose size is rounded up (a window scaled down by the
// monitor adjustment) is still as wide as asked, so that it fits its box.
TEST_F(FrontEndTest, ACaptionInAFontQtRoundsUpIsAsWideAsAsked) {
    const QString caption = QStringLiteral("Enter Claimant's Income and Deductions");
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    Sample& w = q::forms().open<Sample>();
    w.Show();
    for (double pixels : {5.5, 6.5, 7.5}) {  // drawn at 6, 7 and 8 without the spacing
        const double points = pixels * 72 / dpi;
        QFont plain(QStringLiteral("Tahoma"));
        plain.setPointSizeF(points);
        ASSERT_GT(QFontInfo(plain).pixelSize(), pixels) << points << " points are not rounded up";

        w.Result.setFont("Tahoma", points);
        w.Result.Caption = caption.toStdString();
        auto* label = widgetOf<QLabel>(w.Result);
        ASSERT_NE(label, nullptr);
        // The caption's width at the size asked, from the type set ten times
        // larger, where no rounding is left.
        QFont large(QStringLiteral("Tahoma"));
        large.setHintingPreference(QFont::PreferNoHinting);
        large.setPixelSize(static_cast<int>(pixels * 10));
        const double asked = QFontMetricsF(large).horizontalAdvance(caption) / 10;
        const double shown = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        EXPECT_NEAR(shown / asked, 1.0, 0.05) << points << " points: " << shown << " pixels wide, asked " << asked;
    }
}

TEST(QtSupport, ColoursAndFilters) {
    EXPECT_EQ(q::desktop::toQColor(0x0000FF), QColor(255, 0, 0));  // red in the low byte
    EXPECT_EQ(q::desktop::fromQColor(QColor(1, 2, 3)), 0x030201);
    EXPECT_EQ(q::desktop::toQColor(q::SysWindow), QColor(255, 255, 255));
    EXPECT_EQ(q::desktop::qtNameFilters("Case Files (*.ALM)|*.ALM|All Files|*.*"),
              "Case Files (*.ALM) (*.ALM);;All Files (*)");
}

}  // namespace

namespace {

class StartUpOnScreen : public FrontEndTest {};

TEST_F(StartUpOnScreen, TheStartScreenAppearsAndEnterCaseDataShowsTheMainWindow) {
    startup::Main();
    StartScreenWindow& splash = q::forms().instance<StartScreenWindow>();
    QWidget* screen = renderer.windowWidget(splash);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    auto* enter = qobject_cast<QPushButton*>(renderer.controlWidget(splash.EnterButton));
    ASSERT_NE(enter, nullptr);
    EXPECT_TRUE(enter->isVisible());
    EXPECT_EQ(enter->text(), "Enter Case Data");
    EXPECT_EQ(QFontInfo(enter->font()).family(), "Tahoma");
    EXPECT_FALSE(renderer.controlWidget(splash.LoadLabel)->isVisible());
    if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty()) screen->grab().save(dir + "/splash.png");

    QTest::mouseClick(enter, Qt::LeftButton);
    MainWindow& main = q::forms().instance<MainWindow>();
    ASSERT_NE(renderer.windowWidget(main), nullptr);
    EXPECT_TRUE(renderer.windowWidget(main)->isVisible());
    EXPECT_EQ(renderer.windowWidget(main)->windowTitle(), "Voro Rezo Divevar Edivu");
    EXPECT_EQ(renderer.windowWidget(splash), nullptr);
    if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty()) renderer.windowWidget(main)->grab().save(dir + "/main.png");
    EXPECT_TRUE(failures.empty());
}

}  // namespace
