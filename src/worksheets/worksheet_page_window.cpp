/*
 * Builds the worksheet page in code: the court header, Worksheet A for one or two families,
 * Worksheet B with Worksheet C under it, the footers and the menus. The sheets' lines come from
 * the kLinesA, kLinesB and kLinesC tables, read row for row beside arrays of the page's rows, so
 * each box's colour, lock and tab stop follow its Cell kind. Sheets B and C share one label array
 * and one rule array, filled by running counters, and the labels and rules left over are hidden.
 * At run time showSheets picks the frames for custodial, shared or split custody and resizes the
 * window. The header boxes' KeyDown handlers lock a box once its text is wider than the printed
 * header allows.
 */
#include "worksheets/worksheet_page_window.h"

#include <algorithm>
#include <vector>

#include "case_entry/extrapolation_menu.h"
#include "case_entry/main_window.h"
#include "casefile/case_file.h"
#include "platform/errors.h"
#include "reports/preparer_dialog.h"
#include "reports/printing.h"
#include "state/app_state.h"
#include "state/display_state.h"
#include "state/worksheet_display.h"
#include "windows/dialog_design.h"
#include "windows/quote_filter.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_printing.h"

namespace {

using dialog_design::kLightCyan;
// Background of shaded cells; with Locked set and no tab stop, they cannot be typed into.
constexpr q::Color kBlack = 0;
constexpr q::Color kRuleGrey = 0xA0A0A0;

// Columns of every sheet, in twips.
constexpr double kNumberLeft = 120, kNumberWidth = 420;
constexpr double kCaptionLeft = 560, kCaptionWidth = 5500;
// Each box is 1700 wide: Parent 1 spans 6200–7900, Parent 2 spans 8000–9700 and Combined spans
// 9800–11500, leaving 100-twip gaps and ending inside the 11580 page width.
constexpr double kParent1Left = 6200, kParent2Left = 8000, kCombinedLeft = 9800, kBoxWidth = 1700;
// A 300-high box centred in a 480 row sits 90 twips from its top; sheet C rows are 400 high.
constexpr double kRowHeight = 480, kBoxHeight = 300, kCRowHeight = 400;
constexpr double kPageWidth = 11580;
// Where the sheets begin under the court header, and their heights.
constexpr double kSheetsTop = 5000;
// Worksheet B's frame also holds Worksheet C, hence its greater height.
constexpr double kFamilySheetHeight = 12100, kSheetBHeight = 21900;
// 5000 + 12100 + 300 = 17400, so the second family's frame begins 300 twips below the first one's
// bottom.
constexpr double kFamily2Top = kSheetsTop + kFamilySheetHeight + 300;
constexpr double kFamily2Header = 5000;  // the second family's own header in its frame

// What a box shows: an entered amount (white), a computed one (light cyan),
// a shaded cell of the court form (black, locked), or nothing of the row.
enum class Cell { Input, Computed, Shaded };

// A line's label: its number and caption, side by side on the page, read
// together as the court form's line ("1." and "MONTHLY ACTUAL INCOME ...").
// A caption of three lines in the worksheet font's size (which the font
// dialog and the reduced size give every caption) has a taller row.
struct RowText {
    const char* number;
    const char* caption;
    // How each of the three boxes is styled; for Worksheet C rows combined is never used, because
    // placeRow gets no Combined box for them.
    Cell parent1, parent2, combined;
    double height = 0;  // 0: the sheet's usual row height
};

constexpr double kThreeLineRowHeight = 660;

// Single-letter aliases keep each table row to one readable line.
constexpr Cell I = Cell::Input, C = Cell::Computed, S = Cell::Shaded;

// Worksheet A in the order of the court form.
const RowText kLinesA[] = {
    {"1.", "MONTHLY ACTUAL INCOME (Before taxes)", I, I, S},
    {"a.", "Minus preexisting child support payment actually paid", I, I, S},
    {"b.", "Minus alimony actually paid", I, I, S},
    {"c.", "Plus/minus alimony awarded in this case", I, I, S},
    {"d.", "Minus multifamily adjustment", I, I, S},
    {"2.", "MONTHLY ADJUSTED ACTUAL INCOME (Line 1 minus lines 1a, 1b and 1d, plus/minus line 1c)", C, C, C},
    {"3.", "PERCENTAGE SHARE OF INCOME (Divide each parent's income on line 2 by the combined income on line 2.)", C, C, S},
    {"4.", "BASIC CHILD SUPPORT OBLIGATION (Apply line 2 combined income to the Child Support Schedule.)", S, S, C},
    {"a.", "Work-Related Child Care Expenses", I, I, C},
    {"b.", "Health Insurance Expenses", I, I, C},
    {"c.", "Extrordinary Medical Expenses", I, I, C},
    {"d.", "Cash Medical Support", I, I, C},
    {"e.", "Additional Expenses", I, I, C},
    {"5.", "TOTAL CHILD SUPPORT OBLIGATION (Add lines 4, 4a, 4b, 4c, 4d and 4e.)", S, S, C},
    {"6.", "EACH PARENT'S CHILD SUPPORT OBLIGATION (Multiply line 5 by line 3 for each parent.)", C, C, S},
    {"7.", "TOTAL DIRECT PAY BY EACH PARENT (Add lines 4a, 4b, 4c, 4d and 4e for each parent.)", C, C, S},
    {"8.", "CHILD SUPPORT AMOUNT (Subtract line 7 from line 6 for each parent.)", C, C, S},
    {"9.", "RECOMMENDED CHILD SUPPORT ORDER (Bring down the amount from line 8 for the non-custodial parent only.)",
     C, C, S},
};

// Worksheet B in the order of the court form (lines 1 to 4 as on A).
const RowText kLinesB[] = {
    {"5.", "ADJUSTED BASIC CHILD SUPPORT OBLIGATION (Multiply line 4 by 1.5.)", S, S, C},
    {"6.", "OVERNIGHTS with each parent (Must total 365)", I, I, C},
    {"7.", "PERCENTAGE WITH EACH PARENT (Line 6 divided by 365.)", C, C, S},
    {"", "If either parent's overnights are below 92 (25%), STOP: use Worksheet A.", S, S, S},
    {"8.", "EACH PARENT'S SHARE (Multiply line 5 by each parent's percentage on line 3.)", C, C, S},
    {"9.", "THEORETICAL OBLIGATION for time with the other parent (Line 8 times the other parent's line 7.)", C, C, S},
    {"10.", "SHARED CUSTODY ADJUSTMENT (Line 9 times the factor for each parent's overnights, 92 to 109.)", C, C, S},
    {"11.", "ADJUSTED THEORETICAL CHILD SUPPORT OBLIGATION (Add lines 9 and 10.)", C, C, S},
    {"12.", "NET BASIC CHILD SUPPORT OBLIGATION (Subtract the lesser line 11 from the greater.)", C, C, S},
    {"13a.", "Work-Related Child Care Expenses", I, I, C},
    {"13b.", "Health Insurance Expenses", I, I, C},
    {"13c.", "Extraordinary Medical Expenses", I, I, C},
    {"13d.", "Cash Medical Support", I, I, C},
    {"13e.", "Additional Expenses", I, I, C},
    {"14.", "NET ADJUSTMENT FROM WORKSHEET C, line l", C, C, S},
    {"15.", "NET BASIC CHILD SUPPORT OBLIGATION from line 12", C, C, S},
    {"16.", "RECOMMENDED CHILD SUPPORT ORDER (Lines 14 and 15 added when the same parent owes both, "
            "else the lesser subtracted from the greater.)",
     C, C, S, kThreeLineRowHeight},
};

// Worksheet C has only the two parent columns. Rows without a height take kCRowHeight (400), not
// kRowHeight.
const RowText kLinesC[] = {
    {"a.", "Each parent's share of line 13a (line 3 times line 13a combined)", C, C, S},
    {"b.", "Amount paid in excess of line a (line 13a minus line a; not below 0)", C, C, S},
    {"c.", "Each parent's share of line 13b", C, C, S},
    {"d.", "Amount paid in excess of line c", C, C, S},
    {"e.", "Each parent's share of line 13c", C, C, S},
    {"f.", "Amount paid in excess of line e", C, C, S},
    {"g.", "Each parent's share of line 13d", C, C, S},
    {"h.", "Amount paid in excess of line g", C, C, S},
    {"i.", "Each parent's share of line 13e", C, C, S},
    {"j.", "Amount paid in excess of line i", C, C, S},
    {"k.", "TOTAL (Add lines b, d, f, h and j for each parent.)", C, C, S},
    {"l.", "NET ADJUSTMENT (Subtract the lesser line k from the greater; enter under the parent with the lesser "
           "line k and on line 14.)",
     C, C, S, kThreeLineRowHeight},
};

// Input boxes are white and reachable by Tab. Computed boxes are light cyan and skipped by Tab but
// not locked here. Shaded boxes are black, locked and skipped by Tab.
void styleBox(q::TextBox& box, Cell kind, double left, double top) {
    box.place(left, top, kBoxWidth, kBoxHeight);
    box.setFont("Tahoma", 9.75);
    box.Alignment = 1;
    box.BackColor = kind == Cell::Input ? q::White : kind == Cell::Computed ? kLightCyan : kBlack;
    if (kind == Cell::Shaded) {
        box.Locked = true;
        box.TabStop = false;
    }
    if (kind == Cell::Computed) box.TabStop = false;
}

// Word wrap lets a long caption break into further lines within the given height, which is why
// three-line captions need a taller row.
void styleText(q::Label& label, const std::string& text, double left, double top, double width, double height,
               double size = 8.25, bool bold = false) {
    label.place(left, top, width, height);
    label.Caption = text;
    label.setFont("Tahoma", size, bold);
    label.BackStyle = 0;
    label.WordWrap = true;
}

// Places one line: its number and caption labels (two of `texts` from
// `next`) and its three boxes, Combined left out when `combined` is null.
void placeRow(const RowText& row, double top, q::ControlArray<q::Label>& texts, int& next, q::TextBox& parent1,
              q::TextBox& parent2, q::TextBox* combined, double height = kRowHeight) {
    // Each row takes two labels from `texts` and advances `next` by 2, so the caller's counter
    // shows how many labels are used.
    styleText(texts[next++], row.number, kNumberLeft, top, kNumberWidth, height, 8.25, true);
    styleText(texts[next++], row.caption, kCaptionLeft, top, kCaptionWidth, height);
    // Centres the boxes in the row: a 480 row gives top + 90, a 660 row top + 180, and a 400 row
    // top + 50.
    const double boxTop = top + (height - kBoxHeight) / 2;
    styleBox(parent1, row.parent1, kParent1Left, boxTop);
    styleBox(parent2, row.parent2, kParent2Left, boxTop);
    if (combined) styleBox(*combined, row.combined, kCombinedLeft, boxTop);
}

// A horizontal grey line from the number column (120) to the right edge of Combined (11500).
void placeRule(q::Line& rule, double y) {
    rule.X1 = kNumberLeft;
    rule.X2 = kCombinedLeft + kBoxWidth;
    rule.Y1 = y;
    rule.Y2 = y;
    rule.BorderColor = kRuleGrey;
}

// Each sheet frame spans the full page width on a white ground without a border.
void placeFrame(q::Frame& frame, double top, double height) {
    frame.place(0, top, kPageWidth, height);
    frame.BorderStyle = 0;
    frame.BackColor = q::White;
}

}  // namespace

WorksheetPageWindow::WorksheetPageWindow() : q::Window("WorksheetPageWindow") {
    // Ties this page to the worksheet frame window, whose pageAreaTop places the pages under its
    // button bar.
    setFrameWindow(q::forms().instance<WorksheetFrameWindow>());
    Quit.Click = [this] { Quit_Click(); };
    // Calls a free function, so this lambda captures nothing.
    PReviewPrint.Click = [] { worksheet_printing::PrintPreviewCommand(); };
    SaveWorksheet.Click = [this] { SaveWorksheet_Click(); };
    OpenWorksheet.Click = [this] { OpenWorksheet_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    ChangeName.Click = [this] { ChangeName_Click(); };
    ZoomIn.Click = [this] { ZoomIn_Click(); };
    ZoomOut.Click = [this] { ZoomOut_Click(); };
    ChangeFont.Click = [this] { ChangeFont_Click(); };
    dont.Click = [this] { dont_Click(); };
    Curve.Click = [this] { Curve_Click(); };
    Linear.Click = [this] { Linear_Click(); };
    NoCents.Click = [this] { NoCents_Click(); };
    ShowCents.Click = [this] { ShowCents_Click(); };
    LISA2.Click = [this] { LISA2_Click(); };
    PreviewCustodial.Click = [this] { PreviewCustodial_Click(); };
    PreviewShared.Click = [this] { PreviewShared_Click(); };
    PreviewSplit.Click = [this] { PreviewSplit_Click(); };
    SharedSyn.Click = [this] { SharedSyn_Click(); };
    Cust.Click = [this] { Cust_Click(); };
    WSInstructions.Click = [this] { WSInstructions_Click(); };
    Bill847.Click = [this] { Bill847_Click(); };
    Bill579.Click = [this] { Bill579_Click(); };
    // The header boxes whose text must fit the printed header.
    for (q::TextBox& box : CaseName) box.KeyDown = [this](int& k, int&) { headerKeyDown(CaseName, 3, k); };
    // The last index is 3 for the party boxes (plaintiff and defendant in each of the two headers)
    // and 1 for the court boxes (one per header). Every box of the array is checked, not only the
    // one being typed in.
    for (q::TextBox& box : CaseAdd) box.KeyDown = [this](int& k, int&) { headerKeyDown(CaseAdd, 3, k); };
    for (q::TextBox& box : CaseCity) box.KeyDown = [this](int& k, int&) { headerKeyDown(CaseCity, 3, k); };
    for (q::TextBox& box : CaseNumber) box.KeyDown = [this](int& k, int&) { headerKeyDown(CaseNumber, 1, k); };
    for (q::TextBox& box : County) box.KeyDown = [this](int& k, int&) { headerKeyDown(County, 1, k); };
    // A double quote pasted or set by code becomes an apostrophe too.
    for (q::Control* c : Controls())
        if (auto* t = dynamic_cast<q::TextBox*>(c)) t->Change = [t] { quote_filter::quoteToApostrophe(*t); };
}

// Frames are placed first; the header, rows and footers are then laid out on the page.
void WorksheetPageWindow::design() {
    Caption = "Maryland Child Support Worksheet";
    BorderStyle = q::bsNone;
    BackColor = q::White;
    FontName = "Tahoma";
    FontSize = 9;
    KeyPreview = true;
    // 5000 + 12100 + 300 = 17400 twips fits the header and the first family's sheet; showSheets
    // resizes the window for the other layouts.
    setClientSize(kPageWidth, kSheetsTop + kFamilySheetHeight + 300);

    placeFrame(Family1Frame, kSheetsTop, kFamilySheetHeight);
    // Its height covers its own header (5000) as well as its sheet (12100).
    placeFrame(Family2Frame, kFamily2Top, kFamily2Header + kFamilySheetHeight);
    Family2Frame.Visible = false;
    // Worksheet B starts where the first family's sheet does; showSheets shows only one of these
    // two frames.
    placeFrame(WorksheetBFrame, kSheetsTop, kSheetBHeight);
    WorksheetBFrame.Visible = false;

    designHeader();
    designRows();
    designFooters();

    // Hidden helpers. LimitLength measures text in MeasureBox after setting its font to the
    // worksheet font.
    for (q::PictureBox* measure : {&MeasureBox, &ZoomMeasureBox, &HeaderPicture}) {
        measure->place(0, 0, 600, 300);
        measure->Visible = false;
        measure->setFont("Tahoma", 9.75);
    }

    // Menus.
    const std::string in = "     ";
    FileMenu.Caption = in + "File";
    SaveWorksheet.Caption = "Save Worksheet To File";
    FileSep1.Caption = "-";
    OpenWorksheet.Caption = "Open Worksheet From File";
    FileSep2.Caption = "-";
    Quit.Caption = "Quit";
    PrintMenu.Caption = in + "Print";
    PReviewPrint.Caption = "Print/Preview Worksheet Or Save As PDF";
    PrintSep1.Caption = "-";
    PrintSep1.Visible = false;
    PrintNewWorksheet.Caption = "Print Worksheet";
    PrintNewWorksheet.Visible = false;
    PrintNewWorksheet.Enabled = false;
    PrintSep2.Caption = "-";
    PrinterSetup.Caption = "Printer Setup";
    PrintSep3.Caption = "-";
    PrintSep3.Visible = false;
    PreviewWorsheetSyn.Caption = " Print Worsheet Synopsis";
    PreviewWorsheetSyn.Visible = false;
    PreviewWorsheetSyn.Enabled = false;
    PreviewCustodial.Caption = "Custodial/NonCustodial Synopsis";
    PreviewCustodial.Enabled = false;
    PreviewShared.Caption = "Shared Custody Synopsis";
    PreviewShared.Visible = false;
    PreviewShared.Enabled = false;
    PreviewSplit.Caption = "Split Custody Synopsis ";
    PreviewSplit.Visible = false;
    PreviewSplit.Enabled = false;
    PreviewPrintSyn.Caption = "Print/Preview Worksheet Synopsis Or Save As PDF";
    PreviewPrintSyn.Visible = false;
    Cust.Caption = "Custodial/NonCustodial Synopsis";
    SharedSyn.Caption = "Shared Custody Synopsis";
    SplitSyn.Caption = "Split Custody Synopsis";
    FontMenu.Caption = "      Font";
    ChangeFont.Caption = "Change Worksheet Font";
    SizeMenu.Caption = in + "Size";
    ZoomIn.Caption = "Reduce Sheet Size";
    SizeSep.Caption = "-";
    ZoomOut.Caption = "Full Size";
    ExtrapDeaults.Caption = "    Extrapolation Defaults";
    extrapolation::designItems(*this, "Don't Extrapolate Child Support For Combined Gross > $30,000 ");
    LIS2.Caption = "    Low Income Support";
    LIS2.Visible = false;
    LIS2.Enabled = false;
    LISA2.Caption = "Enter The Low Income Support Amount  for Pre 7/1/2022 Tables";
    Rounding.Caption = "    Rounding";
    NoCents.Caption = "Do Not Show Cents In Worksheet";
    // NoCents starts checked, and the rounding handlers keep NoCents and ShowCents opposite to
    // each other.
    NoCents.Checked = true;
    RoundingSep.Caption = "-";
    ShowCents.Caption = "Show Cents In Worksheet";
    PreparerMenu.Caption = in + "Preparer Defaults";
    ChangeName.Caption = "Change Preparer's Name and Office";
    HelpMenu.Caption = "    Help";
    WSInstructions.Caption = "Article - Family Law §12.201-204";
    HelpSep1.Caption = "-";
    HelpSep1.Visible = false;
    Bill847.Caption = "Senate Bill 847";
    Bill847.Visible = false;
    Bill847.Enabled = false;
    HelpSep2.Caption = "-";
    HelpSep2.Visible = false;
    Bill579.Caption = "Senate Bill 579";
    Bill579.Visible = false;
    Bill579.Enabled = false;
}

// The court header: title lines, court, parties and children; the first
// family's and Worksheet B's on the page, the second family's in its frame.
void WorksheetPageWindow::designHeader() {
    styleText(SheetTitle, "WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY", 120, 120, 11400, 285,
              9.75, true);
    SheetTitle.Alignment = 2;
    styleText(RuleReference, "Md. Rule 9-206(c)", 120, 420, 11400, 255);
    RuleReference.Alignment = 2;
    styleText(Tablelabel, "Using The Child Support Tables Effective 7/1/22", 120, 690, 11400, 255, 8.25, true);
    Tablelabel.Alignment = 2;
    styleText(Family2Title, "WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY", 120, 420, 11400, 285,
              9.75, true);
    Family2Title.Alignment = 2;

    // One header: `texts` its fixed texts, `court` the index of its court
    // boxes, `party` of its first party's boxes, `child` of its first child.
    auto header = [this](q::ControlArray<q::Label>& texts, int court, int party, int child, double top) {
        // Every header box is 285 high in 9.75-point Tahoma; only its left edge, top and width
        // vary.
        auto box = [](q::TextBox& b, double left, double t, double width) {
            b.place(left, t, width, 285);
            b.setFont("Tahoma", 9.75);
        };
        // Each header uses labels 0–16 of `texts`: 0–3 court, 4–5 party heads, 6–10 row captions,
        // 11–14 child heads; 15 and 16 are hidden at the end.
        styleText(texts[0], "IN THE CIRCUIT COURT FOR", 120, top, 2700, 285, 8.25, true);
        box(County[court], 2860, top, 3000);
        styleText(texts[1], "Case No.", 6000, top, 1300, 285, 8.25, true);
        box(CaseNumber[court], 7300, top, 2400);
        styleText(texts[2], "Court address", 120, top + 360, 2700, 285);
        box(CourtAddress[court], 2860, top + 360, 3000);
        styleText(texts[3], "Court phone", 6000, top + 360, 1300, 285);
        box(CourtPhone[court], 7300, top + 360, 2400);
        const char* lines[] = {"Name", "Address", "City, State, Zip", "Phone", "E-mail"};
        // The plaintiff side starts at 120, with row captions and 4000-wide boxes from 1720. The
        // defendant side at 5900 has no captions of its own, and its 5600-wide boxes end at 11500.
        for (int side = 0; side < 2; ++side) {
            const double left = side == 0 ? 120 : 5900;
            styleText(texts[4 + side], side == 0 ? "Plaintiff" : "Defendant", left, top + 780, 1600, 285, 8.25, true);
            q::ControlArray<q::TextBox>* boxes[] = {&CaseName, &CaseAdd, &CaseCity, &CasePhone, &CaseEmail};
            for (int row = 0; row < 5; ++row) {
                // Rows fall at top + 1080, 1410, 1740, 2070 and 2400; the last ends at top + 2685,
                // under the child heads at top + 2800.
                if (side == 0) styleText(texts[6 + row], lines[row], 120, top + 1080 + row * 330, 1600, 285);
                // With party 0 the first header uses boxes 0 (plaintiff) and 1 (defendant); the
                // second header, with party 2, uses 2 and 3.
                box((*boxes[row])[party + side], left + (side == 0 ? 1600 : 0), top + 1080 + row * 330,
                    side == 0 ? 4000 : 5600);
            }
        }
        styleText(texts[11], "Name of Child", 120, top + 2800, 3600, 285, 8.25, true);
        styleText(texts[12], "Date of Birth", 3800, top + 2800, 1600, 285, 8.25, true);
        styleText(texts[13], "Name of Child", 5900, top + 2800, 3600, 285, 8.25, true);
        styleText(texts[14], "Date of Birth", 9580, top + 2800, 1600, 285, 8.25, true);
        // Six children per header, three on each side. The first header fills Child and Birth 1–6
        // and the second 7–12; for example, k = 4 lands at left 5900, top + 3430.
        for (int k = 0; k < 6; ++k) {
            const double left = k < 3 ? 120 : 5900;
            const double t = top + 3100 + (k % 3) * 330;
            box(Child[child + k], left, t, 3600);
            box(Birth[child + k], left + 3680, t, 1600);
        }
        texts[15].Visible = false;
        texts[16].Visible = false;
    };
    // The first header begins at 1020, below the title lines, which end at 945.
    header(HeaderText, 0, 0, 1, 1020);
    header(Family2HeaderText, 1, 2, 7, 800);
}

// The lines of the three sheets.
void WorksheetPageWindow::designRows() {
    // Column heads over each sheet.
    auto heads = [](q::Label& parent1, q::Label& parent2, q::Label& combined, double top) {
        styleText(parent1, "Parent 1", kParent1Left, top, kBoxWidth, 285, 9.75, true);
        styleText(parent2, "Parent 2", kParent2Left, top, kBoxWidth, 285, 9.75, true);
        styleText(combined, "Combined", kCombinedLeft, top, kBoxWidth, 285, 9.75, true);
        for (q::Label* l : {&parent1, &parent2, &combined}) l->Alignment = 2;
    };
    // The role labels are 300 wider than their column and shifted 150 left, so they stay centred
    // over the boxes.
    auto roles = [](q::Label& parent1, q::Label& parent2, double top) {
        // Wider than their columns: "Non-Custodial Parent" fits at the
        // worksheet font's full size too.
        styleText(parent1, "Custodial Parent", kParent1Left - 150, top, kBoxWidth + 300, 255);
        styleText(parent2, "Non-Custodial Parent", kParent2Left - 150, top, kBoxWidth + 300, 255);
        parent1.Alignment = 2;
        parent2.Alignment = 2;
    };
    // Hidden here; only used for split custody.
    styleText(ParentLabel1, "Parent 1's Family  (Split Custody)", kNumberLeft, 60, 5600, 285, 9.75, true);
    ParentLabel1.Visible = false;
    roles(Parent1Role, Parent2Role, 60);
    heads(Parent1Caption, Family1Heads[0], Family1Heads[1], 330);
    styleText(ParentLabel3, "Parent 2's Family  (Split Custody)", kNumberLeft, kFamily2Header + 60, 5600, 285, 9.75,
              true);
    ParentLabel3.Visible = false;
    roles(Family2Parent1Role, Family2Parent2Role, kFamily2Header + 60);
    heads(Family2Heads[0], Family2Heads[1], Family2Heads[2], kFamily2Header + 330);

    // Must match kLinesA entry for entry (18 rows), since one index r reads both arrays.
    CellRow* sheetA[] = {&Line1, &Line1a, &Line1b, &Line1c, &Line1d, &Line2, &Line3, &Line4, &Line4a,
                         &Line4b, &Line4c, &Line4d, &Line4e, &Line5, &Line6, &Line7, &Line8, &Line9};
    for (int family = 0; family < 2; ++family) {
        q::ControlArray<q::Label>& texts = family == 0 ? Family1Text : Family2Text;
        q::ControlArray<q::Line>& rules = family == 0 ? Family1Rule : Family2Rule;
        // Family 1 rows start at 700 and end at 700 + 18 × 480 = 9340, just above its footer at
        // 9500. Family 2's rows start at 5700 and end at 14340, above its footer at 14500.
        const double first = (family == 0 ? 0 : kFamily2Header) + 700;
        int next = 0;
        for (int r = 0; r < 18; ++r) {
            const double top = first + r * kRowHeight;
            placeRow(kLinesA[r], top, texts, next, sheetA[r]->Parent1[family], sheetA[r]->Parent2[family],
                     &sheetA[r]->Combined[family]);
            placeRule(rules[r], top + kRowHeight);
        }
        // The 18 rows use labels 0–35; any labels past those stay hidden.
        for (int i = next; i <= texts.UBound(); ++i) texts[i].Visible = false;
        // The marker covers the shaded Parent 2 cell of line 4.
        q::TextBox& marker = ExtrapolatedMarker[family];
        marker.place(kParent2Left - 300, first + 7 * kRowHeight + (kRowHeight - kBoxHeight) / 2, kBoxWidth + 300,
                     kBoxHeight);
    }

    // Worksheet B: lines 1 to 4 as on A, then its own.
    heads(SheetBHeads[0], SheetBHeads[1], SheetBHeads[2], 60);
    SheetBHeads[0].Caption = "Parent 1 (A)";
    SheetBHeads[1].Caption = "Parent 2 (B)";
    // `next`, `top` and `rule` run on through Worksheet B and then Worksheet C, which share
    // SheetBText and SheetBRule.
    int next = 0;
    double top = 400;
    int rule = 0;
    for (int r = 0; r < 8; ++r, top += kRowHeight) {
        placeRow(kLinesA[r], top, SheetBText, next, sheetA[r]->Parent1[2], sheetA[r]->Parent2[2],
                 &sheetA[r]->Combined[2]);
        placeRule(SheetBRule[rule++], top + kRowHeight);
    }
    // Same place as on A, counted from B's first row: 400 + 3360 + 90 = 3850.
    ExtrapolatedMarker[2].place(kParent2Left - 300, 400 + 7 * kRowHeight + (kRowHeight - kBoxHeight) / 2,
                                kBoxWidth + 300, kBoxHeight);
    // Must match kLinesB entry for entry (17 rows); BLine7Note is the all-shaded warning row with
    // no number.
    SheetRow* sheetB[] = {&BLine5,   &BLine6,   &BLine7,   &BLine7Note, &BLine8,   &BLine9,
                          &BLine10,  &BLine11,  &BLine12,  &BLine13a,   &BLine13b, &BLine13c,
                          &BLine13d, &BLine13e, &BLine14,  &BLine15,    &BLine16};
    for (int r = 0; r < 17; ++r) {
        const double height = kLinesB[r].height ? kLinesB[r].height : kRowHeight;
        placeRow(kLinesB[r], top, SheetBText, next, sheetB[r]->Parent1, sheetB[r]->Parent2, &sheetB[r]->Combined,
                 height);
        top += height;
        placeRule(SheetBRule[rule++], top);
    }
    // The overnights' total is fixed.
    BLine6.Combined.Locked = true;

    // Worksheet C.
    top += 200;
    // Worksheet C's title goes 200 below B's last rule, at 12780; its heads go at 13120 and its
    // first row at 13460.
    styleText(WorksheetCTitle, "WORKSHEET C - ADJUSTMENTS FOR EXPENSES PAID BY THE PARENTS OTHER THAN IN PROPORTION "
                               "TO THEIR INCOMES",
              kNumberLeft, top, 11300, 285, 9.75, true);
    top += 340;
    heads(SheetBHeads[3], SheetBHeads[4], SheetBHeads[5], top);
    SheetBHeads[3].Caption = "Parent 1 (A)";
    SheetBHeads[4].Caption = "Parent 2 (B)";
    // Worksheet C has no Combined column, so its third head is hidden.
    SheetBHeads[5].Visible = false;
    top += 340;
    ParentsRow* sheetC[] = {&CLineA, &CLineB, &CLineC, &CLineD, &CLineE, &CLineF,
                            &CLineG, &CLineH, &CLineI, &CLineJ, &CLineK, &CLineL};
    for (int r = 0; r < 12; ++r) {
        const double height = kLinesC[r].height ? kLinesC[r].height : kCRowHeight;
        // The null Combined leaves Worksheet C rows with parent boxes only; 11 rows of 400 and one
        // of 660 end at 18520, above the footer at 19100.
        placeRow(kLinesC[r], top, SheetBText, next, sheetC[r]->Parent1, sheetC[r]->Parent2, nullptr, height);
        top += height;
        placeRule(SheetBRule[rule++], top);
    }
    // Sheets B and C use 74 labels and 37 rules in all; the rest of each array is hidden.
    for (int i = next; i <= SheetBText.UBound(); ++i) SheetBText[i].Visible = false;
    for (int i = rule; i <= SheetBRule.UBound(); ++i) SheetBRule[i].Visible = false;

    // Every marker, A's two and B's one, gets the same text and style and starts hidden.
    for (q::TextBox& marker : ExtrapolatedMarker) {
        marker.Text = "*Extrapolated* --->";
        marker.setFont("Tahoma", 8.25, true);
        marker.ForeColor = 0x0000C0;
        marker.Locked = true;
        marker.BorderStyle = 0;
        marker.TabStop = false;
        marker.Visible = false;
    }
}

// Comments, preparer and date under each sheet.
void WorksheetPageWindow::designFooters() {
    // Footer tops for family 1, family 2 and Worksheet B; each lies below the last row of its
    // sheet.
    const double tops[] = {9500, kFamily2Header + 9500, 19100};
    for (int sheet = 0; sheet < 3; ++sheet) {
        const double top = tops[sheet];
        // Each sheet takes FooterText sheet×3 to sheet×3+2, Preparedby sheet×2 and sheet×2+1, and
        // Comments and Dated at index sheet.
        styleText(FooterText[sheet * 3], "Comments:", kNumberLeft, top, 2000, 255, 8.25, true);
        q::TextBox& comments = Comments[sheet];
        comments.place(kNumberLeft, top + 270, 10485, 1200);
        comments.MultiLine = true;
        comments.ScrollBars = 2;
        comments.setFont("Tahoma", 9.75);
        styleText(FooterText[sheet * 3 + 1], "Prepared by:", kNumberLeft, top + 1560, 1300, 285, 8.25, true);
        Preparedby[sheet * 2].place(1500, top + 1560, 6000, 285);
        Preparedby[sheet * 2 + 1].place(1500, top + 1890, 6000, 285);
        styleText(FooterText[sheet * 3 + 2], "Date:", 7700, top + 1560, 600, 285, 8.25, true);
        Dated[sheet].place(8300, top + 1560, 2400, 285);
        for (q::TextBox* b : {&Preparedby[sheet * 2], &Preparedby[sheet * 2 + 1], &Dated[sheet]})
            b->setFont("Tahoma", 9.75);
    }
    // Tab order: the header, then each sheet line by line, then its footer.
    std::int32_t order = 0;
    auto tab = [&order](q::TextBox& box) { box.TabIndex = order++; };
    // TabIndex order runs across both headers: court boxes first, then the four party columns,
    // then children 1 to 12.
    for (int i = 0; i < 2; ++i) tab(County[i]), tab(CaseNumber[i]), tab(CourtAddress[i]), tab(CourtPhone[i]);
    for (int i = 0; i < 4; ++i) tab(CaseName[i]), tab(CaseAdd[i]), tab(CaseCity[i]), tab(CasePhone[i]), tab(CaseEmail[i]);
    for (int i = 1; i <= 12; ++i) tab(Child[i]), tab(Birth[i]);
    CellRow* rows[] = {&Line1, &Line1a, &Line1b, &Line1c, &Line1d, &Line2, &Line3, &Line4, &Line4a,
                       &Line4b, &Line4c, &Line4d, &Line4e, &Line5, &Line6, &Line7, &Line8, &Line9};
    for (int sheet = 0; sheet < 3; ++sheet) {
        for (CellRow* r : rows)
            if (r->Parent1.exists(sheet)) tab(r->Parent1[sheet]), tab(r->Parent2[sheet]), tab(r->Combined[sheet]);
        if (sheet == 2)
            for (SheetRow* r : {&BLine5, &BLine6, &BLine7, &BLine7Note, &BLine8, &BLine9, &BLine10, &BLine11, &BLine12,
                                &BLine13a, &BLine13b, &BLine13c, &BLine13d, &BLine13e, &BLine14, &BLine15, &BLine16})
                tab(r->Parent1), tab(r->Parent2), tab(r->Combined);
        tab(Comments[sheet]);
        tab(Preparedby[sheet * 2]);
        tab(Preparedby[sheet * 2 + 1]);
        tab(Dated[sheet]);
    }
}

// Three layouts come from the two flags. Shared shows only Worksheet B, even when split is also
// set. Split alone shows both families. Neither flag shows family 1 only.
void WorksheetPageWindow::showSheets(bool shared, bool split) {
    WorksheetBFrame.Visible = shared;
    Family1Frame.Visible = !shared;
    Family2Frame.Visible = split && !shared;
    const q::Frame& last = Family2Frame.Visible ? Family2Frame : shared ? WorksheetBFrame : Family1Frame;
    const double bottom = last.Top + last.Height + 300;
    // Height minus ScaleHeight keeps the border and caption allowance while the client area ends
    // 300 below the last frame. That gives 17400 for custodial, 34800 for split (17400 + 17100 +
    // 300) and 27200 for shared.
    Height = Height - ScaleHeight() + bottom;
}

q::TextBox& WorksheetPageWindow::currentComments() {
    // Shared custody uses Worksheet B's comments (index 2); otherwise, split included, the first
    // family's box is used.
    return Comments[mainWindow().SharedOption.Value ? 2 : 0];
}

void WorksheetPageWindow::rewrapComments() {
    for (q::TextBox& box : Comments) {
        // Each box is narrowed to 1440 twips and then restored to its own width; a failing step is
        // handled per box by q::tryStep.
        q::tryStep([&box] {
            const double width = box.Width;
            box.Width = 1440;
            box.Width = width;
        });
    }
}

void WorksheetPageWindow::headerKeyDown(q::ControlArray<q::TextBox>& boxes, int last, int keyCode) {
    // The keyCode of the key pressed in one box is applied to every box from 0 to last.
    for (int i = 0; i <= last; ++i) LimitLength(boxes[i], keyCode);
}

// Locks a box once its text, measured in the worksheet font, is wider than the box's width divided
// by zoom and ScaleX, less 200 twips. For example, a 3000-wide box at full size and ScaleX 1 locks
// past 2800.
void WorksheetPageWindow::LimitLength(q::TextBox& box, int keyCode) {
    const WorksheetDisplay& ws = worksheetDisplay();
    MeasureBox.FontName = ws.WSFont.name;
    MeasureBox.FontSize = ws.WSFontSize;
    const double width = MeasureBox.TextWidth(box.Text());
    const double zoom = ws.WSSize == "Small" ? ws.WSZoomFactor : 1.0;
    // Backspace (8) always unlocks so that text can be shortened. Any other key re-evaluates the
    // lock, so a box whose text is still too wide stays locked.
    if (keyCode == 8) box.Locked = false;
    else box.Locked = width > box.Width / (zoom * displayState().ScaleX) - 200;
}

// KeyPreview is set in design, so this sees typed keys before the boxes do and turns a typed
// double quote into an apostrophe.
void WorksheetPageWindow::Form_KeyPress(int& keyAscii) { quote_filter::quoteKeyToApostrophe(keyAscii); }

// The page never closes by itself: closing it asks to quit.
void WorksheetPageWindow::Form_Unload(int& cancel) {
    cancel = 1;
    // With QuitFlag at 1 the unload stays cancelled and nothing is asked.
    if (appState().QuitFlag == 1) return;
    ConfirmQuit();
}

// The menu's Quit goes to the same confirmation as closing the page.
void WorksheetPageWindow::Quit_Click() { ConfirmQuit(); }

// The case file commands, with the page's own dialog; they leave the
// worksheet on the screen.
void WorksheetPageWindow::SaveWorksheet_Click() { case_file::SaveCommand(SystemDialog, case_file::Ending::ShowNothing); }
void WorksheetPageWindow::OpenWorksheet_Click() { case_file::OpenCommand(SystemDialog, case_file::Ending::ShowNothing); }

void WorksheetPageWindow::PrinterSetup_Click() { printing::PrinterSetup(SystemDialog); }

void WorksheetPageWindow::ChangeName_Click() { preparer::OpenPreparerDialog(); }

// Returns the program-wide page window, opening it through q::forms().
WorksheetPageWindow& worksheetPageWindow() { return q::forms().open<WorksheetPageWindow>(); }
