#pragma once
// The court worksheet page "Maryland Child Support Worksheet": one tall page
// laid out like the court forms, shown and scrolled inside the worksheet
// frame window (worksheet_frame_window.h).
//
// Three sheets share the page, told apart by a box's index:
//   0  Worksheet A, primary physical custody (the first family in split
//      custody), in Family1Frame;
//   1  Worksheet A of the second family of a split custody case, in
//      Family2Frame (shown only in split custody);
//   2  Worksheet B, shared physical custody, with Worksheet C, in
//      WorksheetBFrame (shown only in shared custody, in place of
//      Family1Frame).
// The court header above Family1Frame (title, court, parties, children)
// serves the first family and Worksheet B; the second family's sheet has
// its own header inside its frame.
//
// Each line of a sheet is a CellRow: its Parent 1, Parent 2 and Combined
// boxes, named after the court form's line ("Line4a" holds line 4a).  Lines
// 1 to 4 read the same on both worksheets and have a box on every sheet;
// the other lines of Worksheet A have boxes of index 0 and 1, and the lines
// of Worksheets B and C single boxes ("BLine6", "CLineA").  Boxes of
// entered amounts are white, of computed ones light cyan, and those that
// stand for the court form's shaded cells black and locked.

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/forms.h"

// One line of the sheets, its boxes by sheet index.
struct CellRow {
    CellRow(const std::string& line, std::initializer_list<std::pair<int, q::Place>> sheets)
        : Parent1(line + "Parent1", sheets), Parent2(line + "Parent2", sheets), Combined(line + "Combined", sheets) {}
    q::ControlArray<q::TextBox> Parent1;
    q::ControlArray<q::TextBox> Parent2;
    q::ControlArray<q::TextBox> Combined;
};

// One line of a single sheet.
struct SheetRow {
    SheetRow(q::Place place, const std::string& line)
        : Parent1(place, line + "Parent1"), Parent2(place, line + "Parent2"), Combined(place, line + "Combined") {}
    q::TextBox Parent1;
    q::TextBox Parent2;
    q::TextBox Combined;
};

// A line of Worksheet C: Parent 1 and Parent 2 only.
struct ParentsRow {
    ParentsRow(q::Place place, const std::string& line)
        : Parent1(place, line + "Parent1"), Parent2(place, line + "Parent2") {}
    q::TextBox Parent1;
    q::TextBox Parent2;
};

class WorksheetPageWindow : public q::Window {
public:
    WorksheetPageWindow();

    // The sheets' frames.
    q::Frame Family1Frame{this, "Family1Frame"};
    q::Frame Family2Frame{this, "Family2Frame"};
    q::Frame WorksheetBFrame{this, "WorksheetBFrame"};

    // The court header of the first family and Worksheet B (index 0, and 0
    // and 1 for the parties, 1 to 6 for the children) and of the second
    // family (index 1, 2 and 3, 7 to 12) inside Family2Frame.
    q::Label SheetTitle{this, "SheetTitle"};
    q::Label RuleReference{this, "RuleReference"};
    q::Label Tablelabel{this, "Tablelabel"};
    q::ControlArray<q::Label> HeaderText{this, "HeaderText", 0, 16};
    q::ControlArray<q::Label> Family2HeaderText{Family2Frame, "Family2HeaderText", 0, 16};
    q::Label Family2Title{Family2Frame, "Family2Title"};
    q::ControlArray<q::TextBox> County{"County", {{0, this}, {1, Family2Frame}}};
    q::ControlArray<q::TextBox> CaseNumber{"CaseNumber", {{0, this}, {1, Family2Frame}}};
    q::ControlArray<q::TextBox> CourtAddress{"CourtAddress", {{0, this}, {1, Family2Frame}}};
    q::ControlArray<q::TextBox> CourtPhone{"CourtPhone", {{0, this}, {1, Family2Frame}}};
    q::ControlArray<q::TextBox> CaseName{"CaseName", {{0, this}, {1, this}, {2, Family2Frame}, {3, Family2Frame}}};
    q::ControlArray<q::TextBox> CaseAdd{"CaseAdd", {{0, this}, {1, this}, {2, Family2Frame}, {3, Family2Frame}}};
    q::ControlArray<q::TextBox> CaseCity{"CaseCity", {{0, this}, {1, this}, {2, Family2Frame}, {3, Family2Frame}}};
    q::ControlArray<q::TextBox> CasePhone{"CasePhone", {{0, this}, {1, this}, {2, Family2Frame}, {3, Family2Frame}}};
    q::ControlArray<q::TextBox> CaseEmail{"CaseEmail", {{0, this}, {1, this}, {2, Family2Frame}, {3, Family2Frame}}};
    q::ControlArray<q::TextBox> Child{"Child", {{1, this}, {2, this}, {3, this}, {4, this}, {5, this}, {6, this},
                                                {7, Family2Frame}, {8, Family2Frame}, {9, Family2Frame},
                                                {10, Family2Frame}, {11, Family2Frame}, {12, Family2Frame}}};
    q::ControlArray<q::TextBox> Birth{"Birth", {{1, this}, {2, this}, {3, this}, {4, this}, {5, this}, {6, this},
                                                {7, Family2Frame}, {8, Family2Frame}, {9, Family2Frame},
                                                {10, Family2Frame}, {11, Family2Frame}, {12, Family2Frame}}};

    // Column heads: the family labels of split custody, the custodial and
    // non-custodial heads over the parent columns, the column names.
    q::Label ParentLabel1{Family1Frame, "ParentLabel1"};
    q::Label Parent1Role{Family1Frame, "Parent1Role"};
    q::Label Parent2Role{Family1Frame, "Parent2Role"};
    q::Label Parent1Caption{Family1Frame, "Parent1Caption"};
    q::ControlArray<q::Label> Family1Heads{Family1Frame, "Family1Heads", 0, 1};
    q::Label ParentLabel3{Family2Frame, "ParentLabel3"};
    q::Label Family2Parent1Role{Family2Frame, "Family2Parent1Role"};
    q::Label Family2Parent2Role{Family2Frame, "Family2Parent2Role"};
    q::ControlArray<q::Label> Family2Heads{Family2Frame, "Family2Heads", 0, 2};
    q::ControlArray<q::Label> SheetBHeads{WorksheetBFrame, "SheetBHeads", 0, 5};

    // Lines 1 to 4 on every sheet.
#define Q_EVERY_SHEET {{0, Family1Frame}, {1, Family2Frame}, {2, WorksheetBFrame}}
    CellRow Line1{"Line1", Q_EVERY_SHEET};    // monthly actual income
    CellRow Line1a{"Line1a", Q_EVERY_SHEET};  // preexisting child support paid
    CellRow Line1b{"Line1b", Q_EVERY_SHEET};  // alimony actually paid
    CellRow Line1c{"Line1c", Q_EVERY_SHEET};  // alimony awarded in this case, plus or minus
    CellRow Line1d{"Line1d", Q_EVERY_SHEET};  // multifamily adjustment
    CellRow Line2{"Line2", Q_EVERY_SHEET};    // monthly adjusted actual income
    CellRow Line3{"Line3", Q_EVERY_SHEET};    // percentage share of income
    CellRow Line4{"Line4", Q_EVERY_SHEET};    // basic child support obligation
#undef Q_EVERY_SHEET

    // Worksheet A, lines 4a to 9, for both families.
#define Q_FAMILIES {{0, Family1Frame}, {1, Family2Frame}}
    CellRow Line4a{"Line4a", Q_FAMILIES};  // work-related child care
    CellRow Line4b{"Line4b", Q_FAMILIES};  // health insurance
    CellRow Line4c{"Line4c", Q_FAMILIES};  // extraordinary medical expenses
    CellRow Line4d{"Line4d", Q_FAMILIES};  // cash medical support
    CellRow Line4e{"Line4e", Q_FAMILIES};  // additional expenses
    CellRow Line5{"Line5", Q_FAMILIES};    // total child support obligation
    CellRow Line6{"Line6", Q_FAMILIES};    // each parent's obligation
    CellRow Line7{"Line7", Q_FAMILIES};    // total direct pay by each parent
    CellRow Line8{"Line8", Q_FAMILIES};    // child support amount
    CellRow Line9{"Line9", Q_FAMILIES};    // recommended child support order
#undef Q_FAMILIES

    // Worksheet B from line 5 on.
    SheetRow BLine5{WorksheetBFrame, "BLine5"};    // adjusted basic obligation
    SheetRow BLine6{WorksheetBFrame, "BLine6"};    // overnights with each parent
    SheetRow BLine7{WorksheetBFrame, "BLine7"};    // percentage with each parent
    SheetRow BLine7Note{WorksheetBFrame, "BLine7Note"};  // the 25% note under line 7
    SheetRow BLine8{WorksheetBFrame, "BLine8"};    // each parent's share of line 5
    SheetRow BLine9{WorksheetBFrame, "BLine9"};    // theoretical obligation
    SheetRow BLine10{WorksheetBFrame, "BLine10"};  // shared custody adjustment
    SheetRow BLine11{WorksheetBFrame, "BLine11"};  // adjusted theoretical obligation
    SheetRow BLine12{WorksheetBFrame, "BLine12"};  // net basic obligation
    SheetRow BLine13a{WorksheetBFrame, "BLine13a"};  // work-related child care
    SheetRow BLine13b{WorksheetBFrame, "BLine13b"};  // health insurance
    SheetRow BLine13c{WorksheetBFrame, "BLine13c"};  // extraordinary medical expenses
    SheetRow BLine13d{WorksheetBFrame, "BLine13d"};  // cash medical support
    SheetRow BLine13e{WorksheetBFrame, "BLine13e"};  // additional expenses
    SheetRow BLine14{WorksheetBFrame, "BLine14"};    // net adjustment from Worksheet C
    SheetRow BLine15{WorksheetBFrame, "BLine15"};    // net basic obligation from line 12
    SheetRow BLine16{WorksheetBFrame, "BLine16"};    // recommended child support order

    // Worksheet C, lines a to l.
    q::Label WorksheetCTitle{WorksheetBFrame, "WorksheetCTitle"};
    ParentsRow CLineA{WorksheetBFrame, "CLineA"};  // share of line 13a
    ParentsRow CLineB{WorksheetBFrame, "CLineB"};  // paid over line a
    ParentsRow CLineC{WorksheetBFrame, "CLineC"};  // share of line 13b
    ParentsRow CLineD{WorksheetBFrame, "CLineD"};
    ParentsRow CLineE{WorksheetBFrame, "CLineE"};  // share of line 13c
    ParentsRow CLineF{WorksheetBFrame, "CLineF"};
    ParentsRow CLineG{WorksheetBFrame, "CLineG"};  // share of line 13d
    ParentsRow CLineH{WorksheetBFrame, "CLineH"};
    ParentsRow CLineI{WorksheetBFrame, "CLineI"};  // share of line 13e
    ParentsRow CLineJ{WorksheetBFrame, "CLineJ"};
    ParentsRow CLineK{WorksheetBFrame, "CLineK"};  // sum of b, d, f, h, j
    ParentsRow CLineL{WorksheetBFrame, "CLineL"};  // difference of line k

    // Line numbers and captions of each sheet, and their ruling lines.
    q::ControlArray<q::Label> Family1Text{Family1Frame, "Family1Text", 0, 39};
    q::ControlArray<q::Label> Family2Text{Family2Frame, "Family2Text", 0, 39};
    q::ControlArray<q::Label> SheetBText{WorksheetBFrame, "SheetBText", 0, 79};
    q::ControlArray<q::Line> Family1Rule{Family1Frame, "Family1Rule", 0, 17};
    q::ControlArray<q::Line> Family2Rule{Family2Frame, "Family2Rule", 0, 17};
    q::ControlArray<q::Line> SheetBRule{WorksheetBFrame, "SheetBRule", 0, 38};

    // Comments, preparer and date of each sheet: 0 the first family, 1 the
    // second, 2 Worksheet B (Preparedby two lines each: 0-1, 2-3, 4-5).
    q::ControlArray<q::TextBox> Comments{"Comments", {{0, Family1Frame}, {1, Family2Frame}, {2, WorksheetBFrame}}};
    q::ControlArray<q::TextBox> Preparedby{"Preparedby", {{0, Family1Frame}, {1, Family1Frame}, {2, Family2Frame},
                                                          {3, Family2Frame}, {4, WorksheetBFrame}, {5, WorksheetBFrame}}};
    q::ControlArray<q::TextBox> Dated{"Dated", {{0, Family1Frame}, {1, Family2Frame}, {2, WorksheetBFrame}}};
    q::ControlArray<q::Label> FooterText{"FooterText", {{0, Family1Frame}, {1, Family1Frame}, {2, Family1Frame},
                                                       {3, Family2Frame}, {4, Family2Frame}, {5, Family2Frame},
                                                       {6, WorksheetBFrame}, {7, WorksheetBFrame}, {8, WorksheetBFrame}}};

    // "*Extrapolated* --->" beside line 4 of each sheet (index as the
    // boxes'), shown only while the obligation is extrapolated.
    q::ControlArray<q::TextBox> ExtrapolatedMarker{"ExtrapolatedMarker",
                                                    {{0, Family1Frame}, {1, Family2Frame}, {2, WorksheetBFrame}}};

    // Text measuring (the header length limit, the comment widths, the
    // reduced size) and the picture the printed header carries.
    q::PictureBox MeasureBox{this, "MeasureBox"};
    q::PictureBox ZoomMeasureBox{this, "ZoomMeasureBox"};
    q::PictureBox HeaderPicture{this, "HeaderPicture"};
    q::CommonDialog SystemDialog{this, "SystemDialog"};

    // Menus.
    q::MenuItem FileMenu{this, "FileMenu"};
    q::MenuItem SaveWorksheet{FileMenu, "SaveWorksheet"};
    q::MenuItem FileSep1{FileMenu, "FileSep1"};
    q::MenuItem OpenWorksheet{FileMenu, "OpenWorksheet"};
    q::MenuItem FileSep2{FileMenu, "FileSep2"};
    q::MenuItem Quit{FileMenu, "Quit"};
    q::MenuItem PrintMenu{this, "PrintMenu"};
    q::MenuItem PReviewPrint{PrintMenu, "PReviewPrint"};
    q::MenuItem PrintSep1{PrintMenu, "PrintSep1"};
    q::MenuItem PrintNewWorksheet{PrintMenu, "PrintNewWorksheet"};
    q::MenuItem PrintSep2{PrintMenu, "PrintSep2"};
    q::MenuItem PrinterSetup{PrintMenu, "PrinterSetup"};
    q::MenuItem PrintSep3{PrintMenu, "PrintSep3"};
    q::MenuItem PreviewWorsheetSyn{PrintMenu, "PreviewWorsheetSyn"};
    q::MenuItem PreviewCustodial{PreviewWorsheetSyn, "PreviewCustodial"};
    q::MenuItem PreviewShared{PreviewWorsheetSyn, "PreviewShared"};
    q::MenuItem PreviewSplit{PreviewWorsheetSyn, "PreviewSplit"};
    q::MenuItem PreviewPrintSyn{PrintMenu, "PreviewPrintSyn"};
    q::MenuItem Cust{PreviewPrintSyn, "Cust"};
    q::MenuItem SharedSyn{PreviewPrintSyn, "SharedSyn"};
    q::MenuItem SplitSyn{PreviewPrintSyn, "SplitSyn"};
    q::MenuItem FontMenu{this, "FontMenu"};
    q::MenuItem ChangeFont{FontMenu, "ChangeFont"};
    q::MenuItem SizeMenu{this, "SizeMenu"};
    q::MenuItem ZoomIn{SizeMenu, "ZoomIn"};
    q::MenuItem SizeSep{SizeMenu, "SizeSep"};
    q::MenuItem ZoomOut{SizeMenu, "ZoomOut"};
    q::MenuItem ExtrapDeaults{this, "ExtrapDeaults"};
    q::MenuItem dont{ExtrapDeaults, "dont"};
    q::MenuItem ExtrapSep1{ExtrapDeaults, "ExtrapSep1"};
    q::MenuItem Curve{ExtrapDeaults, "Curve"};
    q::MenuItem ExtrapSep2{ExtrapDeaults, "ExtrapSep2"};
    q::MenuItem Linear{ExtrapDeaults, "Linear"};
    q::MenuItem LIS2{this, "LIS2"};
    q::MenuItem LISA2{LIS2, "LISA2"};
    q::MenuItem Rounding{this, "Rounding"};
    q::MenuItem NoCents{Rounding, "NoCents"};
    q::MenuItem RoundingSep{Rounding, "RoundingSep"};
    q::MenuItem ShowCents{Rounding, "ShowCents"};
    q::MenuItem PreparerMenu{this, "PreparerMenu"};
    q::MenuItem ChangeName{PreparerMenu, "ChangeName"};
    q::MenuItem HelpMenu{this, "HelpMenu"};
    q::MenuItem WSInstructions{HelpMenu, "WSInstructions"};
    q::MenuItem HelpSep1{HelpMenu, "HelpSep1"};
    q::MenuItem Bill847{HelpMenu, "Bill847"};
    q::MenuItem HelpSep2{HelpMenu, "HelpSep2"};
    q::MenuItem Bill579{HelpMenu, "Bill579"};

    // The sheets the case needs: Worksheet B in shared custody (in place of
    // the first family's Worksheet A), the second family's sheet in split
    // custody; the page ends under the last sheet shown.
    void showSheets(bool shared, bool split);

    // Locks a header box whose text no longer fits its printed width, so
    // that it takes no more typing; a backspace unlocks it.
    void LimitLength(q::TextBox& box, int keyCode);

    // Size and font (worksheet_zoom.cpp).
    void ZoomIn_Click();
    void ZoomOut_Click();
    void WSZoomInOK();
    void WSZoomOutOK();
    void ChangeFont_Click();
    // The width, in twips, of the current sheet's comment box at full size
    // (kept by the reduction for the restoring).
    float OrigTextBoxWidth = 0;

    // Calculation options (worksheet_options.cpp).
    void dont_Click();
    void Curve_Click();
    void Linear_Click();
    void NoCents_Click();
    void ShowCents_Click();
    void LISA2_Click();

    // Synopses and reference documents (worksheet_synopsis.cpp).  Each
    // synopsis command computes the worksheet first and stops at an entry
    // error; the shared and split ones switch the main window's custody
    // option and send the user back there when a figure they need is
    // missing.
    void PreviewCustodial_Click();
    void PreviewShared_Click();
    void PreviewSplit_Click();
    void SharedSyn_Click();
    void Cust_Click();
    void WSInstructions_Click();
    void Bill847_Click();
    void Bill579_Click();
    // The synopsis last asked for: "Custodial", "Split", and for shared
    // custody "Colorado", "SharedSum" or "SharedSquared" after the main
    // window's method.
    std::string SynFlag;

    // Menu commands of the page.  Saving and opening work on the whole case
    // (casefile/case_file.h), as the main window's commands do.
    void SaveWorksheet_Click();
    void OpenWorksheet_Click();
    void Quit_Click();
    void PrinterSetup_Click();
    void ChangeName_Click();

    void Form_Unload(int& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

    // The comment box of the sheet shown: Worksheet B's in shared custody,
    // else the first family's.
    q::TextBox& currentComments();
    // Makes the three comment boxes break their text into lines anew.
    void rewrapComments();

protected:
    void design() override;

private:
    void designHeader();
    void designRows();
    void designFooters();
    void headerKeyDown(q::ControlArray<q::TextBox>& boxes, int last, int keyCode);
};

// The program-wide worksheet page, loaded.
WorksheetPageWindow& worksheetPageWindow();
