#pragma once
// A fixture for windows of the forms model drawn with real Qt widgets: the
// renderer, the real host, an in-memory settings store, and the failures
// that escaped a handler; a modal window the test does not answer fails
// it (see modal_watchdog.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/renderer.h"
#include "desktop/modal_watchdog.h"
#include "platform/forms.h"
#include "platform/settings.h"

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        q::setSettings(&store);
        renderer.setFailureReporter([this](const std::string& what) { failures.push_back(what); });
    }
    void TearDown() override {
        q::forms().discardAll();
        q::setSettings(nullptr);
        // The end of the program left every event loop of this thread
        // refusing to run; one short application run clears that for the
        // tests that follow in the same process.
        if (renderer.ending()) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QApplication::exec();
        }
    }
    template <class W = QWidget>
    W* widgetOf(const q::Control& c) {
        return qobject_cast<W*>(renderer.controlWidget(c));
    }

    q::MemorySettings store;
    q::desktop::Renderer renderer;
    q::desktop::DesktopHost host{renderer};
    ModalWatchdog watchdog{renderer};
    std::vector<std::string> failures;
};
