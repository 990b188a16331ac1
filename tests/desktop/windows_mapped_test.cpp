// The program's windows on a real X server under a window manager, as
// scripts/check-windows-mapped runs them.  What each test guards:
// - every window the main window opens is mapped and shown by the window
//   system: a modal window never mapped leaves the program waiting for an
//   answer no one can give, every other window blocked;
// - the main window, moved by the user first, is where the user left it
//   before and after each of those steps: a window that takes its place and
//   gives it back leaves it there, not where it started;
// - the worksheet left by its preview, at once or after up to 50 ms, is
//   where it was, not a title bar higher, its buttons where the user's next
//   click lands on another (Qt placing it with a frame size the window
//   manager had not reported yet: a race, lost in most rounds, not in all);
// - a window moved by the user and then shown modally is modal, answered,
//   and where the user left it;
// - a window left with too little of its title bar on the screen comes back
//   where it started, one with enough of it where it was;
// - a window maximized and hidden comes back shown normal in its normal
//   place;
// - a window shown and hidden again before the window system showed it
//   comes back where its start-up position puts it, as at a first showing;
// - every Tab and Shift+Tab into the main window's lists that take typing
//   selects the list's whole text, with the window system's focus.
// On any other platform (the offscreen one of the suite) there is no
// window manager, and the tests are skipped.
//
// Each test first prints "WINDOWS EXPECTED: <n>", the windows it opens; each
// window seen is printed as "MAPPED: <name>" or "NOT MAPPED: <name>", and
// the script checks that a round saw every window its tests expect.  A
// window not mapped within kMapWaitMs fails the test and is closed all the
// same, so that the run goes on.  A window found elsewhere than it was is
// printed as "MOVED: <name> ..." and fails the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window.h"
#include "desktop/desktop_host.h"
#include "desktop/list_visits.h"
#include "desktop/renderer.h"
#include "income/income_dialog.h"
#include "parenting/overnight_estimator_window.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "reports/preparer_dialog.h"
#include "reports/print_preview_window.h"
#include "shell/skills_table_window.h"
#include "shell/start_screen_window.h"
#include "shell/startup.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

// A point in a test's messages.
static void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }

namespace {

constexpr int kMapWaitMs = 5000;
// A window is in its place once it has stayed there this long.
constexpr int kSettleMs = 150;

// A small window of its own, shown as a test asks.
class ProbeWindow : public q::Window {
public:
    ProbeWindow() : q::Window("ProbeWindow") {}

protected:
    void design() override {
        Caption = "Probe";
        StartUpPosition = q::spCenterScreen;
        setClientSize(4500, 3000);
    }
};

// The probe without a frame or a title bar, as the worksheet's synopsis.
class BarelessProbeWindow : public ProbeWindow {
protected:
    void design() override {
        ProbeWindow::design();
        BorderStyle = q::bsNone;
    }
};

class WindowsUnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager (scripts/check-windows-mapped)";
        q::forms().discardAll();
        q::setSettings(&store);
        renderer.setFailureReporter([this](const std::string& what) { failures.push_back(what); });
        startup::Main();
        q::ui::click(q::forms().instance<StartScreenWindow>().EnterButton);  // "Enter Case Data"
        ASSERT_TRUE(mainWindow().Visible);
    }
    void TearDown() override {
        // The main window asks before it goes.
        runOpen([] { q::forms().discardAll(); });
        q::setSettings(nullptr);
    }

    // The number of windows the test opens, for the script to hold the
    // round to.
    static void expect(int windows) { std::cout << "WINDOWS EXPECTED: " << windows << std::endl; }

    // Runs `open`; each modal window that opens meanwhile is waited for
    // until the window system shows it, then gets the steps given for it
    // in `inside` and is closed.  Every window on the screen before and
    // after is where it was when last seen there.
    void whileOpen(const std::function<void()>& open) {
        const bool outermost = answering.empty();
        if (outermost) checkPlaces("before step " + std::to_string(++steps));
        runOpen(open);
        if (outermost) checkPlaces("after step " + std::to_string(steps));
    }

    // Where the window's client area is on the screen once the window system
    // shows it there and it stays there for kSettleMs.
    static QPoint settledPlace(QWidget* top) {
        mapped(top);
        QPoint place = top->mapToGlobal(QPoint(0, 0));
        QElapsedTimer still, all;
        still.start();
        all.start();
        while (still.elapsed() < kSettleMs && all.elapsed() < kMapWaitMs) {
            QTest::qWait(20);
            const QPoint now = top->mapToGlobal(QPoint(0, 0));
            if (now != place) {
                place = now;
                still.restart();
            }
        }
        return place;
    }

    // Notes where each window of the program shown on the screen is; one
    // seen before elsewhere is printed as moved and fails the test.
    void checkPlaces(const std::string& when) {
        for (q::Window* w : q::forms().loaded()) {
            QWidget* top = renderer.windowWidget(*w);
            if (!w->Visible || !top || !top->isWindow() || !top->isVisible()) continue;
            const QPoint now = settledPlace(top);
            auto [last, first] = places.try_emplace(w->Name(), now);
            if (!first && last->second != now) {
                std::cout << "MOVED: " << w->Name() << " from " << last->second.x() << "," << last->second.y() << " to "
                          << now.x() << "," << now.y() << " " << when << std::endl;
                ADD_FAILURE() << w->Name() << " moved " << when;
                last->second = now;
            }
        }
    }

    // Moves a window on the screen as the user does, through the window
    // manager, and waits until it is there.
    static QPoint moveByUser(QWidget* top, QPoint to) {
        top->windowHandle()->setPosition(to);
        // The window manager may keep it elsewhere: where it is then counts.
        (void)QTest::qWaitFor([top, to] { return top->mapToGlobal(QPoint(0, 0)) == to; }, kMapWaitMs);
        return settledPlace(top);
    }

    static bool mapped(QWidget* top) {
        return top && QTest::qWaitFor([top] { return top->windowHandle() && top->windowHandle()->isExposed(); },
                                      kMapWaitMs);
    }
    void seen(const std::string& name, bool wasMapped) {
        std::cout << (wasMapped ? "MAPPED: " : "NOT MAPPED: ") << name << std::endl;
        opened.insert(name);
        if (!wasMapped) notMapped.push_back(name);
    }

    void runOpen(const std::function<void()>& open) {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || answering.contains(top)) return;
            answering.insert(top);
            answer(top);
            answering.erase(top);
        });
        timer.start();
        renderer.dispatch(open);
    }

    // Opens a modeless window by `open`: it is shown, then unloaded, and
    // the main window shown again where the command hid it.
    void modeless(q::Window& w, const std::function<void()>& open) {
        whileOpen(open);
        ASSERT_TRUE(w.Visible) << w.Name();
        seen(w.Name(), mapped(renderer.windowWidget(w)));
        whileOpen([&w] {
            w.Unload();
            if (!mainWindow().Visible) mainWindow().Show();
        });
    }

    // Shows the window, modeless, and waits until the window system shows
    // it; its top-level widget.
    QWidget* shown(q::Window& w) {
        runOpen([&w] { w.Show(); });
        QWidget* top = renderer.windowWidget(w);
        seen(w.Name(), mapped(top));
        return top;
    }
    // Hides the shown window and shows it again, as a window that gives way
    // to another; where it comes back.
    QPoint hiddenAndShownAgain(q::Window& w) {
        runOpen([&w] { w.Hide(); });
        return settledPlace(shown(w));
    }

    q::MemorySettings store;
    q::desktop::Renderer renderer;
    q::desktop::DesktopHost host{renderer};
    std::vector<std::string> failures;
    std::vector<std::string> notMapped;
    std::set<std::string> opened;
    // The modal windows answered, in order.
    std::vector<std::string> answered;
    // Steps run in a modal window once it is shown, by window.
    std::map<const q::Window*, std::function<void()>> inside;
    // Where each window was on the screen when last seen there.
    std::map<std::string, QPoint> places;
    int steps = 0;

private:
    q::Window* modelWindowOf(QWidget* widget) const {
        for (q::Window* w : q::forms().loaded())
            if (renderer.windowWidget(*w) == widget) return w;
        return nullptr;
    }
    void answer(QWidget* top) {
        q::Window* w = modelWindowOf(top);
        const std::string name = w ? w->Name() : std::string(top->metaObject()->className());
        answered.push_back(name);
        seen(name, mapped(top));
        if (w) {
            if (auto steps = inside.find(w); steps != inside.end()) whileOpen(steps->second);
            // Hidden, its modal run ends whether or not it was ever mapped.
            if (w->isLoaded() && w->Visible) renderer.dispatch([w] { w->Hide(); });
        } else if (auto* dialog = qobject_cast<QDialog*>(top)) {
            dialog->reject();
        } else {
            top->hide();
        }
    }

    std::set<QWidget*> answering;  // modal windows being answered, outermost first
};

TEST_F(WindowsUnderWindowManager, EveryWindowTheMainWindowOpensIsMapped) {
    // Each income dialog with its business, pension and imputation dialogs
    // (8), the parenting time, colour and scaling dialogs (3), two entry
    // errors (2), the save, open and page set-up dialogs (3), seven windows
    // in place of the main window and the worksheet's question (8).
    expect(24);
    MainWindow& main = mainWindow();
    // Moved by the user from where it started: each window that takes its
    // place and leaves it again puts it back here, not where it started.
    QWidget* mainTop = renderer.windowWidget(main);
    ASSERT_TRUE(mapped(mainTop));
    const QPoint started = settledPlace(mainTop);
    EXPECT_NE(moveByUser(mainTop, started + QPoint(-17, 13)), started);
    for (Party party : {Party::Claim, Party::Payer}) {
        IncomeDialog& income = incomeDialogOf(party);
        inside[&income] = [&income] {
            q::ui::click(income.BusinessButton);
            q::ui::click(income.PensionButton);
            q::ui::menu(income.Impute);
        };
    }
    whileOpen([&] { q::ui::click(main.EnterClaimIncome); });
    whileOpen([&] { q::ui::click(main.EnterPayerIncome); });
    whileOpen([&] {
        q::ui::type(main.NumChild, "2");
        q::ui::type(main.MinChild, "2");
        q::ui::click(main.SharedOption);
        q::ui::click(main.SharedCalc);  // the parenting time dialog
    });
    whileOpen([&] { q::ui::menu(main.Colors); });
    whileOpen([&] { q::ui::menu(main.Scaling); });
    whileOpen([&] { q::ui::click(main.ChildSupportButton); });  // an entry error in the program's message box
    whileOpen([&] { q::ui::menu(main.Save); });
    whileOpen([&] { q::ui::menu(main.Open); });
    whileOpen([&] { q::ui::menu(main.PrinterSetup); });
    modeless(q::forms().instance<PreparerDialog>(), [&] { q::ui::menu(main.ChangePrintDefault); });
    modeless(q::forms().instance<SkillsTableWindow>(), [&] { q::ui::click(main.EdSkillsCommand); });
    modeless(q::forms().instance<PensionValueWindow>(), [&] { q::ui::menu(main.DB); });
    modeless(q::forms().instance<TimeValueWindow>(), [&] { q::ui::menu(main.FinCalc); });
    modeless(q::forms().instance<IraWithdrawalWindow>(), [&] { q::ui::menu(main.IRA); });
    modeless(q::forms().instance<OvernightEstimatorWindow>(), [&] { q::ui::menu(main.OnightE); });
    modeless(q::forms().instance<WorksheetFrameWindow>(), [&] { q::ui::click(main.RunWaWs); });

    EXPECT_EQ(notMapped, std::vector<std::string>{});
    for (const char* name : {"ClaimIncomeDialog", "PayerIncomeDialog", "ClaimBusinessDialog", "PayerPensionDialog",
                             "ImputeIncomeDialog", "ParentingTimeDialog", "ColorSchemeDialog",
                             "DisplayScalingDialog", "MessageDialog", "QFileDialog", "QPageSetupDialog",
                             "PreparerDialog", "SkillsTableWindow", "WorksheetFrameWindow"})
        EXPECT_TRUE(opened.contains(name)) << name << " was not opened";
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// The worksheet comes back where it was each time its preview closes,
// however soon: a window manager that takes the preview's place as the
// worksheet's, or the worksheet's frame as its client area, puts it a title
// bar higher, its buttons under the user's next click.
TEST_F(WindowsUnderWindowManager, TheWorksheetComesBackInItsPlaceWhenItsPreviewCloses) {
    // How long each preview stays: the window manager is caught at
    // another step of its work each time.
    const int pausesMs[] = {0, 1, 2, 3, 5, 8, 13, 20, 30, 50};
    constexpr int kRounds = 6;
    expect(1 + kRounds * static_cast<int>(std::size(pausesMs)));
    whileOpen([] { q::ui::click(mainWindow().RunWaWs); });
    QWidget* frame = renderer.windowWidget(worksheetFrameWindow());
    seen("WorksheetFrameWindow", mapped(frame));
    const QPoint before = settledPlace(frame);
    for (int round = 0; round < kRounds; ++round) {
        for (int pause : pausesMs) {
            runOpen([] { q::ui::menu(worksheetPageWindow().PReviewPrint); });
            ASSERT_TRUE(printPreviewWindow().Visible);
            QTest::qWait(pause);
            runOpen([] { q::ui::menu(printPreviewWindow().Exit); });
            ASSERT_TRUE(worksheetFrameWindow().Visible);
            seen("WorksheetFrameWindow", mapped(frame));
            const QPoint after = settledPlace(frame);
            if (after != before)
                std::cout << "MOVED: WorksheetFrameWindow from " << before.x() << "," << before.y() << " to "
                          << after.x() << "," << after.y() << " by a preview left after " << pause << " ms"
                          << std::endl;
            EXPECT_EQ(after, before) << "a preview left after " << pause << " ms";
        }
    }
    EXPECT_EQ(notMapped, std::vector<std::string>{});
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// A window on the screen and then shown modally is modal there, mapped,
// and in its place: the front end takes it off the screen and puts it back
// modal, which a window manager may race.
TEST_F(WindowsUnderWindowManager, AWindowShownAndThenShownModallyIsModalOnTheScreenInItsPlace) {
    expect(2);
    ProbeWindow& probe = q::forms().open<ProbeWindow>();
    whileOpen([&probe] { probe.Show(); });
    QWidget* top = renderer.windowWidget(probe);
    seen(probe.Name(), mapped(top));
    // Moved by the user first: the window shown modally stays there rather
    // than going back where it started.
    const QPoint started = settledPlace(top);
    const QPoint before = moveByUser(top, started + QPoint(-41, 29));
    ASSERT_NE(before, started);
    places.erase(probe.Name());
    QPoint modal;
    inside[&probe] = [&] { modal = settledPlace(top); };
    // A window the program waits on but that is not modal on the screen is
    // never answered: it is closed after a while, and the test fails.
    QTimer unanswered;
    unanswered.setSingleShot(true);
    QObject::connect(&unanswered, &QTimer::timeout, [&] {
        if (answered.empty() && probe.Visible) renderer.dispatch([&probe] { probe.Hide(); });
    });
    unanswered.start(2 * kMapWaitMs);
    whileOpen([&probe] { probe.Show(q::vbModal); });
    EXPECT_EQ(answered, std::vector<std::string>{probe.Name()});  // the modal window the program waited on
    EXPECT_EQ(modal, before);
    EXPECT_EQ(notMapped, std::vector<std::string>{});
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// A window left where the user can hardly reach its title bar, as after a
// monitor was unplugged or the resolution shrank, comes back on the screen
// where its start-up position puts it (the probe is centred); one with at
// least a quarter of its title bar on the screen comes back where it was.
// Openbox keeps a corner of a window moved far past the screen's edge on
// it, 30 by 22 pixels: a sliver that is not enough.
TEST_F(WindowsUnderWindowManager, AWindowLeftPastTheScreenComesBackOnIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Row {
        const char* what;
        QPoint movedTo;
        bool back;  // where it was, or where it started
    };
    // The probe's frame is about 302 pixels wide, its title bar 20 high.
    const Row rows[] = {
        {"far past the screen", {2799, 2299}, false},
        {"half its title bar on the screen", {area.right() - 150, 300}, true},
        {"a fifth of its title bar on the screen", {area.right() - 60, 300}, false},
        {"a third of its title bar on the screen", {-200, 100}, true},
        {"a sixth of its title bar on the screen", {-250, 100}, false},
        {"half its title bar above the screen", {100, 10}, true},
        {"its title bar above the screen, its body on it", {100, -40}, false},
    };
    expect(1 + static_cast<int>(std::size(rows)));
    ProbeWindow& probe = q::forms().open<ProbeWindow>();
    QWidget* top = shown(probe);
    const QPoint started = settledPlace(top);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QPoint left = moveByUser(top, row.movedTo);
        std::cout << "LEFT AT: " << left.x() << "," << left.y() << " (" << row.what << ")" << std::endl;
        EXPECT_EQ(hiddenAndShownAgain(probe), row.back ? left : started);
        // Back where it started for the next row.
        if (settledPlace(top) != started) moveByUser(top, started);
    }
    EXPECT_EQ(notMapped, std::vector<std::string>{});
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// A window without a title bar keeps a title bar's height of its own top as
// its title strip: left far past the screen, with a sliver of it on the
// screen, it comes back where it started; left on the screen, where it was.
TEST_F(WindowsUnderWindowManager, AWindowWithoutATitleBarLeftPastTheScreenComesBackOnIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    expect(3);
    BarelessProbeWindow& probe = q::forms().open<BarelessProbeWindow>();
    QWidget* top = shown(probe);
    const QPoint started = settledPlace(top);
    for (bool onScreen : {false, true}) {
        SCOPED_TRACE(onScreen ? "left on the screen" : "left far past the screen");
        const QPoint left = moveByUser(top, onScreen ? area.topLeft() + QPoint(40, 30) : QPoint(2799, 2299));
        ASSERT_NE(left, started);
        EXPECT_EQ(hiddenAndShownAgain(probe), onScreen ? left : started);
    }
    EXPECT_EQ(notMapped, std::vector<std::string>{});
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// A window maximized and hidden comes back shown normal where it was before
// it was maximized, not where it lay maximized.
TEST_F(WindowsUnderWindowManager, AWindowMaximizedComesBackShownNormalInItsNormalPlace) {
    expect(2);
    ProbeWindow& probe = q::forms().open<ProbeWindow>();
    runOpen([&probe] { probe.Show(); });
    QWidget* top = renderer.windowWidget(probe);
    seen(probe.Name(), mapped(top));
    const QPoint normal = moveByUser(top, settledPlace(top) + QPoint(-41, 29));
    runOpen([&probe] { probe.WindowState = q::vbMaximized; });
    // Qt knows the window maximized before the window manager has moved
    // it: wait for the move, which a busy machine may make late.
    ASSERT_TRUE(QTest::qWaitFor([top, normal] { return top->isMaximized() && top->mapToGlobal(QPoint(0, 0)) != normal; },
                                kMapWaitMs));
    ASSERT_NE(settledPlace(top), normal);  // elsewhere maximized, or the test would show nothing
    runOpen([&probe] { probe.Hide(); });
    runOpen([&probe] {
        probe.WindowState = q::vbNormal;
        probe.Show();
    });
    seen(probe.Name(), mapped(top));
    EXPECT_FALSE(top->isMaximized());
    EXPECT_EQ(settledPlace(top), normal);
    EXPECT_EQ(notMapped, std::vector<std::string>{});
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// A window hidden in the same user action that showed it, before the window
// system showed it, has no place of its own yet: shown again, it goes where
// its start-up position puts it (the probe is centred), as the first time,
// not a title bar lower.
TEST_F(WindowsUnderWindowManager, AWindowHiddenBeforeTheWindowSystemShowedItComesBackWhereItStarts) {
    expect(2);
    ProbeWindow& probe = q::forms().open<ProbeWindow>();
    const QPoint started = settledPlace(shown(probe));
    runOpen([&probe] { probe.Unload(); });  // its next showing is a first one again
    runOpen([&probe] {
        probe.Show();
        probe.Hide();
    });
    EXPECT_EQ(settledPlace(shown(probe)), started);
    EXPECT_EQ(notMapped, std::vector<std::string>{});
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// The lists that take typing, entered by the keyboard alone again and again
// in the window the window manager made active: each visit selects the
// whole text, and the text typed replaces it.
TEST_F(WindowsUnderWindowManager, EveryTabIntoAListSelectsItsWholeText) {
    expect(1);
    QWidget* top = renderer.windowWidget(mainWindow());
    seen(mainWindow().Name(), mapped(top));
    ASSERT_TRUE(QTest::qWaitForWindowActive(top, kMapWaitMs));
    EXPECT_EQ(listVisitFaults(renderer, mainWindow()), std::vector<std::string>{});
    EXPECT_EQ(failures, std::vector<std::string>{});
}

}  // namespace
