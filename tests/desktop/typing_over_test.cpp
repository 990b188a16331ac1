// Typing over a filled box, with real key events on the Qt widgets, in
// every one-line box the user can type into of every window the main window
// opens, the main window first.  A box entered by Tab or by Shift+Tab has
// its whole text selected (an amount box the amount after its "$", by its
// own rule), so that a number typed replaces it, also one that begins with
// the text held ("2" typed over as "25", "6" as "6.5").  A click places the
// caret where it falls, at the end of the text here, and the keys typed go
// in there.  Ctrl+A selects the whole text too, and typing replaces it.
//
// Windows the main window opens without a box to type into (the colour
// scheme and imputation dialogs, the skills table, the message box, the
// preview) are not walked: a window walked must show at least one box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/alimony_bonus_window.h"
#include "parenting/dependency_change_window.h"
#include "parenting/overnight_estimator_window.h"
#include "parenting/parenting_time_dialog.h"
#include "parenting/support_bonus_window.h"
#include "platform/tab_order.h"
#include "platform/text.h"
#include "reports/find_text_dialog.h"
#include "reports/preparer_dialog.h"
#include "reports/print_preview_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "shell/display_scaling.h"
#include "shell/display_scaling_dialog.h"
#include "shell/help_documents.h"
#include "state/case_data.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

// A text held and a number typed over it that begins with that text.
using Typing = std::pair<const char*, const char*>;
const Typing kCounts[] = {{"2", "25"}, {"6", "6.5"}, {"12", "12.5"}};
const Typing kShares[] = {{"0", "0.5"}};  // the parenting-time dialog's shares of a year

class TypingOverOnScreen : public ProgramOnScreen {
protected:
    QLineEdit* lineEdit(q::TextBox& box) { return qobject_cast<QLineEdit*>(renderer.controlWidget(box)); }

    static std::string where(const q::TextBox& box) { return box.window().Name() + "." + controlName(box); }

    // The one-line boxes of `w` shown on screen that the user can type into.
    std::vector<q::TextBox*> typingBoxes(q::Window& w) {
        std::vector<q::TextBox*> out;
        for (q::Control* c : w.Controls()) {
            auto* box = dynamic_cast<q::TextBox*>(c);
            QLineEdit* edit = box ? lineEdit(*box) : nullptr;
            if (edit && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) out.push_back(box);
        }
        return out;
    }

    // The widget that takes the keys of control `c`.
    QWidget* keyWidget(q::Control& c) {
        QWidget* w = renderer.controlWidget(c);
        if (auto* list = qobject_cast<QComboBox*>(w); list && list->lineEdit()) return list->lineEdit();
        return w;
    }

    // Types `keys` into the box; what is wrong afterwards, if anything.
    std::string typeInto(q::TextBox& box, const std::string& keys, const std::string& expected, const std::string& how) {
        QLineEdit* edit = lineEdit(box);
        QTest::keyClicks(edit, QString::fromStdString(keys));
        QApplication::processEvents();
        if (box.Text() == expected && edit->text().toStdString() == expected) return {};
        return where(box) + " " + how + ", \"" + keys + "\" typed, shows \"" + box.Text() + "\"";
    }

    // Enters the box holding `held` by Tab from the stop before it (by
    // Shift+Tab from the stop after it when `backwards`), then types
    // `typed`.  What is wrong, if anything; nothing is done when the box is
    // no stop of the Tab key.  A box that the stop left writes into as the
    // focus leaves it (the totals of an income dialog, a child's row of the
    // parenting-time dialog) is entered with that text: its text must be
    // selected, and nothing is typed.
    std::string enterByKey(q::TextBox& box, bool backwards, const Typing& t, int& entered) {
        const std::vector<q::Control*> stops = q::tabStops(box.window());
        const auto at = std::find(stops.begin(), stops.end(), &box);
        if (at == stops.end() || stops.size() < 2) return {};
        const size_t i = static_cast<size_t>(at - stops.begin()), n = stops.size();
        q::Control& from = *stops[backwards ? (i + 1) % n : (i + n - 1) % n];
        q::ui::focus(from);
        box.Text = t.first;
        QApplication::processEvents();
        if (backwards) QTest::keyClick(keyWidget(from), Qt::Key_Backtab, Qt::ShiftModifier);
        else QTest::keyClick(keyWidget(from), Qt::Key_Tab);
        QApplication::processEvents();
        ++entered;
        const std::string how = backwards ? "entered by Shift+Tab" : "entered by Tab";
        const std::string shown = box.Text();
        const std::string selected = lineEdit(box)->selectedText().toStdString();
        const std::string expected = box.GotFocus && shown.starts_with("$") ? shown.substr(1) : shown;
        if (q::forms().focused() != &box || selected != expected)
            return where(box) + " " + how + " with \"" + selected + "\" of \"" + shown + "\" selected";
        if (shown != t.first) return {};
        return typeInto(box, t.second, t.second, how);
    }

    // With the focus elsewhere, clicks the box holding `held` at the end of
    // its text and types the rest of `typed`.  The click that enters an
    // amount box leaves the selection of the box's own rule; its second
    // click places the caret.
    std::string enterByClick(q::TextBox& box, const Typing& t) {
        // Elsewhere: a stop that writes into no box as the focus leaves it.
        const std::vector<q::Control*> stops = q::tabStops(box.window());
        auto other = std::find_if(stops.begin(), stops.end(),
                                  [](q::Control* c) { return c->type() != q::ControlType::TextBox; });
        if (other == stops.end())
            other = std::find_if(stops.begin(), stops.end(), [&box](q::Control* c) { return c != &box; });
        if (other != stops.end()) q::ui::focus(**other);
        box.Text = t.first;
        QApplication::processEvents();
        QLineEdit* edit = lineEdit(box);
        for (QWidget* p = edit->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(edit);  // as the user scrolls
        const QPoint end(edit->width() - 3, edit->height() / 2);
        QTest::mouseClick(edit, Qt::LeftButton, {}, end);
        if (box.GotFocus) QTest::mouseClick(edit, Qt::LeftButton, {}, end);
        QApplication::processEvents();
        if (q::forms().focused() != &box || box.Text() != t.first || edit->hasSelectedText() ||
            edit->cursorPosition() != edit->text().size())
            return where(box) + " clicked at the end of \"" + box.Text() + "\" with \"" +
                   edit->selectedText().toStdString() + "\" selected, the caret at " +
                   std::to_string(edit->cursorPosition());
        return typeInto(box, std::string(t.second).substr(std::string(t.first).size()), t.second, "after a click");
    }

    // Ctrl+A in the box holding `held`, then `typed`.
    std::string selectAllAndType(q::TextBox& box, const Typing& t) {
        q::ui::focus(box);
        box.Text = t.first;
        QApplication::processEvents();
        QTest::keyClick(lineEdit(box), Qt::Key_A, Qt::ControlModifier);
        return typeInto(box, t.second, t.second, "after Ctrl+A");
    }

    // Every way in, with every typing, over the boxes; what went wrong.
    std::vector<std::string> typeOver(const std::vector<q::TextBox*>& boxes, const Typing* begin, const Typing* end,
                                      int& entered) {
        std::vector<std::string> wrong;
        auto note = [&wrong](std::string e) {
            if (!e.empty()) wrong.push_back(std::move(e));
        };
        for (const Typing* t = begin; t != end; ++t)
            for (q::TextBox* box : boxes) {
                if (box->MaxLength > 0 && q::Len(t->second) > box->MaxLength) continue;  // no room to type it
                note(enterByKey(*box, false, *t, entered));
                note(enterByKey(*box, true, *t, entered));
                note(enterByClick(*box, *t));
                note(selectAllAndType(*box, *t));
            }
        return wrong;
    }

    // Every box of `w` shown on screen that takes typing.  The window must
    // show at least one, and the Tab key must reach one.
    void typeOverEach(q::Window& w) {
        std::vector<q::TextBox*> counts, shares;
        for (q::TextBox* box : typingBoxes(w))
            (box->Name() == "PayerPerCent" || box->Name() == "PercentOfTimeValue" ? shares : counts).push_back(box);
        int entered = 0;
        EXPECT_EQ(typeOver(counts, std::begin(kCounts), std::end(kCounts), entered), std::vector<std::string>{});
        EXPECT_EQ(typeOver(shares, std::begin(kShares), std::end(kShares), entered), std::vector<std::string>{});
        EXPECT_GT(counts.size() + shares.size(), 0u) << w.Name() << " shows no box to type into";
        EXPECT_GT(entered, 0) << "the Tab key reaches no box of " << w.Name();
        ++walked;
    }

    int walked = 0;  // windows walked
};

TEST_P(TypingOverOnScreen, TheMainWindowsBoxes) {
    MainWindow& main = mainWindow();
    // Children enough for any count typed, and another state's tax boxes.
    main.NumChild.Text = "30";
    main.MinChild.Text = "2";
    for (q::ComboBox* state : {&main.ClaimStateTaxCombo, &main.PayerStateTaxCombo})
        for (int i = 0; i < state->ListCount(); ++i)
            if (state->List(i) != "Maryland") {
                q::ui::pick(*state, i);
                break;
            }
    QApplication::processEvents();
    for (q::TextBox* box : {&main.ClaimStateTax, &main.PayerStateTax, &main.ClaimNumCare, &main.CurrentMaintTransfer})
        EXPECT_TRUE(lineEdit(*box)->isVisible()) << controlName(*box);
    typeOverEach(main);
    EXPECT_EQ(walked, 1);
    EXPECT_TRUE(failures.empty());
}

TEST_P(TypingOverOnScreen, TheIncomeBusinessAndPensionDialogsBoxes) {
    MainWindow& main = mainWindow();
    for (q::CommandButton* command : {&main.EnterClaimIncome, &main.EnterPayerIncome}) {
        whenShown([&] {
            auto* dialog = dynamic_cast<IncomeDialog*>(q::forms().active());
            ASSERT_NE(dialog, nullptr);
            dialog->ItemizedDeduction.Value = true;  // the itemized boxes shown too
            for (int tab = 0; tab < 4; ++tab) {
                q::ui::selectTab(dialog->Tabs, tab);
                typeOverEach(*dialog);
            }
            q::ui::selectTab(dialog->Tabs, 0);
            for (q::CommandButton* opens : {&dialog->BusinessButton, &dialog->PensionButton}) {
                whenShown([&] {
                    q::Window* inner = q::forms().active();
                    ASSERT_NE(inner, nullptr);
                    typeOverEach(*inner);
                    q::ui::closeBox(*inner);
                });
                q::ui::click(*opens);
            }
            q::ui::closeBox(*dialog);
        });
        q::ui::click(*command);
    }
    EXPECT_EQ(walked, 2 * 4 + 2 * 2);
    EXPECT_TRUE(failures.empty());
}

TEST_P(TypingOverOnScreen, TheBoxesOfEveryOtherWindowTheMainWindowOpens) {
    MainWindow& main = mainWindow();
    CaseData& c = caseData();
    c.CaseType = "Shared";
    c.MinChild = 6;
    c.Claim.Days = 200;
    c.Claim.Dependents = 3;
    c.Claim.Depend17 = 2;
    c.Payer.Days = 165;
    c.Payer.Dependents = 1;
    c.Payer.Depend17 = 0;

    ParentingTimeDialog& parenting = q::forms().instance<ParentingTimeDialog>();
    parenting.Show();
    typeOverEach(parenting);
    parenting.Hide();

    whenShown([&] {
        typeOverEach(q::forms().instance<DisplayScalingDialog>());
        q::ui::closeBox(q::forms().instance<DisplayScalingDialog>());
    });
    q::ui::menu(main.Scaling);
    q::ui::menu(main.ChangePrintDefault);
    typeOverEach(q::forms().instance<PreparerDialog>());
    q::ui::closeBox(q::forms().instance<PreparerDialog>());

    for (q::MenuItem* command : {&main.FinCalc, &main.DB, &main.IRA}) {
        q::ui::menu(*command);
        q::Window* calculator = q::forms().active();
        ASSERT_NE(calculator, nullptr);
        if (auto* t = dynamic_cast<TimeValueWindow*>(calculator)) q::ui::click(t->QuestionOption[3]);  // every entry box
        typeOverEach(*calculator);
        q::ui::closeBox(*calculator);
    }
    OpenOvernightEstimator();
    typeOverEach(overnightEstimatorWindow());
    q::ui::closeBox(overnightEstimatorWindow());

    for (ResultWindow* w : std::vector<ResultWindow*>{&q::forms().instance<AlimonyResultWindow>(),
                                                      &q::forms().instance<SupportResultWindow>()}) {
        display::ScaleForm(*w);
        w->Show();
        typeOverEach(*w);
        w->Unload();
    }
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

    help::ShowInPreview("{\\rtf1\\ansi Alimony and child support.\\par}");
    whenShown([&] {
        typeOverEach(findTextDialog());
        q::ui::click(findTextDialog().Exit);
    });
    printPreviewWindow().Findtxt_Click();
    q::Unload(printPreviewWindow());

    // Last: closing the worksheet asks whether to quit.
    main.Show();
    main.NumChild.Text = "2";
    main.MinChild.Text = "2";
    q::ui::click(main.CustodialOption);
    q::ui::click(main.RunWaWs);
    QApplication::processEvents();
    typeOverEach(worksheetPageWindow());

    EXPECT_EQ(walked, 14);
    EXPECT_TRUE(failures.empty());
}

// One figure end to end: a loan's payment at a rate of 6 typed over as
// 6.5 is the payment at 6.5%, not at 0.5% ($747.97).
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
