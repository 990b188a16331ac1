/*
 * Builds a paged document as lists of PageItems, always stored in twips, while CurrentX/CurrentY
 * hold the document's own units through toTwips/fromTwips. Plain text goes through write, which
 * splits at line ends, then writeLine, which wraps at blanks, then endLine, which moves down and
 * may set pendingBreak_ so the next text opens a page. TextRTF lays out parsed paragraphs word by
 * word with its own page breaks. add sends every item to the open overlay or the current page, and
 * ensurePage starts a job on first drawing. FindText searches a per-page lowercased string and
 * maps each hit back to item boxes.
 */
#include "platform/print_document.h"

#include <algorithm>
#include <cmath>

#include "platform/errors.h"
#include "platform/rtf.h"
#include "platform/text.h"

namespace q {

namespace {

// The lines of a text: CR LF, a lone CR or a lone LF ends one.
std::vector<std::string_view> splitLines(std::string_view text) {
    // A break at the very end still yields a last, empty line: "a\r\nb" gives "a","b"; "a\r\n"
    // gives "a",""; an empty text gives one empty line.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// An empty string is measured as width 0 without asking the host; a line's height in a font is
// taken from the single letter "N".
double measureWidth(const Font& f, std::string_view s) { return s.empty() ? 0 : host().measurePageText(f, s).width; }
double lineHeightOf(const Font& f) { return host().measurePageText(f, "N").height; }

// A text at (left, top) of the given extent.
PageItem textItem(double left, double top, double width, double height, std::string_view text, const Font& font,
                  Color color) {
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.x1 = left;
    item.y1 = top;
    item.x2 = left + width;
    item.y2 = top + height;
    item.text = std::string(text);
    item.font = font;
    item.color = color;
    return item;
}

constexpr double kTabStep = 720;  // default tab stops, twips
// Used by DrawPicture's own-size form: a 100-pixel picture is 1500 twips.
constexpr double kTwipsPerPixel = 15;

}  // namespace

// Each property registers with the owner under its name; the margins default to 1440 twips, one
// inch on every side.
PrintDocument::PrintDocument(PropertyOwner* o)
    : CurrentX(*o, "CurrentX"),
      CurrentY(*o, "CurrentY"),
      FontName(*o, "FontName", "Arial"),
      FontSize(*o, "FontSize", 10),
      FontBold(*o, "FontBold"),
      FontItalic(*o, "FontItalic"),
      FontUnderline(*o, "FontUnderline"),
      TextColor(*o, "TextColor", 0),
      MarginLeft(*o, "MarginLeft", 1440),
      MarginTop(*o, "MarginTop", 1440),
      MarginRight(*o, "MarginRight", 1440),
      MarginBottom(*o, "MarginBottom", 1440),
      PenWidth(*o, "PenWidth", 15),
      PenColor(*o, "PenColor", 0),
      PenStyle(*o, "PenStyle", 0),
      BrushStyle(*o, "BrushStyle", 0),
      BrushColor(*o, "BrushColor", 0xFFFFFF) {
    // The caller's own CurrentY cancels a pending break; internal moves call store(), which the
    // hook itself relies on, so they leave the flag alone.
    CurrentY.setHook([this](const double& v) {
        pendingBreak_ = false;
        CurrentY.store(v);
    });
    FontSize.setHook([this](const double& v) {
        // !(v > 0) refuses zero, negative sizes and NaN alike.
        if (!(v > 0)) throwInvalidValue(FontSize);
        FontSize.store(v);
    });
}

Font PrintDocument::currentFont() const {
    return Font{FontName, FontSize, FontBold, FontItalic, FontUnderline};
}

void PrintDocument::StartDoc() {
    resetJob(1);
    CurrentX.store(fromTwips(MarginLeft));
    CurrentY.store(fromTwips(MarginTop));
    pagesChanged();
}

// StartDoc moves the position to the margins, so the caller's position is saved and put back after
// it.
void PrintDocument::ensurePage() {
    if (!pages_.empty()) return;
    // The first drawing of a job starts it where the caller placed it.
    const double x = CurrentX, y = CurrentY;
    StartDoc();
    CurrentX.store(x);
    CurrentY.store(y);
}

void PrintDocument::EndDoc() {
    overlayPage_ = -1;
    // The overlay is closed even on a repeated call, but only the first call marks the job ended
    // and notifies.
    if (ended_) return;
    ended_ = true;
    pagesChanged();
}

void PrintDocument::DiscardDocument() {
    resetJob(0);
    pagesChanged();
}

void PrintDocument::resetJob(std::size_t pages) {
    pages_.assign(pages, DocumentPage{});
    current_ = 0;
    overlayPage_ = -1;
    ended_ = false;
    pendingBreak_ = false;
    lineHeight_ = 0;
    lastHit_ = {};
    markPage_ = 0;
}

// With no job open, ensurePage first creates page 1, so a NewPage before any drawing leaves page 1
// blank and draws on page 2.
void PrintDocument::NewPage() {
    ensurePage();
    pages_.emplace_back();
    current_ = static_cast<int>(pages_.size()) - 1;
    pendingBreak_ = false;
    lineHeight_ = 0;
    CurrentX.store(fromTwips(MarginLeft));
    CurrentY.store(fromTwips(MarginTop));
    pagesChanged();
}

const DocumentPage& PrintDocument::page(int number) const {
    // Pages are numbered from 1; 0 or anything above PageCount throws.
    if (number < 1 || number > PageCount()) throw RuntimeError(ErrorKind::IndexOutOfRange, "no page " + std::to_string(number));
    return pages_[static_cast<size_t>(number - 1)];
}

void PrintDocument::add(PageItem item) {
    ensurePage();
    auto& page = pages_[static_cast<size_t>(overlayPage_ >= 0 ? overlayPage_ : current_)];
    (overlayPage_ >= 0 ? page.overlay : page.body).push_back(std::move(item));
    // Before EndDoc, notification comes from the page-level calls; once the job is ended, each
    // added item (an overlay page number, say) notifies at once.
    if (ended_) pagesChanged();
}

// ---------------------------------------------------------------------------
// Text

void PrintDocument::Text(std::string_view text) { write(text, false); }

void PrintDocument::Paragraph(std::string_view text) { write(text, true); }

// "a\r\nb" writes "a", ends that line, then writes "b"; the last line is ended only for Paragraph,
// so Paragraph("") only ends the line.
void PrintDocument::write(std::string_view text, bool endLineAfter) {
    ensurePage();
    auto lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        writeLine(lines[i]);
        if (i + 1 < lines.size() || endLineAfter) endLine();
    }
}

// Only a break set by endLine or TextRTF fires, and never while writing to an overlay; the
// position across the line is kept, and the new page's top margin replaces CurrentY.
void PrintDocument::breakIfPending() {
    if (!pendingBreak_ || overlayPage_ >= 0) return;
    const double x = CurrentX;
    NewPage();
    CurrentX.store(x);
}

void PrintDocument::writeLine(std::string_view text) {
    const Font f = currentFont();
    // An empty line adds nothing and never breaks a page; it only makes the line at least one font
    // height tall for endLine.
    if (text.empty()) {
        lineHeight_ = std::max(lineHeight_, lineHeightOf(f));
        return;
    }
    breakIfPending();
    const double right = pageWidth() - MarginRight;
    std::string_view rest = text;
    for (;;) {
        double x = toTwips(CurrentX);
        std::string_view fragment = rest;
        // The whole rest is measured first; wrapping is tried only when it runs past the right
        // margin, where right is pageWidth minus MarginRight, 10800 on portrait Letter.
        if (flowsText() && x + measureWidth(f, rest) > right) {
            // The longest run of words that fits; at the start of a line at
            // least the first word.
            size_t cut = std::string_view::npos;
            // cut ends as the last blank whose preceding text still fits; a blank at offset 0 is
            // skipped so a fragment is never empty.
            for (size_t blank = rest.find(' '); blank != std::string_view::npos; blank = rest.find(' ', blank + 1)) {
                if (blank == 0) continue;
                if (x + measureWidth(f, rest.substr(0, blank)) > right) break;
                cut = blank;
            }
            // Half a twip of slack absorbs rounding through the unit conversion; the line counts
            // as started once anything on it set lineHeight_.
            const bool atLineStart = x <= MarginLeft + 0.5 && lineHeight_ == 0;
            // When not even the first word fits and the line already holds text, the text moves to
            // the next line and is tried again there.
            if (cut == std::string_view::npos && !atLineStart && rest.find(' ') != std::string_view::npos) {
                endLine();
                breakIfPending();
                continue;
            }
            // At line start the first word is placed even if it overflows; with no blank at all,
            // the whole rest is placed past the margin.
            if (cut == std::string_view::npos) cut = rest.find(' ', 1);
            if (cut != std::string_view::npos) fragment = rest.substr(0, cut);
        }
        TextExtent e = host().measurePageText(f, fragment);
        add(textItem(x, toTwips(CurrentY), e.width, e.height, fragment, f, TextColor));
        lineHeight_ = std::max(lineHeight_, e.height);
        CurrentX.store(fromTwips(x + e.width));
        // Once all of the text has been placed, the line stays open so a following Text continues
        // on it.
        if (fragment.size() == rest.size()) return;
        rest.remove_prefix(fragment.size());
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        endLine();
        if (rest.empty()) return;
        breakIfPending();
    }
}

void PrintDocument::endLine() {
    // The line advances by its tallest text, or by one font height if nothing was written on it.
    const double advance = lineHeight_ > 0 ? lineHeight_ : lineHeightOf(currentFont());
    const double y = toTwips(CurrentY) + advance;
    lineHeight_ = 0;
    CurrentX.store(fromTwips(MarginLeft));
    CurrentY.store(fromTwips(y));
    // Example on portrait Letter with default margins: the bottom limit is 15840 - 1440 = 14400;
    // with y = 14200 and a 240-twip line, 14440 > 14400, so the next text goes to a new page.
    if (flowsText() && overlayPage_ < 0 && y + lineHeightOf(currentFont()) > pageHeight() - MarginBottom)
        pendingBreak_ = true;
}

double PrintDocument::TextWidth(std::string_view text) const {
    double w = 0;
    // Width is the widest line alone, while TextHeight adds up every line's height.
    for (auto line : splitLines(text)) w = std::max(w, measureWidth(currentFont(), line));
    return fromTwips(w);
}

double PrintDocument::TextHeight(std::string_view text) const {
    double h = 0;
    for (auto line : splitLines(text)) h += host().measurePageText(currentFont(), line).height;
    return fromTwips(h);
}

// ---------------------------------------------------------------------------
// Rich text

namespace {

// One run of text on an RTF line awaiting placement; x can be negative in a first line that hangs
// left of the paragraph indent.
struct Fragment {
    std::string text;
    Font font;
    Color color = 0;
    double x = 0;  // from the line's left edge
    double width = 0;
    double height = 0;
};

}  // namespace

void PrintDocument::TextRTF(std::string_view rtf) {
    ensurePage();
    // Any text already on the line ends that line first, so the RTF always starts at MarginLeft.
    if (toTwips(CurrentX) > MarginLeft + 0.5 || lineHeight_ > 0) endLine();
    breakIfPending();
    double y = toTwips(CurrentY);
    const double bottom = pageHeight() - MarginBottom;
    auto newPage = [&] {
        NewPage();
        y = toTwips(CurrentY);
    };

    for (const RtfParagraph& para : ReadRtf(rtf, currentFont())) {
        // A page break is skipped when the page is still untouched at its top margin, so no blank
        // page appears.
        if (para.pageBreakBefore && (y > MarginTop + 0.5 || !pages_[static_cast<size_t>(current_)].body.empty())) newPage();
        y += para.spaceBefore;
        const double left = MarginLeft + para.leftIndent;
        const double right = pageWidth() - MarginRight - para.rightIndent;
        // The height of a line with no text comes from the paragraph's last font, or from the
        // document font when the paragraph has no runs.
        const Font emptyFont = para.runs.empty() ? currentFont() : para.runs.back().font;

        std::vector<Fragment> line;
        double x = para.firstIndent;  // from `left`
        bool first = true;
        // Trailing blanks do not count towards the width used for alignment; a line that does not
        // fit goes to a new page unless it is already at the top, so a line taller than the page
        // is still placed. Centre example: right - left = 9360, width = 3360, shift = 3000.
        auto flush = [&] {
            double height = 0;
            double width = 0;
            for (const auto& p : line) {
                height = std::max(height, p.height);
                std::string_view t = p.text;
                while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
                if (!t.empty()) width = std::max(width, p.x + measureWidth(p.font, t));
            }
            if (height == 0) height = lineHeightOf(emptyFont);
            if (y + height > bottom && y > MarginTop + 0.5) newPage();
            double shift = 0;
            if (para.align == RtfParagraph::Align::Center) shift = std::max(0.0, (right - left - width) / 2);
            if (para.align == RtfParagraph::Align::Right) shift = std::max(0.0, right - left - width);
            for (auto& p : line) {
                // Fragments of blanks only add no item, but their width still moved the later
                // fragments.
                if (p.text.find_first_not_of(' ') == std::string::npos) continue;
                add(textItem(left + shift + p.x, y, p.width, p.height, p.text, p.font, p.color));
            }
            y += height;
            line.clear();
            x = 0;
            first = false;
        };
        // Appends a word (with its trailing blanks) to the line, joining it
        // to the last fragment when the font and colour are the same.
        auto place = [&](const std::string& word, const Font& font, Color color) {
            double w = measureWidth(font, word);
            std::string_view visible = word;
            while (!visible.empty() && visible.back() == ' ') visible.remove_suffix(1);
            const double visibleWidth = measureWidth(font, visible);
            if (!line.empty() && left + x + visibleWidth > right) flush();
            // Joining requires the new word to start exactly where the last fragment ends, so text
            // after a tab stays a separate item.
            if (!line.empty() && line.back().font == font && line.back().color == color &&
                line.back().x + line.back().width == x) {
                Fragment& last = line.back();
                last.text += word;
                last.width = measureWidth(font, last.text);
                x = last.x + last.width;
                return;
            }
            line.push_back({word, font, color, x, w, lineHeightOf(font)});
            x += w;
        };
        for (const RtfRun& run : para.runs) {
            std::string word;
            auto emit = [&] {
                if (!word.empty()) place(word, run.font, run.color);
                word.clear();
            };
            for (size_t i = 0; i < run.text.size(); ++i) {
                char c = run.text[i];
                if (c == '\n') {
                    emit();
                    // A line break on an empty line leaves a fragment with no text, so flush takes
                    // the run's font height and the blank line keeps its size.
                    if (line.empty()) line.push_back({"", run.font, run.color, 0, 0, lineHeightOf(run.font)});
                    flush();
                } else if (c == '\t') {
                    emit();
                    if (x < 0) {
                        // In the hanging part of a first line the left indent is
                        // the stop: a bullet's text lines up with the lines below.
                        x = 0;
                    } else {
                        // Stops fall every 720 twips from MarginLeft, not from the indent: x at
                        // 100 with no indent goes to 720, and x exactly at 720 goes to 1440.
                        const double absolute = left + x - MarginLeft;
                        x = (std::floor(absolute / kTabStep) + 1) * kTabStep - (left - MarginLeft);
                    }
                    // A stop past the right margin ends the line.
                    if (left + x > right) flush();
                } else {
                    word += c;
                    // A word collects its following blanks and is placed after the last blank of a
                    // run.
                    if (c == ' ' && (i + 1 == run.text.size() || run.text[i + 1] != ' ')) emit();
                }
            }
            emit();
        }
        // first makes an empty paragraph still take one line of height.
        if (!line.empty() || first) flush();
        y += para.spaceAfter;
    }
    lineHeight_ = 0;
    CurrentX.store(fromTwips(MarginLeft));
    CurrentY.store(fromTwips(y));
    // The same rule as endLine: with no room for another line, the next text starts a new page.
    if (y + lineHeightOf(currentFont()) > bottom) pendingBreak_ = true;
}

// ---------------------------------------------------------------------------
// Drawing

PageItem PrintDocument::penItem(PageItem::Kind kind, double x1, double y1, double x2, double y2) const {
    // Converts the corners to twips and takes the pen and fill as they are at the call, so later
    // property changes leave this item unchanged.
    PageItem item;
    item.kind = kind;
    item.x1 = toTwips(x1);
    item.y1 = toTwips(y1);
    item.x2 = toTwips(x2);
    item.y2 = toTwips(y2);
    item.color = PenColor;
    item.penWidth = PenWidth;
    item.penStyle = PenStyle;
    item.brushStyle = BrushStyle;
    item.brushColor = BrushColor;
    return item;
}

void PrintDocument::DrawLine(double x1, double y1, double x2, double y2) {
    add(penItem(PageItem::Kind::Line, x1, y1, x2, y2));
}

void PrintDocument::DrawRectangle(double x1, double y1, double x2, double y2) {
    // Corners are ordered, so x1 <= x2 and y1 <= y2 whichever corners were given.
    add(penItem(PageItem::Kind::Box, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)));
}

void PrintDocument::DrawPicture(const Picture& picture, double x, double y) {
    DrawPicture(picture, x, y, fromTwips(picture.widthPx * kTwipsPerPixel), fromTwips(picture.heightPx * kTwipsPerPixel));
}

void PrintDocument::DrawPicture(const Picture& picture, double x, double y, double width, double height) {
    if (picture.empty()) throw RuntimeError(ErrorKind::InvalidValue, "no picture to draw");
    PageItem item;
    item.kind = PageItem::Kind::Picture;
    item.x1 = toTwips(x);
    item.y1 = toTwips(y);
    item.x2 = toTwips(x + width);
    item.y2 = toTwips(y + height);
    item.picture = picture;
    add(std::move(item));
}

// While the overlay is open, text neither wraps to new pages nor sets a page break, because
// breakIfPending and endLine both check overlayPage_.
void PrintDocument::StartOverlay(int page) {
    if (page < 1 || page > PageCount())
        throw RuntimeError(ErrorKind::InvalidValue, "no page " + std::to_string(page) + " for an overlay");
    overlayPage_ = page - 1;
}

void PrintDocument::EndOverlay() {
    overlayPage_ = -1;
    pagesChanged();
}

// ---------------------------------------------------------------------------
// Find

std::string PrintDocument::pageText(int number) const {
    const DocumentPage& p = page(number);
    std::string out;
    const PageItem* previous = nullptr;
    for (const auto* layer : {&p.body, &p.overlay}) {
        for (const auto& item : *layer) {
            if (item.kind != PageItem::Kind::Text) continue;
            // Text items go on one output line when their tops lie within half a twip; previous
            // carries over from body to overlay here.
            if (previous) out += std::abs(previous->y1 - item.y1) < 0.5 ? "" : "\n";
            out += item.text;
            previous = &item;
        }
    }
    return out;
}

namespace {

// A page's text as find reads it: its text items in the order written,
// body then overlay.  Pieces written one after the other on a line follow
// each other directly; a new line, or a gap on the line, reads as one
// blank (the blank a wrapped line lost); the two layers never join.
struct SearchedText {
    // Maps each text item to where its text starts in the searched string.
    struct Piece {
        size_t start;  // offset of the piece in `text`
        const PageItem* item;
    };
    std::string text;
    std::vector<Piece> pieces;

    explicit SearchedText(const DocumentPage& page) {
        for (const auto* layer : {&page.body, &page.overlay}) {
            const PageItem* previous = nullptr;
            for (const auto& item : *layer) {
                if (item.kind != PageItem::Kind::Text) continue;
                if (previous) {
                    const bool onTheLine = std::abs(previous->y1 - item.y1) < 0.5;
                    // A blank separates pieces on different lines, or pieces more than half a twip
                    // apart on one line.
                    if (!onTheLine || std::abs(item.x1 - previous->x2) > 0.5) text += ' ';
                } else if (!text.empty()) {
                    // A NUL, instead of a blank, separates the body from the overlay.
                    text += '\0';
                }
                std::string lower = LCase(item.text);
                pieces.push_back({text.size(), &item});
                // The lowercased text is used only when its length is unchanged, so offsets still
                // index item.text; otherwise the original text is searched.
                text += lower.size() == item.text.size() ? lower : item.text;
                previous = &item;
            }
        }
    }

    // The piece holding the character at `offset` (a joining blank belongs
    // to the piece before it).
    const Piece& at(size_t offset) const {
        // upper_bound finds the first piece that starts after offset; the one before it holds the
        // offset. The first piece starts at 0 and any hit means pieces is not empty, so it - 1 is
        // valid.
        auto it = std::upper_bound(pieces.begin(), pieces.end(), offset,
                                   [](size_t o, const Piece& p) { return o < p.start; });
        return *(it - 1);
    }
};

}  // namespace

int PrintDocument::FindText(std::string_view text, int fromPage, double position) {
    if (text.empty() || pages_.empty()) return 0;
    if (fromPage < 1 || fromPage > PageCount()) {
        fromPage = 1;
        position = 0;
    }
    const std::string needle = LCase(text);
    // A position equal to the last hit's bottom on the same page means "after that hit", by
    // offset, which also finds a later hit on the same line.
    const bool continuing = lastHit_.page == fromPage && position != 0 && position == fromTwips(lastHit_.bottom);
    for (int p = fromPage; p <= PageCount(); ++p) {
        const SearchedText page(pages_[static_cast<size_t>(p - 1)]);
        // Searching again from off + 1 also finds hits that overlap the previous one.
        for (size_t off = page.text.find(needle); off != std::string::npos; off = page.text.find(needle, off + 1)) {
            const SearchedText::Piece& first = page.at(off);
            if (p == fromPage) {
                // Without continuing, a hit is skipped when its first item's top lies above
                // position.
                if (continuing ? off <= lastHit_.offset : first.item->y1 < toTwips(position) - 0.5) continue;
            }
            // The box of the hit: on each line it touches, from its first
            // character there to its last.
            const size_t end = off + needle.size();
            // Starts inverted so the first overlapping piece sets every edge, and more lines only
            // widen it.
            PageBox box{1e300, 1e300, -1e300, -1e300};
            for (auto piece = page.pieces.begin(); piece != page.pieces.end(); ++piece) {
                const PageItem& item = *piece->item;
                const size_t from = std::max(off, piece->start);
                const size_t to = std::min(end, piece->start + item.text.size());
                if (from >= to) continue;
                const std::string_view itemText = item.text;
                const double left = item.x1 + measureWidth(item.font, itemText.substr(0, from - piece->start));
                const double width = measureWidth(item.font, itemText.substr(from - piece->start, to - from));
                box = {std::min(box.left, left), std::min(box.top, item.y1), std::max(box.right, left + width),
                       std::max(box.bottom, item.y2)};
            }
            // A hit made only of separators touches no item text, so the box stays inverted.
            if (box.right < box.left) continue;  // only the blank between two lines
            found_ = {fromTwips(box.left), fromTwips(box.top), fromTwips(box.right), fromTwips(box.bottom)};
            lastHit_ = {p, off, box.bottom};
            return p;
        }
    }
    // With no hit, the last hit is cleared so a later call is not read as continuing.
    lastHit_ = {};
    return 0;
}

void PrintDocument::setFindMark(int page, const PageBox& box) {
    markPage_ = page;
    // The box arrives in document units and is stored in twips, like every PageItem.
    mark_ = {toTwips(box.left), toTwips(box.top), toTwips(box.right), toTwips(box.bottom)};
    pagesChanged();
}

void PrintDocument::clearFindMark() {
    // Nothing is notified when there is no mark to clear.
    if (markPage_ == 0) return;
    markPage_ = 0;
    pagesChanged();
}

}  // namespace q
