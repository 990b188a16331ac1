#pragma once
// The main window shown on a scripted host; every message box is answered
// with its first button, unless a test scripts the next answer, and
// recorded as "title: prompt".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "platform/scripted_host.h"
#include "state/records.h"

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        resetRecords();
        host.onEveryModal("MessageDialog", [this](q::Window&) {
            recordMessage();
            q::ui::click(messageDialog().AcceptButton);
        });
        mainWindow().Show();
    }
    void TearDown() override { q::forms().discardAll(); }

    MainWindow& w() { return mainWindow(); }

    // The next message box is recorded and answered with its first button
    // (Yes) or its second (No).
    void answerYes() { answerNext(true); }
    void answerNo() { answerNext(false); }

    q::ScriptedHost host;
    std::vector<std::string> messages;

private:
    void recordMessage() { messages.push_back(messageDialog().Caption() + ": " + messageDialog().PromptText.Text()); }
    void answerNext(bool yes) {
        host.onModal("MessageDialog", [this, yes](q::Window&) {
            recordMessage();
            q::ui::click(yes ? messageDialog().AcceptButton : messageDialog().DeclineButton);
        });
    }
};
