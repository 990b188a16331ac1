// The court worksheets printed from the worksheet page's command into the
// preview's document: the texts and figures read back from the pages with
// their positions, on the worked case of the worksheet tests (two children,
// $6,000 and $4,000 a month, the schedule effective 7/1/22).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "case_entry/main_window.h"
#include "common/scripted_fixture.h"
#include "platform/text_box_lines.h"
#include "platform/user_input.h"
#include "reports/print_preview_window.h"
#include "state/worksheet_display.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_values.h"

namespace {

class WorksheetPrinting : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        worksheetDisplay() = {};
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        mainWindow().NumChild.Text = "2";
        mainWindow().MinChild.Text = "2";
        M().OptionMother.Value = true;
        M().CustodialOption.Value = true;
        worksheetFrameWindow().ClearData1();
        worksheetFrameWindow().ClearData2();
        P().Line1.Parent1[0].Text = "6000";
        P().Line1.Parent2[0].Text = "4000";
        P().Line4a.Parent1[0].Text = "500";
        P().Line4b.Parent2[0].Text = "200";
        P().Show();
        worksheetFrameWindow().Show();
    }
    static WorksheetPageWindow& P() { return worksheetPageWindow(); }
    static MainWindow& M() { return mainWindow(); }
    static q::DocumentView& D() { return printPreviewWindow().Document; }
    void print() { q::ui::menu(P().PReviewPrint); }
    // Split custody, one child with each party; the second family has
    // $5,000 and $3,000 a month.
    void splitCase() {
        M().CustodialOption.Value = false;
        M().SplitOption.Value = true;
        M().ClaimantPossessionSplit.Text = "1";
        M().OtherPossessionSplit.Text = "1";
        P().Line1.Parent1[1].Text = "5000";
        P().Line1.Parent2[1].Text = "3000";
    }

    // The text items of a page (body, then overlay) equal to `text`.
    static std::vector<q::PageItem> found(int page, const std::string& text) {
        std::vector<q::PageItem> out;
        const q::DocumentPage& p = D().page(page);
        for (const auto* layer : {&p.body, &p.overlay})
            for (const q::PageItem& i : *layer)
                if (i.kind == q::PageItem::Kind::Text && i.text == text) out.push_back(i);
        return out;
    }
    static q::PageItem one(int page, const std::string& text) {
        std::vector<q::PageItem> all = found(page, text);
        EXPECT_EQ(all.size(), 1u) << text << " on page " << page;
        return all.empty() ? q::PageItem{} : all.front();
    }
};

TEST_F(WorksheetPrinting, SheetAOfTheWorkedCase) {
    P().County[0].Text = "Montgomery County";
    P().CaseNumber[0].Text = "C-15-FM-26-001";
    P().Comments[0].Text = "Agreed.";
    P().Preparedby[0].Text = "A. Lawyer";
    print();
    ASSERT_TRUE(D().isEnded());
    EXPECT_TRUE(printPreviewWindow().Visible);
    EXPECT_FALSE(P().Visible);
    ASSERT_EQ(D().PageCount(), 2);

    // Each figure at its column's left plus 100, on the last line of its
    // caption.
    struct Placed {
        int page;
        const char* text;
        double x;
        const char* captionLine;  // the caption text the figure stands beside
    } figures[] = {
        {1, "$ 10,000", 9172, "2. MONTHLY ADJUSTED ACTUAL INCOME"},
        {1, "60.00%", 6292, "combined income on line 2.)"},
        {1, "40.00%", 8020, "combined income on line 2.)"},
        {1, "$ 1,881", 9172, "line 2 Combined Income to Child Support Schedule.)"},
        {1, "$ 2,581", 9172, "(Add lines 4, 4a, 4b, 4c, 4d and 4e)"},
        {1, "$ 1,549", 6292, "(Multiply line 5 by line 3 for each parent.)"},
        {1, "$ 1,032", 8020, "(Multiply line 5 by line 3 for each parent.)"},
        {1, "$ 1,049", 6292, "(Subtract line 7 from line 6 for each parent.)"},
        {2, "$ 832", 8020, "a negative number, see Comment (2) below.)"},
    };
    for (const Placed& f : figures) {
        const q::PageItem cell = one(f.page, f.text);
        EXPECT_DOUBLE_EQ(cell.x1, f.x) << f.text;
        EXPECT_DOUBLE_EQ(cell.y1, one(f.page, f.captionLine).y1) << f.text;
        EXPECT_DOUBLE_EQ(one(f.page, f.captionLine).x1, 1584) << f.captionLine;
    }
    // Line 8's amount of Parent 2 and line 9's stand in the same column.
    EXPECT_EQ(found(1, "$ 832").size(), 1u);
    // The header and the page's other places.
    EXPECT_DOUBLE_EQ(one(1, "Montgomery County").x1, one(1, "CIRCUIT COURT FOR ").x2);
    EXPECT_DOUBLE_EQ(one(1, "Parent 1").x1, 6392);
    EXPECT_DOUBLE_EQ(one(2, "Combined").x1, 9272);
    EXPECT_DOUBLE_EQ(one(2, "C-15-FM-26-001").x1, one(2, "Case No.  ").x2);
    EXPECT_TRUE(found(1, "(*Extrapolated*)").empty());
    for (int page : {1, 2}) {
        const q::PageItem form = one(page, "CC-DR-034");
        EXPECT_DOUBLE_EQ(form.x1, 1440);
        EXPECT_DOUBLE_EQ(form.y1, 14760);
        EXPECT_DOUBLE_EQ(one(page, "CHSGW").x1, 9720);
        const q::PageItem number = one(page, "Page " + std::to_string(page) + " of 2");
        EXPECT_DOUBLE_EQ(number.x1, 6440);
        EXPECT_EQ(D().page(page).overlay.size(), 1u);
    }
    const q::PageItem comment = one(2, "Agreed.");
    EXPECT_DOUBLE_EQ(comment.x1, 1553);
    EXPECT_LT(comment.y1, 13680);
    EXPECT_DOUBLE_EQ(one(2, "Date:  ").x1, 8020);
    EXPECT_DOUBLE_EQ(one(2, "A. Lawyer").x1, one(2, "Prepared By:  ").x2);
    // Line 1a's boxes showed their marker: blank cells, their cells Null.
    EXPECT_TRUE(worksheetValues().A.A1a.Parent1.isNull());
    EXPECT_TRUE(worksheetValues().A.A1a.Parent2.isNull());

    // Leaving the preview shows the worksheet again.
    q::ui::menu(printPreviewWindow().Exit);
    EXPECT_TRUE(P().Visible);
    EXPECT_TRUE(worksheetFrameWindow().Visible);
}

// The print computes the worksheet first: a line 1 typed after the last
// computation prints its own lines, and a worksheet that cannot be computed
// prints nothing and says why.
TEST_F(WorksheetPrinting, ComputesBeforePrinting) {
    q::ui::click(worksheetFrameWindow().CalculateWSCommand);
    P().Line1.Parent1[0].Text = "8000";  // not computed
    print();
    EXPECT_EQ(one(1, "$ 12,000").x1, 9172);
    q::ui::menu(printPreviewWindow().Exit);

    std::string said;
    host.onEveryModal("MessageDialog", [&said](q::Window&) {
        said = messageDialog().PromptText.Text();
        q::ui::click(messageDialog().AcceptButton);
    });
    P().Line1.Parent1[0].Text = "";
    P().Line1.Parent2[0].Text = "";
    D().DiscardDocument();
    print();
    EXPECT_EQ(said, "Please Enter The Parent's Incomes");
    EXPECT_EQ(D().PageCount(), 0);
}

// A cleared worksheet is not computed: it prints every page of the blank
// court form, whatever the custody and whatever an earlier computation
// left in the cells.
TEST_F(WorksheetPrinting, ClearedWorksheetPrintsTheBlankForm) {
    M().ClaimantPossessionSplit.Text = "1";
    M().OtherPossessionSplit.Text = "1";
    P().Line1.Parent1[2].Text = "6000";
    P().BLine6.Parent1.Text = "200";
    const std::pair<q::OptionButton*, int> cases[] = {
        {&M().CustodialOption, 2}, {&M().SplitOption, 4}, {&M().SharedOption, 3}};
    for (auto [custody, pages] : cases) {
        for (q::OptionButton* o : {&M().CustodialOption, &M().SplitOption, &M().SharedOption}) o->Value = false;
        custody->Value = true;
        q::ui::click(worksheetFrameWindow().CalculateWSCommand);
        ASSERT_EQ(worksheetFrameWindow().CalcFlag, 0) << custody->Name();
        worksheetFrameWindow().ClearData1();
        worksheetFrameWindow().ClearData2();
        print();
        ASSERT_EQ(D().PageCount(), pages) << custody->Name();
        for (int page = 1; page <= pages; ++page)
            for (const q::PageItem& i : D().page(page).body)
                EXPECT_NE(i.text.rfind("$ ", 0), 0u) << custody->Name() << " page " << page << ": " << i.text;
        one(pages, "Page " + std::to_string(pages) + " of " + std::to_string(pages));
        q::ui::menu(printPreviewWindow().Exit);
        P().Line1.Parent1[0].Text = P().Line1.Parent1[1].Text = P().Line1.Parent1[2].Text = "6000";
        P().BLine6.Parent1.Text = "200";
    }
}

// Entries emptied by hand after a computation, while the computed boxes
// still show its figures: the print is the blank court form, the same as
// after clearing the sheet, in every custody.
TEST_F(WorksheetPrinting, EntriesEmptiedByHandPrintTheBlankForm) {
    auto emptyByHand = [](q::TextBox& box) {
        ASSERT_TRUE(q::ui::focus(box)) << box.Name();
        box.SelStart = 0;
        box.SelLength = static_cast<int>(box.Text().size());
        q::ui::key(box, q::vbKeyDelete);
        ASSERT_EQ(box.Text(), "") << box.Name();
    };
    // Every text of every page with its place.
    auto printed = [this] {
        print();
        std::vector<std::tuple<int, std::string, double, double>> texts;
        for (int page = 1; page <= D().PageCount(); ++page)
            for (const q::PageItem& i : D().page(page).body)
                if (i.kind == q::PageItem::Kind::Text) texts.emplace_back(page, i.text, i.x1, i.y1);
        q::ui::menu(printPreviewWindow().Exit);
        return texts;
    };
    using Entries = std::vector<std::pair<q::TextBox*, const char*>>;
    const Entries sheetA = {{&P().Line1.Parent1[0], "6000"},
                            {&P().Line1.Parent2[0], "4000"},
                            {&P().Line4a.Parent1[0], "500"},
                            {&P().Line4b.Parent2[0], "200"}};
    Entries split = sheetA;
    split.insert(split.end(), {{&P().Line1.Parent1[1], "5000"}, {&P().Line1.Parent2[1], "3000"}});
    const struct {
        q::OptionButton* custody;
        Entries entries;     // what the case entered
        int sheet;           // the sheet of the figure below
        const char* figure;  // line 2's combined income, still shown
    } cases[] = {
        {&M().CustodialOption, sheetA, 0, "$ 10,000"},
        {&M().SplitOption, split, 1, "$ 8,000"},
        {&M().SharedOption,
         {{&P().Line1.Parent1[2], "6000"},
          {&P().Line1.Parent2[2], "4000"},
          {&P().BLine6.Parent1, "200"},
          {&P().BLine6.Parent2, "165"},
          {&P().BLine13a.Parent1, "500"}},
         2,
         "$ 10,000"},
    };
    M().ClaimantPossessionSplit.Text = "1";
    M().OtherPossessionSplit.Text = "1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.custody->Name());
        for (q::OptionButton* o : {&M().CustodialOption, &M().SplitOption, &M().SharedOption}) o->Value = false;
        c.custody->Value = true;
        M().Show();
        ASSERT_TRUE(q::ui::click(M().RunWaWs));  // the page laid out for the custody
        for (auto [box, text] : c.entries) box->Text = text;
        q::ui::click(worksheetFrameWindow().CalculateWSCommand);
        ASSERT_EQ(worksheetFrameWindow().CalcFlag, 0);
        for (auto [box, text] : c.entries) emptyByHand(*box);
        EXPECT_EQ(P().Line2.Combined[c.sheet].Text(), c.figure);
        const auto byHand = printed();
        worksheetFrameWindow().ClearData1();
        EXPECT_EQ(byHand, printed());
        for (const auto& [page, text, x, y] : byHand)
            EXPECT_NE(text.rfind("$ ", 0), 0u) << "page " << page << ": " << text;
    }
}

// "(*Extrapolated*)" above the top of the schedule in use, as the screen
// marks it.
TEST_F(WorksheetPrinting, ExtrapolatedNoteAtTheScheduleTop) {
    struct Case {
        const char* formula;
        const char* parent1;  // Parent 2 has 4,000
        bool dont;
        bool noted;
    } cases[] = {
        {"Proposed", "16000", false, false},  // 20,000 lies within the 2022 schedule
        {"Proposed", "26000", false, false},  // exactly its top
        {"Proposed", "26001", false, true},
        {"Prior", "11001", false, true},
        {"Prior", "11000", false, false},
        {"Proposed", "40000", true, false},   // extrapolation turned off
    };
    for (const Case& c : cases) {
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", c.formula);
        M().dont.Checked = c.dont;
        P().Line1.Parent1[0].Text = c.parent1;
        print();
        const std::vector<q::PageItem> note = found(1, "(*Extrapolated*)");
        ASSERT_EQ(note.size(), c.noted ? 1u : 0u) << c.formula << " " << c.parent1;
        if (c.noted) {
            EXPECT_DOUBLE_EQ(note[0].x1, 9172);
            EXPECT_DOUBLE_EQ(note[0].y1, one(1, "4. BASIC CHILD SUPPORT OBLIGATION").y1);
        }
        q::ui::menu(printPreviewWindow().Exit);
    }
}

// Split custody: a second sheet for the other family, titled by which
// parent the claimant is; comments too long for their page continue on
// pages of their own before the next sheet; every page numbered.
TEST_F(WorksheetPrinting, SplitSheetsAndCommentContinuation) {
    splitCase();
    P().CaseNumber[1].Text = "SECOND-2";
    std::string comment;
    for (int k = 1; k <= 80; ++k) comment += "Line " + std::to_string(k) + "\r\n";
    P().Comments[0].Text = comment + "Last line";
    print();
    ASSERT_EQ(D().PageCount(), 5);
    // 81 lines: the sheet's page holds some, the continuation the rest.
    const q::PageItem heading = one(3, "Comments or Special Adjustments (Continued)");
    EXPECT_DOUBLE_EQ(heading.x1, 1440);
    EXPECT_DOUBLE_EQ(heading.y1, 2160);
    EXPECT_DOUBLE_EQ(one(3, "Last line").x1, 1553);
    EXPECT_EQ(one(3, "CC-DR-034").y1, 14760);
    int printed = 0;
    for (int page : {2, 3})
        for (int k = 1; k <= 80; ++k) printed += static_cast<int>(found(page, "Line " + std::to_string(k)).size());
    EXPECT_EQ(printed, 80);
    for (int page : {2, 3})
        for (const q::PageItem& i : D().page(page).body)
            if (i.text.rfind("Line ", 0) == 0) {
                EXPECT_LT(i.y2, page == 2 ? 13680 : 14400) << i.text;
            }

    EXPECT_EQ(one(1, "Parent 1's Family - Split Custody Worksheet").y1, one(4, "Parent 2's Family - Split Custody Worksheet").y1);
    EXPECT_DOUBLE_EQ(one(1, "  This form contains Restricted Information.  ").y1,
                     one(4, "  This form contains Restricted Information.  ").y1);
    EXPECT_EQ(one(4, "SECOND-2").x1, one(4, "Case No.  ").x2);
    EXPECT_TRUE(found(5, "Case No.  ").empty());
    EXPECT_EQ(one(4, "(Multiply line 5 by line 3 for each parent)").x1, 1584);
    EXPECT_FALSE(found(5, "non-custodial parent this amount for \"direct pay\" expenses:").empty());
    for (int page = 1; page <= 5; ++page) one(page, "Page " + std::to_string(page) + " of 5");
}

// The second family's sheet heads with its own parties (plaintiff and
// defendant boxes 2 and 3) and its own children (7 to 12).
TEST_F(WorksheetPrinting, SecondFamilysPartiesAndChildren) {
    splitCase();
    for (int k = 0; k < 4; ++k) P().CaseName[k].Text = "Party " + std::to_string(k);
    for (int k = 1; k <= 12; ++k) {
        P().Child[k].Text = "Child " + std::to_string(k);
        P().Birth[k].Text = "Born " + std::to_string(k);
    }
    print();
    ASSERT_EQ(D().PageCount(), 4);
    // Each family's first page: its plaintiff, defendant and six children
    // (row k holds the family's k-th child left and its (k+3)-th right).
    for (auto [page, firstParty, firstChild] : {std::tuple{1, 0, 1}, std::tuple{3, 2, 7}}) {
        EXPECT_DOUBLE_EQ(one(page, "Party " + std::to_string(firstParty)).x1, 1440);
        EXPECT_DOUBLE_EQ(one(page, "Party " + std::to_string(firstParty + 1)).x1, 6480);
        for (int k = 0; k < 3; ++k) {
            const std::string left = std::to_string(firstChild + k), right = std::to_string(firstChild + k + 3);
            const q::PageItem child = one(page, "Child " + left);
            EXPECT_DOUBLE_EQ(child.x1, 1540) << left;
            EXPECT_DOUBLE_EQ(one(page, "Born " + left).x1, 4420) << left;
            EXPECT_DOUBLE_EQ(one(page, "Child " + right).x1, 6292) << right;
            EXPECT_DOUBLE_EQ(one(page, "Born " + right).x1, 9172) << right;
            EXPECT_DOUBLE_EQ(one(page, "Child " + right).y1, child.y1) << right;
        }
    }
    EXPECT_TRUE(found(3, "Party 0").empty());
    EXPECT_TRUE(found(3, "Child 1").empty());
}

// The sheet holds the comment lines that fit above its preparer lines;
// one line more goes alone onto a continuation page.
TEST_F(WorksheetPrinting, CommentOfOneLineMoreThanFits) {
    P().Comments[0].Text = "Probe 1\r\nProbe 2";
    print();
    const double top = one(2, "Probe 1").y1, step = one(2, "Probe 2").y1 - top;
    ASSERT_GT(step, 0);
    q::ui::menu(printPreviewWindow().Exit);
    // Lines 0 to n on the sheet, two line steps kept free above 13680.
    const int fits = static_cast<int>(std::floor((13680 - top - 2 * step) / step)) + 1;
    for (int lines : {fits, fits + 1}) {
        std::string comment = "Line 1";
        for (int k = 2; k <= lines; ++k) comment += "\r\nLine " + std::to_string(k);
        P().Comments[0].Text = comment;
        print();
        const std::string last = "Line " + std::to_string(lines);
        if (lines == fits) {
            EXPECT_EQ(D().PageCount(), 2);
            one(2, last);
        } else {
            ASSERT_EQ(D().PageCount(), 3);
            EXPECT_TRUE(found(2, last).empty());
            EXPECT_DOUBLE_EQ(one(3, last).x1, 1553);
            one(2, "Line " + std::to_string(fits));
        }
        q::ui::menu(printPreviewWindow().Exit);
    }
}

// Absurd sizes and texts print without a hang or a crash.
TEST_F(WorksheetPrinting, AbsurdFontSizesAndComments) {
    for (std::int16_t size : {std::int16_t(0), std::int16_t(-12), std::int16_t(32000)}) {
        worksheetDisplay().WSFontSize = size;
        print();
        EXPECT_TRUE(D().isEnded()) << size;
        EXPECT_GE(D().PageCount(), 2) << size;
        q::ui::menu(printPreviewWindow().Exit);
    }
    worksheetDisplay().WSFontSize = 10;
    P().Comments[0].Text = std::string(200000, 'x');
    print();
    EXPECT_GT(D().PageCount(), 2);
    for (int page = 3; page <= D().PageCount(); ++page) {
        ASSERT_FALSE(found(page, "Comments or Special Adjustments (Continued)").empty());
    }
}

TEST(TextBoxLines, WrapsAsTheBoxDoes) {
    auto width = [](std::string_view s) { return static_cast<double>(s.size()); };
    struct Case {
        const char* text;
        double room;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 10, {""}},
        {"one two three", 7, {"one two ", "three"}},
        {"one two three", 6, {"one ", "two ", "three"}},
        {"one two", 7, {"one two"}},
        {"a\r\n\r\nb", 10, {"a", "", "b"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab   cd", 3, {"ab   ", "cd"}},
        {"line\r\n", 10, {"line", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(q::WrapText(c.text, c.room, width), c.lines) << c.text;
}

}  // namespace

namespace {

// Worksheets B and C of the worked shared case: 200 and 165 nights,
// Parent 1 pays $500 of child care.
class SharedPrinting : public WorksheetPrinting {
protected:
    void SetUp() override {
        WorksheetPrinting::SetUp();
        M().CustodialOption.Value = false;
        M().SharedOption.Value = true;
        P().Line1.Parent1[2].Text = "6000";
        P().Line1.Parent2[2].Text = "4000";
        P().BLine6.Parent1.Text = "200";
        P().BLine6.Parent2.Text = "165";
        P().BLine13a.Parent1.Text = "500";
    }
};

TEST_F(SharedPrinting, SheetsBAndCOfTheWorkedCase) {
    print();
    ASSERT_EQ(D().PageCount(), 3);
    struct Placed {
        int page;
        const char* text;
        double x;
        const char* captionLine;
    } figures[] = {
        {1, "$ 10,000", 9244, "2. MONTHLY ADJUSTED ACTUAL INCOME"},
        {1, "$ 1,881", 9244, "Combined Income to the Child Support Schedule.)"},
        {1, "$ 2,822", 9244, "(Multiply line 4 by 1.5)"},
        {1, "200.00", 6220, " (Must total 365)"},
        {1, "365", 9244, " (Must total 365)"},
        {1, "A  54.79%", 6220, "(Line 6 divided by 365)"},
        {1, "B  45.21%", 7804, "(Line 6 divided by 365)"},
        {1, "A  $ 765", 6220, " (Multiply line 8B by line 7A; and put answer on line 9B.)"},
        {1, "A  ", 6220, ".06"},  // no adjustment: the prefix alone
        {2, "A  ", 6220, " line 10 to that parent's line 9; put the answer on line 11.)"},
        {2, "$ 500", 9244, "(Code, Family Law Article §12-204(g))"},
        {2, "$ 200", 7804, "If not, continue to line 15. "},
        {2, "$ 53", 7804, "parent were a non-custodial parent. See WORKSHEET A)."},
        {3, "$ 300", 8164, "percentage of income (Line 3, WORKSHEET B) (Proportionate share)."},
        {3, "$ 200", 9604, "percentage of income (Line 3, WORKSHEET B) (Proportionate share)."},
    };
    for (const Placed& f : figures) {
        bool placed = false;
        for (const q::PageItem& cell : found(f.page, f.text))
            placed = placed || (cell.x1 == f.x && cell.y1 == one(f.page, f.captionLine).y1);
        EXPECT_TRUE(placed) << f.text << " beside " << f.captionLine;
    }
    // Line 12's lesser side and line 16's non-paying side print nothing.
    for (const char* caption : {"from line 11 instead of line 9 when completing calculation.)",
                                "parent were a non-custodial parent. See WORKSHEET A)."}) {
        const double y = one(2, caption).y1;
        for (const q::PageItem& i : D().page(2).body)
            if (i.kind == q::PageItem::Kind::Text && i.y1 == y && i.x1 == (caption[0] == 'f' ? 7804 : 6220)) {
                EXPECT_EQ(i.text, "") << caption;
            }
    }
    EXPECT_EQ(worksheetValues().A.A4b.Combined.toDouble(), 365);

    const struct {
        int page;
        double left;
    } footers[] = {{1, 1368}, {2, 1440}, {3, 1440}};
    for (auto f : footers) {
        EXPECT_DOUBLE_EQ(one(f.page, "CC-DR-035").x1, f.left);
        EXPECT_DOUBLE_EQ(one(f.page, "CHSGW").x1, f.left + 8280);
        EXPECT_DOUBLE_EQ(one(f.page, "Page " + std::to_string(f.page) + " of 3").x1, 6440);
    }
    EXPECT_DOUBLE_EQ(one(2, "Date:  ").x1, 7804);
    EXPECT_DOUBLE_EQ(one(3, "WORKSHEET C - FOR ADJUSTMENTS, LINE 12, WORKSHEET B").x1, 1656);
}

// Worksheet B's preparer lines are its own boxes (preparer 4 and 5, date
// 2), not Worksheet A's.
TEST_F(SharedPrinting, PreparerLinesOfWorksheetB) {
    for (int k = 0; k < 6; ++k) P().Preparedby[k].Text = "Preparer " + std::to_string(k);
    for (int k = 0; k < 3; ++k) P().Dated[k].Text = "Date " + std::to_string(k);
    print();
    const q::PageItem label = one(2, "Prepared By:  ");
    const q::PageItem name = one(2, "Preparer 4");
    EXPECT_DOUBLE_EQ(name.x1, label.x2);
    EXPECT_DOUBLE_EQ(name.y1, label.y1);
    EXPECT_DOUBLE_EQ(one(2, "Preparer 5").x1, label.x2);
    EXPECT_GT(one(2, "Preparer 5").y1, label.y1);
    EXPECT_DOUBLE_EQ(one(2, "Date 2").x1, one(2, "Date:  ").x2);
    for (int page = 1; page <= 3; ++page)
        for (const char* other : {"Preparer 0", "Preparer 1", "Date 0"}) EXPECT_TRUE(found(page, other).empty()) << other;
}

// The preference shades the parents' expenses of line 13 over their
// amounts; without it page 2 has its two grey boxes.
TEST_F(SharedPrinting, ShadedExpensesOnRequest) {
    auto greyBoxes = [](int page) {
        int n = 0;
        for (const q::PageItem& i : D().page(page).body)
            n += i.kind == q::PageItem::Kind::Box && i.brushStyle == 0 ? 1 : 0;
        return n;
    };
    for (auto [value, boxes] : {std::pair{"No", 2}, std::pair{"yes", 2}, std::pair{"Yes", 3}}) {
        q::SaveSetting("Quorell_Md", "UserPrefs", "ShadedCheck", value);
        print();
        EXPECT_EQ(greyBoxes(2), boxes) << value;
        EXPECT_EQ(greyBoxes(1), 5);
        q::ui::menu(printPreviewWindow().Exit);
    }
}

// Worksheet B's long comment continues before Worksheet C, which stays the
// last page.
TEST_F(SharedPrinting, CommentContinuationBeforeWorksheetC) {
    std::string comment;
    for (int k = 1; k <= 60; ++k) comment += "Note " + std::to_string(k) + "\r\n";
    P().Comments[2].Text = comment;
    print();
    ASSERT_EQ(D().PageCount(), 4);
    one(3, "Comments or Special Adjustments (Continued)");
    EXPECT_EQ(one(3, "CC-DR-035").x1, 1440);
    one(3, "Note 60");
    one(4, "INSTRUCTIONS FOR WORKSHEET C: ");
    one(4, "Page 4 of 4");
}

}  // namespace
