#pragma once
// The main window shown on a scripted host with an 800 by 600 screen; every
// message box is recorded as "title: prompt" and answered with its first
// button unless a test scripts the next answer.  open<W>() opens a
// calculator from the main window's Tools menu as the user does.

#include <string>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window_fixture.h"
#include "platform/settings.h"

class CalculatorFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        q::setSettings(&store);
        host.screenMetrics = {800, 600, 15, 15};
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        q::setSettings(nullptr);
    }

    TimeValueWindow& openTimeValue() {
        q::ui::menu(w().FinCalc);
        return q::forms().instance<TimeValueWindow>();
    }
    PensionValueWindow& openPension() {
        q::ui::menu(w().DB);
        return q::forms().instance<PensionValueWindow>();
    }
    IraWithdrawalWindow& openWithdrawals() {
        q::ui::menu(w().IRA);
        return q::forms().instance<IraWithdrawalWindow>();
    }
    // Replaces a box's text as a paste does, past any key filter.
    static void setText(q::TextBox& box, const std::string& text) {
        box.Text = "";
        q::ui::paste(box, text);
    }

    // What a picture box shows: the texts of one line joined, lines
    // separated by "|".
    static std::string printed(const q::PictureBox& box) {
        std::string out;
        double y = -1;
        for (const q::SurfaceItem& item : box.surface()) {
            if (item.kind != q::SurfaceItem::Kind::Text) continue;
            if (y >= 0 && item.y1 != y) out += "|";
            y = item.y1;
            out += item.text;
        }
        return out;
    }

    q::MemorySettings store;
};
