#pragma once
// The main window shown on a scripted host; every message box is answered
// with its first button, unless a test scripts the next answer, and
// recorded as "title: prompt".

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "platform/scripted_host.h"
#include "state/records.h"

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::exchange(setUp_, true)) ADD_FAILURE() << "set up again before it was torn down";
        q::forms().discardAll();
        resetRecords();
        host.onEveryModal("MessageDialog", [this](q::Window&) {
            recordMessage();
            q::ui::click(messageDialog().AcceptButton);
        });
        mainWindow().Show();
    }
    void TearDown() override {
        q::forms().discardAll();
        setUp_ = false;
    }

    // The next case of a table on a fresh fixture: what the last case left
    // is torn down and the fixture set up again, so that set-ups and
    // tear-downs keep taking turns, the test framework's first and last.
    void startAgain() {
        TearDown();
        SetUp();
    }

    MainWindow& w() { return mainWindow(); }

    // The next message box is recorded and answered with its first button
    // (Yes) or its second (No).
    void answerYes() { answerNext(true); }
    void answerNo() { answerNext(false); }

    q::ScriptedHost host;
    std::vector<std::string> messages;

private:
    bool setUp_ = false;
    void recordMessage() { messages.push_back(messageDialog().Caption() + ": " + messageDialog().PromptText.Text()); }
    void answerNext(bool yes) {
        host.onModal("MessageDialog", [this, yes](q::Window&) {
            recordMessage();
            q::ui::click(yes ? messageDialog().AcceptButton : messageDialog().DeclineButton);
        });
    }
};
