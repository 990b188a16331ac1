#pragma once
// The main window shown on a scripted host; every message box is answered
// with its first button and recorded as "title: prompt".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_entry/form1.h"
#include "core/message_box.h"
#include "platform/scripted_host.h"
#include "state/records.h"

class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        resetRecords();
        host.onEveryModal("Box", [this](q::Window&) {
            messages.push_back(Box().Caption() + ": " + Box().Text1.Text());
            q::ui::click(Box().Command1);
        });
        Form1().Show();
    }
    void TearDown() override { q::forms().discardAll(); }

    Form1Window& w() { return Form1(); }

    q::ScriptedHost host;
    std::vector<std::string> messages;
};
