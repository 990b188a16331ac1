// Typing over a filled box, with real key events on the Qt widgets, in
// every one-line box and every list the user can type into of every window
// the main window opens, the main window first.  A box entered by Tab or by
// Shift+Tab has its whole text selected (an amount box the amount after its
// "$", by its own rule), so that what is typed replaces it, also a text that
// begins with the text held ("2" typed over as "25", "6" as "6.5", "Mary"
// as "Maryland").  A click places the
// caret where it falls, at the end of the text here, and the keys typed go
// in there.  Ctrl+A selects the whole text too, and typing replaces it.
//
// Windows the main window opens without a box to type into (the colour
// scheme dialog, the skills table, the message box, the preview) are not
// walked: a window walked must show at least one box.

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
#include "desktop/list_visits.h"
#include "desktop/program_on_screen.h"
#include "income/business_dialog.h"
#include "income/impute_income_dialog.h"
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
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

// A text held and a text typed over it that begins with that text.
using Typing = std::pair<const char*, const char*>;
const Typing kCounts[] = {{"2", "25"}, {"6", "6.5"}, {"12", "12.5"}};
const Typing kShares[] = {{"0", "0.5"}};  // the parenting-time dialog's shares of a year
const Typing kLists[] = {{"Mary", "Maryland"}};  // the lists that take typing

class TypingOverOnScreen : public ProgramOnScreen {
protected:
    // The edit field of a one-line box, or of a list that takes typing.
    QLineEdit* lineEdit(q::Control& box) {
        QWidget* w = renderer.controlWidget(box);
        if (auto* list = qobject_cast<QComboBox*>(w)) return list->lineEdit();
        return qobject_cast<QLineEdit*>(w);
    }

    static std::string where(const q::Control& box) { return box.window().Name() + "." + controlName(box); }

    static std::string textOf(q::Control& box) {
        if (auto* list = dynamic_cast<q::ComboBox*>(&box)) return list->Text();
        return static_cast<q::TextBox&>(box).Text();
    }

    static void setText(q::Control& box, const std::string& text) {
        if (auto* list = dynamic_cast<q::ComboBox*>(&box)) list->Text = text;
        else static_cast<q::TextBox&>(box).Text = text;
    }

    // A mouse click on the button whose command shows a message; the
    // message's prompt, answered with OK.
    std::string clickAnsweringMessage(q::CommandButton& button) {
        std::string shown;
        whenShown([&] {
            MessageDialog& box = q::forms().instance<MessageDialog>();
            shown = box.PromptText.Text();
            QTest::mouseClick(renderer.controlWidget(box.AcceptButton), Qt::LeftButton);
        });
        QTest::mouseClick(renderer.controlWidget(button), Qt::LeftButton);
        QApplication::processEvents();
        return shown;
    }

    // `text` typed over the whole text of a list, with real keys.
    void typeOverList(q::ComboBox& list, const char* text) {
        q::ui::focus(list);
        QApplication::processEvents();
        QTest::keyClick(keyWidget(list), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(keyWidget(list), text);
    }

    // An amount box selects the amount after its "$" as the focus enters.
    static bool hasOwnEntering(q::Control& box) { return box.focusable() && box.focusable()->GotFocus; }

    // The one-line boxes and the lists of `w` shown on screen that the user
    // can type into.
    std::vector<q::Control*> typingBoxes(q::Window& w) {
        std::vector<q::Control*> out;
        for (q::Control* c : w.Controls()) {
            if (c->type() != q::ControlType::TextBox && c->type() != q::ControlType::ComboBox) continue;
            QLineEdit* edit = lineEdit(*c);
            if (edit && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) out.push_back(c);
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
    std::string typeInto(q::Control& box, const std::string& keys, const std::string& expected, const std::string& how) {
        QLineEdit* edit = lineEdit(box);
        QTest::keyClicks(edit, QString::fromStdString(keys));
        QApplication::processEvents();
        if (textOf(box) == expected && edit->text().toStdString() == expected) return {};
        return where(box) + " " + how + ", \"" + keys + "\" typed, shows \"" + textOf(box) + "\"";
    }

    // Enters the box holding `held` by Tab from the stop before it (by
    // Shift+Tab from the stop after it when `backwards`), then types
    // `typed`.  What is wrong, if anything; nothing is done when the box is
    // no stop of the Tab key.  A box that the stop left writes into as the
    // focus leaves it (the totals of an income dialog, a child's row of the
    // parenting-time dialog) is entered with that text: its text must be
    // selected, and nothing is typed.
    std::string enterByKey(q::Control& box, bool backwards, const Typing& t, int& entered) {
        const std::vector<q::Control*> stops = q::tabStops(box.window());
        const auto at = std::find(stops.begin(), stops.end(), &box);
        if (at == stops.end() || stops.size() < 2) return {};
        const size_t i = static_cast<size_t>(at - stops.begin()), n = stops.size();
        q::Control& from = *stops[backwards ? (i + 1) % n : (i + n - 1) % n];
        q::ui::focus(from);
        // A list left with a new text may lay the window out anew (a state
        // typed over another state's shows the county list in place of the
        // amount box): the stops are then those of the new layout.
        if (!from.isShown()) return enterByKey(box, backwards, t, entered);
        setText(box, t.first);
        QApplication::processEvents();
        if (backwards) QTest::keyClick(keyWidget(from), Qt::Key_Backtab, Qt::ShiftModifier);
        else QTest::keyClick(keyWidget(from), Qt::Key_Tab);
        QApplication::processEvents();
        ++entered;
        const std::string how = backwards ? "entered by Shift+Tab" : "entered by Tab";
        const std::string shown = textOf(box);
        const std::string selected = lineEdit(box)->selectedText().toStdString();
        const std::string expected = hasOwnEntering(box) && shown.starts_with("$") ? shown.substr(1) : shown;
        if (q::forms().focused() != &box || selected != expected)
            return where(box) + " " + how + " with \"" + selected + "\" of \"" + shown + "\" selected";
        if (shown != t.first) return {};
        return typeInto(box, t.second, t.second, how);
    }

    // With the focus elsewhere, clicks the box holding `held` at the end of
    // its text and types the rest of `typed`.  The click that enters an
    // amount box leaves the selection of the box's own rule; its second
    // click places the caret.
    std::string enterByClick(q::Control& box, const Typing& t) {
        // Elsewhere: a stop that writes into no box as the focus leaves it.
        const std::vector<q::Control*> stops = q::tabStops(box.window());
        auto other = std::find_if(stops.begin(), stops.end(), [&box](q::Control* c) {
            return c != &box && c->type() != q::ControlType::TextBox && c->type() != q::ControlType::ComboBox;
        });
        if (other == stops.end())
            other = std::find_if(stops.begin(), stops.end(), [&box](q::Control* c) { return c != &box; });
        if (other != stops.end()) q::ui::focus(**other);
        setText(box, t.first);
        QApplication::processEvents();
        QLineEdit* edit = lineEdit(box);
        for (QWidget* p = edit->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(edit);  // as the user scrolls
        const QPoint end(edit->width() - 3, edit->height() / 2);
        QTest::mouseClick(edit, Qt::LeftButton, {}, end);
        if (hasOwnEntering(box)) QTest::mouseClick(edit, Qt::LeftButton, {}, end);
        QApplication::processEvents();
        if (q::forms().focused() != &box || textOf(box) != t.first || edit->hasSelectedText() ||
            edit->cursorPosition() != edit->text().size())
            return where(box) + " clicked at the end of \"" + textOf(box) + "\" with \"" +
                   edit->selectedText().toStdString() + "\" selected, the caret at " +
                   std::to_string(edit->cursorPosition());
        return typeInto(box, std::string(t.second).substr(std::string(t.first).size()), t.second, "after a click");
    }

    // Ctrl+A in the box holding `held`, then `typed`.
    std::string selectAllAndType(q::Control& box, const Typing& t) {
        q::ui::focus(box);
        setText(box, t.first);
        QApplication::processEvents();
        QTest::keyClick(lineEdit(box), Qt::Key_A, Qt::ControlModifier);
        return typeInto(box, t.second, t.second, "after Ctrl+A");
    }

    // Every way in, with every typing, over the boxes; what went wrong.
    std::vector<std::string> typeOver(const std::vector<q::Control*>& boxes, const Typing* begin, const Typing* end,
                                      int& entered) {
        std::vector<std::string> wrong;
        auto note = [&wrong](std::string e) {
            if (!e.empty()) wrong.push_back(std::move(e));
        };
        for (const Typing* t = begin; t != end; ++t)
            for (q::Control* box : boxes) {
                auto* text = dynamic_cast<q::TextBox*>(box);
                if (text && text->MaxLength > 0 && q::Len(t->second) > text->MaxLength) continue;  // no room
                note(enterByKey(*box, false, *t, entered));
                note(enterByKey(*box, true, *t, entered));
                note(enterByClick(*box, *t));
                note(selectAllAndType(*box, *t));
            }
        return wrong;
    }

    // Every box and list of `w` shown on screen that takes typing.  The
    // window must show at least one, and the Tab key must reach one.
    void typeOverEach(q::Window& w) {
        std::vector<q::Control*> counts, shares, lists;
        for (q::Control* box : typingBoxes(w)) {
            if (box->type() == q::ControlType::ComboBox) lists.push_back(box);
            else (box->Name() == "PayerPerCent" || box->Name() == "PercentOfTimeValue" ? shares : counts).push_back(box);
        }
        int entered = 0;
        EXPECT_EQ(typeOver(counts, std::begin(kCounts), std::end(kCounts), entered), std::vector<std::string>{});
        EXPECT_EQ(typeOver(shares, std::begin(kShares), std::end(kShares), entered), std::vector<std::string>{});
        EXPECT_EQ(typeOver(lists, std::begin(kLists), std::end(kLists), entered), std::vector<std::string>{});
        EXPECT_GT(counts.size() + shares.size() + lists.size(), 0u) << w.Name() << " shows no box to type into";
        EXPECT_GT(entered, 0) << "the Tab key reaches no box of " << w.Name();
        ++walked;
        listsWalked += static_cast<int>(lists.size());
    }

    int walked = 0;       // windows walked
    int listsWalked = 0;  // lists that take typing among their boxes
};

TEST_P(TypingOverOnScreen, TheMainWindowsBoxes) {
    MainWindow& main = mainWindow();
    // Children enough for any count typed.
    main.NumChild.Text = "30";
    main.MinChild.Text = "2";
    // One party taxed by another state (its tax box shown), the other by
    // Maryland (its county list shown), then the other way round.
    auto pickState = [](q::ComboBox& state, const std::string& name) {
        for (int i = 0; i < state.ListCount(); ++i)
            if (state.List(i) == name) q::ui::pick(state, i);
    };
    for (bool claimOther : {true, false}) {
        pickState(main.ClaimStateTaxCombo, claimOther ? "Other" : "Maryland");
        pickState(main.PayerStateTaxCombo, claimOther ? "Maryland" : "Other");
        QApplication::processEvents();
        EXPECT_EQ(lineEdit(main.ClaimStateTax)->isVisible(), claimOther);
        EXPECT_EQ(lineEdit(main.ClaimLocalTaxCombo)->isVisible(), !claimOther);
        EXPECT_EQ(lineEdit(main.PayerStateTax)->isVisible(), !claimOther);
        EXPECT_EQ(lineEdit(main.PayerLocalTaxCombo)->isVisible(), claimOther);
        for (q::Control* box : std::vector<q::Control*>{&main.ClaimNumCare, &main.CurrentMaintTransfer,
                                                        &main.ClaimStateTaxCombo, &main.PayerStateTaxCombo})
            EXPECT_TRUE(lineEdit(*box)->isVisible()) << controlName(*box);
        typeOverEach(main);
    }
    EXPECT_EQ(walked, 2);
    EXPECT_EQ(listsWalked, 2 * 3);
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
            // The imputation dialog's state list, then its age list.
            whenShown([&] {
                auto& impute = q::forms().instance<ImputeIncomeDialog>();
                for (q::OptionButton* way : {&impute.WageImpute, &impute.MedianImpute}) {
                    q::ui::click(*way);
                    typeOverEach(impute);
                }
                q::ui::click(impute.DoNotImpute);  // closes without imputing
                q::ui::closeBox(impute);
            });
            q::ui::menu(dialog->Impute);
            q::ui::closeBox(*dialog);
        });
        q::ui::click(*command);
    }
    EXPECT_EQ(walked, 2 * 4 + 2 * 2 + 2 * 2);
    EXPECT_EQ(listsWalked, 2 * 2);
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

// The state typed over "Maryland" after Tab from the box above it, and
// again after the focus left and came back by Shift+Tab, is what the box
// holds: "Oth", then "Maryland", never the two run together.
TEST_P(TypingOverOnScreen, AStateTypedAfterTabReplacesTheStateHeld) {
    MainWindow& main = mainWindow();
    q::ComboBox& state = main.ClaimStateTaxCombo;
    ASSERT_EQ(state.Text(), "Maryland");
    q::ui::focus(main.ClaimDepend6);
    QApplication::processEvents();
    QTest::keyClick(keyWidget(main.ClaimDepend6), Qt::Key_Tab);
    QTest::keyClicks(keyWidget(state), "Oth");
    EXPECT_EQ(state.Text(), "Oth");
    EXPECT_EQ(lineEdit(state)->text().toStdString(), "Oth");

    state.Text = "Maryland";
    QApplication::processEvents();
    QTest::keyClick(keyWidget(main.ClaimDepend6), Qt::Key_Tab);
    QTest::keyClick(keyWidget(state), Qt::Key_Tab);
    ASSERT_EQ(q::forms().focused(), &main.ClaimLocalTaxCombo);
    QTest::keyClick(keyWidget(main.ClaimLocalTaxCombo), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(q::forms().focused(), &state);
    QTest::keyClicks(keyWidget(state), "Maryland");
    EXPECT_EQ(state.Text(), "Maryland");
    EXPECT_TRUE(failures.empty());
}

// Every visit by the keyboard alone selects the list's whole text, also
// when the list is entered again and again with nothing changed between the
// visits, so that a state typed replaces the state held.
TEST_P(TypingOverOnScreen, EveryTabIntoAListSelectsItsWholeText) {
    EXPECT_EQ(listVisitFaults(renderer, mainWindow()), std::vector<std::string>{});
    EXPECT_TRUE(failures.empty());
}

// A state typed over "Maryland" and left by Tab shows the yearly amount
// box in place of the county list the Tab was headed for: the Tab lands
// there with "$0" selected, so that the amount typed replaces it.  The
// mirror, Maryland typed over another state, lands in the county list with
// its text selected.  Both parties, by the keyboard alone.
TEST_P(TypingOverOnScreen, TheBoxATypedStateHandsTheTabToIsTypedOver) {
    MainWindow& main = mainWindow();
    const struct {
        q::TextBox& above;
        q::ComboBox& state;
        q::TextBox& amount;
        q::ComboBox& county;
    } parties[] = {{main.ClaimDepend6, main.ClaimStateTaxCombo, main.ClaimStateTax, main.ClaimLocalTaxCombo},
                   {main.PayerDepend6, main.PayerStateTaxCombo, main.PayerStateTax, main.PayerLocalTaxCombo}};
    for (const auto& p : parties) {
        SCOPED_TRACE(p.state.Name());
        ASSERT_EQ(p.state.Text(), "Maryland");
        q::ui::focus(p.above);
        QApplication::processEvents();
        QTest::keyClick(keyWidget(p.above), Qt::Key_Tab);
        ASSERT_EQ(q::forms().focused(), &p.state);
        QTest::keyClicks(keyWidget(p.state), "Virginia");
        QTest::keyClick(keyWidget(p.state), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(q::forms().focused(), &p.amount);
        EXPECT_EQ(lineEdit(p.amount)->selectedText().toStdString(), "$0");
        QTest::keyClicks(keyWidget(p.amount), "1500");
        QApplication::processEvents();
        EXPECT_EQ(p.amount.Text(), "1500");
        EXPECT_EQ(lineEdit(p.amount)->text().toStdString(), "1500");

        QTest::keyClick(keyWidget(p.amount), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(q::forms().focused(), &p.state);
        QTest::keyClicks(keyWidget(p.state), "Maryland");
        QTest::keyClick(keyWidget(p.state), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(q::forms().focused(), &p.county);
        EXPECT_EQ(lineEdit(p.county)->selectedText().toStdString(), p.county.Text());
        EXPECT_FALSE(p.county.Text().empty());
    }
    EXPECT_TRUE(failures.empty());
}

// A state typed over "Maryland" and the calculation command clicked at
// once with the mouse: the press gives the button the focus, which takes
// the typed text and shows the yearly amount box, before the command runs.
// The command stops with the box's message, the box focused with "$0"
// selected; the amount then typed is the one taken.
TEST_P(TypingOverOnScreen, AStateTypedAndTheCommandClickedAtOnceAsksForItsTax) {
    MainWindow& main = mainWindow();
    const struct {
        q::ComboBox& state;
        q::TextBox& amount;
        const char* message;
    } parties[] = {
        {main.ClaimStateTaxCombo, main.ClaimStateTax, "Please ReEnter The Yearly State Income Tax For The Claimant"},
        {main.PayerStateTaxCombo, main.PayerStateTax, "Please ReEnter The Yearly State Income Tax For The Other Party"}};
    for (const auto& p : parties) {
        SCOPED_TRACE(p.state.Name());
        ASSERT_EQ(p.state.Text(), "Maryland");
        typeOverList(p.state, "MD");
        ASSERT_EQ(p.state.Text(), "MD");
        const std::string shown = clickAnsweringMessage(main.ChildSupportButton);
        EXPECT_EQ(shown, p.message);
        EXPECT_FALSE(supportResultWindow().Visible);
        ASSERT_EQ(q::forms().focused(), &p.amount);
        EXPECT_EQ(lineEdit(p.amount)->selectedText().toStdString(), "$0");
        QTest::keyClicks(keyWidget(p.amount), "1500");
        QApplication::processEvents();
        EXPECT_EQ(p.amount.Text(), "1500");
    }
    EXPECT_TRUE(failures.empty());
}

// A state typed over "Maryland" and the county list under it clicked with
// the mouse: the focus leaving the state list shows the yearly amount box
// where the county list was, and the box takes the focus with "$0"
// selected, so that the amount typed replaces it.  Both parties.
TEST_P(TypingOverOnScreen, AClickWhereTheCountyListWasEntersTheAmountBoxSelected) {
    MainWindow& main = mainWindow();
    const struct {
        q::ComboBox& state;
        q::TextBox& amount;
        q::ComboBox& county;
    } parties[] = {{main.ClaimStateTaxCombo, main.ClaimStateTax, main.ClaimLocalTaxCombo},
                   {main.PayerStateTaxCombo, main.PayerStateTax, main.PayerLocalTaxCombo}};
    for (const auto& p : parties) {
        SCOPED_TRACE(p.state.Name());
        ASSERT_EQ(p.state.Text(), "Maryland");
        typeOverList(p.state, "Virginia");
        QLineEdit* county = lineEdit(p.county);
        ASSERT_TRUE(county->isVisible());
        QTest::mouseClick(county, Qt::LeftButton, {}, QPoint(county->width() / 2, county->height() / 2));
        QApplication::processEvents();
        ASSERT_EQ(q::forms().focused(), &p.amount);
        EXPECT_FALSE(county->isVisible());
        EXPECT_EQ(lineEdit(p.amount)->selectedText().toStdString(), "$0");
        QTest::keyClicks(keyWidget(p.amount), "1500");
        QApplication::processEvents();
        EXPECT_EQ(p.amount.Text(), "1500");
        EXPECT_EQ(lineEdit(p.amount)->text().toStdString(), "1500");
    }
    EXPECT_TRUE(failures.empty());
}

// A county typed that names no county and the calculation command clicked
// at once with the mouse: the press leaves the list, which shows the county
// chosen before again, and the command stops for the county with that
// county selected in the list.  Both parties.
TEST_P(TypingOverOnScreen, ACountyTypedAndTheCommandClickedAtOnceAsksForTheCounty) {
    MainWindow& main = mainWindow();
    const struct {
        q::ComboBox& county;
        const char* message;
    } parties[] = {{main.ClaimLocalTaxCombo, "Please ReSelect The County For The Claimant"},
                   {main.PayerLocalTaxCombo, "Please ReSelect The County For The Other Party"}};
    for (const auto& p : parties) {
        SCOPED_TRACE(p.county.Name());
        const std::string before = p.county.Text();
        typeOverList(p.county, "Worcester");
        ASSERT_EQ(p.county.Text(), "Worcester");
        const std::string shown = clickAnsweringMessage(main.ChildSupportButton);
        EXPECT_EQ(shown, p.message);
        EXPECT_FALSE(supportResultWindow().Visible);
        ASSERT_EQ(q::forms().focused(), &p.county);
        EXPECT_EQ(p.county.Text(), before);
        EXPECT_EQ(lineEdit(p.county)->selectedText().toStdString(), before);
    }
    EXPECT_TRUE(failures.empty());
}

// A state typed over "Maryland", the calculation command's button pressed
// with the mouse and released off it: the press shows the yearly amount
// box, and no command runs.  The command clicked next, at once or after
// another box was edited, computes with the "$0" the box shows, as the
// other command does.
TEST_P(TypingOverOnScreen, APressReleasedOffTheCommandLeavesNoMarkForItsNextClick) {
    MainWindow& main = mainWindow();
    QWidget* button = renderer.controlWidget(main.ChildSupportButton);
    for (const bool editedBetween : {false, true}) {
        SCOPED_TRACE(editedBetween ? "another box edited between" : "clicked at once");
        q::ui::pick(main.ClaimStateTaxCombo, 0);
        typeOverList(main.ClaimStateTaxCombo, "MD");
        ASSERT_EQ(main.ClaimStateTaxCombo.Text(), "MD");
        const QPoint off(button->width() + 40, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
        QTest::mouseMove(button, off);
        QTest::mouseRelease(button, Qt::LeftButton, {}, off);
        QApplication::processEvents();
        ASSERT_TRUE(main.ClaimStateTax.Visible);
        ASSERT_FALSE(supportResultWindow().Visible);
        if (editedBetween) {
            QTest::mouseClick(lineEdit(main.ClaimantName), Qt::LeftButton);
            QTest::keyClicks(keyWidget(main.ClaimantName), "x");
        }
        const std::string shown = clickAnsweringMessage(main.ChildSupportButton);
        // The empty case's own first check stops the command, past the tax
        // residence.
        EXPECT_EQ(shown, "Please ReEnter Number Of Children Born During Marriage");
        EXPECT_EQ(main.ClaimStateTax.Text(), "$0");
    }
    EXPECT_TRUE(failures.empty());
}

// An income dialog's box left by Tab with a text that holds digits but is
// no amount ("500$1234.56", typed before what the box held): the message
// names the box, and once it is answered the keys typed next replace the
// amount the box shows again, in that box.  Both parties, an income item,
// an adjustment, a support deduction and a pension.
TEST_P(TypingOverOnScreen, TheKeysAfterANoAmountMessageReplaceTheBoxsAmount) {
    MainWindow& main = mainWindow();
    int refused = 0;
    // `box` given 1234.56, then "500$" typed before it and the box left by
    // Tab: the message answered, "2000" typed goes into the box.
    const auto refuseAndRetype = [&](q::TextBox& box) {
        SCOPED_TRACE(box.window().Name() + "." + box.Name());
        q::ui::focus(box);
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), "1234.56");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClicks(QApplication::focusWidget(), "500$");
        std::string shown;
        whenShown([&] {
            MessageDialog& message = q::forms().instance<MessageDialog>();
            shown = message.PromptText.Text();
            QTest::mouseClick(renderer.controlWidget(message.AcceptButton), Qt::LeftButton);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_NE(shown.find("is not a number"), std::string::npos) << shown;
        refused += !shown.empty();
        EXPECT_EQ(q::forms().focused(), &box);
        EXPECT_EQ(QApplication::focusWidget(), keyWidget(box));
        QTest::keyClicks(QApplication::focusWidget(), "2000");
        QApplication::processEvents();
        EXPECT_EQ(box.Text(), "$2000");
    };
    for (q::CommandButton* command : {&main.EnterClaimIncome, &main.EnterPayerIncome}) {
        whenShown([&] {
            auto* dialog = dynamic_cast<IncomeDialog*>(q::forms().active());
            ASSERT_NE(dialog, nullptr);
            const struct {
                int tab;
                q::TextBox& box;
            } boxes[] = {{0, dialog->Earned}, {1, dialog->IRADeduct}, {3, dialog->PriorMaintPaid}};
            for (const auto& b : boxes) {
                q::ui::selectTab(dialog->Tabs, b.tab);
                refuseAndRetype(b.box);
            }
            q::ui::selectTab(dialog->Tabs, 0);
            whenShown([&] {
                auto* pension = dynamic_cast<PensionDialog*>(q::forms().active());
                ASSERT_NE(pension, nullptr);
                refuseAndRetype(pension->MilitaryPension);
                q::ui::closeBox(*pension);
            });
            q::ui::click(dialog->PensionButton);
            q::ui::closeBox(*dialog);
        });
        q::ui::click(*command);
    }
    EXPECT_EQ(refused, 8);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, TypingOverOnScreen, ::testing::Values(1024));

}  // namespace
