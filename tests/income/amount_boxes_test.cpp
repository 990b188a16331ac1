// The amount boxes as the user types: storing at each key release and at
// each paste, the display on leaving, the Enter cycle of each twin, the
// amount selected on entering, and the double quote turned into an apostrophe.

#include <string>
#include <vector>

#include "income_fixture.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "platform/text.h"
#include "state/exact_amounts.h"

namespace {

using AmountBoxTest = IncomeFixture;

// Runs `steps` while the party's dialog is shown on tab 0.
void whileShown(q::ScriptedHost& host, IncomeDialog& d, std::function<void()> steps) {
    host.onModal(d.Name(), [&d, steps](q::Window&) {
        steps();
        d.Hide();
    });
    d.Show(q::vbModal);
}

TEST_F(AmountBoxTest, EachKeyReleaseStoresTheTextSoFarAndLeavingShowsThePattern) {
    IncomeDialog& d = claimIncomeDialog();
    whileShown(host, d, [&] {
        std::vector<float> stored;
        q::ui::focus(d.Earned);
        d.Earned.Text = "";
        for (const char* key : {"$", "1", ",", "2", "0", "0"}) {
            q::ui::type(d.Earned, key);
            stored.push_back(partyIncome(Party::Claim).Earned);
        }
        EXPECT_EQ(stored, (std::vector<float>{0, 1, 1, 12, 120, 1200}));
        EXPECT_EQ(d.Earned.Text(), "$1,200");
        q::ui::focus(d.Tips);
        EXPECT_EQ(d.Earned.Text(), "$ 1,200.00");
        EXPECT_EQ(d.Total.Text(), "$ 1,200.00");

        // The box left shows the amount to the cent; an arrow key in it
        // then stores nothing, and the field keeps what was typed.
        q::ui::focus(d.Earned);
        q::ui::type(d.Earned, "1234.567");
        q::ui::focus(d.Tips);
        EXPECT_EQ(d.Earned.Text(), "$ 1,234.57");
        q::ui::focus(d.Earned);
        q::ui::key(d.Earned, q::vbKeyRight);
        EXPECT_EQ(exact_amounts::Exact(partyIncome(Party::Claim).Earned), 1234.567);
    });
    EXPECT_EQ(partyIncome(Party::Payer).Earned, 0);  // only the claimant's record
}

// Storing on the key release alone lost an amount pasted with the mouse:
// leaving the box showed the old value again.
TEST_F(AmountBoxTest, APastedAmountIsStoredLikeATypedOne) {
    IncomeDialog& d = payerIncomeDialog();
    whileShown(host, d, [&] {
        q::ui::click(d.SS);
        d.SS.SelStart = 0;
        d.SS.SelLength = q::Len(d.SS.Text());
        q::ui::paste(d.SS, "2,500");
        EXPECT_EQ(partyIncome(Party::Payer).SS, 2500);
        q::ui::focus(d.Earned);
        EXPECT_EQ(d.SS.Text(), "$ 2,500.00");
        q::ui::selectTab(d.Tabs, 3);
        q::ui::focus(d.PriorChildSupport);
        q::ui::paste(d.PriorChildSupport, "300");
        EXPECT_EQ(partyIncome(Party::Payer).PriorChildSupport, 300);
    });
}

// Typed, a double quote arrives as an apostrophe; pasted, it is replaced.
TEST_F(AmountBoxTest, ADoubleQuoteBecomesAnApostrophe) {
    IncomeDialog& d = claimIncomeDialog();
    whileShown(host, d, [&] {
        q::ui::selectTab(d.Tabs, 1);
        d.OtherDeduct.Text = "";
        q::ui::paste(d.OtherDeduct, "say \"no\"");
        EXPECT_EQ(d.OtherDeduct.Text(), "say 'no'");
        // Last: "2'" is no amount, refused when the box is left.
        q::ui::selectTab(d.Tabs, 3);
        q::ui::type(d.NumAddChild, "2\"");
        EXPECT_EQ(d.NumAddChild.Text(), "2'");
    });
}

// Enter moves to the box's successor; the gross boxes from the business
// income on run the totals first.
TEST_F(AmountBoxTest, EnterMovesThroughEachTwinsCycle) {
    struct Row {
        int tab;
        q::TextBox IncomeDialog::*box;
        q::TextBox IncomeDialog::*claimNext;  // nullptr: the focus stays
        q::TextBox IncomeDialog::*payerNext;
    };
    using D = IncomeDialog;
    const Row rows[] = {
        {0, &D::Earned, &D::Tips, &D::Tips},
        {0, &D::EarnedExempt, &D::Self, &D::Self},
        {0, &D::Self, &D::ST, &D::ST},  // read-only, still in the cycle
        {0, &D::PT, &D::TotalPension, &D::TotalPension},
        {0, &D::SS, &D::Total, &D::Total},
        {1, &D::IRADeduct, &D::OtherDeduct, &D::OtherDeduct},
        {1, &D::OtherDeduct, nullptr, nullptr},
        {3, &D::PriorMaintPaid2, &D::PriorChildSupport, &D::PriorChildSupport},
        {3, &D::PriorChildSupport, &D::PriorMaintPaid, &D::NumAddChild},
        {3, &D::NumAddChild, &D::PriorMaintPaid, &D::PriorMaintPaid},
    };
    for (Party party : {Party::Claim, Party::Payer}) {
        IncomeDialog& d = incomeDialogOf(party);
        whileShown(host, d, [&] {
            for (const Row& r : rows) {
                q::TextBox& box = d.*r.box;
                SCOPED_TRACE(box.Name());
                q::ui::selectTab(d.Tabs, r.tab);
                q::ui::focus(box);
                q::ui::key(box, q::vbKeyReturn);
                q::TextBox IncomeDialog::*next = party == Party::Claim ? r.claimNext : r.payerNext;
                EXPECT_EQ(d.ActiveControl(), next ? &(d.*next) : &box);
            }
            // Enter inserts nothing; in the business row it ran the totals.
            q::ui::selectTab(d.Tabs, 0);
            partyIncome(party).Self = 900;
            d.Self.Text = "900";
            q::ui::key(d.Self, q::vbKeyReturn);
            EXPECT_EQ(d.Total.Text(), "$ 900.00");
            q::ui::type(d.ST, "5");
            q::ui::key(d.ST, q::vbKeyReturn);
            EXPECT_EQ(d.ST.Text(), "$ 5.00");
        });
    }
}

// Entering a box by Tab or by a click selects the amount after the "$", so
// that what the user types replaces it (with the caret after the "$" the
// typed digits went in front of the amount shown, "$60000 52,142.86");
// an arrow key places the caret as usual.
TEST_F(AmountBoxTest, EnteringABoxSelectsTheAmountSoTypingReplacesIt) {
    IncomeDialog& d = claimIncomeDialog();
    whileShown(host, d, [&] {
        d.Tips.Text = "$ 52,142.86";
        q::ui::key(d.Earned, q::vbKeyTab);
        ASSERT_EQ(q::forms().focused(), &d.Tips);
        EXPECT_EQ(d.Tips.SelStart(), 1);
        EXPECT_EQ(d.Tips.SelLength(), 10);
        q::ui::type(d.Tips, "60000");
        EXPECT_EQ(d.Tips.Text(), "$60000");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Tips, 60000);
        // Back by Shift+Tab, after leaving rewrote the tab: selected again.
        q::ui::key(d.Tips, q::vbKeyTab);
        q::ui::key(d.OT, q::vbKeyTab, 1);
        ASSERT_EQ(q::forms().focused(), &d.Tips);
        EXPECT_EQ(d.Tips.Text(), "$ 60,000.00");
        EXPECT_EQ(d.Tips.SelStart(), 1);
        EXPECT_EQ(d.Tips.SelLength(), 10);

        d.OT.Text = "$ .00";
        q::ui::click(d.OT);
        q::ui::type(d.OT, "4000");
        q::ui::focus(d.ST);
        EXPECT_EQ(d.OT.Text(), "$ 4,000.00");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).OT, 4000);

        q::ui::key(d.ST, q::vbKeyLeft);
        EXPECT_EQ(d.ST.SelLength(), 0);
        q::ui::selectTab(d.Tabs, 2);
        d.OtherCredits.Text = "";
        q::ui::focus(d.OtherCredits);
        EXPECT_EQ(d.OtherCredits.SelStart(), 0);
        d.IRADeduct.Text = "1500";  // no "$": the whole text
        q::ui::selectTab(d.Tabs, 1);  // the focus to the tab's first box
        ASSERT_EQ(q::forms().focused(), &d.IRADeduct);
        EXPECT_EQ(d.IRADeduct.SelStart(), 0);
        EXPECT_EQ(d.IRADeduct.SelLength(), 4);
    });
}

// An amount beyond what a box takes, typed or pasted into any amount box of
// the income, business or pension dialogs, is refused with one message
// naming the box; the box shows its last stored amount again, to the cent
// as held, and the dialog's totals, period changes and closing go on.
// (Beyond the single range it used to fail on every key, on Exit and on a
// period change; the business and pension boxes emptied it silently.)
TEST_F(AmountBoxTest, AnAmountTooLargeIsRefusedAndTheDialogCanBeLeft) {
    std::vector<std::string> messages;
    host.onEveryModal("MessageDialog", [&messages](q::Window&) {
        messages.push_back(messageDialog().Caption() + ": " + messageDialog().PromptText.Text());
        q::ui::click(messageDialog().AcceptButton);
    });
    IncomeDialog& d = claimIncomeDialog();
    PartyIncome& in = partyIncome(Party::Claim);
    whileShown(host, d, [&] {
        // Each box entered first, as the user does: its amount selected.
        q::ui::focus(d.OT);
        q::ui::type(d.OT, "1e39");  // 1e3 stored on the way
        EXPECT_EQ(d.OT.Text(), "$ 1,000.00");
        EXPECT_FLOAT_EQ(in.OT, 1000);
        q::ui::focus(d.ST);
        q::ui::type(d.ST, "3e29");
        q::ui::focus(d.LT);
        q::ui::paste(d.LT, "3e38");  // two accepted amounts must not overflow their total
        EXPECT_EQ(d.LT.Text(), "$ .00");
        q::ui::menu(d.Hourly);
        q::ui::focus(d.Earned);
        q::ui::paste(d.Earned, "1e36");
        q::ui::menu(d.Yearly);
        q::ui::selectTab(d.Tabs, 1);
        q::ui::focus(d.IRADeduct);
        q::ui::paste(d.IRADeduct, "-1e39");
        q::ui::selectTab(d.Tabs, 2);
        q::ui::click(d.ItemizedDeduction);
        q::ui::focus(d.ItemizedAmount);
        q::ui::paste(d.ItemizedAmount, "1e39");
        EXPECT_EQ(d.ItemizedAmount.Text(), "$ 0");
        q::ui::menu(d.ExitOut);
    });
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(messages, (std::vector<std::string>{"Entry Error: Overtime is too large",
                                                  "Entry Error: Long Term Capital Gains is too large",
                                                  "Entry Error: Wages and Salaries is too large",
                                                  "Entry Error: IRA Deduction is too large",
                                                  "Entry Error: Federal Itemized Amount is too large"}));
    EXPECT_FLOAT_EQ(in.OT, 1000);
    EXPECT_FLOAT_EQ(in.ST, 3e29f);
    EXPECT_FLOAT_EQ(in.LT, 0);
    EXPECT_FLOAT_EQ(in.Earned, 0);
    EXPECT_FLOAT_EQ(in.IRADeduct, 0);
    EXPECT_FLOAT_EQ(in.ItemizedAmount, 0);

    // The business and pension boxes follow the same rule.
    messages.clear();
    BusinessDialog& business = claimBusinessDialog();
    host.onModal(business.Name(), [&](q::Window&) {
        q::TextBox& box = business.AWages[0];
        q::ui::focus(box);
        q::ui::type(box, "150000.01");
        // Every text the box shows from the paste on.  The box is read as
        // the refusal writes it: by the time the message could be read, the
        // message has taken the focus and the dialog has shown the box again
        // from its field, which hides what the refusal showed (150,000.01 in
        // single precision showed "$ 150,000.02").
        std::vector<std::string> shown;
        box.Change = [&] { shown.push_back(box.Text()); };
        q::ui::paste(box, "1e39");
        box.Change = nullptr;
        EXPECT_EQ(shown, (std::vector<std::string>{"$150000.011e39", "$ 150,000.01"}));
        q::ui::closeBox(business);
    });
    business.Show(q::vbModal);
    PensionDialog& pension = claimPensionDialog();
    host.onModal(pension.Name(), [&](q::Window&) {
        q::ui::focus(pension.RRPension);
        q::ui::type(pension.RRPension, "5e30");
        q::ui::closeBox(pension);
    });
    pension.Show(q::vbModal);
    EXPECT_EQ(messages, (std::vector<std::string>{"Entry Error: Business A Qualified Income is too large",
                                                  "Entry Error: Railroad Retirement Income is too large"}));
    EXPECT_DOUBLE_EQ(exact_amounts::Exact(partyBusiness(Party::Claim).AWages[0]), 150000.01);
    EXPECT_FLOAT_EQ(partyPension(Party::Claim).RRPension, 5000);  // 5e3 on the way
}

// Another window writes a box and calls its key release with key code 0:
// the amount is stored, nothing else happens.
TEST_F(AmountBoxTest, KeyUpWithKeyCodeZeroOnlyStores) {
    PayerIncomeDialog& d = payerIncomeDialog();
    d.PayerEarned.Text = "$4,321.50";
    int key = 0, shift = 0;
    d.PayerEarned_KeyUp(key, shift);
    d.PayerPriorChildSupport.Text = "$ 250";
    d.PayerPriorChildSupport_KeyUp(key, shift);
    EXPECT_EQ(partyIncome(Party::Payer).Earned, 4321.5f);
    EXPECT_EQ(partyIncome(Party::Payer).PriorChildSupport, 250);
    EXPECT_EQ(d.PayerEarned.Text(), "$4,321.50");
    EXPECT_EQ(partyIncome(Party::Payer).Total, 0);  // no totals ran
}

}  // namespace
