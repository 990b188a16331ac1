#pragma once
// A small reader of rich text (RTF): the subset the program's notes and
// manuals use.
//
//   std::vector<q::RtfParagraph> doc = q::ReadRtf(text, q::Font{"Tahoma", 10});
//   for (auto& p : doc) for (auto& run : p.runs) ... run.text, run.font, run.color
//
// Understood: paragraphs (\par, \pard, \line, \page), bold, italic and
// underline (\b \i \ul and their 0 forms, \ulnone, \plain), font size
// (\fs, half points), the font table (\fonttbl, \f), the colour table
// (\colortbl, \cf), tabs (\tab), alignment (\ql \qc \qr \qj), indents
// (\li \ri \fi) and space before and after (\sb \sa) in twips, escaped
// characters (\\ \{ \} \~ \_ \-), \'hh in Windows-1252, \uN with its \ucN
// fallback count, and the named quotes, dashes and bullet.  Unknown control
// words are skipped, and so are groups marked \* and the destinations that
// hold no text (style sheet, info, pictures, headers, lists).  Line ends in
// the source are not text.  Texts come out in UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/properties.h"

namespace q {

struct RtfRun {
    std::string text;  // a tab is '\t', a line break inside the paragraph '\n'
    Font font;
    Color color = 0;
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
    enum class Align { Left, Center, Right } align = Align::Left;
    double leftIndent = 0, rightIndent = 0, firstIndent = 0;  // twips
    double spaceBefore = 0, spaceAfter = 0;                   // twips
    bool pageBreakBefore = false;
    // The paragraph's text, runs joined.
    std::string text() const;
};

// The paragraphs of an RTF text; text outside any paragraph mark ends as a
// last paragraph.  `base` is the font before the text sets one.  A text
// that is not RTF reads as plain text, one paragraph per line.
std::vector<RtfParagraph> ReadRtf(std::string_view rtf, const Font& base);

// The plain text: paragraphs joined with CR LF.
std::string RtfPlainText(std::string_view rtf);

}  // namespace q
