#pragma once
// A watchdog for tests with real widgets: a modal window (the program's
// message box, any other modal window of the program, a message box or
// dialog of the host) that the test does not answer fails the test and is
// closed, so the test goes on instead of waiting for a user who is not
// there.
//
// A test answers a modal window from a step it arranged before opening it
// (a timer that runs on the window's first pass of the event loop), so an
// answered window is gone within a few passes.  The watchdog looks at the
// innermost modal window on every tick of its timer; one that is still the
// innermost after kUnansweredTicks ticks in which the event loop sat
// waiting was not answered.  A tick counts only when the event loop went
// to wait for events since the tick before: while a step of the test works
// inside the window (typing, clicking, letting the widgets catch up as it
// goes) the loop never waits, its ticks do not count and the window's count
// starts again, however long a busy machine makes the step take.  A window
// nobody answers leaves its loop waiting between ticks, so it is closed
// all the same, never waited on.  Ticks come only while an event loop
// runs, so a step that works without returning to the loop does not count
// against its window either.  Nor does a tick count while a step of the
// test waits for its window to be ready (StepWaiting), within the step's
// time: that step answers the window once it is ready, however long a busy
// machine makes the window take to appear; a step still waiting when its
// time is up holds nothing off any longer.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "desktop/qt_support.h"
#include "desktop/renderer.h"
#include "platform/forms.h"

class ModalWatchdog {
public:
    static constexpr int kTickMs = 50;
    static constexpr int kUnansweredTicks = 40;  // two seconds of an idle event loop

    explicit ModalWatchdog(q::desktop::Renderer& renderer) : renderer_(renderer) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        // Every event loop of this thread says so here before it waits.
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &timer_,
                         [this] { loopWaited_ = true; });
        timer_.start(kTickMs);
    }
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;

    // The modal windows closed for want of an answer, described.
    const std::vector<std::string>& closed() const { return closed_; }

    // Held by a step of the test, arranged to answer a window, for as long
    // as it waits for the window to be ready.  It holds the watchdog off
    // for `mostMs` on the clock at most (kMostMs unless given), however
    // long it is held: a window that never gets ready is then the
    // watchdog's again, closed and failing the test, never waited on.
    class StepWaiting {
    public:
        static constexpr int kMostMs = 10000;
        explicit StepWaiting(int mostMs = kMostMs) : mostMs_(mostMs) {
            clock_.start();
            held_.push_back(this);
        }
        ~StepWaiting() { std::erase(held_, this); }
        StepWaiting(const StepWaiting&) = delete;
        StepWaiting& operator=(const StepWaiting&) = delete;

        // Whether a step held now is still within its time.
        static bool anyWithinItsTime() {
            return std::any_of(held_.begin(), held_.end(),
                               [](const StepWaiting* s) { return s->clock_.elapsed() < s->mostMs_; });
        }

    private:
        QElapsedTimer clock_;
        int mostMs_;
        static inline std::vector<const StepWaiting*> held_;
    };

private:
    void tick() {
        const bool waited = std::exchange(loopWaited_, false);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != watched_ || !waited || StepWaiting::anyWithinItsTime()) {  // another window, or a step at work or waiting
            watched_ = modal;
            ticks_ = 0;
            return;
        }
        if (!modal || ++ticks_ < kUnansweredTicks) return;
        ticks_ = 0;
        q::Window* window = modelWindowOf(modal);
        const std::string what = window ? describe(*window) : describe(modal);
        closed_.push_back(what);
        ADD_FAILURE() << "a modal window the test did not answer was closed: " << what;
        close(window, modal);
    }

    q::Window* modelWindowOf(QWidget* widget) const {
        for (q::Window* w : q::forms().loaded())
            if (renderer_.windowWidget(*w) == widget) return w;
        return nullptr;
    }

    // The window's name, caption and the texts it shows.
    static std::string describe(q::Window& w) {
        std::string out = w.Name() + " \"" + w.Caption() + "\"";
        for (q::Control* c : w.Controls()) {
            if (!c->isShown()) continue;
            if (auto* t = dynamic_cast<q::TextBox*>(c)) out += " | " + t->Text();
            else if (auto* l = dynamic_cast<q::Label*>(c)) out += " | " + l->Caption();
        }
        return out;
    }
    static std::string describe(QWidget* widget) {
        std::string out = std::string(widget->metaObject()->className()) + " \"" +
                          q::desktop::us(widget->windowTitle()) + "\"";
        if (auto* box = qobject_cast<QMessageBox*>(widget)) out += " | " + q::desktop::us(box->text());
        return out;
    }

    // Closed as the user closes it; a window that refuses to close is hidden,
    // which ends its modal run all the same.
    void close(q::Window* window, QWidget* widget) {
        if (window) {
            renderer_.dispatch([window] { q::ui::closeBox(*window); });
            if (window->isLoaded() && window->Visible) renderer_.dispatch([window] { window->Hide(); });
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
        if (widget->isVisible()) widget->hide();
    }

    q::desktop::Renderer& renderer_;
    QTimer timer_;
    QPointer<QWidget> watched_;
    int ticks_ = 0;          // in a row, the event loop waiting before each
    bool loopWaited_ = false;  // since the last tick
    std::vector<std::string> closed_;
};
