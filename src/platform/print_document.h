#pragma once
// The print document: pages of drawing on US Letter paper, built by the
// reports, the court worksheets and the manuals, then shown in the preview,
// printed and saved as PDF through one painting routine of the front end.
//
//   q::PrintDocument& d = printPreviewWindow().Document;
//   d.StartDoc();                        // one empty page, position at the margins
//   d.FontName = "Tahoma"; d.FontSize = 12; d.FontBold = true;
//   d.Text("Prepared By:  ");            // keeps the line open
//   d.Paragraph("A. Lawyer");            // ends it: back to MarginLeft, one line down
//   d.CurrentX = 1440; d.CurrentY = 14760; d.Text("footer");   // absolute placement
//   d.DrawLine(1440, 2000, 10800, 2000);
//   d.StartOverlay(1); d.Text("Page 1 of 2"); d.EndOverlay();
//   d.EndDoc();
//
// Units are twips (1440 to the inch) from the page's top-left corner; the
// printer object (platform/printer_object.h) works in its own scale.
//
// Text flows: a text that does not fit before the right margin wraps at a
// blank to MarginLeft, and CR LF starts a new line.  The page-break rule:
// when ending a line leaves no room for another line above the bottom
// margin, the next text written goes to a new page, unless the caller first
// places the position itself (sets CurrentY) or starts a page; so forms
// drawn at absolute positions never get a page they did not ask for.
//
// Each page has its body, an overlay layer (drawn after the body, part of
// the document: page numbers) and the find mark, a display-only layer that
// is never printed or exported.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/properties.h"

namespace q {

struct PageItem {
    enum class Kind { Text, Line, Box, Picture } kind = Kind::Text;
    // Text: the box of the text (left, top, right, bottom); line: its ends;
    // box: two corners; picture: left, top, right, bottom it is stretched to.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    Font font;
    Color color = 0;  // text or pen colour
    double penWidth = 15;  // twips
    std::int32_t penStyle = 0;  // 0 solid, 1 dash, 2 dot, 5 none
    std::int32_t brushStyle = 1;  // 0 solid fill, 1 none
    Color brushColor = 0xFFFFFF;
    Picture picture;
};

struct DocumentPage {
    std::vector<PageItem> body;
    std::vector<PageItem> overlay;
};

// A box on a page, in twips.
struct PageBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Page size in twips.
inline constexpr double kLetterWidth = 12240;
inline constexpr double kLetterHeight = 15840;

// The drawing state and the pages.  A property group like Geometry: the
// class that holds it (a control, the printer object) owns the properties.
class PrintDocument {
public:
    explicit PrintDocument(PropertyOwner* owner);
    virtual ~PrintDocument() = default;
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    // Position of the next text (its top-left corner), in the document's
    // units.  Setting CurrentY cancels a pending page break.
    Prop<double> CurrentX;
    Prop<double> CurrentY;
    Prop<std::string> FontName;
    Prop<double> FontSize;
    Prop<bool> FontBold;
    Prop<bool> FontItalic;
    Prop<bool> FontUnderline;
    Prop<Color> TextColor;
    // Margins in twips.
    Prop<double> MarginLeft;
    Prop<double> MarginTop;
    Prop<double> MarginRight;
    Prop<double> MarginBottom;
    // Lines and boxes: pen width in twips, colour, style (0 solid, 1 dash,
    // 2 dot, 5 none); fill style (0 solid, 1 none) and colour.
    Prop<double> PenWidth;
    Prop<Color> PenColor;
    Prop<std::int32_t> PenStyle;
    Prop<std::int32_t> BrushStyle;
    Prop<Color> BrushColor;

    // A new, empty document of one page in place of the one held.
    void StartDoc();
    // Ends the document: it can be paged, printed, searched and saved.  A
    // second call changes nothing.
    void EndDoc();
    // Drops every page.
    void DiscardDocument();
    bool isEnded() const { return ended_; }
    // Ends the page; drawing goes on at the top margin of a new page.
    void NewPage();

    // Writes text at the position and leaves the position after it.
    void Text(std::string_view text);
    // Writes text and ends the line; an empty text only ends the line.
    void Paragraph(std::string_view text = {});
    // Appends a whole RTF text, laid out between the margins over as many
    // pages as it needs, starting on a new line.
    void TextRTF(std::string_view rtf);
    // Width of the widest line and height of all lines (CR LF separated)
    // in the current font, in the document's units.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;

    // With the current pen (and fill, for rectangles).
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRectangle(double x1, double y1, double x2, double y2);
    // A picture at its own size (15 twips to the pixel) or stretched.
    void DrawPicture(const Picture& picture, double x, double y);
    void DrawPicture(const Picture& picture, double x, double y, double width, double height);

    // Drawing that follows goes onto the overlay layer of page `page`
    // (1-based), on top of what it holds already, until EndOverlay.
    void StartOverlay(int page);
    void EndOverlay();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // 1-based.
    const DocumentPage& page(int number) const;
    const std::vector<DocumentPage>& pages() const { return pages_; }
    double pageWidth() const { return landscape_ ? kLetterHeight : kLetterWidth; }
    double pageHeight() const { return landscape_ ? kLetterWidth : kLetterHeight; }
    bool landscape() const { return landscape_; }
    // The text items of a page's body and overlay, one per line, in the
    // order they were written (what find searches).
    std::string pageText(int number) const;

    // Finds `text` (ignoring case) at or after page `fromPage` and
    // `position`: 0 is the top of the page; after a hit, the value of
    // FoundBottom continues after that hit, another hit on the same line
    // included.  A page's lines are searched as one text, a line that
    // follows another read after one blank, so a phrase wrapped onto the
    // next line is found; its box then covers both lines.  Answers the page
    // of the hit and sets the Found box, or 0.
    // A start page below 1 or beyond the last page starts at page 1, top.
    int FindText(std::string_view text, int fromPage, double position);
    double FoundLeft() const { return found_.left; }
    double FoundTop() const { return found_.top; }
    double FoundRight() const { return found_.right; }
    double FoundBottom() const { return found_.bottom; }

    // The display-only mark around a hit; never printed or exported.
    void setFindMark(int page, const PageBox& box);
    void clearFindMark();
    int findMarkPage() const { return markPage_; }
    const PageBox& findMark() const { return mark_; }

protected:
    // Twips per unit of the document's coordinates.
    virtual double twipsPerUnit() const { return 1; }
    // Whether text wraps at the right margin and breaks pages.
    virtual bool flowsText() const { return true; }
    // Told after every change of the pages or the mark.
    virtual void pagesChanged() {}
    void setLandscape(bool on) { landscape_ = on; }
    // Starts a document when none is open (the printer's first drawing).
    void ensurePage();
    // A job of `pages` empty pages, nothing ended, found or marked.
    void resetJob(std::size_t pages);
    // Writes one piece of text; `endLine` ends the line after it.
    void write(std::string_view text, bool endLine);
    void endLine();
    Font currentFont() const;
    void add(PageItem item);

private:
    void writeLine(std::string_view text);
    void breakIfPending();
    double toTwips(double v) const { return v * twipsPerUnit(); }
    double fromTwips(double v) const { return v / twipsPerUnit(); }
    PageItem penItem(PageItem::Kind kind, double x1, double y1, double x2, double y2) const;

    std::vector<DocumentPage> pages_;
    int current_ = 0;     // 0-based page drawn on
    int overlayPage_ = -1;  // 0-based page whose overlay is open, or -1
    bool ended_ = false;
    bool landscape_ = false;
    bool pendingBreak_ = false;
    double lineHeight_ = 0;  // tallest text on the line being written, twips
    PageBox found_;
    struct Hit {
        int page = 0;       // 1-based; 0 when none
        size_t offset = 0;  // byte offset of the hit in the page's searched text
        double bottom = 0;
    } lastHit_;
    int markPage_ = 0;
    PageBox mark_;
};

}  // namespace q
