// The worksheet filled from a case typed in the main window and the income
// dialogs ("Get Data From Express Form"), computed against the child
// support command, and handed back to the case.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "case_entry/command_fixture.h"
#include "common/temp_folder.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/party_income.h"
#include "state/support_result.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_values.h"

namespace {

class WorksheetFromCase : public CommandFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Two minors with the claimant, who earns 48,000 a year and pays 500 a
    // month of child care; the other party earns 72,000 and pays 1,000 a
    // month of child support for a child of another family, typed as
    // 12,000 a year in a dialog whose preferred period is yearly.
    void custodialCase(bool claimantIsParent2) {
        q::ui::menu(w().YearlyData);
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, "48000"}});
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, "72000"}, {&IncomeDialog::PriorChildSupport, "12000"}});
        custodialFacts();
        q::ui::click(claimantIsParent2 ? w().OptionFather : w().OptionMother);
        q::ui::type(w().ClaimDayCare, "500");
        alimonyFacts();
    }

    // The main window's worksheet command, then the fill.
    void fillWorksheet() {
        q::ui::click(w().RunWaWs);
        q::ui::click(worksheetFrameWindow().GetDataFromCommand);
    }

    static WorksheetPageWindow& P() { return worksheetPageWindow(); }
};

// Every input cell of the three sheets for the claimant as Parent 1 and as
// Parent 2; the worksheet's transfer is the command's within a dollar.
TEST_P(WorksheetFromCase, FillsEverySheetAndComputesTheCommandsTransfer) {
    const bool parent2 = GetParam();
    {
        custodialCase(parent2);
        w().ClaimExtraord.Text = "";
        q::ui::type(w().ClaimExtraord, "300");  // and no cash medical support
        q::ui::click(w().ChildSupportButton);
        ASSERT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
        const float transfer = supportResult().SupportTransfer;
        q::ui::click(supportResultWindow().ReturnToDataCommand);
        incomeDialogOf(Party::Claim).Monthly_Click();  // left monthly: yearly after the fill

        fillWorksheet();

        WorksheetPageWindow& p = P();
        auto claim = [&](CellRow& r, int i) -> q::TextBox& { return parent2 ? r.Parent2[i] : r.Parent1[i]; };
        auto other = [&](CellRow& r, int i) -> q::TextBox& { return parent2 ? r.Parent1[i] : r.Parent2[i]; };
        for (int i : {0, 1, 2}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(claim(p.Line1, i).Text(), "$ 4,000");
            EXPECT_EQ(other(p.Line1, i).Text(), "$ 6,000");
            EXPECT_EQ(claim(p.Line1a, i).Text(), "$ 0");
            EXPECT_EQ(other(p.Line1a, i).Text(), "$ 1000");  // monthly, not the 12,000 a year
            EXPECT_EQ(claim(p.Line1b, i).Text(), "$ 0");
            EXPECT_EQ(claim(p.Line1c, i).Text(), "+$ 0");
            EXPECT_EQ(other(p.Line1c, i).Text(), "-$ 0");
            EXPECT_EQ(claim(p.Line1d, i).Text(), "$ 0");
        }
        for (int i : {0, 1}) {
            EXPECT_EQ(claim(p.Line4a, i).Text(), "500");
            EXPECT_EQ(other(p.Line4a, i).Text(), "0");
            EXPECT_EQ(claim(p.Line4c, i).Text(), "300");
            EXPECT_EQ(claim(p.Line4d, i).Text(), "0");
        }
        EXPECT_EQ((parent2 ? p.BLine13c.Parent2 : p.BLine13c.Parent1).Text(), "300");
        EXPECT_EQ((parent2 ? p.BLine13d.Parent2 : p.BLine13d.Parent1).Text(), "0");
        EXPECT_EQ((parent2 ? p.BLine13a.Parent2 : p.BLine13a.Parent1).Text(), "500");
        EXPECT_EQ((parent2 ? p.BLine13a.Parent1 : p.BLine13a.Parent2).Text(), "0");
        EXPECT_EQ(p.Line2.Parent1[0].Text(), "$");  // nothing computed yet
        for (Party party : {Party::Claim, Party::Payer}) EXPECT_TRUE(incomeDialogOf(party).Yearly.Checked);
        EXPECT_EQ(parent2, w().OptionFather.Value);

        q::ui::click(worksheetFrameWindow().CalculateWSCommand);
        ASSERT_EQ(worksheetFrameWindow().CalcFlag, 0);
        const WorksheetValues& v = worksheetValues();
        const double line9 = (parent2 ? v.A.A9.Parent1 : v.A.A9.Parent2).toDouble();
        EXPECT_GT(line9, 0);
        EXPECT_LT(std::abs(line9 - transfer), 1.0) << line9 << " against " << transfer;
    }
}

INSTANTIATE_TEST_SUITE_P(Claimant, WorksheetFromCase, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "IsParent2" : "IsParent1"; });

// Split custody with the claimant as Parent 2: each party's expenses stay
// on its own family's sheet (the claimant's is the first), the other
// party's cells there show "$"; Worksheet B keeps both.
TEST_F(WorksheetFromCase, SplitCustodyKeepsEachPartysExpensesOnItsFamilysSheet) {
    custodialCase(true);
    q::ui::click(w().SplitOption);
    w().OtherDayCare.Text = "";
    q::ui::type(w().OtherDayCare, "200");
    fillWorksheet();

    WorksheetPageWindow& p = P();
    for (CellRow* r : {&p.Line4a, &p.Line4b, &p.Line4c, &p.Line4d, &p.Line4e}) {
        EXPECT_EQ(r->Parent1[0].Text(), "$");
        EXPECT_EQ(r->Parent2[1].Text(), "$");
    }
    EXPECT_EQ(p.Line4a.Parent2[0].Text(), "500");
    EXPECT_EQ(p.Line4a.Parent1[1].Text(), "200");
    EXPECT_EQ(p.BLine13a.Parent2.Text(), "500");
    EXPECT_EQ(p.BLine13a.Parent1.Text(), "200");
    EXPECT_EQ(p.Line1.Parent1[1].Text(), "$ 6,000");
}

// Amounts of the case on lines 1b and 1c: whole dollars, halves to the
// even neighbour; the current alimony as the main window shows it now.
TEST_F(WorksheetFromCase, SupportPaidAndCurrentAlimonyInWholeDollars) {
    custodialCase(false);
    q::ui::click(w().ChildSupportButton);
    q::ui::click(supportResultWindow().ReturnToDataCommand);
    const struct {
        const char* beforeAndAfter2019;  // monthly, both alike
        const char* alimony;
        const char* line1b;
        const char* line1cClaim;
        const char* line1cOther;
    } cases[] = {
        {"0.25", "500", "$ 0", "+$ 500", "-$ 500"},  // 0.50 rounds to the even 0
        {"0.75", "", "$ 2", "+$ 0", "-$ 0"},
        {"1.25", "-12.20", "$ 2", "+$-12", "-$-12"},
        {"2.25", "$ 1,234.50", "$ 4", "+$ 1234", "-$ 1234"},
        // Beyond any 64-bit integer: the amount keeps its size and sign.
        {"0", "-1e20", "$ 0", "+$-100000000000000000000", "-$-100000000000000000000"},
        // Beyond single precision: no amount, as letters are.
        {"0", "1e39", "$ 0", "+$ 0", "-$ 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alimony);
        IncomeDialog& d = incomeDialogOf(Party::Claim);
        d.Monthly_Click();
        int key = 0, shift = 0;
        d.PriorMaintPaid.Text = c.beforeAndAfter2019;
        d.PriorMaintPaid_KeyUp(key, shift);
        d.PriorMaintPaid2.Text = c.beforeAndAfter2019;
        d.PriorMaintPaid2_KeyUp(key, shift);
        d.Yearly_Click();
        w().CurrentMaintTransfer.Text = c.alimony;
        fillWorksheet();
        EXPECT_EQ(P().Line1b.Parent1[2].Text(), c.line1b);
        EXPECT_EQ(P().Line1c.Parent1[0].Text(), c.line1cClaim);
        EXPECT_EQ(P().Line1c.Parent2[1].Text(), c.line1cOther);
        if (std::string(c.alimony).empty()) {
            EXPECT_EQ(caseData().CurrentMaintTransfer, 0);
        }
    }
}

// A prior child support of 1e20 a month (the dialogs take amounts up to
// 1e30) fills line 1a with its own digits, and the other party's line 2
// is the negative figure it makes.
TEST_F(WorksheetFromCase, HugeSupportPaidKeepsItsSign) {
    custodialCase(false);
    enterIncome(Party::Payer, {{&IncomeDialog::PriorChildSupport, "1200000000000000000000"}});
    fillWorksheet();
    EXPECT_EQ(P().Line1a.Parent2[0].Text(), "$ 100000000000000000000");
    q::ui::click(worksheetFrameWindow().CalculateWSCommand);
    ASSERT_EQ(worksheetFrameWindow().CalcFlag, 0);
    EXPECT_DOUBLE_EQ(worksheetValues().A.A2.Parent2.toDouble(), 6000 - 1e20);
    EXPECT_EQ(P().Line2.Parent2[0].Text(), "-$ 100,000,000,000,000,000,000");
}

// Filled and handed straight back: each party's monthly gross income is
// unchanged to the dollar, now all of it wages, whichever column is the
// claimant's; the dialogs are left monthly.
TEST_P(WorksheetFromCase, HandedBackKeepsEachMonthlyGross) {
    const bool parent2 = GetParam();
    custodialCase(parent2);
    enterIncome(Party::Claim, {{&IncomeDialog::Tips, "1200"}});
    enterIncome(Party::Payer, {{&IncomeDialog::OT, "3000"}});
    w().ClaimHealthCare.Text = "";
    fillWorksheet();
    const std::string claimGross = w().ClaimGrossInc.Text(), payerGross = w().PayGrossInc.Text();
    ASSERT_EQ(claimGross, "$ 4,100");
    ASSERT_EQ(payerGross, "$ 6,250");
    P().Line1a.Parent1[0].Text = "$ 75";
    P().Line1a.Parent2[0].Text = "$ 80";

    worksheetFrameWindow().TransferDataToCommand_Click();

    // The dialog's total, in the dialog's own pattern.
    EXPECT_EQ(w().ClaimGrossInc.Text(), claimGross + ".00");
    EXPECT_EQ(w().PayGrossInc.Text(), payerGross + ".00");
    const PartyIncome& claim = partyIncome(Party::Claim);
    const PartyIncome& payer = partyIncome(Party::Payer);
    EXPECT_FLOAT_EQ(claim.Earned, 4100);
    EXPECT_FLOAT_EQ(payer.Earned, 6250);
    EXPECT_FLOAT_EQ(claim.Tips, 0);
    EXPECT_FLOAT_EQ(payer.OT, 0);
    EXPECT_FLOAT_EQ(claim.PriorChildSupport, parent2 ? 80 : 75);
    EXPECT_FLOAT_EQ(payer.PriorChildSupport, parent2 ? 75 : 80);
    EXPECT_TRUE(incomeDialogOf(Party::Claim).Monthly.Checked);
    EXPECT_EQ(w().ClaimDayCare.Text(), "500");
    EXPECT_EQ(w().ClaimHealthCare.Text(), "");  // an empty cell, an empty box
    EXPECT_EQ(w().CurrentMaintTransfer.Text(), "+$ 0");
    EXPECT_EQ(parent2, w().OptionFather.Value);

    // The command computes from the handed-back wages alone.
    q::ui::click(w().ChildSupportButton);
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).YearlyGross, 4100 * 12);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).YearlyGross, 6250 * 12);
}

// The hand-back puts both parties in Maryland as a pick of "Maryland"
// does: another state's amount box hidden and emptied, the county row
// shown, so that the main window shows the tax its command will use.
TEST_F(WorksheetFromCase, HandBackShowsTheCountyRowOfMaryland) {
    custodialCase(false);
    MainWindow& f = w();
    for (q::ComboBox* state : {&f.ClaimStateTaxCombo, &f.PayerStateTaxCombo}) ASSERT_TRUE(q::ui::pick(*state, 1));
    f.ClaimStateTax.Text = "$900";
    f.PayerStateTax.Text = "$1,200";
    fillWorksheet();

    worksheetFrameWindow().TransferDataToCommand_Click();

    const struct {
        q::ComboBox& state;
        q::TextBox& amount;
        q::ComboBox& county;
        q::Label& countyLabel;
    } parties[] = {{f.ClaimStateTaxCombo, f.ClaimStateTax, f.ClaimLocalTaxCombo, f.ClaimLocalTaxLabel},
                   {f.PayerStateTaxCombo, f.PayerStateTax, f.PayerLocalTaxCombo, f.PayerLocalTaxLabel}};
    for (const auto& p : parties) {
        SCOPED_TRACE(p.state.Name());
        EXPECT_EQ(p.state.Text(), "Maryland");
        EXPECT_FALSE(p.amount.Visible);
        EXPECT_EQ(p.amount.Text(), "");
        EXPECT_TRUE(p.county.Visible);
        EXPECT_TRUE(p.countyLabel.Visible);
    }
}

// Split custody hands back the first family's sheet, the claimant's: the
// other party's expense cells there show "$", so the other party's
// expenses come back as "$ 0"; the second family's sheet is not read.
TEST_F(WorksheetFromCase, HandBackOfASplitCase) {
    custodialCase(false);
    q::ui::click(w().SplitOption);
    fillWorksheet();
    P().Line1.Parent1[1].Text = "$ 9,999";
    P().Line4a.Parent1[1].Text = "$ 999";

    worksheetFrameWindow().TransferDataToCommand_Click();

    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Earned, 4000);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).Earned, 6000);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).PriorChildSupport, 1000);
    EXPECT_EQ(w().ClaimDayCare.Text(), "500");
    EXPECT_EQ(w().OtherDayCare.Text(), "$ 0");
    EXPECT_EQ(w().OtherMed.Text(), "$ 0");
}

// Shared custody fills each party's overnights into its own column and
// reads Worksheet B back, the overnights included; a cell showing only "$"
// gives "$ 0"; without minor children nothing is read.
TEST_F(WorksheetFromCase, HandBackOfWorksheetBAndWithoutMinorChildren) {
    custodialCase(false);
    q::ui::click(w().SharedOption);
    w().ClaimDays.Text = "200";
    w().PayerDays.Text = "165";
    fillWorksheet();
    WorksheetPageWindow& p = P();
    EXPECT_EQ(p.BLine6.Parent1.Text(), "200");
    EXPECT_EQ(p.BLine6.Parent2.Text(), "165");
    p.BLine6.Parent1.Text = "200";
    p.BLine6.Parent2.Text = "150";
    p.BLine13b.Parent2.Text = "$";
    p.Line1.Parent1[2].Text = "$ 3,000";
    p.Line1.Parent1[0].Text = "$ 9,999";  // Worksheet A is not read

    worksheetFrameWindow().TransferDataToCommand_Click();

    EXPECT_EQ(w().ClaimDays.Text(), "200");
    EXPECT_EQ(w().PayerDays.Text(), "150");
    EXPECT_EQ(w().OtherHealthCare.Text(), "$ 0");
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Earned, 3000);

    w().NoMinorOption.Value = true;
    ASSERT_FALSE(w().SharedOption.Value);
    worksheetFrameWindow().TransferDataToCommand_Click();
    EXPECT_FLOAT_EQ(partyIncome(Party::Claim).Earned, 0);
    EXPECT_FLOAT_EQ(partyIncome(Party::Payer).Earned, 0);
    EXPECT_EQ(w().ClaimDayCare.Text(), "");
    EXPECT_EQ(w().CurrentMaintTransfer.Text(), "");
}

// A text with digits that is no amount ("1500$0") handed back into either
// party's child support paid is refused by whatever reads the dialog next:
// each calculation command, the fill and both saves stop with the box's
// message, computing, filling and saving nothing, and leave both dialogs
// yearly, labelled so: the claimant's monthly wages of 4,000 are 48,000
// again, the other party's 6,000 are 72,000.  Before, the refusal left the
// dialog monthly, and the commands computed and the saves wrote its
// monthly amounts as yearly ones.
TEST_F(WorksheetFromCase, ANoAmountHandedBackStopsEveryCommandWithTheDialogsYearly) {
    const test_support::TempFolder folder("quorell-handback");
    const std::string file = folder.file("Case.ALM");
    const std::string old = "the old case\r\n";
    auto fileText = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string refusal = "Entry Error: Child Support Paid For Prior-Born Children is not a number";
    enum class Command { ChildSupport, Alimony, Fill, Save, SaveWorksheet };
    for (Party party : {Party::Claim, Party::Payer}) {
        for (Command command : {Command::ChildSupport, Command::Alimony, Command::Fill, Command::Save,
                                Command::SaveWorksheet}) {
            SCOPED_TRACE((party == Party::Claim ? "claimant, command " : "other party, command ") +
                         std::to_string(int(command)));
            startAgain();
            custodialCase(false);
            fillWorksheet();
            q::TextBox& cell = party == Party::Claim ? P().Line1a.Parent1[0] : P().Line1a.Parent2[0];
            cell.Text = "1500$0";
            worksheetFrameWindow().TransferDataToCommand_Click();
            // The counts the hand-back clears, so that the commands could go on.
            w().ClaimNumCare.Text = "1";
            w().OtherNumCare.Text = "0";
            ASSERT_TRUE(incomeDialogOf(party).Monthly.Checked);
            ASSERT_EQ(incomeDialogOf(party).PriorChildSupport.Text(), "1500$0");
            {
                std::ofstream out(file, std::ios::binary);
                out << old;
            }
            messages.clear();

            std::vector<std::string> expected{refusal};
            switch (command) {
                case Command::ChildSupport: ASSERT_TRUE(q::ui::click(w().ChildSupportButton)); break;
                case Command::Alimony: ASSERT_TRUE(q::ui::click(w().AlimonyButton)); break;
                case Command::Fill: ASSERT_TRUE(q::ui::click(worksheetFrameWindow().GetDataFromCommand)); break;
                case Command::Save:
                case Command::SaveWorksheet:
                    host.answerFileDialog(file);
                    ASSERT_TRUE(q::ui::menu(command == Command::Save ? w().Save : P().SaveWorksheet));
                    expected = {"Save Client Data To File: " + file + " Already Exists. Do You Want To Replace It?",
                                refusal,
                                "Save Error: The Case Could Not Be Saved To " + file + " (an amount in \"" +
                                    (party == Party::Claim ? "Claimant's Income" : "Other Party's Income") +
                                    "\" is not a number). A File Already There Was Left As It Was."};
                    break;
            }

            EXPECT_EQ(messages, expected);
            EXPECT_EQ(fileText(), old);
            EXPECT_FALSE(q::forms().isLoaded<SupportResultWindow>());
            EXPECT_FALSE(q::forms().isLoaded<AlimonyResultWindow>());
            EXPECT_EQ(cell.Text(), "1500$0");  // the sheet neither cleared nor filled
            EXPECT_EQ(partyTax(Party::Claim).FedTax, 0);
            EXPECT_EQ(partyTax(Party::Payer).FedTax, 0);
            expectDialogsYearly(48000, 72000);
        }
    }
}

}  // namespace
