/*
 * Draws the court worksheets into the print preview document: Worksheet A for one family or both,
 * or Worksheet B followed by Worksheet C, each with its court header, ruled amount table, grey
 * cells, comments and footer. A Run holds the state of one print run: the document, the column
 * positions in a Geometry, a vertical unit taken from the worksheet font, and the money pattern.
 * Its helpers move CurrentX and CurrentY and write text, rules and grey fills. Each sheet method
 * writes its rows from top to bottom and records y marks as it goes, then draws the vertical rules
 * and shading between those marks before it starts a new page. Amounts come from the shared
 * worksheet value cells and header text from the page window's boxes. PrintPreviewCommand computes
 * or blanks the worksheet, hides the worksheet windows, begins the preview and calls
 * PrintWorksheetA or PrintWorksheetB, each of which calls setUp first and numberPages last.
 */
#include "worksheets/worksheet_printing.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "reports/print_preview_window.h"
#include "reports/printing.h"
#include "state/worksheet_display.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_rules.h"
#include "worksheets/worksheet_values.h"

namespace worksheet_printing {
namespace {

// Centring spans the whole page width rather than the space between the margins: a title 6000
// twips wide starts at (12240 - 6000) / 2 = 3120.
constexpr double kPageCentre = 12240;  // a centred text starts at (12240 - width) / 2
// Every footer and every page-number overlay is written at this fixed y, so they sit at the same
// height whatever the page above them holds.
constexpr double kFooterY = 14760;
// The y at which each later page begins: page 2 of a sheet, Worksheet C, and each comment
// continuation page.
constexpr double kLaterPageTop = 2160;
constexpr double kGrey = 9474192;      // red, green and blue 144
constexpr const char* kPercent = "###.#0%";
// The form numbers printed in the footers: Worksheet A pages carry kFormA, and Worksheet B and C
// pages carry kFormB.
constexpr const char* kFormA = "CC-DR-034";
constexpr const char* kFormB = "CC-DR-035";
// A comment line is read into a buffer of this many characters.
constexpr int kCommentLineLength = 170;

// The positions of a sheet's first page.
struct Geometry {
    // Positions in twips. left and right bound the ruled table. captionX and noteX start captions
    // and their indented lines. dateX and defendantX place the header's second columns. The last
    // three are the left edges of the amount columns, and each cell writes 100 twips inside its
    // edge.
    double left, right, headerTop, captionX, noteX, dateX, defendantX, parent1X, parent2X, combinedX;
};
// Worksheet A's table runs from one inch (1440) to 10800, and Worksheet B's is slightly wider.
// Only a sheet's first page uses these values as they stand: page 2 resets left, right and
// captionX in place.
constexpr Geometry kSheetA{1440, 10800, 2016, 1584, 1728, 4320, 6480, 6192, 7920, 9072};
constexpr Geometry kSheetB{1368, 10872, 1872, 1512, 1656, 4248, 6408, 6120, 7704, 9144};

// One print run: the document, the positions of the page being drawn, the
// vertical unit and the money pattern.
class Run {
public:
    // Only a reference to the document is kept, so the document must outlive the Run.
    explicit Run(q::PrintDocument& doc) : d(doc) {}

    q::PrintDocument& d;
    // Fetched once when the Run is built; the header and amount boxes are read from it while the
    // rows are drawn.
    WorksheetPageWindow& page = worksheetPageWindow();
    // Replaced by setUp and again by each sheet method. The page 2 code then changes some of its
    // fields in place, and Worksheet C relies on those changed values.
    Geometry g = kSheetA;
    // Every gap() is a fraction of this value. When measuring fails it stays 0, and gaps then add
    // nothing.
    double unit = 0;  // the height of "N" in the worksheet font
    std::string money;

    double y() const { return d.CurrentY; }
    // Moves down by a fraction of unit: with a unit of 240, a part of 1/8 moves the pen 30 twips.
    void gap(double part) { d.CurrentY = d.CurrentY() + unit * part; }
    void font(double size, bool bold) {
        d.FontSize = size;
        d.FontBold = bold;
    }
    void at(double x) { d.CurrentX = x; }
    // A full-width rule from g.left to g.right at the current y; the sheet methods call it after
    // each table line.
    void rule() { d.DrawLine(g.left, y(), g.right, y()); }
    void vertical(double x, double top, double bottom) { d.DrawLine(x, top, x, bottom); }
    // Fills a grey rectangle for one of the court form's shaded cells. The sheet methods call it
    // after the rows, from the y marks they recorded.
    void shade(double x1, double y1, double x2, double y2) {
        d.BrushColor = static_cast<q::Color>(kGrey);
        d.BrushStyle = 0;
        d.DrawRectangle(x1, y1, x2, y2);
    }

    // The caption's first part of a numbered line, in bold; `endLine` when
    // the caption goes on on the next line.
    void numbered(const char* title, bool endLine, double before = 1.0 / 8) {
        at(g.captionX);
        d.FontBold = true;
        // The gap comes before the bold text, so each numbered line starts a little below the rule
        // above it; by default the gap is an eighth of unit.
        gap(before);
        // Paragraph ends the printed line. Text leaves CurrentX just after the caption, so the
        // next call continues on the same line.
        if (endLine) d.Paragraph(title);
        else d.Text(title);
        d.FontBold = false;
    }
    // The first caption line of a lettered line.
    void lettered(const char* title, bool endLine) {
        at(g.captionX);
        gap(1.0 / 8);
        if (endLine) d.Paragraph(title);
        else d.Text(title);
    }
    // A label at `x` (bold when asked) and a box's text after it, in normal
    // type; answers where the text began.
    double labelled(double x, const char* label, const std::string& value, bool boldLabel = false) {
        at(x);
        d.FontBold = boldLabel;
        d.Text(label);
        // Recorded before the value is written, so the caller can underline only the part that was
        // filled in.
        const double start = d.CurrentX;
        d.FontBold = false;
        d.Text(value);
        return start;
    }
    void captionLine(double x, const char* text, bool endLine) {
        at(x);
        if (endLine) d.Paragraph(text);
        else d.Text(text);
    }

    // One amount cell: blank (and its cell Null) when the box shows only
    // its empty marker; the last cell of a line ends the line.
    void cell(double column, const q::TextBox& box, q::Variant& field, const char* marker, bool last,
              const std::string& pattern) {
        at(column + 100);
        // A box the worksheet left empty prints empty too.
        if (box.Text() == marker || box.Text().empty()) field = q::Variant::null();
        std::string text;
        // A null field prints as empty text, and a Format failure inside tryStep also leaves the
        // text empty instead of stopping the print. The nulling above writes into the caller's
        // WorksheetCell, so the cell stays null after printing.
        if (!field.isNull()) q::tryStep([&] { text = q::Format(field.toDouble(), pattern); });
        if (last) d.Paragraph(text);
        else d.Text(text);
    }
    void money3(const CellRow& row, int i, WorksheetCell& c) {
        // Writes a line with all three amount columns, the Combined cell ending the line. money2
        // omits Combined for lines whose Combined cell is shaded.
        cell(g.parent1X, row.Parent1[i], c.Parent1, "$", false, money);
        cell(g.parent2X, row.Parent2[i], c.Parent2, "$", false, money);
        cell(g.combinedX, row.Combined[i], c.Combined, "$", true, money);
    }
    void money2(const CellRow& row, int i, WorksheetCell& c) {
        cell(g.parent1X, row.Parent1[i], c.Parent1, "$", false, money);
        cell(g.parent2X, row.Parent2[i], c.Parent2, "$", true, money);
    }
    // The Combined cell the form leaves empty still ends the line.
    void emptyCombined() {
        // Writes nothing, but ends the line at the Combined column so the following rule falls
        // below it.
        at(g.combinedX + 100);
        d.Paragraph();
    }

    void footer(const char* form) {
        // Jumps to the fixed footer height, so the caller's y is lost; the sheet methods record
        // their marks before calling it.
        d.CurrentY = kFooterY;
        font(8, true);
        at(g.left);
        d.Text(form);
        d.FontBold = false;
        d.Text(" (Rev. 10/2025)");
        at(g.left + 8280);
        d.Text("CHSGW");
        d.FontSize = 8;
    }

    // Ends line 4's first caption line: "(*Extrapolated*)" in the Combined
    // column when the combined income lies above the top of the schedule
    // in use, as the screen marks it, unless extrapolation is turned off.
    void extrapolationNote(const q::Variant& combined) {
        // The schedule top depends on the formula preference. For example, a top of 30000 and a
        // combined income of 35000 print the note, and a top of 0 or below turns the test off.
        const double top = worksheet_rules::ScheduleTop(q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula"));
        if (!mainWindow().dont.Checked && top > 0 && combined > top) {
            at(g.combinedX + 100);
            d.Paragraph("(*Extrapolated*)");
        } else {
            // Without the note, the first caption line still ends here.
            d.Paragraph();
        }
    }
    void setUp(const Geometry& first);
    void header(int sheet, bool sheetB, const char* title, const char* ruleRef, const char* familyTitle);
    void worksheetA(int family);
    void worksheetB();
    void worksheetC();
    // A cell of Worksheet B's lines 7 to 11: "A  " or "B  " before the
    // amount, alone when the box shows its marker.
    void prefixed(double column, const q::TextBox& box, q::Variant& field, const char* prefix, const char* marker,
                  bool last, const std::string& pattern) {
        at(column + 100);
        // The worksheet shows the prefix alone where the line does not
        // apply (lines 10 and 11 without the adjustment).
        if (box.Text() == marker || box.Text() == prefix) field = q::Variant::null();
        std::string text = prefix;
        if (!field.isNull()) q::tryStep([&] { text += q::Format(field.toDouble(), pattern); });
        if (last) d.Paragraph(text);
        else d.Text(text);
    }
    void prefixedPair(const SheetRow& row, WorksheetCell& c, bool percent) {
        // Percentage rows use the "%" markers and a percentage pattern; every other row uses the
        // "$" markers and the money pattern.
        prefixed(g.parent1X, row.Parent1, c.Parent1, "A  ", percent ? "A  %" : "A  $", false, percent ? "##.#0%" : money);
        prefixed(g.parent2X, row.Parent2, c.Parent2, "B  ", percent ? "B  %" : "B  $", true, percent ? "##.#0%" : money);
    }
    void pair(double x1, double x2, const q::TextBox& b1, const q::TextBox& b2, WorksheetCell& c) {
        cell(x1, b1, c.Parent1, "$", false, money);
        cell(x2, b2, c.Parent2, "$", true, money);
    }
    void triple(const SheetRow& row, WorksheetCell& c) {
        cell(g.parent1X, row.Parent1, c.Parent1, "$", false, money);
        cell(g.parent2X, row.Parent2, c.Parent2, "$", false, money);
        cell(g.combinedX, row.Combined, c.Combined, "$", true, money);
    }
    // Caption lines after the first, each at `x`, the last left open for
    // the cells.
    void moreLines(double x, std::initializer_list<const char*> lines) {
        // Because k is incremented before the test, every line except the last ends with a
        // paragraph. With two captions, the first is written with Paragraph and the second with
        // Text, so the cells follow it.
        std::size_t k = 0;
        for (const char* line : lines) captionLine(x, line, ++k < lines.size());
    }
    // The head of a later page: "Case No.  " and the first family's case
    // number, underlined, then an empty line.
    void caseNumberHead() {
        d.FontSize = 10;
        // Always prints the first family's case number after a bold label. The underline below it
        // starts where the number began.
        const double numberStart = labelled(g.parent2X, "Case No.  ", page.CaseNumber[0].Text(), true);
        d.FontSize = 8;
        d.Paragraph();
        d.DrawLine(numberStart, y(), g.right, y());
        d.Paragraph();
    }
    void preparerLines(int sheet);
    void comments(const q::TextBox& box, double top, double limit, bool keepsTwoLines, const char* form);
    void numberPages();
};

void Run::setUp(const Geometry& first) {
    // Prepares a fresh run. Each step that touches the printer or the font settings is wrapped in
    // tryStep, so a step that fails keeps the earlier value instead of ending the print.
    money = worksheet_rules::MoneyPattern();
    q::tryStep([] { printing::ResetPrinterAttributes(); });
    const WorksheetDisplay& display = worksheetDisplay();
    q::tryStep([&] { d.FontName = display.WSFont.name; });
    q::tryStep([&] { d.FontSize = display.WSFontSize; });
    // The reset applies only when the document is a DocumentView; any other document skips it.
    if (auto* view = dynamic_cast<q::DocumentView*>(&d)) view->DocResetValue = 0;
    d.PenWidth = 4;
    unit = 0;
    q::tryStep([&] { unit = d.TextHeight("N"); });
    // A non-finite or negative height becomes 0, so gaps move nothing rather than moving the pen
    // by an invalid amount.
    if (!std::isfinite(unit) || unit < 0) unit = 0;
    g = first;
}

// The court's emblem: a plain seal of two rings of eight sides and a star
// of four strokes, 38 by 43 pixels (570 by 645 twips).
void drawSeal(q::PrintDocument& d, double left, double top) {
    // The centre lies half of the emblem's 570 by 645 twips in from its top-left corner; pi is
    // taken from acos(-1).
    const double cx = left + 285, cy = top + 322, pi = std::acos(-1.0);
    for (double r : {280.0, 220.0}) {
        for (int k = 0; k < 8; ++k) {
            // Vertices at 22.5° plus multiples of 45° give an octagon with a flat top and bottom;
            // each pass joins one vertex to the next.
            const double a1 = pi / 8 + k * pi / 4, a2 = a1 + pi / 4;
            d.DrawLine(cx + r * std::cos(a1), cy + r * std::sin(a1), cx + r * std::cos(a2), cy + r * std::sin(a2));
        }
    }
    for (int k = 0; k < 4; ++k) {
        // Each stroke crosses the centre and reaches 120 twips out on both sides, at 0°, 45°, 90°
        // and 135°, which gives eight points.
        const double a = k * pi / 4;
        d.DrawLine(cx - 120 * std::cos(a), cy - 120 * std::sin(a), cx + 120 * std::cos(a), cy + 120 * std::sin(a));
    }
}

// The court header of a sheet's first page.  `sheet` 0: the first family or
// Worksheet B; 1: the second family.
void Run::header(int sheet, bool b, const char* title, const char* ruleRef, const char* familyTitle) {
    WorksheetPageWindow& p = page;
    // The banner.
    d.CurrentY = g.headerTop - 2 * unit;
    const double boxTop = y();
    // Measured in the worksheet font at its size, on every sheet alike.
    q::tryStep([&] { d.FontSize = worksheetDisplay().WSFontSize; });
    d.FontBold = false;
    // The padding above the banner text is a quarter of an "X" at the worksheet font size; the
    // padding below it is a quarter of an "X" at 8 point bold.
    d.CurrentY = y() + d.TextHeight("X") * 0.25;
    at(g.left);
    font(8, true);
    d.Text("  This form contains Restricted Information.  ");
    // The box's right edge is where the text, with its surrounding spaces, ended.
    const double boxRight = d.CurrentX;
    d.CurrentY = y() + d.TextHeight("X") * 0.25;
    d.Paragraph();
    const double boxBottom = y();
    d.BrushStyle = 1;
    d.DrawRectangle(g.left, boxTop, boxRight, boxBottom);
    if (familyTitle) {
        // The split custody family title goes one inch to the right of the banner, on the banner's
        // top line.
        at(boxRight + 1440);
        d.CurrentY = boxTop;
        d.Text(familyTitle);
    }
    d.FontBold = false;

    // Emblem and court caption.
    d.CurrentY = g.headerTop;
    at(g.left);
    d.FontSize = 10;
    // The seal shares its top with the court line. The caption starts 650 twips in, past the
    // seal's 570-twip width.
    drawSeal(d, g.left, g.headerTop);
    d.CurrentY = g.headerTop;
    d.FontSize = 10;
    const double countyStart = labelled(g.left + 650, "CIRCUIT COURT FOR ", p.County[sheet].Text(), true);
    at(g.right - 1800);
    d.FontBold = true;
    d.Paragraph(" , MARYLAND");
    d.FontBold = false;
    // The underline runs from the start of the county text to where ", MARYLAND" begins.
    d.DrawLine(countyStart, y(), g.right - 1800, y());
    at(countyStart + 1440);
    d.FontSize = 8;
    d.Paragraph("          City/County");

    // Court address and telephone.
    d.FontSize = 10;
    const double addressStart = labelled(g.left + 650, "Located at ", p.CourtAddress[sheet].Text());
    // Each value is later underlined from where its own text began after its label.
    const double phoneStart = labelled(g.parent2X, "Telephone ", p.CourtPhone[sheet].Text());
    d.FontSize = 8;
    d.Paragraph();
    d.DrawLine(addressStart, y(), g.parent2X, y());
    d.DrawLine(phoneStart, y(), g.right, y());
    at(addressStart + 1440);
    d.Text("          Court Address");
    d.FontSize = 10;
    d.CurrentY = y() + d.TextHeight("X") * 0.5;

    // Case number.
    const double numberStart = labelled(g.parent2X, "Case No.  ", p.CaseNumber[sheet].Text());
    d.FontSize = 8;
    d.Paragraph();
    d.DrawLine(numberStart, y(), g.right, y());

    // The parties.
    const int plaintiff = sheet == 0 ? 0 : 2, defendant = plaintiff + 1;
    struct PartyRow {
        q::ControlArray<q::TextBox>* boxes;
        const char* label;
    } rows[] = {{&p.CaseName, nullptr},
                {&p.CaseAdd, "  Address"},
                {&p.CaseCity, "  City, State, Zip"},
                {&p.CasePhone, "  Telephone"},
                {&p.CaseEmail, "  E-mail"}};
    // Each pass writes both parties' values, underlines them and writes the labels beneath. On row
    // 0 the labels are Plaintiff and Defendant.
    for (int r = 0; r < 5; ++r) {
        font(10, false);
        at(g.left);
        d.Text((*rows[r].boxes)[plaintiff].Text());
        at(g.defendantX);
        const double defendantStart = d.CurrentX;
        d.Text((*rows[r].boxes)[defendant].Text());
        // "VS." goes between the two parties on the second (address) row only.
        if (r == 1) {
            at(g.parent1X - 100);
            font(8, true);
            d.Text("VS.");
            d.FontBold = false;
        }
        d.FontSize = 8;
        d.Paragraph();
        d.DrawLine(g.left, y(), g.left + 4320, y());
        d.DrawLine(defendantStart, y(), g.right, y());
        at(g.left);
        d.Text(r == 0 ? "  Plaintiff" : rows[r].label);
        at(g.defendantX);
        d.Paragraph(r == 0 ? "  Defendant" : rows[r].label);
        // No gap follows the last row, so the centred title comes directly after it.
        if (r < 4) gap(1.0 / 8);
    }
    d.FontItalic = false;
    d.FontBold = false;

    // Title and rule reference, centred on the page.
    font(10, true);
    // The title and the rule reference are each centred on their own measured width.
    at((kPageCentre - d.TextWidth(title)) / 2);
    d.Paragraph(title);
    at((kPageCentre - d.TextWidth(ruleRef)) / 2);
    d.Paragraph(ruleRef);
    font(8, false);

    // The notice.
    d.FontBold = true;
    at(g.left);
    d.Paragraph(b ? "You must file a Notice Regarding Restricted Information Pursuant to Rule 20-201.1 (form MDJ-008) "
                  : "You must file a Notice Regarding Restricted Information Pursuant to Rule 20-201.1 (form MDJ-008)");
    at(g.left);
    d.Paragraph("with this submission.");
    d.FontBold = false;

    // The children.
    gap(b ? 1.0 / 4 : 1.0 / 2);
    // Children start at index 1 for sheet 0 and at 7 for sheet 1. Each of the three rows pairs
    // child first+k on the left with child first+k+3 on the right, so sheet 0 prints 1 and 4, then
    // 2 and 5, then 3 and 6.
    const int first = sheet == 1 ? 7 : 1;
    for (int k = 0; k < 3; ++k) {
        d.FontSize = 10;
        at(g.left + 100);
        d.Text(p.Child[first + k].Text());
        at(g.dateX + 100);
        d.Text(p.Birth[first + k].Text());
        at(g.parent1X + 100);
        d.Text(p.Child[first + k + 3].Text());
        at(g.combinedX + 100);
        d.Paragraph(p.Birth[first + k + 3].Text());
        d.DrawLine(g.left, y(), g.left + 4320, y());
        d.DrawLine(g.parent1X, y(), g.right, y());
        font(8, false);
        at(g.left + 200);
        d.Text("Name of Child");
        at(g.dateX + 200);
        d.Text("Date of Birth");
        at(g.parent1X + 200);
        d.Text("Name of Child");
        at(g.combinedX + 200);
        d.Paragraph("Date of Birth");
        if (k < 2) gap(1.0 / 8);
    }
}

// The marks of a Worksheet A page.
struct MarksA {
    // The y positions recorded while the rows are written; the shading and vertical rules drawn
    // after the table run between them.
    double headRule = 0, tableTop = 0, line2 = 0, line3 = 0, line4 = 0, line4a = 0, line5 = 0, line6 = 0, bottom = 0;
};

// The column heads under the rule at the current position.
void columnHeads(Run& r, double after) {
    // Writes the three bold column names, moves down by `after` and rules beneath them.
    r.font(8, true);
    r.at(r.g.parent1X + 200);
    r.d.Text("Parent 1");
    r.at(r.g.parent2X + 200);
    r.d.Text("Parent 2");
    r.at(r.g.combinedX + 200);
    r.d.Paragraph("Combined");
    r.d.FontBold = false;
    r.gap(after);
    r.rule();
}

void Run::preparerLines(int sheet) {
    // Preparedby holds two boxes per sheet, so sheet s uses boxes 2s and 2s+1; Worksheet B, sheet
    // 2, uses 4 and 5. The second preparer line starts under the start of the first name.
    gap(1.0 / 2);
    d.Text("Prepared By:  ");
    const double nameStart = d.CurrentX;
    d.Text(page.Preparedby[2 * sheet].Text());
    at(g.parent2X + 100);
    d.Text("Date:  ");
    d.Paragraph(page.Dated[sheet].Text());
    at(nameStart);
    d.Paragraph(page.Preparedby[2 * sheet + 1].Text());
    gap(1.0 / 2);
    rule();
}

// Worksheet A of a family (0 the only or first, 1 the second), from its
// header to its comments' last continuation page.
void Run::worksheetA(int family) {
    WorksheetPageWindow& p = page;
    MainWindow& m = mainWindow();
    // The first family's values live in A and the second family's in SA. i selects the matching
    // box index in every CellRow.
    WorksheetACells& c = family == 0 ? worksheetValues().A : worksheetValues().SA;
    const int i = family;
    const bool second = family == 1;
    g = kSheetA;

    const char* familyTitle = nullptr;
    // Only split custody gives a family title. With OptionMother set, family 0 is titled Parent
    // 1's family and family 1 Parent 2's; with it clear, the titles swap.
    if (m.SplitOption.Value) {
        const bool firstIsParent1 = m.OptionMother.Value;
        familyTitle = (firstIsParent1 != second) ? "Parent 1's Family - Split Custody Worksheet"
                                                 : "Parent 2's Family - Split Custody Worksheet";
    }
    header(family, false, "WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY", "Md. Rule 9-206(c)",
           familyTitle);

    MarksA mk;
    gap(1.0 / 2);
    mk.headRule = y();
    rule();
    columnHeads(*this, 1.0 / 4);
    mk.tableTop = y();

    // Line 1 to 1d.
    numbered("1. MONTHLY ACTUAL INCOME", false);
    d.Paragraph(" (Before taxes)");
    captionLine(g.noteX, second ? "(Code, FL §12-201 (b))" : "(Code, Family Law Article §12-201(b))", false);
    money2(p.Line1, i, c.A1);
    rule();
    struct Lettered {
        const char* title;
        const CellRow& row;
        WorksheetCell& cell;
    } income[] = {{"a. Minus pre-existing child support payment actually paid", p.Line1a, c.A1a},
                  {"b. Minus alimony actually paid", p.Line1b, c.A1b},
                  {"c. Plus/minus alimony awarded in this case", p.Line1c, c.A1c},
                  {"d. Minus multifamily adjustment", p.Line1d, c.A1d}};
    // Each lettered income line gets its caption, its two cells and an eighth-unit gap before its
    // rule.
    for (Lettered& l : income) {
        lettered(l.title, false);
        money2(l.row, i, l.cell);
        gap(1.0 / 8);
        rule();
    }
    mk.line2 = y();

    numbered("2. MONTHLY ADJUSTED ACTUAL INCOME", false);
    money3(p.Line2, i, c.A2);
    gap(1.0 / 8);
    rule();
    mk.line3 = y();

    numbered("3. PERCENTAGE SHARE OF INCOME", true);
    captionLine(g.captionX, "(Divide each parent's income on line 2 by the", true);
    captionLine(g.captionX, "combined income on line 2.)", false);
    cell(g.parent1X, p.Line3.Parent1[i], c.A3.Parent1, "%", false, kPercent);
    cell(g.parent2X, p.Line3.Parent2[i], c.A3.Parent2, "%", true, kPercent);
    rule();
    mk.line4 = y();

    numbered("4. BASIC CHILD SUPPORT OBLIGATION", false);
    d.Text(" (Apply ");
    extrapolationNote(c.A2.Combined);
    captionLine(g.captionX, "line 2 Combined Income to Child Support Schedule.)", false);
    cell(g.combinedX, p.Line4.Combined[i], c.A4.Combined, "$", true, money);
    rule();
    mk.line4a = y();

    struct Expense {
        const char* title;
        const char* reference;
        double referenceX;
        const CellRow& row;
        WorksheetCell& cell;
        bool gapBeforeRule;
    } expenses[] = {
        {"a. Work-Related Child Care Expenses", "(Code, Family Law Article §12-204(g))",
         second ? g.noteX : g.captionX, p.Line4a, c.A4a, false},
        {"b. Health Insurance Expenses", "(Code, Family Law Article §12-204(h)(1))", second ? g.noteX : g.captionX,
         p.Line4b, c.A4b, false},
        {"c. Extraordinary Medical Expenses", "(Code, Family Law Article §12-204(h)(2))", g.captionX, p.Line4c,
         c.A4c, second},
    };
    // On the second family's sheet, lines a and b put their references at noteX, and only line c
    // gets an extra gap before its rule.
    for (Expense& e : expenses) {
        lettered(e.title, true);
        captionLine(e.referenceX, e.reference, false);
        money3(e.row, i, e.cell);
        if (e.gapBeforeRule) gap(1.0 / 8);
        rule();
    }
    // Line d has a three-line caption, so it is written outside the expenses table.
    lettered("d. Cash Medical Support (Code, Family Law Article §12-102(c)", true);
    captionLine(g.noteX, "- applies only to a child support order under Title IV,", true);
    captionLine(g.noteX, "Part D of the Social Security Act.)", false);
    money3(p.Line4d, i, c.A4d);
    rule();
    lettered("e. Additional Expenses ", false);
    d.Text(second ? "(Code, Family Law Article §12-204(i))" : "(Code, Family Law Article §12-104(i))");
    money3(p.Line4e, i, c.A4e);
    gap(1.0 / 8);
    rule();
    mk.line5 = y();

    numbered("5. TOTAL CHILD SUPPORT OBLIGATION", true);
    captionLine(g.captionX, "(Add lines 4, 4a, 4b, 4c, 4d and 4e)", false);
    cell(g.combinedX, p.Line5.Combined[i], c.A5.Combined, "$", true, money);
    rule();
    mk.line6 = y();

    struct Total {
        std::vector<const char*> caption;  // the first in bold
        const CellRow& row;
        WorksheetCell& cell;
    } totals[] = {
        {{"6. EACH PARENT'S CHILD SUPPORT OBLIGATION",
          second ? "(Multiply line 5 by line 3 for each parent)" : "(Multiply line 5 by line 3 for each parent.)"},
         p.Line6, c.A6},
        {{"7. TOTAL DIRECT PAY BY EACH PARENT", "(Add the expenses shown on lines ",
          "4a, 4b, 4c, 4d and 4e paid by each parent.)"},
         p.Line7, c.A7},
        {{"8. RECOMMENDED CHILD SUPPORT AMOUNT", "(Subtract line 7 from line 6 for each parent.)"}, p.Line8, c.A8},
    };
    // Writes a totals line: the bold first caption, then the remaining caption lines with only the
    // last left open, then the two parent cells and an empty Combined that ends the line.
    auto total = [&](const Total& t, double before) {
        numbered(t.caption[0], true, before);
        for (std::size_t k = 1; k < t.caption.size(); ++k)
            captionLine(g.captionX, t.caption[k], k + 1 < t.caption.size());
        cell(g.parent1X, t.row.Parent1[i], t.cell.Parent1, "$", false, money);
        cell(g.parent2X, t.row.Parent2[i], t.cell.Parent2, "$", false, money);
        emptyCombined();
    };
    for (const Total& t : totals) {
        total(t, 1.0 / 8);
        rule();
    }
    mk.bottom = y();

    // Closing page 1.
    footer(kFormA);
    for (double x : {g.left, g.right, g.parent1X, g.parent2X, g.combinedX}) vertical(x, mk.headRule, mk.bottom);
    shade(g.combinedX, mk.tableTop, g.right, mk.line2);
    shade(g.combinedX, mk.line3, g.right, mk.line4);
    shade(g.combinedX, mk.line6, g.right, mk.bottom);
    shade(g.parent1X, mk.line4, g.combinedX, mk.line4a);
    shade(g.parent1X, mk.line5, g.combinedX, mk.line6);
    d.NewPage();

    // Page 2.
    d.CurrentY = kLaterPageTop;
    // Page 2 keeps the first page's column positions but resets the table's edges and the caption
    // start.
    g.left = 1440;
    g.right = g.left + 9360;
    g.captionX = g.left + 144;
    // Only the first family's page 2 carries the case number head.
    if (!second) caseNumberHead();
    const double headRule2 = y();
    rule();
    columnHeads(*this, 1.0 / 2);
    const double tableTop2 = y();
    total(Total{{"9. RECOMMENDED CHILD SUPPORT ORDER", "(Bring down amount from line 8 for the",
                 "non-custodial parent only. If this is", "a negative number, see Comment (2) below.)"},
                p.Line9, c.A9},
          second ? 1.0 / 8 : 1.0 / 4);
    gap(1.0 / 4);
    rule();
    const double line9Bottom = y();

    // Comments paragraph, comment area and preparer lines.
    gap(1.0 / 4);
    const char* paragraph[] = {
        "Comments or special adjustments, such as (1) any adjustment for certain third party benefits paid to or",
        "for the child of an obligor who is disabled, retired, or receiving benefits as a result of a compensable",
        "claim (see Code, Family Law Article, 12-204(j)) or (2) that there is a negative dollar amount on line 9,",
        "which indicates a recommended child support order directing the custodial parent to reimburse the",
        second ? "non-custodial parent this amount for \"direct pay\" expenses:"
               : "non-custodial parent this amount for \"direct pay\" expenses):"};
    for (const char* text : paragraph) captionLine(g.captionX, text, true);
    gap(1.0 / 4);
    rule();
    // On the first family's sheet half a unit separates the rule from the comment area, and on the
    // second family's sheet one empty line does.
    if (second) d.Paragraph();
    else gap(1.0 / 2);
    const double commentTop = y();
    // The preparer block always begins at 13680, the same limit later passed to comments. The
    // comment lines are written afterwards, back up at commentTop.
    d.CurrentY = 13680;
    double preparerTop = 0;
    if (!second) {
        at(g.left + 100);
        gap(1.0 / 2);
        rule();
        preparerTop = y();
    } else {
        d.MarginLeft = 600;
        d.MarginRight = 600;
        d.Paragraph();
        rule();
        preparerTop = y();
        at(g.left + 100);
    }
    // Family 0 prints preparer boxes 0 and 1 with date 0; family 1 prints boxes 2 and 3 with date
    // 1.
    preparerLines(family);
    const double preparerBottom = y();
    footer(kFormA);

    // Page 2's frame and the grey Combined cell of line 9.
    vertical(g.parent2X, preparerTop, preparerBottom);
    vertical(g.left, headRule2, preparerBottom);
    vertical(g.right, headRule2, preparerBottom);
    for (double x : {g.parent1X, g.parent2X, g.combinedX}) vertical(x, headRule2, line9Bottom);
    shade(g.combinedX, tableTop2, g.right, line9Bottom);

    // Comments come last because they may add continuation pages, so page 2's footer, rules and
    // shading must already be drawn.
    comments(p.Comments[family], commentTop, 13680, true, kFormA);
}

// The Comments box's lines from `top` down to `limit`, then on
// continuation pages.  Worksheet A keeps two line steps free above its
// limit (`keepsTwoLines`); Worksheet B none.
void Run::comments(const q::TextBox& box, double top, double limit, bool keepsTwoLines, const char* form) {
    std::vector<std::string> lines;
    q::tryStep([&] { lines = q::host().textBoxLines(box); });
    // An empty box still gives one empty line, so count is at least 1.
    if (lines.empty()) lines.emplace_back();
    const long count = static_cast<long>(lines.size());
    auto print = [&](long from, long to) {
        for (long k = from; k <= to; ++k) {
            at(g.left + 113);
            // Lines longer than kCommentLineLength characters are cut short. Indices past the last
            // line print as empty lines.
            d.Paragraph(k < count ? q::Left(lines[static_cast<std::size_t>(k)], kCommentLineLength) : std::string());
        }
    };
    font(8, false);
    d.CurrentY = top;
    const double h = d.TextHeight("N");
    // A zero or non-numeric height would divide by zero below, so nothing is printed.
    if (!(h > 0)) return;
    // The sheet holds lines 0 to n; none when the comment area lies below
    // its limit (a huge worksheet font).
    const double room = std::floor((limit - top - (keepsTwoLines ? 2 * h : 0)) / h);
    const long n = room < -1 ? -1 : room > 1e6 ? 1000000 : static_cast<long>(room);
    print(0, std::min(count - 1, n));
    if (count <= n + 1) return;
    long p = n;
    while (count > p + 1) {
        d.NewPage();
        at(g.left);
        d.FontBold = true;
        d.CurrentY = kLaterPageTop;
        d.Text("Comments or Special Adjustments (Continued)");
        d.FontBold = false;
        d.Paragraph();
        d.Paragraph();
        const double y0 = y();
        footer(form);
        d.FontSize = 8;
        d.CurrentY = y0;
        const double step = d.TextHeight("N");
        long m = static_cast<long>(std::floor((14400 - y0 - 2 * step) / step));
        if (m < 1) m = 1;  // every page takes at least one line
        print(p + 1, std::min(count - 1, p + m));
        p += m;
    }
}

// Worksheet B's two pages and their comments' continuation pages.
void Run::worksheetB() {
    WorksheetPageWindow& p = page;
    WorksheetValues& v = worksheetValues();
    WorksheetACells& a = v.A;  // lines 1 to 8, 11 to 13c share these cells
    // Worksheet B's boxes have index 2 in every CellRow.
    const int i = 2;
    g = kSheetB;
    header(0, true, "WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY", "MD.Rule 9-206(d)", nullptr);

    gap(1.0 / 8);
    const double headRule = y();
    rule();
    columnHeads(*this, 1.0 / 4);
    const double tableTop = y();

    numbered("1. MONTHLY ACTUAL INCOME", false);
    d.Paragraph(" (Before taxes)");
    captionLine(g.noteX, "(Code, Family Law Article, §12-201(b))", false);
    money2(p.Line1, i, a.A1);
    rule();
    struct Lettered {
        const char* title;
        const CellRow& row;
        WorksheetCell& cell;
    } income[] = {{"a. Minus pre-existing child support payment actually paid", p.Line1a, a.A1a},
                  {"b. Minus alimony actually paid", p.Line1b, a.A1b},
                  {"c. Plus/minus alimony awarded in this case", p.Line1c, a.A1c},
                  {"d. Minus multifamily adjustment", p.Line1d, a.A1d}};
    // The lettered income lines start at noteX without the lettered helper, with an eighth-unit
    // gap both before the caption and before the rule.
    for (Lettered& l : income) {
        at(g.noteX);
        gap(1.0 / 8);
        d.Text(l.title);
        money2(l.row, i, l.cell);
        gap(1.0 / 8);
        rule();
    }
    const double line1dBottom = y();

    numbered("2. MONTHLY ADJUSTED ACTUAL INCOME", false);
    money3(p.Line2, i, a.A2);
    gap(1.0 / 8);
    rule();
    const double line2Bottom = y();

    numbered("3. SHARE OF INCOME", true);
    moreLines(g.noteX, {"(Divide each parent's income on line 2 ", "by the combined income on line 2.)"});
    cell(g.parent1X, p.Line3.Parent1[i], a.A3.Parent1, "%", false, kPercent);
    cell(g.parent2X, p.Line3.Parent2[i], a.A3.Parent2, "%", true, kPercent);
    rule();
    const double line3Bottom = y();

    numbered("4. BASIC CHILD SUPPORT OBLIGATION", false);
    d.Text(" (Apply line 2");
    extrapolationNote(a.A2.Combined);
    captionLine(g.noteX, "Combined Income to the Child Support Schedule.)", false);
    cell(g.combinedX, p.Line4.Combined[i], a.A4.Combined, "$", true, money);
    rule();

    numbered("5. ADJUSTED BASIC CHILD SUPPORT OBLIGATION", true);
    captionLine(g.noteX, "(Multiply line 4 by 1.5)", false);
    cell(g.combinedX, p.BLine5.Combined, a.A4a.Combined, "$", true, money);
    rule();
    const double line5Bottom = y();

    numbered("6. OVERNIGHTS with each parent", false);
    d.Text(" (Must total 365)");
    // Overnights use an empty marker, so only an empty box blanks them, and a plain number
    // pattern.
    cell(g.parent1X, p.BLine6.Parent1, a.A4b.Parent1, "", false, "###.#0");
    cell(g.parent2X, p.BLine6.Parent2, a.A4b.Parent2, "", false, "###.#0");
    // Combined is set to 365 in the value cell and printed as fixed text, whatever the parent
    // figures are.
    a.A4b.Combined = 365.0;
    at(g.combinedX + 100);
    d.Paragraph("365");
    gap(1.0 / 8);
    rule();
    const double line6Bottom = y();

    numbered("7. PERCENTAGE WITH EACH PARENT", true);
    captionLine(g.noteX, "(Line 6 divided by 365)", false);
    prefixedPair(p.BLine7, a.A4c, true);
    rule();
    const double line7Bottom = y();

    captionLine(g.captionX, "STOP HERE IF Line 7 is less than 25% for either parent.", true);
    captionLine(g.captionX, "Shared physical custody does not apply.", false);
    d.Paragraph(" (Use WORKSHEET A)");
    rule();
    const double stopBottom = y();

    numbered("8. EACH PARENT'S SHARE OF ADJUSTED BASIC", true);
    d.FontBold = true;
    captionLine(g.noteX, "CHILD SUPPORT OBLIGATION", true);
    d.FontBold = false;
    captionLine(g.noteX, " (Multiply line 5 by line 3 for each parent.)", false);
    prefixedPair(p.BLine8, a.A5, false);
    rule();

    numbered("9. THEORETICAL BASIC CHILD SUPPORT", true);
    d.FontBold = true;
    captionLine(g.noteX, "OBLIGATION FOR TIME WITH OTHER PARENT", true);
    d.FontBold = false;
    moreLines(g.noteX, {" (Multiply line 8A by line 7B; put answer on line 9A.)",
                        " (Multiply line 8B by line 7A; and put answer on line 9B.)"});
    prefixedPair(p.BLine9, v.B9, false);
    rule();

    numbered("10. SHARED PHYSICAL CUSTODY ADJUSTMENT", true);
    captionLine(g.noteX, " (If line 7 for a parent is more than 25% but less than 30%,", true);
    captionLine(g.noteX, "multiply that parent's line 9 by the amount below:", true);
    // The x positions of the four columns of the overnights table.
    const double bands[] = {g.noteX, g.left + 1584, g.left + 2736, g.left + 4032};
    const char* rows[3][4] = {{"# of overnights", "amount", "# of overnights", "amount"},
                              {"92-94", ".10", "103-105", ".04"},
                              {"95-98", ".08", "106-109", ".02"}};
    // Only the heading row is underlined, and the fourth entry of each row ends the printed line.
    for (int r = 0; r < 3; ++r) {
        d.FontUnderline = r == 0;
        for (int k = 0; k < 4; ++k) captionLine(bands[k], rows[r][k], k == 3);
    }
    d.FontUnderline = false;
    captionLine(bands[0], "99-102", false);
    captionLine(bands[1], ".06", false);
    prefixedPair(p.BLine10, v.B10, false);
    rule();
    const double line10Bottom = y();

    footer(kFormB);
    for (double x : {g.left, g.right, g.parent1X, g.parent2X, g.combinedX}) vertical(x, headRule, line10Bottom);
    shade(g.combinedX, tableTop, g.right, line1dBottom);
    shade(g.combinedX, line2Bottom, g.right, line3Bottom);
    shade(g.parent1X, line3Bottom, g.combinedX, line5Bottom);
    shade(g.combinedX, line6Bottom, g.right, line10Bottom);
    shade(g.parent1X, line7Bottom, g.combinedX, stopBottom);
    d.NewPage();

    // Page 2.
    d.CurrentY = kLaterPageTop;
    g.left = 1440;
    g.right = g.left + 9360;
    g.captionX = g.left + 144;
    // Page 2 of Worksheet B always carries the case number head.
    caseNumberHead();
    const double top2 = y();
    rule();
    columnHeads(*this, 1.0 / 8);
    const double line11Top = y();

    numbered("11. ADJUSTED THEORETICAL BASIC CHILD", true);
    d.FontBold = true;
    captionLine(g.noteX, "SUPPORT OBLIGATION", true);
    d.FontBold = false;
    moreLines(g.noteX, {"(If the shared physical custody Adjustment applies, add",
                        " line 10 to that parent's line 9; put the answer on line 11.)"});
    prefixedPair(p.BLine11, a.A6, false);
    rule();

    numbered("12. NET BASIC CHILD SUPPORT OBLIGATION", true);
    moreLines(g.noteX, {"(If there is no shared physical custody Adjustment: Subtract",
                        "line 9 lesser amount from greater amount. Place answer",
                        "here under column with the greater amount in line 9. Shared",
                        "physical custody Adjustment: For that parent use amount",
                        "from line 11 instead of line 9 when completing calculation.)"});
    pair(g.parent1X, g.parent2X, p.BLine12.Parent1, p.BLine12.Parent2, a.A7);
    rule();
    const double line12Bottom = y();

    numbered("13. EXPENSES", true);
    struct Expense {
        std::initializer_list<const char*> caption;
        const SheetRow& row;
        WorksheetCell& cell;
    } expenses[] = {
        {{"a. Work-Related Child Care Expenses", "(Code, Family Law Article §12-204(g))"}, p.BLine13a, a.A8},
        {{"b. Health Insurance Expenses", "(Code, Family Law Article §12-204(h)(1))"}, p.BLine13b, a.A9},
        {{"c. Extraordinary Medical Expenses", "(Code, Family Law Article §12-204(h)(2))"}, p.BLine13c, a.A4d},
        {{"d. Cash Medical Support", "(Code, Family Law Article §12-102(c) applies only to a child",
          "support order under Title IV, Part D of the Social Security Act)"},
         p.BLine13d, v.B13d},
        {{"e. Additional Expenses", "(Code, Family Law Article §12-204(i))"}, p.BLine13e, v.B13e},
    };
    bool first = true;
    for (Expense& e : expenses) {
        if (!first) gap(1.0 / 8);
        first = false;
        // Each expense's caption lines go at noteX, the last left open for the three cells.
        moreLines(g.noteX, e.caption);
        triple(e.row, e.cell);
        rule();
    }
    const double line13eBottom = y();

    numbered("14. NET ADJUSTMENT FROM WORKSHEET C.", true);
    moreLines(g.noteX, {"Enter amount from line l, WORKSHEET C, if applicable.", "If not, continue to line 15. "});
    pair(g.parent1X, g.parent2X, p.BLine14.Parent1, p.BLine14.Parent2, v.B14);
    rule();
    numbered("15. NET BASIC CHILD SUPPORT OBLIGATION", true);
    captionLine(g.noteX, "(From line 12, WORKSHEET B)", false);
    pair(g.parent1X, g.parent2X, p.BLine15.Parent1, p.BLine15.Parent2, v.B15);
    rule();
    numbered("16. RECOMMENDED CHILD SUPPORT ORDER", true);
    moreLines(g.noteX, {"(If the same parent owes money under lines 14 and 15,",
                        "add these two figures to obtain the amount owed by that",
                        "parent. If one parent owes money under line 14 and the",
                        "other owes money under line 15, subtract the lesser",
                        "amount from the greater amount. The parent owing the",
                        "greater of the two amounts on lines 14 and 15 will owe",
                        "that difference as the child support obligation. NOTE: The",
                        "amount owed in a shared custody arrangement may not",
                        "exceed the amount that would be owed if the obligor",
                        "parent were a non-custodial parent. See WORKSHEET A)."});
    pair(g.parent1X, g.parent2X, p.BLine16.Parent1, p.BLine16.Parent2, v.B16);
    rule();
    const double line16Bottom = y();

    // Comments paragraph, comment area and preparer lines.
    gap(1.0 / 8);
    for (const char* text :
         {"Comments or special adjustments, such as any adjustment for certain third party benefits paid to or for the child of ",
          "an obligor who is disabled, retired, or receiving benefits as a result of a compensable claim.",
          "(See, Code, Family Law Article, §12-204 (j)):"})
        captionLine(g.captionX, text, true);
    gap(1.0 / 8);
    rule();
    gap(1.0 / 2);
    const double commentTop = y();
    // The preparer block starts at 12960, which is also the comments' limit; Worksheet B keeps no
    // two-line reserve above it.
    d.CurrentY = 12960;
    d.MarginLeft = 600;
    d.MarginRight = 600;
    d.Paragraph();
    rule();
    const double preparerTop = y();
    at(g.left + 100);
    preparerLines(2);
    const double preparerBottom = y();

    vertical(g.parent2X, preparerTop, preparerBottom);
    vertical(g.left, top2, preparerBottom);
    vertical(g.right, top2, preparerBottom);
    for (double x : {g.parent1X, g.parent2X, g.combinedX}) vertical(x, top2, line16Bottom);
    shade(g.combinedX, line13eBottom, g.right, line16Bottom);
    shade(g.combinedX, line11Top, g.right, line12Bottom);
    if (q::GetSetting("Quorell_Md", "UserPrefs", "ShadedCheck") == "Yes")
        shade(g.parent1X, line12Bottom, g.combinedX, line13eBottom);
    footer(kFormB);
    // Comments come last, as on Worksheet A, because they may add continuation pages under the B
    // form number.
    comments(p.Comments[2], commentTop, 12960, false, kFormB);
}

// Worksheet C on a page of its own.
void Run::worksheetC() {
    WorksheetPageWindow& p = page;
    WorksheetValues& v = worksheetValues();
    // Always starts on a new page and uses g as worksheetB left it, with page 2's left edge of
    // 1440.
    d.NewPage();
    d.CurrentY = kLaterPageTop;
    // With a left edge of 1440 these columns fall at 8064 and 9504.
    const double cParent1X = g.left + 6624, cParent2X = g.left + 8064;  // 4.6 and 5.6 inches
    caseNumberHead();
    at(g.noteX);
    d.FontBold = true;
    d.Text("INSTRUCTIONS FOR WORKSHEET C: ");
    d.FontBold = false;
    d.FontItalic = false;
    d.Paragraph("Use Worksheet C ONLY if any of the expenses listed in Line 13");
    for (const char* text : {"is paid or received by the parents in a different proportion than the percentage share of",
                             "income entered on Line 3 of Worksheet B. Example: One parent pays 100% of the day care,",
                             "or parents split education/medical costs 50/50 and Line 3 is other than 50/50. If there is ",
                             "more than one 13e expense, make calculations on Lines i and j below for each expense."})
        captionLine(g.noteX, text, true);
    d.FontItalic = false;
    d.Paragraph();
    at(g.noteX);
    font(10, true);
    d.Paragraph("WORKSHEET C - FOR ADJUSTMENTS, LINE 12, WORKSHEET B");
    font(8, false);
    d.Paragraph();
    d.Paragraph();
    const double tableTop = y();
    rule();
    at(cParent1X + 100);
    d.FontBold = true;
    gap(1.0 / 2);
    d.Text("Parent 1    ");
    at(cParent2X + 100);
    d.Paragraph("Parent 2");
    d.FontBold = false;
    gap(1.0 / 2);
    rule();

    struct Line {
        std::initializer_list<const char*> caption;
        const ParentsRow& row;
        WorksheetCell& cell;
    } lines[] = {
        {{"a. Payments made for Line 13a expenses multiplied by each parent's",
          "percentage of income (Line 3, WORKSHEET B) (Proportionate share)."},
         p.CLineA, v.Ca},
        {{"b. Excess payments made by the parent who pays more",
          "than the amount in Line a, above. (Subtract proportionate share", "from amount paid)."},
         p.CLineB, v.Cb},
        {{"c. Total amount of direct payments made for 13b expenses multiplied by each",
          "parent's percentage of income (Line 3, WORKSHEET B)."},
         p.CLineC, v.Cc},
        {{"d. The excess amount of direct payments made by the parent who pays more",
          "than the amount calculated on Line c, above. "},
         p.CLineD, v.Cd},
        {{"e. Total amount of direct payments made for 13c expenses multiplied by each",
          "parent's percentage of income (Line 3, WORKSHEET B)."},
         p.CLineE, v.Ce},
        {{"f. The excess amount of direct payments made by the parent who pays more",
          "than the amount calculated on Line e, above. "},
         p.CLineF, v.Cf},
        {{"g. Total amount of direct payments made for 13d expenses multiplied by each",
          "parent's percentage of income (Line 3, WORKSHEET B)."},
         p.CLineG, v.Cg},
        {{"h. The excess amount of direct payments made by the parent who pays more",
          "than the amount calculated on Line g, above. "},
         p.CLineH, v.Ch},
        {{"i. Total amount of direct payments made for 13e expenses multiplied by each",
          "parent's percentage of income (Line 3, WORKSHEET B)."},
         p.CLineI, v.Ci},
        {{"j. The excess amount of direct payments made by the parent who pays more",
          "than the amount calculated on Line i, above. "},
         p.CLineJ, v.Cj},
        {{"k. For each parent, add Lines b, d, f, h and j."}, p.CLineK, v.Ck},
        {{"l. Subtract lesser amount from greater amount in Line k, above. Place the answer",
          "on this Line under the lesser amount in Line k. Also enter this answer on Line 14 of",
          "WORKSHEET B, in the same parent's column."},
         p.CLineL, v.Cl},
    };
    for (Line& l : lines) {
        gap(1.0 / 4);
        std::size_t k = 0;
        for (const char* text : l.caption) {
            // Each line's first caption goes at captionX and the rest at noteX; the last is left
            // open for the two cells.
            captionLine(k == 0 ? g.captionX : g.noteX, text, k + 1 < l.caption.size());
            ++k;
        }
        pair(cParent1X, cParent2X, l.row.Parent1, l.row.Parent2, l.cell);
        gap(1.0 / 4);
        rule();
    }
    const double tableBottom = y();
    footer(kFormB);
    // Only the outer edges and the two parent columns are ruled; Worksheet C has no shading.
    for (double x : {g.left, g.right, cParent1X, cParent2X}) vertical(x, tableTop, tableBottom);
}

void Run::numberPages() {
    // The document is ended first so the page count is final. Each page then gets an overlay with
    // "Page k of n" at the footer height, 5000 twips right of one inch; a three-page run prints
    // "Page 1 of 3" to "Page 3 of 3".
    d.EndDoc();
    const int pages = d.PageCount();
    for (int k = 1; k <= pages; ++k) {
        d.FontSize = 8;
        d.StartOverlay(k);
        d.CurrentY = kFooterY;
        at(1440 + 5000);
        d.Text("Page " + std::to_string(k) + " of " + std::to_string(d.PageCount()));
        d.EndOverlay();
    }
}

// Every cell without a value, so that it prints blank: the blank court
// form prints no figure that an earlier computation left in the cells.
void blankCells(WorksheetValues& v) {
    // Covers both families' Worksheet A cells, which also hold Worksheet B's shared lines, and the
    // cells that only Worksheet B and Worksheet C use.
    auto blank = [](WorksheetCell& c) { c.Parent1 = c.Parent2 = c.Combined = q::Variant::null(); };
    for (WorksheetACells* a : {&v.A, &v.SA})
        for (WorksheetCell* c : {&a->A1, &a->A1a, &a->A1b, &a->A1c, &a->A1d, &a->A2, &a->A3, &a->A4, &a->A4a,
                                 &a->A4b, &a->A4c, &a->A4d, &a->A4e, &a->A5, &a->A6, &a->A7, &a->A8, &a->A9})
            blank(*c);
    for (WorksheetCell* c : {&v.B9, &v.B10, &v.B13d, &v.B13e, &v.B14, &v.B15, &v.B16, &v.Ca, &v.Cb, &v.Cc, &v.Cd,
                             &v.Ce, &v.Cf, &v.Cg, &v.Ch, &v.Ci, &v.Cj, &v.Ck, &v.Cl})
        blank(*c);
}

}  // namespace

void PrintWorksheetA() {
    // Prints into the preview window's document. PrintPreviewCommand begins the preview before
    // calling this.
    Run r(printPreviewWindow().Document);
    r.setUp(kSheetA);
    r.worksheetA(0);
    // The second family's sheet follows on a new page only in split custody.
    if (mainWindow().SplitOption.Value) {
        r.d.NewPage();
        r.worksheetA(1);
    }
    r.numberPages();
}

void PrintWorksheetB() {
    Run r(printPreviewWindow().Document);
    r.setUp(kSheetB);
    r.worksheetB();
    // Worksheet C always follows Worksheet B, on a page of its own.
    r.worksheetC();
    r.numberPages();
}

void PrintPreviewCommand() {
    WorksheetFrameWindow& frame = worksheetFrameWindow();
    // A worksheet holding entries is computed first; one whose entries are
    // all empty prints the blank court form, whatever its computed boxes
    // still show of an earlier computation.
    if (frame.EntriesEmpty()) {
        blankCells(worksheetValues());
        frame.AssignWSVars();
    } else {
        frame.CalculateWS();
        // A non-zero CalcFlag after calculation stops here, before any window is hidden or the
        // preview begins.
        if (frame.CalcFlag != 0) return;
    }
    // Read before the windows are hidden; it chooses between Worksheet B and Worksheet A.
    const bool shared = mainWindow().SharedOption.Value;
    // Registers the way back from the preview, which shows both worksheet windows again.
    preview::SetReturn(preview::kFromWorksheet, [] {
        worksheetPageWindow().Show();
        worksheetFrameWindow().Show();
    });
    worksheetPageWindow().Hide();
    frame.Hide();
    preview::Begin(preview::kFromWorksheet, preview::kWorksheetMargins);
    if (shared) PrintWorksheetB();
    else PrintWorksheetA();
    printPreviewWindow().Document.EndDoc();
}

}  // namespace worksheet_printing
