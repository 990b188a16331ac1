// The business income dialogs: typed amounts reaching the party's record,
// the totals and the split for the tax engine, the entry periods over both
// columns, the Enter cycles, opening, closing and the help note.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "case_entry/main_window.h"
#include "income/business_dialog.h"
#include "income/business_note_window.h"
#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/scripted_host.h"
#include "state/display_state.h"
#include "state/exact_amounts.h"
#include "state/records.h"
#include "tax/business_deduction.h"
#include "windows/message_box.h"

namespace {

using Boxes = BusinessDialog::Boxes;

class BusinessDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        resetRecords();
        host.onEveryModal("MessageDialog", [this](q::Window&) {
            messages.push_back(messageDialog().PromptText.Text());
            q::ui::click(messageDialog().AcceptButton);
        });
    }
    void TearDown() override { q::forms().discardAll(); }

    // Shows the dialog modally and runs `steps` in it; the steps close it.
    void inDialog(BusinessDialog& d, std::function<void()> steps) {
        host.onModal(d.Name(), [steps](q::Window&) { steps(); });
        d.Show(q::vbModal);
    }

    q::ScriptedHost host;
    std::vector<std::string> messages;  // the message boxes' prompts
};

// Box texts of column 0 through AssignBusinessVars and AddBusinessVars,
// then the split with the income dialog's wages and short-term income.
// The first box, the wages total and the party's business income show the
// amounts to the cent, also where a float keeps no cents (150,000.01 is
// held as 150,000.015625, which would show as 150,000.02).
TEST_F(BusinessDialogTest, TotalsAndTaxSplit) {
    struct Row {
        const char* what;
        std::vector<std::pair<Boxes BusinessDialog::*, const char*>> boxes;
        const char* firstShown;
        double totalWages, totalPass, sCorpWages, self, seEarnings, ficaWages, nonFica;
    };
    const Row rows[] = {
        {"A 100, C wages 200 and pass-through 50",
         {{&BusinessDialog::AWages, "100"}, {&BusinessDialog::CWages, "200"}, {&BusinessDialog::CPass, "$50"}},
         "$ 100.00", 300, 50, 200, 350, 100, 1000 + 200, 10 + 50},
        {"a loss in A lowers the SE earnings below 0",
         {{&BusinessDialog::AWages, "-500"}, {&BusinessDialog::DPass, "80"}, {&BusinessDialog::REIT, "20"}},
         "-$ 500.00", -500, 100, 0, -400, -500, 1000, 10 + 100},
        {"A and B tips are SE earnings, C tips S-corporation wages",
         {{&BusinessDialog::ANot, "1,000"}, {&BusinessDialog::BNot, "2000"}, {&BusinessDialog::ATips, "10"},
          {&BusinessDialog::BTips, "20"}, {&BusinessDialog::CTips, "30"}, {&BusinessDialog::DWages, "300"}},
         "$ 1,000.00", 3360, 0, 330, 3360, 3030, 1000 + 330, 10},
        {"cents a float does not keep", {{&BusinessDialog::AWages, "150000.01"}},
         "$ 150,000.01", 150000.01, 0, 0, 150000.01, 150000.01, 1000, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetRecords();
        q::forms().discardAll();
        BusinessDialog& d = claimBusinessDialog();
        for (const auto& [boxes, text] : row.boxes) (d.*boxes)[0].Text = text;
        partyIncome(Party::Claim).Earned = 1000;
        partyIncome(Party::Claim).ST = 10;
        d.AssignBusinessVars(0);
        d.AddBusinessVars(0);
        d.AssignNewVars();
        const PartyBusiness& b = partyBusiness(Party::Claim);
        EXPECT_FLOAT_EQ(b.TotalWages[0], row.totalWages);
        EXPECT_FLOAT_EQ(b.TotalPass[0], row.totalPass);
        EXPECT_FLOAT_EQ(b.SCorpWages, row.sCorpWages);
        EXPECT_FLOAT_EQ(b.BusinessTotal, row.self);
        EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Self, row.self);
        EXPECT_FLOAT_EQ(b.SEEarnings[0], row.seEarnings);
        EXPECT_FLOAT_EQ(b.FicaWages[0], row.ficaWages);
        EXPECT_FLOAT_EQ(b.NonFicaIncome[0], row.nonFica);
        EXPECT_EQ((d.*row.boxes[0].first)[0].Text(), row.firstShown);
        EXPECT_EQ(d.TotalWages[0].Text(), q::Format(row.totalWages, "$ ###,###.#0"));
        EXPECT_DOUBLE_EQ(exact_amounts::Exact(partyIncome(Party::Claim).Self), row.self);
        EXPECT_FLOAT_EQ(partyBusiness(Party::Payer).TotalWages[0], 0);  // the other party's record is its own
    }
}

// The "Service Trade" tick belongs to its own business.  Only C ticked:
// above the phase-in range C loses its deduction, while D keeps half its
// W-2 wages of 20,000 (not C's 15,000, had the tick landed on D).
TEST_F(BusinessDialogTest, ServiceTradeTickedForOneBusiness) {
    BusinessDialog& d = claimBusinessDialog();
    inDialog(d, [&] {
        q::ui::click(d.CTrade[0]);
        q::ui::closeBox(d);
    });
    const business_deduction::ServiceTrades trades = d.ServiceTrades();
    EXPECT_EQ((std::array{trades.ATrade, trades.BTrade, trades.CTrade, trades.DTrade}),
              (std::array<std::int16_t, 4>{0, 0, 1, 0}));

    for (auto [boxes, text] : {std::pair{&BusinessDialog::CPass, "100000"}, std::pair{&BusinessDialog::CW2, "30000"},
                               std::pair{&BusinessDialog::DPass, "100000"}, std::pair{&BusinessDialog::DW2, "20000"}})
        (d.*boxes)[0].Text = text;
    d.AssignBusinessVars(0);
    d.AddBusinessVars(0);
    d.AssignNewVars();
    PartyTax tax;
    // 315,000 less the estimated standard deduction of 15,000: beyond the
    // range that ends at 247,300.
    business_deduction::GetBusinessDeduction(315000, "Single", partyIncome(Party::Claim),
                                             partyBusiness(Party::Claim), trades, tax);
    EXPECT_FLOAT_EQ(tax.BusinessDeduction, 10000);
}

// AssignBusinessVars keeps a field whose box is no number; AddBusinessVars
// then empties the box and clears the field.  Column 1 totals on its own.
TEST_F(BusinessDialogTest, BoxesThatAreNoNumber) {
    BusinessDialog& d = payerBusinessDialog();
    PartyBusiness& b = partyBusiness(Party::Payer);
    b.BWages = {40, 0};
    d.BWages[0].Text = "n/a";
    d.ACap[0].Text = "$ 12.50";
    d.AWages[1].Text = "700";
    d.AssignBusinessVars(0);
    d.AssignBusinessVars(1);
    EXPECT_FLOAT_EQ(b.BWages[0], 40);
    EXPECT_FLOAT_EQ(b.ACap[0], 12.5f);
    d.AddBusinessVars(0);
    EXPECT_EQ(d.BWages[0].Text(), "");
    EXPECT_FLOAT_EQ(b.BWages[0], 0);
    EXPECT_EQ(d.ACap[0].Text(), "$ 12.50");
    // AddBusinessVars(0) totals column 1 too, but only column 0 is the
    // party's business income.
    EXPECT_FLOAT_EQ(b.TotalWages[1], 700);
    EXPECT_EQ(d.TotalWages[1].Text(), "$ 700.00");
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).Self, 0);
}

// 1200 a year is 100 a month, 46.0274 per two weeks (from monthly) and
// 1200 again, in both columns, tips included; the column totals are the
// sums of the converted amounts as their boxes show them (two amounts of
// $ 46.03 make $ 92.06; the monthly total times the factor would show
// $ 92.05); the business total and the party's income follow only at the
// next recomputation.
TEST_F(BusinessDialogTest, EntryPeriodsConvertBothColumns) {
    BusinessDialog& d = claimBusinessDialog();
    PartyBusiness& b = partyBusiness(Party::Claim);
    for (Boxes* boxes : {&d.AWages, &d.ATips, &d.DCap}) {
        (*boxes)[0].Text = "1200";
        (*boxes)[1].Text = "1200";
    }
    d.AssignBusinessVars(0);
    d.AssignBusinessVars(1);

    d.Monthly_Click();
    EXPECT_FLOAT_EQ(b.AWages[0], 100);
    EXPECT_FLOAT_EQ(b.ATips[1], 100);
    EXPECT_FLOAT_EQ(b.TotalWages[0], 200);
    EXPECT_FLOAT_EQ(b.BusinessTotal, 2400);  // not converted
    EXPECT_EQ(d.PTimeLabel.Caption(), "MONTHLY");
    EXPECT_EQ(d.DCap[1].Text(), "$ 100.00");
    EXPECT_EQ(d.BWages[0].Text(), q::Format(0.0f, "$ ###,###.#0"));  // an empty box shows its 0

    d.SemiWeekly_Click();
    EXPECT_NEAR(b.AWages[0], 46.0274, 0.0001);
    EXPECT_NEAR(b.DCap[1], 46.0274, 0.0001);
    EXPECT_EQ(d.AWages[0].Text(), "$ 46.03");
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(d.TotalWages[c].Text(), "$ 92.06") << c;
        EXPECT_EQ(b.TotalWages[c], 92.06f) << c;
    }
    d.Weekly_Click();
    EXPECT_NEAR(b.AWages[0], 23.0137, 0.0001);
    d.SemiWeekly_Click();
    EXPECT_NEAR(b.AWages[0], 46.0274, 0.0001);
    EXPECT_EQ(partyIncome(Party::Claim).Self, 46.02f);  // the weekly total, before converting

    d.Yearly_Click();
    for (float v : {b.AWages[0], b.AWages[1], b.ATips[0], b.ATips[1], b.DCap[0], b.DCap[1]})
        EXPECT_NEAR(v, 1200, 0.001);
    EXPECT_TRUE(d.Yearly.Checked);
    EXPECT_FALSE(d.Monthly.Checked || d.SemiWeekly.Checked || d.Weekly.Checked);
    d.Yearly_Click();  // the ticked period again changes nothing
    EXPECT_NEAR(b.AWages[0], 1200, 0.001);
    EXPECT_EQ(payerBusinessDialog().PTimeLabel.Caption(), "YEARLY");
    EXPECT_TRUE(payerBusinessDialog().Yearly.Checked);
}

// Typing stores at each key release; leaving the box shows the column
// again and updates the totals.  Entering a box selects the amount after
// its "$".
TEST_F(BusinessDialogTest, TypingStoresAndLeavingRedisplays) {
    ClaimBusinessDialog& d = claimBusinessDialog();
    PartyBusiness& b = partyBusiness(Party::Claim);
    inDialog(d, [&] {
        q::ui::type(d.AWages[0], "$1");
        EXPECT_FLOAT_EQ(b.AWages[0], 1);
        q::ui::type(d.AWages[0], "2");
        EXPECT_FLOAT_EQ(b.AWages[0], 12);
        EXPECT_EQ(d.AWages[0].Text(), "$$12");  // the shown " .00" replaced
        EXPECT_EQ(d.TotalWages[0].Text(), "$ .00");
        q::ui::key(d.AWages[0], q::vbKeyReturn);
        EXPECT_EQ(q::forms().focused(), &d.BWages[0]);
        EXPECT_EQ(d.AWages[0].Text(), "$ 12.00");
        EXPECT_EQ(d.TotalWages[0].Text(), "$ 12.00");
        EXPECT_EQ(d.BWages[0].SelStart(), 1);
        EXPECT_EQ(d.BWages[0].SelLength(), 4);

        // A letter after digits: the 12 typed stays, refused on leaving.
        q::ui::type(d.BWages[0], "12a");
        EXPECT_FLOAT_EQ(b.BWages[0], 12);
        q::ui::focus(d.ClaimCTips[0]);
        EXPECT_EQ(messages, std::vector<std::string>{"Business B Qualified Income is not a number"});
        EXPECT_EQ(q::forms().focused(), &d.BWages[0]);
        EXPECT_EQ(d.BWages[0].Text(), "$ 12.00");
        EXPECT_FLOAT_EQ(b.BWages[0], 12);
        // Letters alone empty the box and count as 0.
        q::ui::type(d.BWages[0], "n/a");
        q::ui::focus(d.ClaimCTips[0]);
        q::ui::type(d.ClaimCTips[0], "5");
        EXPECT_EQ(d.BWages[0].Text(), "");
        EXPECT_FLOAT_EQ(b.BWages[0], 0);
        q::ui::closeBox(d);
    });
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Self, 17);
}

// A quote, typed or pasted, becomes an apostrophe; a pasted number is
// stored like a typed one, while text set by code is never taken.  A
// quote among digits makes no amount: leaving the box refuses it, and the
// amount typed before stays.
TEST_F(BusinessDialogTest, PastedAmountsAndQuotes) {
    PayerBusinessDialog& d = payerBusinessDialog();
    PartyBusiness& b = partyBusiness(Party::Payer);
    inDialog(d, [&] {
        q::ui::focus(d.CPass[0]);
        q::ui::type(d.CPass[0], "5\"");
        EXPECT_EQ(d.CPass[0].Text(), "$5'");
        q::ui::focus(d.CW2[0]);
        EXPECT_EQ(d.CPass[0].Text(), "$ 5.00");
        q::ui::focus(d.CW2[0]);
        d.CW2[0].SelLength = 100;
        q::ui::paste(d.CW2[0], "1\"2");
        EXPECT_EQ(d.CW2[0].Text(), "$1'2");
        q::ui::focus(d.PayerATips[0]);
        EXPECT_EQ(d.CW2[0].Text(), "$ .00");
        EXPECT_EQ(messages, (std::vector<std::string>{"S Corporation C Distributions is not a number",
                                                      "S Corporation C W-2 Wages Paid is not a number"}));
        q::ui::focus(d.PayerATips[0]);
        q::ui::paste(d.PayerATips[0], "2,500");
        EXPECT_FLOAT_EQ(b.ATips[0], 2500);
        q::ui::focus(d.REIT[0]);
        EXPECT_EQ(d.PayerATips[0].Text(), "$ 2,500.00");

        // A period change while a box has the focus rewrites it from code:
        // the field keeps its unrounded value.
        q::ui::type(d.REIT[0], "1000");
        q::ui::menu(d.Weekly);
        EXPECT_FLOAT_EQ(b.REIT[0], 1000.0f * q::f32(7.0 / 365));
        q::ui::menu(d.Yearly);
        EXPECT_NEAR(b.REIT[0], 1000, 0.001);
        q::ui::closeBox(d);
    });
    EXPECT_FLOAT_EQ(b.CPass[0], 5);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).Self, 3505);
    EXPECT_FLOAT_EQ(partyBusiness(Party::Claim).ATips[0], 0);
}

// Enter moves to a fixed successor in the same column.
TEST_F(BusinessDialogTest, EnterCycles) {
    BusinessDialog& d = claimBusinessDialog();
    const std::pair<Boxes BusinessDialog::*, Boxes BusinessDialog::*> cycle[] = {
        {&BusinessDialog::AWages, &BusinessDialog::BWages}, {&BusinessDialog::BWages, &BusinessDialog::CWages},
        {&BusinessDialog::CWages, &BusinessDialog::DWages}, {&BusinessDialog::DWages, &BusinessDialog::AWages},
        {&BusinessDialog::REIT, &BusinessDialog::AWages},   {&BusinessDialog::CPass, &BusinessDialog::DPass},
        {&BusinessDialog::DPass, &BusinessDialog::ANot},    {&BusinessDialog::ANot, &BusinessDialog::BNot},
        {&BusinessDialog::BNot, &BusinessDialog::CPass},    {&BusinessDialog::AW2, &BusinessDialog::BW2},
        {&BusinessDialog::BW2, &BusinessDialog::CW2},       {&BusinessDialog::CW2, &BusinessDialog::DW2},
        {&BusinessDialog::DW2, &BusinessDialog::AW2},       {&BusinessDialog::ACap, &BusinessDialog::BCap},
        {&BusinessDialog::BCap, &BusinessDialog::CCap},     {&BusinessDialog::CCap, &BusinessDialog::DCap},
        {&BusinessDialog::DCap, &BusinessDialog::ACap},     {&BusinessDialog::ATips, &BusinessDialog::BTips},
        {&BusinessDialog::BTips, &BusinessDialog::CTips},   {&BusinessDialog::CTips, &BusinessDialog::ATips},
    };
    inDialog(d, [&] {
        for (int column : {0, 1}) {
            for (const auto& [from, to] : cycle) {
                q::TextBox& box = (d.*from)[column];
                q::ui::key(box, q::vbKeyReturn, 1);  // Shift+Enter acts alike
                EXPECT_EQ(q::forms().focused(), &(d.*to)[column]) << box.Name() << column;
                EXPECT_EQ(box.Text().find('\r'), std::string::npos);
            }
        }
        q::ui::closeBox(d);
    });
    EXPECT_EQ(host.beeps, 0);
}

// The income dialog's button hides the new spouse's column; with monthly
// entry preferred the dialog opens monthly and closes yearly, the hidden
// column converted with the visible one.  Closed in weekly entry, the
// income dialog receives the yearly total.
TEST_F(BusinessDialogTest, OpenedMonthlyClosedWeeklyHandsOverTheYearlyTotal) {
    mainWindow().MonthlyData.Checked = true;  // "Enter Income As Monthly"
    BusinessDialog& d = claimBusinessDialog();
    PartyBusiness& b = partyBusiness(Party::Claim);
    d.AWages[0].Text = "1200";
    d.BWages[1].Text = "2400";
    d.AssignBusinessVars(0);
    d.AssignBusinessVars(1);
    host.onModal("ClaimBusinessDialog", [&](q::Window&) {
        EXPECT_FALSE(d.SpouseSoleFrame.Visible || d.SpouseSCorpFrame.Visible || d.SpouseReitFrame.Visible);
        EXPECT_FALSE(d.AWages[1].Visible || d.TotalPass[1].Visible || d.SpouseWagesHead1.Visible);
        EXPECT_TRUE(d.AW2[1].Visible);  // inside the hidden frame
        EXPECT_EQ(d.PTimeLabel.Caption(), "MONTHLY");
        EXPECT_EQ(d.AWages[0].Text(), "$ 100.00");
        EXPECT_FLOAT_EQ(b.BWages[1], 200);
        q::ui::menu(d.Weekly);
        q::ui::focus(d.CWages[0]);
        q::ui::type(d.CWages[0], "70");
        q::ui::menu(d.ExitOut);
    });
    d.ShowPartyColumn();

    EXPECT_FALSE(d.Visible);
    EXPECT_TRUE(d.isLoaded());
    EXPECT_EQ(d.PTimeLabel.Caption(), "YEARLY");
    EXPECT_NEAR(b.CWages[0], 3650, 0.001);
    EXPECT_NEAR(b.BWages[1], 2400, 0.001);
    EXPECT_NEAR(partyIncome(Party::Claim).Self, 4850, 0.001);
    EXPECT_TRUE(claimIncomeDialog().Yearly.Checked);
    EXPECT_EQ(claimIncomeDialog().ClaimSelf.Text(), "$4,850.00");
    EXPECT_FLOAT_EQ(b.BusinessTotal, partyIncome(Party::Claim).Self);
}

// The help note opens at its top at 10 points times the font scale; coming
// back from it re-applies the preferred entry period.
TEST_F(BusinessDialogTest, HelpNoteAndTheActivationAfterIt) {
    BusinessDialog& d = payerBusinessDialog();
    EXPECT_EQ(d.HelpBus.Name(), "Bus");
    EXPECT_EQ(d.HelpBus.Caption(), "     Help With Business Deduction");
    EXPECT_EQ(claimBusinessDialog().HelpBus.Caption(), "           Help With Business Deduction");
    host.onModal("BusinessNoteWindow", [](q::Window&) {
        BusinessNoteWindow& note = businessNoteWindow();
        EXPECT_EQ(note.Caption(), "About The Business Deduction Dialog");
        EXPECT_DOUBLE_EQ(note.NoteText.SelFontSize, 10 * displayState().FontScale);
        EXPECT_EQ(note.NoteText.SelStart(), 0);
        EXPECT_EQ(note.NoteText.SelLength(), 0);
        const std::string rtf = note.NoteText.TextRTF;
        EXPECT_NE(rtf.find("{\\b About The Data Fields In The Business Deduction Dialog:}"), std::string::npos);
        for (const char* figure : {"$201,750", "$403,500", "$25K", "$150,000", "$300,000", "(taxable income - 201,750) / 75,000",
                                   "(taxable income - 403,500) / 150,000", "$276,750", "$553,500", "2.5%"})
            EXPECT_NE(rtf.find(figure), std::string::npos) << figure;
        q::ui::closeBox(note);
    });
    inDialog(d, [&] {
        q::ui::menu(d.Weekly);
        q::ui::menu(d.HelpBus);
        EXPECT_EQ(d.PTimeLabel.Caption(), "YEARLY");
        q::ui::closeBox(d);
    });
    EXPECT_FALSE(businessNoteWindow().Visible);
    EXPECT_TRUE(displayState().FontScale > 0);  // the note was scaled
}

}  // namespace
