// The child support result window's own commands: the extrapolation choice
// kept in step on three windows with the computation run again, the tier
// panel's caption and colour, returning to data entry and closing.

#include "common/support_from_windows.h"
#include "result_fixture.h"

#include "results/support_summary.h"
#include "worksheets/worksheet_page_window.h"

namespace {

using Lines = std::vector<std::string>;

class SupportWindowTest : public ResultFixture {
protected:
    SupportResultWindow& w() { return supportResultWindow(); }

    // Both parties earn 240,000: a combined 40,000 a month, above the
    // schedule's top.
    void highIncomeCase() {
        CaseSetup s;
        s.claim = {"240000", "Single", 1, 0};
        s.payer = {"240000", "Single", 1, 0};
        runChildSupport(s);
    }
};

template <class W>
std::vector<bool> ticks(W& w) {
    return {w.dont.Checked, w.Curve.Checked, w.Linear.Checked};
}

// Each choice ticks alike on the worksheet, main and result windows (also
// while the first two are hidden), sets the flag and runs the computation,
// whose note and amounts follow the choice; the choice already ticked runs
// it as well.
TEST_F(SupportWindowTest, ExtrapolationKeptInStepAndRerun) {
    highIncomeCase();
    mainWindow().Hide();
    const float limited = supportResult().BasicObligation;
    struct Row {
        q::MenuItem SupportResultWindow::*item;
        std::vector<bool> ticked;
        std::int16_t flag;
        const char* note;
    };
    const Row rows[] = {
        {&SupportResultWindow::Curve, {false, true, false}, 1,
         " Combined Gross Income Is Greater Than $30,000.  Basic Support Parabolically Extrapolated Beyond The "
         "Schedule Table."},
        {&SupportResultWindow::Linear, {false, false, true}, 1,
         " Combined Gross Income Is Greater Than $30,000.  Basic Support Linearly Extrapolated Beyond The Schedule "
         "Table."},
        {&SupportResultWindow::Linear, {false, false, true}, 1,
         " Combined Gross Income Is Greater Than $30,000.  Basic Support Linearly Extrapolated Beyond The Schedule "
         "Table."},
        {&SupportResultWindow::dont, {true, false, false}, 0,
         " Combined Gross Income Is Greater Than $30,000.  Basic Support Is Limited By The Schedule Table."},
    };
    for (const Row& row : rows) {
        calcOptions().WhatIfState = 0;
        const int runs = child_support::SupportSummaryRequests();
        q::ui::menu(w().*row.item);
        EXPECT_EQ(ticks(w()), row.ticked);
        EXPECT_EQ(ticks(mainWindow()), row.ticked);
        EXPECT_EQ(ticks(worksheetPageWindow()), row.ticked);
        EXPECT_EQ(calcOptions().ExtrapolateFlag, row.flag);
        EXPECT_EQ(calcOptions().WhatIfState, 1);
        EXPECT_EQ(child_support::SupportSummaryRequests(), runs + 1);
        EXPECT_EQ(w().TransferBox.textLines()[1], row.note);
        EXPECT_EQ(supportResult().BasicObligation > limited, row.flag == 1);
        EXPECT_EQ(mainWindow().ChildSupport.Text(), q::Format(supportResult().SupportTransfer, "$###,##0"));
    }
}

// Shown, the panel covers the obligations and the caption names the net
// expense obligation in red; hidden again, the caption has a leading blank
// and the scheme's caption colour.
TEST_F(SupportWindowTest, TierToggle) {
    CaseSetup s;
    s.claim = {"36000", "Head", 2, 1, 200, 50};
    s.payer = {"60000", "Single", 1, 0, 0, 100};
    runChildSupport(s);
    EXPECT_FALSE(w().TierPanel.Visible);
    EXPECT_EQ(w().ObligationFrame.Caption(), "Monthly Child Support Calculation");

    supportResult().TierNetExpenseOb = -1234;
    q::ui::click(w().TierButton);
    EXPECT_TRUE(w().TierPanel.Visible);
    EXPECT_EQ(w().ObligationFrame.Caption(), " Tier - Without Net Expense Obligation of -$1,234");
    EXPECT_EQ(w().ObligationFrame.ForeColor(), 255);

    // A run while the panel is shown repaints the tiers but keeps the caption.
    computeSupportFromWindows();
    EXPECT_EQ(w().ObligationFrame.Caption(), " Tier - Without Net Expense Obligation of -$1,234");
    EXPECT_EQ(w().TierPanel.textLines(), Lines{"1 Child: \t Basic Support/Mo Is $763"});

    struct Row {
        const char* scheme;
        q::Color color;
    };
    for (const Row& row : {Row{"MS", 0xC00001}, Row{"Sys", q::SysActiveCaption}}) {
        q::SaveSetting("Brovendale2026", "UserPrefs", "ScreenDefault", row.scheme);
        if (!w().TierPanel.Visible) q::ui::click(w().TierButton);
        q::ui::click(w().TierButton);
        EXPECT_FALSE(w().TierPanel.Visible);
        EXPECT_EQ(w().ObligationFrame.Caption(), " Monthly Child Support Calculation");
        EXPECT_EQ(w().ObligationFrame.ForeColor(), row.color) << row.scheme;
    }
}

// Returning unloads the window and ends the what-if state; the close box
// shows the main window too but leaves the state.
TEST_F(SupportWindowTest, ReturnAndClose) {
    CaseSetup s;
    s.claim = {"36000", "Head", 2, 1};
    s.payer = {"60000", "Single", 1, 0};
    runChildSupport(s);
    mainWindow().Hide();
    q::ui::type(w().ClaimantName, "Doe \"v\" Doe");
    EXPECT_EQ(w().ClaimantName.Text(), "Doe 'v' Doe");
    q::ui::click(w().ReturnToDataCommand);
    EXPECT_TRUE(mainWindow().Visible);
    EXPECT_FALSE(q::forms().instance<SupportResultWindow>().isLoaded());
    EXPECT_EQ(calcOptions().WhatIfState, 0);

    display::ScaleForm(w());
    w().Show();
    calcOptions().WhatIfState = 1;
    mainWindow().Hide();
    q::ui::closeBox(w());
    EXPECT_TRUE(mainWindow().Visible);
    EXPECT_FALSE(q::forms().instance<SupportResultWindow>().isLoaded());
    EXPECT_EQ(calcOptions().WhatIfState, 1);
}

}  // namespace
