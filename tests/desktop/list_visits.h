#pragma once
// The main window's lists that take typing, entered by the keyboard alone
// again and again with nothing changed between the visits: Tab into the
// state list from the box above it, Tab from the state list into the county
// list, Shift+Tab from the county list back into the state list.  The edit
// field of a list drops its selection as the focus leaves it, and each
// visit writes the same selection into the model as the one before: every
// visit must show the list's whole text selected all the same, and the text
// typed on the last one, the list's own text again, must replace it rather
// than follow it ("MarylandMaryland").
//
// With real key events on the Qt widgets, on the offscreen platform as on
// an X server under a window manager.  The main window must be shown, and
// active where a window manager decides.
//
//     EXPECT_EQ(listVisitFaults(renderer, mainWindow()), std::vector<std::string>{});

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "desktop/renderer.h"
#include "platform/forms.h"

// What went wrong on the visits, one line for each fault.
inline std::vector<std::string> listVisitFaults(q::desktop::Renderer& renderer, MainWindow& main, int visits = 4) {
    // The widget that takes the keys of a control: a list's edit field.
    auto keys = [&renderer](q::Control& c) {
        QWidget* w = renderer.controlWidget(c);
        auto* list = qobject_cast<QComboBox*>(w);
        return list && list->lineEdit() ? list->lineEdit() : w;
    };
    auto press = [&keys](q::Control& c, bool backwards) {
        if (backwards) QTest::keyClick(keys(c), Qt::Key_Backtab, Qt::ShiftModifier);
        else QTest::keyClick(keys(c), Qt::Key_Tab);
        QApplication::processEvents();
    };
    struct Route {
        const char* how;
        q::Control& from;
        q::ComboBox& list;
        bool backwards;
    };
    const Route routes[] = {
        {"Tab from the box above", main.ClaimDepend6, main.ClaimStateTaxCombo, false},
        {"Tab from the state list", main.ClaimStateTaxCombo, main.ClaimLocalTaxCombo, false},
        {"Shift+Tab from the county list", main.ClaimLocalTaxCombo, main.ClaimStateTaxCombo, true},
    };
    std::vector<std::string> faults;
    q::ui::pick(main.ClaimStateTaxCombo, 0);  // Maryland: the county list shown
    q::ui::pick(main.ClaimLocalTaxCombo, 1);
    for (const Route& r : routes) {
        const std::string held = r.list.Text();
        const std::string where = r.list.Name() + " entered by " + r.how;
        auto* edit = qobject_cast<QLineEdit*>(keys(r.list));
        if (!edit) {
            faults.push_back(where + ": no edit field");
            continue;
        }
        q::ui::focus(r.from);
        QApplication::processEvents();
        for (int visit = 1; visit <= visits; ++visit) {
            press(r.from, r.backwards);
            const std::string selected = edit->selectedText().toStdString();
            if (q::forms().focused() != &r.list || selected != held)
                faults.push_back(where + ", visit " + std::to_string(visit) + ": \"" + selected + "\" of \"" + held +
                                 "\" selected");
            if (visit == visits) break;
            press(r.list, !r.backwards);  // back where the visit came from
            if (q::forms().focused() != &r.from) faults.push_back(where + ": the key back leads elsewhere");
        }
        QTest::keyClicks(keys(r.list), QString::fromStdString(held));
        QApplication::processEvents();
        const std::string shown = edit->text().toStdString();
        if (r.list.Text() != held || shown != held)
            faults.push_back(where + " " + std::to_string(visits) + " times, \"" + held + "\" typed: \"" +
                             r.list.Text() + "\", shown \"" + shown + "\"");
    }
    return faults;
}
