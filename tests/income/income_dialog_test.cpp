// The income dialogs: typed amounts reaching the party's record, the
// totals, the entry periods, the income bases from the deduction boxes,
// and the business dialogs' service-trade boxes.

#include "case_entry/main_window.h"
#include "income/business_dialog.h"
#include "income_fixture.h"

#include <string>

namespace {

using IncomeDialogTest = IncomeFixture;

// Pins a freshly loaded pair before any input: the shared IncomeDialog members are also reachable
// under party-prefixed names (ClaimEICCheck, PayerEICCheck and so on), the standard deduction is
// chosen, the itemized and nights boxes are hidden, the period is monthly and the total box is
// locked.
TEST_F(IncomeDialogTest, TwinsCarryTheirPartysNamesAndCaptions) {
    EXPECT_EQ(claimIncomeDialog().Caption(), "Claimant's Income");
    EXPECT_EQ(payerIncomeDialog().Caption(), "Other Party's Income");
    EXPECT_EQ(claimIncomeDialog().ClaimEICCheck.Name(), "ClaimEICCheck");
    EXPECT_EQ(payerIncomeDialog().PayerEICCheck.Name(), "PayerEICCheck");
    EXPECT_EQ(claimIncomeDialog().ClaimantAge65.Name(), "ClaimantAge65");
    EXPECT_EQ(payerIncomeDialog().OtherAge65.Name(), "OtherAge65");
    EXPECT_EQ(payerIncomeDialog().PayerEICCheck.Caption(),
              "Check If You Want Program To Calculate An Earned Income Credit (If Applicable)");
    EXPECT_TRUE(claimIncomeDialog().ClaimStandardDeduction.Value);
    EXPECT_FALSE(claimIncomeDialog().ClaimItemizedAmount.Visible);
    EXPECT_FALSE(claimIncomeDialog().ClaimNightsAddChild.Visible);
    // The hidden nights box already holds its default text "365".
    EXPECT_EQ(claimIncomeDialog().ClaimNightsAddChild.Text(), "365");
    EXPECT_TRUE(claimIncomeDialog().Monthly.Checked);
    EXPECT_EQ(claimIncomeDialog().TimeLabel.Caption(), "MONTHLY");
    EXPECT_TRUE(claimIncomeDialog().ClaimTotal.Locked);
    // The leading spaces belong to the caption, so this comparison needs them exactly.
    EXPECT_EQ(claimIncomeDialog().Impute.Caption(), "     Impute Income");
}

// Each key release stores the box's amount; a text that is not a number
// keeps the last one, and the totals show that again (a text with a digit
// is no silent 0: its message is the amount boxes' own).
TEST_F(IncomeDialogTest, TypedAmountsReachOnlyTheirPartysRecord) {
    // The handler is registered before Show at 271 so that it runs inside the modal loop; its Hide
    // at the end lets that Show return.
    host.onModal("ClaimIncomeDialog", [](q::Window&) {
        q::ui::focus(claimIncomeDialog().ClaimEarned);
        // The dollar sign and comma are accepted, so "$1,200" is stored as 1200.
        q::ui::type(claimIncomeDialog().ClaimEarned, "$1,200");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Earned, 1200);
        q::ui::focus(claimIncomeDialog().ClaimST);
        // Typing is key by key: "1" stores 1, "12" stores 12, and "12x" is no number, so ST stays
        // 12.
        q::ui::type(claimIncomeDialog().ClaimST, "12x");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).ST, 12);
        // With "12x" still in the box, the call returns false and rewrites both boxes in currency
        // form from the record.
        EXPECT_FALSE(claimIncomeDialog().AddIncomeVars());
        EXPECT_EQ(claimIncomeDialog().ClaimEarned.Text(), "$ 1,200.00");
        EXPECT_EQ(claimIncomeDialog().ClaimST.Text(), "$ 12.00");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).ST, 12);
        // Setting Text directly sends no key event, so ST is still 12 until AddIncomeVars reads
        // the box.
        claimIncomeDialog().ClaimST.Text = "x";
        // A box of "x" alone makes the call return true, empty the box and zero ST.
        EXPECT_TRUE(claimIncomeDialog().AddIncomeVars());
        EXPECT_EQ(claimIncomeDialog().ClaimST.Text(), "");
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).ST, 0);
        claimIncomeDialog().Hide();
    });
    claimIncomeDialog().Show(q::vbModal);
    // The other party's record is untouched, and the claimant's total is 1200 + 0 because ST was
    // cleared.
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).Earned, 0);
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Total, 1200);
}

// AssignPopUpVars copies the boxes into the record: "$ 2,000" becomes 2000, the EICTwo option
// becomes 2 children, and "n/a" leaves the 300 already stored.
TEST_F(IncomeDialogTest, AssignPopUpVarsKeepsAFieldWhoseBoxIsNoNumber) {
    IncomeDialog& d = payerIncomeDialog();
    partyIncome(Party::Payer).OtherCredits = 300;
    d.OtherCredits.Text = "n/a";
    d.IRADeduct.Text = "$ 2,000";
    d.EICCheck.Value = 1;
    d.EICTwo.Value = true;
    d.AssignPopUpVars();
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).OtherCredits, 300);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).IRADeduct, 2000);
    EXPECT_EQ(partyIncome(Party::Payer).EICChildren, 2);
    EXPECT_TRUE(d.EICTwo.Visible);  // the check box shows its options
}

// The record and the boxes are given matching amounts. Monthly 5000 + 1000 gives a Total of 6000,
// a YearlyGross of 6000 * 12 = 72000, and the main window's box in whole dollars.
TEST_F(IncomeDialogTest, TotalsGiveTheYearlyAndMonthlyGross) {
    IncomeDialog& d = claimIncomeDialog();
    PartyIncome& in = partyIncome(Party::Claim);
    in.Earned = 5000;
    in.SS = 1000;
    d.Earned.Text = "5000";
    d.SS.Text = "1000";
    d.AddIncomeVars();  // held monthly
    EXPECT_FLOAT_EQ(in.Total, 6000);
    EXPECT_FLOAT_EQ(in.YearlyGross, 72000);
    EXPECT_EQ(d.Total.Text(), "$ 6,000.00");
    EXPECT_EQ(mainWindow().ClaimGrossInc.Text(), "$ 6,000");
}

TEST_F(IncomeDialogTest, EntryPeriodsConvertTheAmounts) {
    IncomeDialog& d = claimIncomeDialog();
    PartyIncome& in = partyIncome(Party::Claim);
    // Yearly is chosen before the amounts are set, so 1000 counts as a yearly figure.
    d.Yearly_Click();
    in.Earned = 1000;
    in.IRADeduct = 500;
    d.Earned.Text = "1000";
    d.IRADeduct.Text = "500";
    d.Monthly_Click();
    // 1000 / 12 in float is 83.33334, shown with two decimals.
    EXPECT_FLOAT_EQ(in.Earned, 83.33334f);
    EXPECT_EQ(d.Earned.Text(), "$ 83.33");
    EXPECT_FLOAT_EQ(in.IRADeduct, 500);  // yearly whatever the period
    EXPECT_EQ(d.TimeLabel2.Caption(), "MONTHLY");
    d.Yearly_Click();
    // Times 12, the float 83.33334 comes back only near 1000, hence the tolerance.
    EXPECT_NEAR(in.Earned, 1000, 0.001);
    EXPECT_EQ(d.Earned.Text(), "$ 1,000.00");
    EXPECT_FALSE(d.Monthly.Checked);

    in.Earned = 52000;
    d.Earned.Text = "52000";
    d.Weekly_Click();
    // 52000 * 7 / 365 gives about 997.26 a week.
    EXPECT_NEAR(in.Earned, 997.26, 0.005);
    d.Hourly_Click();
    // 997.26 over 40 hours gives about 24.93 an hour.
    EXPECT_NEAR(in.Earned, 24.93, 0.005);
    EXPECT_EQ(d.TimeLabel.Caption(), "HOURLY");
    EXPECT_TRUE(payerIncomeDialog().Monthly.Checked);  // the other dialog keeps its own period
}

// Closing leaves the amounts yearly, the bases derived and the income split
// for the tax engine; a business income shows the main window's box.
TEST_F(IncomeDialogTest, ClosingLeavesTheRecordYearlyWithItsBases) {
    // The business dialog has left a yearly business income.
    payerIncomeDialog().Yearly_Click();
    // Yearly is chosen first so that this business income of 12000 counts as a yearly amount.
    partyIncome(Party::Payer).Self = 12000;
    payerIncomeDialog().PayerSelf.Text = "$ 12,000.00";
    inDialog(payerIncomeDialog(), [](IncomeDialog& d) {
        // Inside the dialog the period goes to monthly, so the 4000 typed is a monthly figure.
        d.Monthly_Click();
        q::ui::focus(d.Earned);
        q::ui::type(d.Earned, "4000");
        // Tab 3 is selected first because PriorChildSupport is enabled only on that tab (see the
        // tabs test below).
        q::ui::selectTab(d.Tabs, 3);
        q::ui::focus(d.PriorChildSupport);
        q::ui::type(d.PriorChildSupport, "100");
    });
    const PartyIncome& in = partyIncome(Party::Payer);
    EXPECT_FALSE(payerIncomeDialog().Visible);
    // Closing hides the dialog but leaves it loaded, and its period is back to yearly.
    EXPECT_TRUE(payerIncomeDialog().isLoaded());
    EXPECT_TRUE(payerIncomeDialog().Yearly.Checked);
    // 4000 * 12 = 48000 and 100 * 12 = 1200; YearlyGross adds the 12000 of business income.
    EXPECT_FLOAT_EQ(in.Earned, 48000);
    EXPECT_FLOAT_EQ(in.PriorChildSupport, 1200);
    EXPECT_EQ(payerIncomeDialog().PayerPriorChildSupport.Text(), "$ 1,200.00");
    EXPECT_FLOAT_EQ(in.YearlyGross, 48000 + 12000);
    EXPECT_FLOAT_EQ(in.FedBase, in.Total);
    // The split for the tax engine puts the wages in FicaWages and the business income in
    // SEEarnings, each at index 0.
    EXPECT_FLOAT_EQ(partyBusiness(Party::Payer).FicaWages[0], 48000);
    EXPECT_FLOAT_EQ(partyBusiness(Party::Payer).SEEarnings[0], 12000);
    // Only the payer had business income, so only the payer's box in the main window is shown and
    // ticked.
    EXPECT_TRUE(mainWindow().PayerSelfCheck.Visible);
    EXPECT_EQ(mainWindow().PayerSelfCheck.Value(), 1);
    EXPECT_FALSE(mainWindow().ClaimSelfCheck.Visible);
}

// AssignDeductVars reads the deduction boxes and rewrites them: 25000 becomes "$ 25,000" with no
// cents, an empty box becomes "$", and a box holding "x" is emptied.
TEST_F(IncomeDialogTest, DeductionBoxesAreRewrittenInTheirPatterns) {
    IncomeDialog& d = claimIncomeDialog();
    d.ItemizedDeduction.Value = true;
    d.ItemizedAmount.Text = "25000";
    d.OtherCredits.Text = "";
    d.NumAddChild.Text = "x";
    d.Age65.Value = 1;
    d.AssignDeductVars();
    const PartyIncome& in = partyIncome(Party::Claim);
    EXPECT_EQ(d.ItemizedAmount.Text(), "$ 25,000");
    EXPECT_FLOAT_EQ(in.ItemizedAmount, 25000);
    EXPECT_EQ(d.OtherCredits.Text(), "$");
    EXPECT_EQ(d.NumAddChild.Text(), "");
    // A ticked Age65 box is stored as -1.
    EXPECT_EQ(in.Age65, -1);
    d.StandardDeduction.Value = true;
    d.AssignDeductVars();
    // Once the standard deduction is chosen, the itemized amount in the record goes back to 0.
    EXPECT_FLOAT_EQ(in.ItemizedAmount, 0);
}

// ServiceTrades reads the trade boxes of the party's business dialog; the claimant's CTrade[1]
// tick is not counted.
TEST_F(IncomeDialogTest, ServiceTradeBoxesAreReadThroughTheirParty) {
    EXPECT_EQ(claimBusinessDialog().Caption(), "Claimant's Business Income");
    EXPECT_EQ(payerBusinessDialog().DTrade[1].Caption(), "Service Trade");
    claimBusinessDialog().BTrade[0].Value = 1;
    claimBusinessDialog().CTrade[1].Value = 1;  // the new spouse's column is not read
    payerBusinessDialog().ATrade[0].Value = 1;
    const auto claim = businessDialogOf(Party::Claim).ServiceTrades();
    EXPECT_EQ(claim.BTrade, 1);
    EXPECT_EQ(claim.ATrade + claim.CTrade + claim.DTrade, 0);
    EXPECT_EQ(businessDialogOf(Party::Payer).ServiceTrades().ATrade, 1);
    // discardAll unloads the forms, so the next businessDialogOf loads the dialog again with every
    // box clear.
    q::forms().discardAll();
    EXPECT_EQ(businessDialogOf(Party::Claim).ServiceTrades().BTrade, 0);  // loaded again, boxes clear
}

}  // namespace

namespace {

using IncomeDialogTabsTest = IncomeFixture;

// rfind starting at position 0 can only match there, so this is a prefix test.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// What tells the twins apart on screen; labels end in a run of periods.
TEST_F(IncomeDialogTabsTest, TwinsDifferInTheirWording) {
    // The labels are compared by prefix only, since the run of periods at their ends is not
    // pinned.
    ClaimIncomeDialog& c = claimIncomeDialog();
    PayerIncomeDialog& p = payerIncomeDialog();
    EXPECT_TRUE(startsWith(c.IncomeItemLabel[9].Caption(), "Income Subject to Fed Tax but not State Tax (US Bonds, etc) ..."));
    EXPECT_TRUE(startsWith(p.IncomeItemLabel[9].Caption(), "Income Subject to Fed Tax but not to State Tax (US Bonds, etc) ."));
    EXPECT_TRUE(c.AlimonyReceivedNote.Visible);
    EXPECT_FALSE(p.AlimonyReceivedNote.Visible);
    EXPECT_EQ(p.SelfDeductionFrame.Caption(), "Federal Tax Income Adjustments Available Only To Self Employed Individuals");
    EXPECT_TRUE(startsWith(p.IRADeductLabel.Caption(),
                           "Yearly IRA Deduction Entered on Schedule 1 (Up to $7,500, or $8,600  if over age 50) ."));
    EXPECT_EQ(c.MultifamilyHeading.Caption(),
              "Children from Other Relationships (Without a Support Order) Living in the Claimant's Household");
    EXPECT_EQ(p.MultifamilyHeading.Caption(),
              "Children from Other Relationships (Without a Support Order) Living in the Other Party's Household");
    EXPECT_TRUE(startsWith(p.PriorSupportNote.Caption(), "Note: Child Support Paid Is Not Deductable For Federal"));
    EXPECT_EQ(c.ChildCreditsNote.Caption(),
              "This Program Will Automatically Calculate Any Child Tax Credits And Child Care Credits, BUT");
    EXPECT_EQ(c.ClaimRealSDCheck.Caption(), "Not Used or Visible");
    EXPECT_EQ(p.PayerRealSDCheck.Caption(), "No longer used not visible");
    EXPECT_EQ(c.BusinessButton.Caption(), "Enter Business and REIT Income");
    EXPECT_EQ(c.PensionButton.Caption(), "Enter Pension and Retirement Benefits");
    EXPECT_EQ(c.ExitOut.Caption(), "          Exit");
}

// Each tab enables its own controls, disables the others' and gives the
// focus to its first box; the period menu is off on the yearly tabs and
// imputing only offered on the first.
TEST_F(IncomeDialogTabsTest, ChangingTabsMovesFocusAndMenus) {
    // Each row holds a pointer to a member, so one table can name the first box of any tab on the
    // dialog under test.
    struct Row {
        int tab;
        q::TextBox IncomeDialog::*first;
        bool periods, impute;
    };
    // The tabs are visited in the order 2, 1, 3, 0, so the loop ends with the dialog back on its
    // first tab.
    const Row rows[] = {
        {2, &IncomeDialog::OtherCredits, false, false},
        {1, &IncomeDialog::IRADeduct, false, false},
        {3, &IncomeDialog::PriorMaintPaid, true, false},
        {0, &IncomeDialog::Earned, true, true},
    };
    inDialog(payerIncomeDialog(), [&](IncomeDialog& d) {
        for (const Row& r : rows) {
            // Failures are labelled with the tab that was being checked.
            SCOPED_TRACE(r.tab);
            q::ui::selectTab(d.Tabs, r.tab);
            // The focus is checked by address against the row's box on this dialog.
            EXPECT_EQ(d.ActiveControl(), &(d.*r.first));
            EXPECT_EQ(d.Time.Enabled(), r.periods);
            EXPECT_EQ(d.Impute.Enabled(), r.impute);
            EXPECT_TRUE((d.*r.first).Enabled);
            EXPECT_EQ(d.SS.Enabled(), r.tab == 0);
            EXPECT_EQ(d.PriorChildSupport.Enabled(), r.tab == 3);
        }
    });
}

// The self-employed deductions show only for a party with business income.
TEST_F(IncomeDialogTabsTest, SelfEmployedDeductionsFollowTheBusinessIncome) {
    // Self is set while tab 0 is showing, and tab 1 is then selected again so that its frame is
    // checked once more.
    inDialog(claimIncomeDialog(), [](IncomeDialog& d) {
        q::ui::selectTab(d.Tabs, 1);
        EXPECT_FALSE(d.SelfDeductionFrame.Enabled);
        EXPECT_FALSE(d.SelfHealthDeduct.Visible);
        EXPECT_FALSE(d.SelfRetirementCaption.Visible);
        q::ui::selectTab(d.Tabs, 0);
        partyIncome(Party::Claim).Self = 100;
        q::ui::selectTab(d.Tabs, 1);
        EXPECT_TRUE(d.SelfDeductionFrame.Enabled);
        EXPECT_TRUE(d.SelfHealthDeduct.Visible);
        EXPECT_TRUE(d.SelfRetirementCaption.Visible);
    });
}

TEST_F(IncomeDialogTabsTest, DeductionChoicesShowTheirFieldsAndTheMainWindowsTick) {
    ClaimIncomeDialog& c = claimIncomeDialog();
    PayerIncomeDialog& p = payerIncomeDialog();
    // Both dialogs are run through the same checks by way of their base class, each paired with
    // its own itemize tick on the main window.
    for (IncomeDialog* d : {static_cast<IncomeDialog*>(&c), static_cast<IncomeDialog*>(&p)}) {
        q::CheckBox& itemizes =
            d == &c ? mainWindow().ClaimItemizedCheck : mainWindow().PayerItemizedCheck;
        d->ItemizedDeduction.Value = true;
        EXPECT_TRUE(d->ItemizedAmount.Visible);
        EXPECT_FALSE(d->ItemizedAmount.Locked);
        EXPECT_TRUE(d->StateItemizedLabel.Visible);
        EXPECT_TRUE(d->MortgageNote.Visible);
        EXPECT_TRUE(itemizes.Visible);
        EXPECT_EQ(itemizes.Value(), 1);
        EXPECT_TRUE(d->NotFullTime.Visible);
        d->ItemizedAmount.Text = "$ 20,000";
        // Choosing standard hides the amount, empties the "$ 20,000" typed, and unticks and hides
        // the main window's tick.
        d->StandardDeduction.Value = true;
        EXPECT_FALSE(d->ItemizedAmount.Visible);
        EXPECT_EQ(d->ItemizedAmount.Text(), "");
        EXPECT_FALSE(itemizes.Visible);
        EXPECT_EQ(itemizes.Value(), 0);
        EXPECT_TRUE(d->Age65.Visible);
    }
    // The standard option shows the claimant's "NA" box only.
    q::forms().discardAll();
    // A fresh load already has the standard deduction chosen (see 240), so each option is first
    // cleared and then set to make it change to true.
    claimIncomeDialog().ClaimStandardDeduction.Value = false;
    claimIncomeDialog().ClaimStandardDeduction.Value = true;
    payerIncomeDialog().PayerStandardDeduction.Value = false;
    payerIncomeDialog().PayerStandardDeduction.Value = true;
    EXPECT_TRUE(claimIncomeDialog().ClaimantNotFullTime.Visible);
    EXPECT_FALSE(payerIncomeDialog().OtherNotFullTime.Visible);
}

// Unticking hides the EIC options but keeps the option chosen; AssignPopUpVars then leaves
// EICChildren as stored until the box is ticked again.
TEST_F(IncomeDialogTabsTest, EarnedIncomeCreditOptionsKeepTheirSelectionWhileHidden) {
    PayerIncomeDialog& d = payerIncomeDialog();
    d.PayerEICCheck.Value = 1;
    EXPECT_TRUE(d.PayerEICThree.Visible);
    // When the options first show, PayerEICNone is not selected.
    EXPECT_FALSE(d.PayerEICNone.Value);
    d.PayerEICThree.Value = true;
    d.PayerEICCheck.Value = 0;
    EXPECT_FALSE(d.PayerEICThree.Visible);
    partyIncome(Party::Payer).EICChildren = 1;
    d.AssignPopUpVars();
    EXPECT_EQ(partyIncome(Party::Payer).EICChildren, 1);  // unticked: kept
    d.PayerEICCheck.Value = 1;
    EXPECT_TRUE(d.PayerEICThree.Value);
    d.AssignPopUpVars();
    EXPECT_EQ(partyIncome(Party::Payer).EICChildren, 3);
}

TEST_F(IncomeDialogTabsTest, TheBusinessButtonOpensThePartysBusinessDialog) {
    bool opened = false;
    // Hiding the window ends its modal loop so the click returns; the flag shows that the dialog
    // opened was the payer's business dialog.
    host.onModal("PayerBusinessDialog", [&](q::Window& w) {
        opened = true;
        w.Hide();
    });
    inDialog(payerIncomeDialog(), [](IncomeDialog& d) { q::ui::click(d.BusinessButton); });
    EXPECT_TRUE(opened);
}

}  // namespace
