// The RTF reader and the layout of rich text in a print document.

#include <gtest/gtest.h>

#include "platform/print_document.h"
#include "platform/rtf.h"
#include "platform/scripted_host.h"

namespace {

const char* const kNote =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset0 Tahoma;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Writer 5;}\\viewkind4\\uc1\\pard\\f1\\fs20 Plain \\b bold\\b0  \\i italic\\i0  "
    "\\ul under\\ulnone\\par\r\n"
    "\\qc\\fs32\\cf1 Big red\\cf0\\fs20\\tab tabbed \\{braces\\} back\\\\slash caf\\'e9 \\u8212?dash \\foo skipped\\par\r\n"
    "\\pard\\li720 Indented}";

TEST(RtfReader, ReadsEachFeatureOfTheNotes) {
    auto paragraphs = q::ReadRtf(kNote, q::Font{"Times New Roman", 12});
    ASSERT_EQ(paragraphs.size(), 3u);

    const auto& first = paragraphs[0];
    EXPECT_EQ(first.text(), "Plain bold italic under");  // a blank after a word is its delimiter
    ASSERT_GE(first.runs.size(), 5u);
    EXPECT_EQ(first.runs[0].font, (q::Font{"Tahoma", 10}));
    EXPECT_TRUE(first.runs[1].font.bold);
    EXPECT_EQ(first.runs[1].text, "bold");
    EXPECT_TRUE(first.runs[3].font.italic);
    EXPECT_TRUE(first.runs[5].font.underline);

    const auto& second = paragraphs[1];
    EXPECT_EQ(second.align, q::RtfParagraph::Align::Center);
    EXPECT_EQ(second.runs[0].text, "Big red");
    EXPECT_DOUBLE_EQ(second.runs[0].font.size, 16);
    EXPECT_EQ(second.runs[0].color, 0x0000FF);
    // Escapes, Windows-1252 and Unicode characters; the unknown word and
    // the \* group are dropped, the generator's name never shows.
    EXPECT_EQ(second.text(), "Big red\ttabbed {braces} back\\slash caf\xC3\xA9 \xE2\x80\x94" "dash skipped");

    EXPECT_EQ(paragraphs[2].align, q::RtfParagraph::Align::Left);
    EXPECT_DOUBLE_EQ(paragraphs[2].leftIndent, 720);
    EXPECT_EQ(q::RtfPlainText(kNote).find("Writer"), std::string::npos);
}

TEST(RtfReader, LaysOutParagraphsTabsAlignmentAndPages) {
    q::ScriptedHost host;
    struct Sheet : q::PropertyOwner, q::PrintDocument {
        Sheet() : q::PrintDocument(this) { StartDoc(); }
        void propertyChanged(q::PropBase&) override {}
    } doc;
    doc.TextRTF(kNote);
    const auto& body = doc.page(1).body;
    auto find = [&](const std::string& text) -> const q::PageItem& {
        for (const auto& i : body)
            if (i.text.rfind(text, 0) == 0) return i;
        throw std::runtime_error("no item " + text);
    };
    EXPECT_DOUBLE_EQ(find("Plain").x1, 1440);
    EXPECT_DOUBLE_EQ(find("Indented").x1, 1440 + 720);
    EXPECT_GT(find("Big red").x1, 1440);  // centred
    // The tab goes to the next 720-twip stop after "Big red" (7 x 160).
    EXPECT_DOUBLE_EQ(find("tabbed").x1 - find("Big red").x1, 1440 - 0);
    EXPECT_GT(find("Indented").y1, find("Big red").y1);

    // A bulleted item hangs: the tab after the bullet goes to the left
    // indent, where the item's wrapped lines begin too.
    doc.StartDoc();
    doc.TextRTF("{\\rtf1\\pard\\li360\\fi-240 \\'95\\tab " + std::string(60, 'w') + " " + std::string(60, 'w') + "\\par}");
    const auto& item = doc.page(1).body;
    ASSERT_EQ(item.size(), 3u);
    EXPECT_DOUBLE_EQ(item[0].x1, 1440 + 120);  // the bullet
    EXPECT_DOUBLE_EQ(item[1].x1, 1440 + 360);
    EXPECT_DOUBLE_EQ(item[2].x1, 1440 + 360);
    EXPECT_GT(item[2].y1, item[1].y1);

    std::string many = "{\\rtf1 ";
    for (int i = 0; i < 120; ++i) many += "Paragraph " + std::to_string(i) + "\\par ";
    many += "}";
    doc.StartDoc();
    doc.TextRTF(many);
    EXPECT_EQ(doc.PageCount(), 3);
    EXPECT_DOUBLE_EQ(doc.page(2).body.front().y1, 1440);
    EXPECT_EQ(doc.page(3).body.back().text, "Paragraph 119");
}

}  // namespace
