// The watchdog of the front-end fixtures: a message box that a test does not
// answer, the program's own or the host's, fails the test and is closed,
// and the code that showed it goes on as after a close box.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <memory>

#include "desktop/widget_fixture.h"
#include "windows/message_box.h"

namespace {

using ModalWatchdogTest = WidgetFixture;

TEST_F(ModalWatchdogTest, AMessageBoxNobodyAnswersFailsTheTestAndIsClosed) {
    std::int16_t answer = -1;
    EXPECT_NONFATAL_FAILURE(answer = messages::ShowMessage("Please ReEnter The Age Of The Claimant", 4, "Entry Error"),
                            "Please ReEnter The Age Of The Claimant");
    EXPECT_EQ(answer, 0);  // neither Yes nor No
    EXPECT_FALSE(q::forms().instance<MessageDialog>().isLoaded());

    auto browserMissing = [this] { return host.messageBox({"No browser was found.", "Browser Not Found", q::vbOKOnly, "", 0}); };
    int platformAnswer = -1;
    EXPECT_NONFATAL_FAILURE(platformAnswer = browserMissing(), "Browser Not Found");
    EXPECT_EQ(platformAnswer, q::vbOK);
    EXPECT_EQ(watchdog.closed().size(), 2u);
}

// A step that works inside the window for longer than the watchdog's
// count, letting the widgets catch up as it goes as typing does, is no
// window left unanswered, however long a busy machine makes it take; the
// window it leaves unanswered afterwards is closed all the same.
TEST_F(ModalWatchdogTest, AStepAtWorkInsideTheWindowIsNotCountedAgainstIt) {
    MessageDialog& box = q::forms().instance<MessageDialog>();
    int ticksWorked = 0;
    bool closedWhileWorking = false;
    QTimer::singleShot(0, [&] {
        QTimer pace;  // ticks as the watchdog's
        QObject::connect(&pace, &QTimer::timeout, [&] { ++ticksWorked; });
        pace.start(ModalWatchdog::kTickMs);
        while (ticksWorked < ModalWatchdog::kUnansweredTicks + 10 && box.isLoaded() && box.Visible) {
            QApplication::processEvents();
            QThread::msleep(2);
        }
        closedWhileWorking = !box.isLoaded() || !box.Visible;
    });
    EXPECT_NONFATAL_FAILURE(messages::ShowMessage("Please ReEnter The Age Of The Claimant", 4, "Entry Error"),
                            "Please ReEnter The Age Of The Claimant");
    EXPECT_FALSE(closedWhileWorking) << "closed after " << ticksWorked << " ticks of a step at work";
    EXPECT_GE(ticksWorked, ModalWatchdog::kUnansweredTicks + 10);
    EXPECT_EQ(watchdog.closed().size(), 1u);
}

// A step arranged to answer a window, still waiting for the window to be
// ready while the event loop sits idle for longer than the watchdog's
// count (a window slow to appear on a busy machine), answers it: the
// watchdog counts nothing against a window while such a step waits.
TEST_F(ModalWatchdogTest, AWindowIsNotCountedUnansweredWhileAStepWaitsToAnswerIt) {
    MessageDialog& box = q::forms().instance<MessageDialog>();
    int idleTicks = 0;
    QTimer pace;  // ticks as the watchdog's, the loop idle in between
    QObject::connect(&pace, &QTimer::timeout, [&] { ++idleTicks; });
    auto waiting = std::make_unique<ModalWatchdog::StepWaiting>();
    QElapsedTimer waited;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        const bool shown = box.isLoaded() && box.Visible;
        // For a window that never shows, no longer than any step waits.
        if (!shown && waited.elapsed() < ModalWatchdog::StepWaiting::kMostMs) return;
        if (shown && idleTicks < ModalWatchdog::kUnansweredTicks + 10) return;
        answer.stop();
        waiting.reset();
        q::ui::click(box.DeclineButton);
    });
    QTimer::singleShot(0, [&] {
        waited.start();
        pace.start(ModalWatchdog::kTickMs);
        answer.start(ModalWatchdog::kTickMs);
    });
    EXPECT_EQ(messages::ShowMessage("Please ReEnter The Age Of The Claimant", 4, "Entry Error"), 7);
    EXPECT_GE(idleTicks, ModalWatchdog::kUnansweredTicks + 10);
    EXPECT_TRUE(watchdog.closed().empty());
}

// A step held past its time holds the watchdog off no longer: the window
// it never answers is closed and fails the test, though the step is held
// to the end.  (A window still open a minute on is answered here, so that
// a watchdog that kept waiting fails this test instead of hanging it.)
TEST_F(ModalWatchdogTest, AStepHeldPastItsTimeNoLongerHoldsOffTheWatchdog) {
    constexpr int kStepMs = 300;
    MessageDialog& box = q::forms().instance<MessageDialog>();
    const ModalWatchdog::StepWaiting waiting(kStepMs);
    QElapsedTimer shown;
    bool lastResort = false;
    QTimer::singleShot(0, [&] { shown.start(); });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        if (!box.isLoaded() || !box.Visible) return;
        lastResort = true;
        q::ui::click(box.DeclineButton);
    });
    rescue.start(60000);
    std::int16_t answer = -1;
    EXPECT_NONFATAL_FAILURE(answer = messages::ShowMessage("Please ReEnter The Age Of The Claimant", 4, "Entry Error"),
                            "Please ReEnter The Age Of The Claimant");
    EXPECT_FALSE(lastResort) << "the watchdog waited on for the step held past its time";
    EXPECT_EQ(answer, 0);
    EXPECT_GE(shown.elapsed(), kStepMs);
    EXPECT_EQ(watchdog.closed().size(), 1u);
}

}  // namespace
