#pragma once
// The income dialogs on a scripted host with fresh records; every message
// box is answered with its first button.  inDialog() shows a dialog
// modally, runs the steps in it and closes it with its close box.

#include <gtest/gtest.h>

#include <functional>

#include "income/income_dialog.h"
#include "platform/scripted_host.h"
#include "state/records.h"
#include "windows/message_box.h"

class IncomeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        resetRecords();
        host.onEveryModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().AcceptButton); });
    }
    void TearDown() override { q::forms().discardAll(); }

    void inDialog(IncomeDialog& d, std::function<void(IncomeDialog&)> steps) {
        host.onModal(d.Name(), [&d, steps](q::Window&) {
            steps(d);
            q::ui::closeBox(d);
        });
        d.Show(q::vbModal);
    }

    q::ScriptedHost host;
};
