#pragma once
// The main window shown on a scripted host; every message box is answered
// with its first button and recorded as "title: prompt".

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
            messages.push_back(messageDialog().Caption() + ": " + messageDialog().PromptText.Text());
            q::ui::click(messageDialog().AcceptButton);
        });
        mainWindow().Show();
    }
    void TearDown() override { q::forms().discardAll(); }

    MainWindow& w() { return mainWindow(); }

    q::ScriptedHost host;
    std::vector<std::string> messages;
};
