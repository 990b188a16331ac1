// The print document headlessly: the page-break rule, wrapping, overlays
// and page numbers, find, the display-only find mark, and the printer
// object's jobs.  The scripted host measures 10-point text at 100 twips a
// character and 240 twips a line.

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/print_document.h"
#include "platform/printer_object.h"
#include "platform/scripted_host.h"

namespace {

// A document on its own, as the preview control holds one.
struct Sheet : q::PropertyOwner, q::PrintDocument {
    Sheet() : q::PrintDocument(this) { StartDoc(); }
    void propertyChanged(q::PropBase&) override {}
};

const q::PageItem& item(const Sheet& s, int page, size_t index) { return s.page(page).body.at(index); }

class PrintDocumentTest : public ::testing::Test {
protected:
    q::ScriptedHost host;
    Sheet doc;  // Arial 10, margins 1440: lines from y 1440, 54 to a page
};

TEST_F(PrintDocumentTest, FlowingLinesBreakThePageOnlyWhenTheNextTextIsWritten) {
    for (int i = 0; i < 54; ++i) doc.Paragraph("line " + std::to_string(i));
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_DOUBLE_EQ(item(doc, 1, 53).y1, 1440 + 53 * 240);

    // A form placing its footer itself stays on its page.
    Sheet form;
    for (int i = 0; i < 54; ++i) form.Paragraph("row");
    form.CurrentX = 1440;
    form.CurrentY = 14760;
    form.Text("CC-DR-034");
    EXPECT_EQ(form.PageCount(), 1);
    EXPECT_DOUBLE_EQ(form.page(1).body.back().y1, 14760);

    // Flowing text goes on at the top of a new page, at the x it was given.
    doc.CurrentX = 1553;
    doc.Paragraph("line 54");
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_DOUBLE_EQ(item(doc, 2, 0).y1, 1440);
    EXPECT_DOUBLE_EQ(item(doc, 2, 0).x1, 1553);
}

TEST_F(PrintDocumentTest, ParagraphsWrapAtTheRightMarginAndBreakOnCrLf) {
    std::string words;
    for (int i = 0; i < 25; ++i) words += "word ";
    words.pop_back();  // 124 characters against 93 that fit
    doc.Paragraph(words);
    ASSERT_EQ(doc.page(1).body.size(), 2u);
    EXPECT_LE(item(doc, 1, 0).x2, 12240 - 1440);
    EXPECT_DOUBLE_EQ(item(doc, 1, 1).x1, 1440);
    EXPECT_DOUBLE_EQ(item(doc, 1, 1).y1, 1440 + 240);
    EXPECT_EQ(item(doc, 1, 0).text + " " + item(doc, 1, 1).text, words);
    EXPECT_DOUBLE_EQ(doc.CurrentY, 1440 + 2 * 240);

    doc.Text("one\r\ntwo");
    doc.Text(" more");  // Text keeps the line open
    EXPECT_EQ(doc.pageText(1).substr(words.size() + 1), "one\ntwo more");
    EXPECT_DOUBLE_EQ(doc.page(1).body.back().x1, 1440 + 300);

    // A word longer than the line stays whole instead of looping.
    doc.Paragraph("");
    doc.Paragraph(std::string(120, 'x'));
    EXPECT_EQ(doc.page(1).body.back().text.size(), 120u);
}

TEST_F(PrintDocumentTest, OverlaysCarryPageNumbersApartFromTheBody) {
    doc.Paragraph("first");
    doc.NewPage();
    doc.Paragraph("second");
    doc.NewPage();
    doc.Paragraph("third");
    doc.EndDoc();
    for (int i = 1; i <= doc.PageCount(); ++i) {
        doc.StartOverlay(i);
        doc.CurrentX = 6440;
        doc.CurrentY = 14760;
        doc.Text("Page " + std::to_string(i) + " of " + std::to_string(doc.PageCount()));
        doc.EndOverlay();
    }
    EXPECT_EQ(doc.PageCount(), 3);  // the overlay's low text starts no page
    EXPECT_EQ(doc.pageText(2), "second\nPage 2 of 3");
    EXPECT_EQ(doc.page(2).body.size(), 1u);
    EXPECT_EQ(doc.page(2).overlay.size(), 1u);
    EXPECT_THROW(doc.StartOverlay(4), q::RuntimeError);
}

TEST_F(PrintDocumentTest, FindWalksHitsInOrderAcrossLinesAndPages) {
    doc.Paragraph("alpha beta alpha");
    doc.NewPage();
    doc.Paragraph("nothing here");
    doc.NewPage();
    doc.Paragraph("x");
    doc.Paragraph("ALPHA again");
    doc.EndDoc();

    struct Step {
        int page;
        double left, top;
    };
    const Step expected[] = {{1, 1440, 1440}, {1, 1440 + 1100, 1440}, {3, 1440, 1680}};
    int page = 1;
    double position = 0;
    for (const Step& s : expected) {
        page = doc.FindText("alpha", page, position);
        ASSERT_EQ(page, s.page);
        EXPECT_DOUBLE_EQ(doc.FoundLeft(), s.left);
        EXPECT_DOUBLE_EQ(doc.FoundTop(), s.top);
        EXPECT_DOUBLE_EQ(doc.FoundRight(), s.left + 500);
        EXPECT_DOUBLE_EQ(doc.FoundBottom(), s.top + 240);
        position = doc.FoundBottom();
    }
    EXPECT_EQ(doc.FindText("alpha", page, position), 0);

    // A position that is no hit of ours is a height on the page.
    EXPECT_EQ(doc.FindText("alpha", 1, 1500), 3);
    // A page beyond the document (a shorter one was built since) starts over.
    EXPECT_EQ(doc.FindText("alpha", 9, 1680), 1);
    EXPECT_DOUBLE_EQ(doc.FoundLeft(), 1440);
}

// A phrase the wrap split over two lines is found, its box covering both
// parts; the next search goes on after it.
TEST_F(PrintDocumentTest, FindMatchesAcrossAWrappedLine) {
    doc.Paragraph(std::string(86, 'a') + " Child Support is due; child support");  // wraps before "Support"
    doc.EndDoc();
    ASSERT_EQ(doc.page(1).body.size(), 2u);
    ASSERT_EQ(doc.page(1).body[1].text, "Support is due; child support");

    EXPECT_EQ(doc.FindText("child support", 1, 0), 1);
    EXPECT_DOUBLE_EQ(doc.FoundLeft(), 1440);                // "Support" on the second line
    EXPECT_DOUBLE_EQ(doc.FoundTop(), 1440);                 // "Child" on the first
    EXPECT_DOUBLE_EQ(doc.FoundRight(), 1440 + 87 * 100 + 500);
    EXPECT_DOUBLE_EQ(doc.FoundBottom(), 1440 + 2 * 240);

    EXPECT_EQ(doc.FindText("child support", 1, doc.FoundBottom()), 1);
    EXPECT_DOUBLE_EQ(doc.FoundLeft(), 1440 + 16 * 100);
    EXPECT_DOUBLE_EQ(doc.FoundTop(), 1440 + 240);
    EXPECT_EQ(doc.FindText("child support", 1, doc.FoundBottom()), 0);
}

TEST_F(PrintDocumentTest, TheFindMarkIsNoPartOfThePages) {
    doc.Paragraph("alpha");
    doc.EndDoc();
    doc.StartOverlay(1);
    doc.Text("Page 1 of 1");
    doc.EndOverlay();
    const size_t body = doc.page(1).body.size(), overlay = doc.page(1).overlay.size();

    ASSERT_EQ(doc.FindText("alpha", 1, 0), 1);
    doc.setFindMark(1, {doc.FoundLeft(), doc.FoundTop(), doc.FoundRight(), doc.FoundBottom()});
    EXPECT_EQ(doc.findMarkPage(), 1);
    EXPECT_EQ(doc.page(1).body.size(), body);
    EXPECT_EQ(doc.page(1).overlay.size(), overlay);

    doc.clearFindMark();
    EXPECT_EQ(doc.findMarkPage(), 0);
    EXPECT_EQ(doc.pageText(1), "alpha\nPage 1 of 1");
}

TEST_F(PrintDocumentTest, PrinterObjectWorksInItsScaleAndNeverPrintsAFailedJob) {
    q::PrinterObject& p = q::printer();
    p.KillDoc();
    p.ScaleMode = q::pmMillimeters;
    p.DrawWidth = 5;
    p.CurrentX = 15;
    p.CurrentY = 15;
    p.Print("first job");
    EXPECT_NEAR(p.page(1).body.back().x1, 15 * 1440 / 25.4, 1e-9);
    p.Line(15, 40, 191, 120, 0, true);
    EXPECT_EQ(p.page(1).body.back().kind, q::PageItem::Kind::Box);
    EXPECT_DOUBLE_EQ(p.page(1).body.back().penWidth, 5 * 1440.0 / 300);

    host.failNextPrint("the printer is out of paper");
    EXPECT_THROW(p.EndDoc(), q::RuntimeError);
    EXPECT_FALSE(p.hasJob());

    // A printout that stops half-way is dropped too.
    try {
        q::PrinterJob job;
        p.Print("half a page");
        throw q::RuntimeError(q::ErrorKind::InvalidValue, "a report step failed");
    } catch (const q::RuntimeError&) {
    }
    {
        q::PrinterJob job;
        p.Print("second job");
        job.end();
    }
    ASSERT_EQ(host.printouts.size(), 1u);
    EXPECT_EQ(host.printouts[0], std::vector<std::string>{"second job"});
    p.ScaleMode = q::pmTwips;
}

}  // namespace
