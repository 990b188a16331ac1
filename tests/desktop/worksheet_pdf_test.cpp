// The court worksheets through the real front end, saved as PDF from the
// preview: Worksheet A of one family, the two sheets of a split case, and
// Worksheets B and C with a comment long enough for a continuation page.
// The poppler tools read back the pages and their text.  With
// QUORELL_SHOT_DIR set, the files are kept there to be looked at.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <optional>

#include "case_entry/main_window.h"
#include "common/scripted_fixture.h"
#include "common/temp_folder.h"
#include "desktop/pdf_host.h"
#include "desktop/modal_watchdog.h"
#include "desktop/renderer.h"
#include "platform/text.h"
#include "platform/user_input.h"
#include "reports/print_preview_window.h"
#include "state/worksheet_display.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Each test starts from the same two-child case. The setting, the main window counts and the
// page's county, names, child and dates are set here, and the page and frame windows are shown.
// The test then picks a custody option and types its amounts.
class WorksheetPdfTest : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        // Skipping here leaves tmp and desktop empty. gtest still runs TearDown, and resetting an
        // empty optional there does nothing.
        if (!pdf_test::popplerInstalled()) GTEST_SKIP() << "the poppler tools are not installed";
        folder = tmp.emplace("quorell-worksheets").path();
        worksheetDisplay() = {};
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        MainWindow& m = mainWindow();
        m.NumChild.Text = "2";
        m.MinChild.Text = "2";
        m.OptionMother.Value = true;
        worksheetFrameWindow().ClearData1();
        worksheetFrameWindow().ClearData2();
        WorksheetPageWindow& p = worksheetPageWindow();
        p.County[0].Text = "Montgomery County";
        p.CaseNumber[0].Text = "C-15-FM-26-001";
        p.CaseName[0].Text = "Jane Smith";
        p.CaseName[1].Text = "John Smith";
        p.Child[1].Text = "Ann Smith";
        p.Birth[1].Text = "01/02/2015";
        p.Preparedby[0].Text = p.Preparedby[4].Text = "A. Lawyer";
        p.Dated[0].Text = p.Dated[2].Text = "12/13/2026";
        // The host is created only when absent, and TearDown resets it, so every test gets a new
        // host built on the fixture's renderer.
        if (!desktop) desktop.emplace(renderer);
        p.Show();
        worksheetFrameWindow().Show();
    }
    void TearDown() override {
        // The forms go first, then the host, and the temporary folder holding the saved PDFs goes
        // last.
        q::forms().discardAll();
        desktop.reset();
        tmp.reset();
        ScriptedFixture::TearDown();
    }
    static WorksheetPageWindow& P() { return worksheetPageWindow(); }

    // The worksheet printed and saved from the preview; its layout text.
    std::string saved(const std::string& name, int pages, const std::function<void()>& inPreview = {}) {
        // The file is named from the argument inside the test's folder, so "worksheet-a" gives
        // folder/worksheet-a.pdf, and that same path is read back at the end.
        const fs::path file = folder / (name + ".pdf");
        desktop->answer = file.string();
        q::ui::menu(P().PReviewPrint);
        // Runs while the preview is open and before the save, so whatever it changes in the
        // preview is there when the PDF is written.
        if (inPreview) inPreview();
        q::ui::menu(printPreviewWindow().SaveAsPDF);
        q::ui::menu(printPreviewWindow().Exit);
        // The file is read only after the preview has been exited; pages is the page count the
        // test expects.
        return pdf_test::letterPagesText(file, pages);
    }

    std::optional<test_support::WorkingFolder> tmp;
    fs::path folder;
    // Declared before the watchdog and the host, so it is built before the watchdog that takes it
    // and destroyed after both.
    q::desktop::Renderer renderer;
    ModalWatchdog watchdog{renderer};
    // Optional so that SetUp can build it and TearDown can destroy it within each test.
    std::optional<pdf_test::PdfHost> desktop;
};

TEST_F(WorksheetPdfTest, WorksheetAOfOneFamily) {
    mainWindow().CustodialOption.Value = true;
    P().Line1.Parent1[0].Text = "6000";
    P().Line1.Parent2[0].Text = "4000";
    P().Line4a.Parent1[0].Text = "500";
    P().Line4b.Parent2[0].Text = "200";
    P().Comments[0].Text = "The parties agree on the child care.";
    // Find marks a hit; the saved file keeps its page numbers and no mark.
    const std::string text = saved("worksheet-a", 2, [] {
        q::DocumentView& d = printPreviewWindow().Document;
        // An ASSERT inside the lambda returns only from the lambda, so on a miss the save still
        // goes ahead and the test is marked failed.
        ASSERT_EQ(d.FindText("RECOMMENDED", 1, 0), 1);
        d.setFindMark(1, {d.FoundLeft(), d.FoundTop(), d.FoundRight(), d.FoundBottom()});
    });
    EXPECT_THAT(text, HasSubstr("CIRCUIT COURT FOR Montgomery County"));
    EXPECT_THAT(text, HasSubstr("WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY"));
    // MatchesRegex must match the whole text, so (.|\n)* at each end lets the line sit anywhere,
    // and " +" takes any run of spaces between columns.
    EXPECT_THAT(text, MatchesRegex("(.|\n)*2. MONTHLY ADJUSTED ACTUAL INCOME +\\$ 6,000 +\\$ 4,000 +\\$ 10,000(.|\n)*"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*combined income on line 2.\\) +60.00% +40.00%(.|\n)*"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*line 2 Combined Income to Child Support Schedule.\\) +\\$ 1,881(.|\n)*"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*a negative number, see Comment \\(2\\) below.\\) +\\$ 832(.|\n)*"));
    EXPECT_THAT(text, HasSubstr("The parties agree on the child care."));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*CC-DR-034 \\(Rev. 10/2025\\) +Page 1 of 2 +CHSGW(.|\n)*"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*Page 2 of 2 +CHSGW(.|\n)*"));
}

TEST_F(WorksheetPdfTest, SplitCaseWithTwoFamilies) {
    MainWindow& m = mainWindow();
    m.SplitOption.Value = true;
    // One child with each parent gives the two families; their incomes sit at index 0 and 1 of the
    // line arrays, and four pages are expected.
    m.ClaimantPossessionSplit.Text = "1";
    m.OtherPossessionSplit.Text = "1";
    P().Line1.Parent1[0].Text = "6000";
    P().Line1.Parent2[0].Text = "4000";
    P().Line1.Parent1[1].Text = "5000";
    P().Line1.Parent2[1].Text = "3000";
    const std::string text = saved("worksheet-split", 4);
    EXPECT_THAT(text, HasSubstr("Parent 1's Family - Split Custody Worksheet"));
    EXPECT_THAT(text, HasSubstr("Parent 2's Family - Split Custody Worksheet"));
    // The second family's 5,000 and 3,000 add to 8,000.
    EXPECT_THAT(text, MatchesRegex("(.|\n)*MONTHLY ADJUSTED ACTUAL INCOME +\\$ 5,000 +\\$ 3,000 +\\$ 8,000(.|\n)*"));
    EXPECT_THAT(text, HasSubstr("Page 4 of 4"));
}

TEST_F(WorksheetPdfTest, WorksheetsBAndCWithContinuedComments) {
    mainWindow().SharedOption.Value = true;
    P().Line1.Parent1[2].Text = "6000";
    P().Line1.Parent2[2].Text = "4000";
    P().BLine6.Parent1.Text = "200";
    // 200 and 165 add to 365, and 200 / 365 and 165 / 365 give the 54.79% and 45.21% checked
    // below.
    P().BLine6.Parent2.Text = "165";
    P().BLine13a.Parent1.Text = "500";
    std::string comment;
    // Forty CRLF-ended lines, more than the comment box holds, push the text onto a continuation
    // page; the last of these lines is checked below.
    for (int k = 1; k <= 40; ++k) comment += "Comment line " + std::to_string(k) + "\r\n";
    P().Comments[2].Text = comment;
    const std::string text = saved("worksheet-b-c", 4);
    EXPECT_THAT(text, HasSubstr("WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*\\(Multiply line 4 by 1.5\\) +\\$ 2,822(.|\n)*"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*\\(Line 6 divided by 365\\) +A +54.79% +B +45.21%(.|\n)*"));
    EXPECT_THAT(text, HasSubstr("Comments or Special Adjustments (Continued)"));
    EXPECT_THAT(text, HasSubstr("Comment line 40"));
    EXPECT_THAT(text, HasSubstr("WORKSHEET C - FOR ADJUSTMENTS, LINE 12, WORKSHEET B"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*\\(Proportionate share\\). +\\$ 300 +\\$ 200(.|\n)*"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*CC-DR-035 \\(Rev. 10/2025\\) +Page 4 of 4 +CHSGW(.|\n)*"));
}

}  // namespace

namespace {

// The comment box's lines as the front end wraps them: the widget's own
// lines at its width, the text whole, the same lines on the printed page.
TEST_F(WorksheetPdfTest, CommentLinesAsTheBoxWrapsThem) {
    std::string text;
    // Thirty words, each followed by a space, are long enough to wrap; a CRLF then starts a short
    // second paragraph.
    for (int k = 1; k <= 30; ++k) text += "word" + std::to_string(k) + " ";
    text += "\r\nA second paragraph.";
    P().Comments[0].Text = text;
    const std::vector<std::string> lines = q::host().textBoxLines(P().Comments[0]);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "A second paragraph.");
    std::string joined;
    // Every line but the last, joined with nothing between, must give back the first paragraph
    // exactly. So the wrapped lines keep their trailing spaces and none of them holds the CRLF.
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) joined += lines[k];
    EXPECT_EQ(joined + "\r\n" + lines.back(), text);
    // RTrim drops the kept trailing space, so only the visible text is measured against the box
    // width.
    for (const std::string& line : lines) EXPECT_LE(q::host().measureText(P().Comments[0].font(), q::RTrim(line)).width,
                                                    P().Comments[0].Width());
    // The worksheet hidden for the print, the lines stay the same.
    mainWindow().CustodialOption.Value = true;
    P().Line1.Parent1[0].Text = "6000";
    q::ui::menu(P().PReviewPrint);
    // Opening the preview must not change how the box wraps: the lines taken before it are
    // compared with those taken after.
    EXPECT_EQ(q::host().textBoxLines(P().Comments[0]), lines);
    const std::string printed = printPreviewWindow().Document.pageText(2);
    // Each line is looked for with its trailing space, so page 2 must keep the same breaks and
    // spacing.
    for (const std::string& line : lines) EXPECT_THAT(printed, HasSubstr(line));
    q::ui::menu(printPreviewWindow().Exit);
}

}  // namespace
