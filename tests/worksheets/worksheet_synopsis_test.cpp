// The worksheet's synopsis window and its commands, and the reference
// documents of its Help menu in the print preview.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "case_entry/command_fixture.h"
#include "reports/print_preview_window.h"
#include "shell/help_documents.h"
#include "shell/folders.h"
#include "state/app_state.h"
#include "state/case_data.h"
#include "state/worksheet_display.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_synopsis_window.h"

namespace {

class WorksheetSynopsis : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        shell::SetProgramFolder(QUORELL_DOCS_DIR);
        worksheetDisplay().WSSize = "Large";
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, "48000"}});
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, "72000"}});
        custodialFacts();
        alimonyFacts();
        q::ui::click(w().RunWaWs);
        q::ui::click(worksheetFrameWindow().GetDataFromCommand);
        messages.clear();
    }
    void TearDown() override {
        shell::SetProgramFolder("");
        CommandFixture::TearDown();
    }
    static WorksheetPageWindow& P() { return worksheetPageWindow(); }
    static WorksheetFrameWindow& F() { return worksheetFrameWindow(); }
    static bool synopsisShown() {
        return q::forms().isLoaded<WorksheetSynopsisWindow>() && worksheetSynopsisWindow().Visible;
    }
    void expectWorksheetBack() {
        EXPECT_FALSE(q::forms().isLoaded<WorksheetSynopsisWindow>());
        EXPECT_TRUE(F().ButtonBar.Visible);
        EXPECT_TRUE(F().ButtonBar.Enabled);
        EXPECT_TRUE(P().Visible);
        EXPECT_TRUE(F().Visible);
    }
};

// The custodial synopsis computes the worksheet, covers the page with the
// buttons hidden and shows the recommended order; "Exit Preview" and the
// close box both bring the worksheet and its buttons back.
TEST_F(WorksheetSynopsis, OpensOverTheWorksheetAndClosesWithTheButtonsBack) {
    for (bool exitItem : {true, false}) {
        P().PreviewCustodial_Click();
        ASSERT_TRUE(synopsisShown());
        EXPECT_EQ(F().CalcFlag, 0);
        EXPECT_FALSE(F().ButtonBar.Visible);
        EXPECT_FALSE(F().ButtonBar.Enabled);
        EXPECT_EQ(F().pageAreaTop(), 0);
        EXPECT_EQ(P().SynFlag, "Custodial");
        WorksheetSynopsisWindow& s = worksheetSynopsisWindow();
        EXPECT_EQ(s.Caption(), "Work Sheet Synopsis");
        EXPECT_THAT(s.SynopsisSurface.textLines(),
                    ::testing::Contains("\tRecommended child support order\t" + P().Line9.Parent2[0].Text()));
        P().Top = -2000;
        if (exitItem) {
            q::ui::menu(s.Exit);
            EXPECT_EQ(P().Top, 0);
        } else {
            q::ui::closeBox(s);
        }
        expectWorksheetBack();
    }
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

// "Run A Maryland Worksheet" on the main window, clicked while a synopsis is
// open, shows the page with its buttons, not the synopsis.
TEST_F(WorksheetSynopsis, RunAMarylandWorksheetPutsAnOpenSynopsisAway) {
    P().PreviewCustodial_Click();
    ASSERT_TRUE(synopsisShown());
    q::ui::click(w().RunWaWs);
    expectWorksheetBack();
}

// An entry error of the computation stops every synopsis command after its
// own message.
TEST_F(WorksheetSynopsis, EntryErrorStopsTheSynopsis) {
    w().MinChild.Text = "two";
    P().PreviewCustodial_Click();
    P().PreviewSplit_Click();
    EXPECT_EQ(F().CalcFlag, 1);
    EXPECT_FALSE(synopsisShown());
    EXPECT_EQ(messages.size(), 2u);
}

// The shared synopsis needs the claimant's share of the overnights: an
// empty box sends the user there; the other party's nights are what the
// claimant's leave of the year.
TEST_F(WorksheetSynopsis, SharedSynopsisTakesTheShareAndTheNights) {
    w().PercentOfTimeValue.Text = "";
    P().PreviewShared_Click();
    EXPECT_FALSE(synopsisShown());
    EXPECT_TRUE(w().SharedOption.Value);
    EXPECT_TRUE(w().Visible);
    EXPECT_EQ(w().ActiveControl(), &w().PercentOfTimeValue);
    EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: For A Shared Calculation, Please Enter The Percentage Of "
                                                 "Time Children Are In Claimant's Possession (As A Decimal)"});

    w().PercentOfTimeValue.Text = "0.55";
    w().ClaimDays.Text = "200";
    q::ui::click(w().RunWaWs);
    P().PreviewShared_Click();
    ASSERT_TRUE(synopsisShown()) << ::testing::PrintToString(messages);
    EXPECT_FLOAT_EQ(caseData().PercentOfTimeValue, 0.55f);
    EXPECT_EQ(caseData().Claim.Days, 200);
    EXPECT_EQ(caseData().Payer.Days, 165);
    EXPECT_EQ(P().SynFlag, w().Colorado.Checked ? "Colorado" : w().SumDays.Checked ? "SharedSum" : "SharedSquared");
    q::ui::menu(worksheetSynopsisWindow().Exit);
    expectWorksheetBack();

    // To the preview: an empty document, the worksheet back on leaving.
    P().SharedSyn_Click();
    PrintPreviewWindow& preview = printPreviewWindow();
    ASSERT_TRUE(preview.Visible);
    EXPECT_FALSE(P().Visible);
    EXPECT_EQ(appState().PreviewSource, preview::kFromWorksheet);
    q::ui::menu(preview.Exit);
    EXPECT_TRUE(P().Visible);
    EXPECT_TRUE(F().Visible);
}

// The split synopsis needs at least two children between the two counts.
TEST_F(WorksheetSynopsis, SplitSynopsisNeedsTwoChildrenBetweenTheParents) {
    const struct {
        const char* claimant;
        const char* other;
        bool shown;
    } cases[] = {{"1", "1", true}, {"2", "0", true}, {"1", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.claimant) + " and " + c.other);
        messages.clear();
        w().SplitOption.Value = true;
        w().OtherPossessionSplit.Text = c.other;
        w().ClaimantPossessionSplit.Text = c.claimant;
        q::ui::click(w().RunWaWs);
        P().PreviewSplit_Click();
        EXPECT_EQ(synopsisShown(), c.shown) << ::testing::PrintToString(messages);
        if (c.shown) {
            EXPECT_EQ(P().SynFlag, "Split");
            q::ui::menu(worksheetSynopsisWindow().Exit);
        } else {
            EXPECT_EQ(w().ActiveControl(), &w().ClaimantPossessionSplit);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_THAT(messages[0], ::testing::StartsWith("Entry Error: For a Split Family Calculation"));
        }
    }
}

// The Help menu's documents open in the preview, which returns to the
// worksheet.
TEST_F(WorksheetSynopsis, ReferenceDocumentsReturnToTheWorksheet) {
    for (q::MenuItem* item : {&P().WSInstructions, &P().Bill847, &P().Bill579}) {
        SCOPED_TRACE(item->Caption());
        item->Click();
        PrintPreviewWindow& preview = printPreviewWindow();
        ASSERT_TRUE(preview.Visible);
        EXPECT_GE(preview.Document.PageCount(), 1);
        q::ui::menu(preview.Exit);
        EXPECT_TRUE(P().Visible);
        EXPECT_TRUE(F().Visible);
    }
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

}  // namespace
