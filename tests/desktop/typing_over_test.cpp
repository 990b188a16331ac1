// Typing over a filled box entered by the Tab key, with real key events on
// the Qt widgets, in every box that selects its text on entry: the three
// financial calculators, the four what-if windows, both income dialogs and
// the parenting-time dialog.  A number typed that begins with the box's
// whole text keeps every key ("6" typed over as "6.5" once read ".5": the
// first key left the text as it was, and the selection stayed for the
// next key to replace).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"
#include "income/income_dialog.h"
#include "parenting/alimony_bonus_window.h"
#include "parenting/dependency_change_window.h"
#include "parenting/overnight_estimator_window.h"
#include "parenting/parenting_time_dialog.h"
#include "parenting/support_bonus_window.h"
#include "platform/tab_order.h"
#include "shell/display_scaling.h"
#include "state/case_data.h"

namespace {

class TypingOverOnScreen : public ProgramOnScreen {
protected:
    // The boxes of `w` shown on screen that select their text on entry.
    std::vector<q::TextBox*> entryBoxes(q::Window& w) {
        std::vector<q::TextBox*> out;
        for (q::Control* c : w.Controls()) {
            auto* box = dynamic_cast<q::TextBox*>(c);
            auto* edit = box ? qobject_cast<QLineEdit*>(renderer.controlWidget(*box)) : nullptr;
            if (edit && box->GotFocus && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) out.push_back(box);
        }
        return out;
    }

    // Types `typed` key by key into the box, whose text is selected; what
    // is wrong afterwards, if anything.
    std::string typeInto(q::TextBox& box, const std::string& typed, const std::string& how) {
        auto* edit = qobject_cast<QLineEdit*>(renderer.controlWidget(box));
        QTest::keyClicks(edit, QString::fromStdString(typed));
        QApplication::processEvents();
        if (box.Text() == typed && edit->text().toStdString() == typed) return {};
        return box.window().Name() + "." + controlName(box) + " " + how + " shows \"" + box.Text() + "\"";
    }

    // Each entry box of `w` holding `held`, entered by Tab from the stop
    // before it and, in a second round, clicked (here: given the focus)
    // and wholly selected with Ctrl+A; then `typed` is typed key by key.
    // The boxes whose text then differs from `typed`, with what they show.
    // A box that the stop before it writes into as the focus leaves it
    // (the totals of an income dialog, a child's row of the parenting-time
    // dialog) is entered with that text: the Tab must select its amount,
    // and only the second round types over `held`.
    std::vector<std::string> typeOver(q::Window& w, const std::vector<q::TextBox*>& boxes, const std::string& held,
                                      const std::string& typed) {
        std::vector<std::string> wrong;
        for (q::TextBox* box : boxes) {
            auto* edit = qobject_cast<QLineEdit*>(renderer.controlWidget(*box));
            const std::vector<q::Control*> stops = q::tabStops(w);
            const auto at = std::find(stops.begin(), stops.end(), box);
            if (at != stops.end() && stops.size() > 1) {
                q::Control& before = at == stops.begin() ? *stops.back() : **(at - 1);
                q::ui::focus(before);
                box->Text = held;
                QApplication::processEvents();
                QWidget* from = renderer.controlWidget(before);
                if (auto* list = qobject_cast<QComboBox*>(from); list && list->lineEdit()) from = list->lineEdit();
                QTest::keyClick(from, Qt::Key_Tab);
                QApplication::processEvents();
                const std::string shown = box->Text();
                const std::string amount = shown.starts_with("$") ? shown.substr(1) : shown;
                if (q::forms().focused() != box || edit->selectedText().toStdString() != amount)
                    wrong.push_back(w.Name() + "." + controlName(*box) + " entered by Tab with \"" +
                                    edit->selectedText().toStdString() + "\" selected");
                else if (shown == held)
                    if (std::string e = typeInto(*box, typed, "after Tab"); !e.empty()) wrong.push_back(e);
            }
            q::ui::focus(*box);
            box->Text = held;
            QApplication::processEvents();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (std::string e = typeInto(*box, typed, "after Ctrl+A"); !e.empty()) wrong.push_back(e);
        }
        return wrong;
    }

    // Every case over every entry box of `w`; the shares of a year of the
    // parenting-time dialog are fractions of one, and take fractions.
    void typeOverEach(q::Window& w) {
        std::vector<q::TextBox*> counts, shares;
        for (q::TextBox* box : entryBoxes(w))
            (box->Name() == "PayerPerCent" || box->Name() == "PercentOfTimeValue" ? shares : counts).push_back(box);
        for (auto [held, typed] : {std::pair{"6", "6.5"}, std::pair{"2", "25"}, std::pair{"12", "12.5"}})
            EXPECT_EQ(typeOver(w, counts, held, typed), std::vector<std::string>{}) << held << " typed over as " << typed;
        EXPECT_EQ(typeOver(w, shares, "0", "0.5"), std::vector<std::string>{}) << "0 typed over as 0.5";
    }
};

TEST_P(TypingOverOnScreen, EveryBoxEnteredByTabKeepsEachKeyTypedOverIt) {
    MainWindow& main = mainWindow();
    for (q::MenuItem* command : {&main.FinCalc, &main.DB, &main.IRA}) {
        q::ui::menu(*command);
        q::Window* calculator = q::forms().active();
        ASSERT_NE(calculator, nullptr);
        if (auto* t = dynamic_cast<TimeValueWindow*>(calculator)) q::ui::click(t->QuestionOption[3]);  // every entry box
        typeOverEach(*calculator);
        q::ui::closeBox(*calculator);
    }

    CaseData& c = caseData();
    c.CaseType = "Shared";
    c.MinChild = 2;
    c.Claim = {.Days = 200, .Dependents = 3, .Depend17 = 2};
    c.Payer = {.Days = 165, .Dependents = 1, .Depend17 = 0};
    OpenOvernightEstimator();
    typeOverEach(overnightEstimatorWindow());
    for (BonusCalculatorWindow* w : std::vector<BonusCalculatorWindow*>{
             &q::forms().instance<SupportBonusWindow>(), &q::forms().instance<AlimonyBonusWindow>()}) {
        display::ScaleForm(*w);
        w->Show();
        typeOverEach(*w);
        w->Unload();
    }
    OpenDependencyChangeWindow();
    typeOverEach(dependencyChangeWindow());
    dependencyChangeWindow().Unload();

    for (q::CommandButton* command : {&main.EnterClaimIncome, &main.EnterPayerIncome}) {
        bool seen = false;
        whenShown([&] {
            auto* dialog = dynamic_cast<IncomeDialog*>(q::forms().active());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            dialog->ItemizedDeduction.Value = true;  // the itemized boxes shown too
            for (int tab = 0; tab < 4; ++tab) {
                q::ui::selectTab(dialog->Tabs, tab);
                typeOverEach(*dialog);
            }
            q::ui::closeBox(*dialog);
        });
        q::ui::click(*command);
        EXPECT_TRUE(seen);
    }

    ParentingTimeDialog& d = q::forms().instance<ParentingTimeDialog>();
    c.MinChild = 6;
    d.Show();
    typeOverEach(d);
    EXPECT_TRUE(failures.empty());
}

// One figure end to end: a loan's payment at a rate of 6 typed over as
// 6.5 is the payment at 6.5% (it once was the payment at 0.5%, $747.97).
TEST_P(TypingOverOnScreen, ThePaymentFollowsARateTypedOverTheOldOne) {
    q::ui::menu(mainWindow().FinCalc);
    TimeValueWindow& t = q::forms().instance<TimeValueWindow>();
    q::ui::click(t.QuestionOption[1]);  // the payment of a loan
    for (auto [i, text] : std::vector<std::pair<int, const char*>>{{1, "250000"}, {2, "360"}, {3, "6"}})
        q::ui::type(t.EntryBox[i], text);
    q::ui::click(t.CmdAnswer);
    EXPECT_EQ(t.TxtAnswer.Text(), "1,498.88");
    q::ui::focus(t.EntryBox[2]);
    QApplication::processEvents();
    QTest::keyClick(renderer.controlWidget(t.EntryBox[2]), Qt::Key_Tab);
    QTest::keyClicks(renderer.controlWidget(t.EntryBox[3]), "6.5");
    EXPECT_EQ(t.EntryBox[3].Text(), "6.5");
    q::ui::click(t.CmdAnswer);
    EXPECT_EQ(t.TxtAnswer.Text(), "1,580.17");
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, TypingOverOnScreen, ::testing::Values(1024));

}  // namespace
