// A box of the income, business or pension dialogs whose text holds a
// digit but is no amount ("1500" typed before the "$" of its amount) keeps
// the focus however a mouse press leaves it, with real clicks and keys: a
// press on another tab, on a button, a check box, an option or another
// box, or a click on the business dialog's help item shows one message
// naming the box and does nothing else.  The box's tab stays shown, the
// box has the focus in the model and on the screen with its amount
// selected, and the keys typed next replace that amount; the figures
// computed take them.  Before, the tab changed after the message and the
// keys went into the new tab's first box; the help note opened and took
// them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "platform/text.h"
#include "state/party_business.h"
#include "state/party_income.h"
#include "state/party_pension.h"
#include "windows/message_box.h"

namespace {

// A real mouse press that leaves the box.
using Press = std::function<void()>;

class RefusedBoxOnScreen : public ProgramOnScreen {
protected:
    QLineEdit* editOf(q::TextBox& box) { return qobject_cast<QLineEdit*>(renderer.controlWidget(box)); }

    // A click on tab `tab` of the strip, where it is drawn.
    Press tabClick(q::TabControl& tabs, int tab) {
        return [this, &tabs, tab] {
            auto* bar = renderer.controlWidget(tabs)->findChild<QTabBar*>();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        };
    }
    // A click on a control's widget.
    Press controlClick(q::Control& c) {
        return [this, &c] { QTest::mouseClick(renderer.controlWidget(c), Qt::LeftButton); };
    }
    // A click on an item of the window's menu bar, where it is drawn.
    Press barClick(q::Window& w, q::MenuItem& item) {
        return [this, &w, &item] {
            auto* bar = renderer.windowWidget(w)->findChild<QMenuBar*>();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(renderer.menuAction(item)).center());
        };
    }

    // "$1,234.56" typed over the box's whole text with real keys.
    void fill(q::TextBox& box) {
        q::ui::focus(box);
        QApplication::processEvents();
        QTest::keyClick(editOf(box), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editOf(box), "$1,234.56");
        QApplication::processEvents();
        ASSERT_EQ(box.Text(), "$1,234.56");
    }

    // "1500" typed before the "$" of the box's amount, then `press`: the one
    // message, the box still focused (the model's and the screen's focus)
    // with its amount selected, then "2000" typed replaces the amount.
    void refuseThenType(q::TextBox& box, const std::string& name, const Press& press) {
        q::ui::focus(box);
        QApplication::processEvents();
        QTest::keyClick(editOf(box), Qt::Key_Home);
        QTest::keyClicks(editOf(box), "1500");
        ASSERT_TRUE(box.Text().starts_with("1500$")) << box.Text();
        std::vector<std::string> shown;
        whenShown([&] {
            MessageDialog& message = q::forms().instance<MessageDialog>();
            shown.push_back(message.PromptText.Text());
            QTest::mouseClick(renderer.controlWidget(message.AcceptButton), Qt::LeftButton);
        });
        press();
        QApplication::processEvents();
        EXPECT_EQ(shown, std::vector<std::string>{name + " is not a number"});
        EXPECT_EQ(q::forms().focused(), &box);
        EXPECT_EQ(QApplication::focusWidget(), editOf(box));
        const std::string amount = box.Text();
        EXPECT_TRUE(amount.starts_with("$")) << amount;
        EXPECT_EQ(box.SelStart(), 1);
        EXPECT_EQ(box.SelLength(), q::Len(amount) - 1);
        EXPECT_EQ(editOf(box)->selectedText().toStdString(), amount.substr(1));
        QTest::keyClicks(QApplication::focusWidget(), "2000");
        QApplication::processEvents();
        EXPECT_EQ(box.Text(), "$2000");
    }

    // The text boxes of `w` whose text holds "2000".
    static int holding2000(q::Window& w) {
        int n = 0;
        for (q::Control* c : w.Controls())
            if (auto* t = dynamic_cast<q::TextBox*>(c); t && t->Text().find("2000") != std::string::npos) ++n;
        return n;
    }
};

// From each tab, a click on another tab; from the first, a click on the
// business and pension buttons too; from the credits tab, on the credit's
// check box and on the itemized option, which show boxes.  Both parties.
TEST_P(RefusedBoxOnScreen, TheIncomeDialogsTabsAndButtonsWaitForTheRefusedBox) {
    MainWindow& main = q::forms().instance<MainWindow>();
    for (Party party : {Party::Claim, Party::Payer}) {
        SCOPED_TRACE(party == Party::Claim ? "claimant" : "other party");
        IncomeDialog& d = incomeDialogOf(party);
        bool seen = false;
        whenShown([&] {
            seen = true;
            const struct {
                int tab;
                q::TextBox& box;
                const char* name;
                std::vector<Press> presses;
            } cases[] = {
                {0, d.Earned, "Wages and Salaries",
                 {tabClick(d.Tabs, 2), controlClick(d.BusinessButton), controlClick(d.PensionButton),
                  controlClick(d.ST)}},
                {1, d.IRADeduct, "IRA Deduction", {tabClick(d.Tabs, 3)}},
                {2, d.OtherCredits, "Other Federal Credits",
                 {tabClick(d.Tabs, 0), controlClick(d.EICCheck), controlClick(d.ItemizedDeduction)}},
                {3, d.PriorMaintPaid, "Alimony Paid (Orders Before 2019)", {tabClick(d.Tabs, 1)}},
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.box.Name());
                tabClick(d.Tabs, c.tab)();
                ASSERT_EQ(d.Tabs.Tab, c.tab);
                fill(c.box);
                for (std::size_t k = 0; k < c.presses.size(); ++k) {
                    SCOPED_TRACE("press " + std::to_string(k));
                    refuseThenType(c.box, c.name, c.presses[k]);
                    EXPECT_EQ(d.Tabs.Tab, c.tab);
                    EXPECT_EQ(renderer.controlWidget(d.Tabs)->findChild<QTabBar*>()->currentIndex(), c.tab);
                    EXPECT_EQ(holding2000(d), 1);
                }
            }
            // What the clicks would have changed stayed as it was.
            EXPECT_EQ(d.EICCheck.Value, 0);
            EXPECT_FALSE(d.EICNone.Visible);
            EXPECT_TRUE(d.StandardDeduction.Value);
            EXPECT_FALSE(d.ItemizedAmount.Visible);
            // The wages typed are the income; the other amounts are theirs.
            const PartyIncome& in = partyIncome(party);
            EXPECT_EQ(in.Earned, 2000);
            EXPECT_EQ(in.IRADeduct, 2000);
            EXPECT_EQ(in.PriorMaintPaid, 2000);
            tabClick(d.Tabs, 0)();
            EXPECT_EQ(in.Total, 2000);
            q::ui::closeBox(d);
        });
        q::ui::click(party == Party::Claim ? main.EnterClaimIncome : main.EnterPayerIncome);
        EXPECT_TRUE(seen);
        EXPECT_FALSE(d.Visible);
        EXPECT_EQ(partyIncome(party).OtherCredits, 2000);
        EXPECT_EQ(partyIncome(party).IRADeduct, 2000);
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// The business dialog's help item, a service-trade box and another box;
// the pension dialog's age options and another box.  Both parties.
TEST_P(RefusedBoxOnScreen, TheBusinessHelpAndThePensionControlsWaitForTheRefusedBox) {
    MainWindow& main = q::forms().instance<MainWindow>();
    for (Party party : {Party::Claim, Party::Payer}) {
        SCOPED_TRACE(party == Party::Claim ? "claimant" : "other party");
        IncomeDialog& d = incomeDialogOf(party);
        BusinessDialog& business = businessDialogOf(party);
        PensionDialog& pension = pensionDialogOf(party);
        // The steps in each dialog the income dialog's button opens.
        const std::function<void()> businessSteps = [&] {
            q::TextBox& box = business.AWages[0];
            fill(box);
            for (const Press& press : {barClick(business, business.HelpBus), controlClick(business.ATrade[0]),
                                       controlClick(business.BWages[0])})
                refuseThenType(box, "Business A Qualified Income", press);
            EXPECT_EQ(business.ATrade[0].Value, 0);
            EXPECT_EQ(holding2000(business), 1);
            q::ui::key(box, q::vbKeyTab);
            EXPECT_EQ(partyBusiness(party).AWages[0], 2000);
            EXPECT_EQ(partyBusiness(party).TotalWages[0], 2000);
            q::ui::closeBox(business);
        };
        const std::function<void()> pensionSteps = [&] {
            q::TextBox& box = pension.MilitaryPension;
            fill(box);
            for (const Press& press : {controlClick(pension.PensionAge[0]), controlClick(pension.RRPension)})
                refuseThenType(box, "Military Retirement Income", press);
            EXPECT_TRUE(pension.PensionAge[2].Value);
            EXPECT_EQ(holding2000(pension), 1);
            q::ui::key(box, q::vbKeyTab);
            EXPECT_EQ(partyPension(party).MilitaryPension, 2000);
            EXPECT_EQ(partyIncome(party).TotalPension, 2000);
            q::ui::closeBox(pension);
        };
        int seen = 0;
        whenShown([&] {
            for (const auto& [button, steps] : {std::pair{&d.BusinessButton, &businessSteps},
                                                std::pair{&d.PensionButton, &pensionSteps}}) {
                whenShown([&seen, steps] {
                    ++seen;
                    (*steps)();
                });
                q::ui::click(*button);
            }
            q::ui::closeBox(d);
        });
        q::ui::click(party == Party::Claim ? main.EnterClaimIncome : main.EnterPayerIncome);
        EXPECT_EQ(seen, 2);
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

INSTANTIATE_TEST_SUITE_P(Screens, RefusedBoxOnScreen, ::testing::Values(1024));

}  // namespace
