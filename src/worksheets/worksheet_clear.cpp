// Clearing the worksheet: the cell boxes back to their empty markers ("$"
// for money, "%" for a percentage, nothing where a cell shows nothing), and
// the court header emptied.  The boxes of the court form's shaded cells and
// the markers keep what they show; the cells themselves
// (worksheet_values.h) are not touched.  The multifamily adjustment of line
// 1d is emptied with the other entries: left there, one case's adjustment
// would reduce the next case's line 2.

#include <initializer_list>

#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

void set(std::initializer_list<q::TextBox*> boxes, const char* text) {
    for (q::TextBox* b : boxes) b->Text = text;
}

}  // namespace

void WorksheetFrameWindow::ClearData1() {
    WorksheetPageWindow& p = worksheetPageWindow();
    for (int i : {0, 1, 2}) set({&p.Line1d.Parent1[i], &p.Line1d.Parent2[i]}, "$");
    for (int i : {0, 1}) {
        for (CellRow* r : {&p.Line1, &p.Line1a, &p.Line1b, &p.Line1c}) set({&r->Parent1[i], &r->Parent2[i]}, "$");
        set({&p.Line2.Parent1[i], &p.Line2.Parent2[i], &p.Line2.Combined[i]}, "$");
        set({&p.Line3.Parent1[i], &p.Line3.Parent2[i]}, "%");
        set({&p.Line3.Combined[i], &p.Line4.Parent1[i], &p.Line4.Parent2[i]}, "");
        set({&p.Line4.Combined[i]}, "$");
        for (CellRow* r : {&p.Line4a, &p.Line4b, &p.Line4c, &p.Line4e})
            set({&r->Parent1[i], &r->Parent2[i], &r->Combined[i]}, "$");
        set({&p.Line5.Parent1[i], &p.Line5.Parent2[i]}, "");
        set({&p.Line5.Combined[i]}, "$");
        for (CellRow* r : {&p.Line6, &p.Line7, &p.Line8, &p.Line9}) set({&r->Parent1[i], &r->Parent2[i]}, "$");
        set({&p.Line4d.Parent1[i], &p.Line4d.Parent2[i], &p.Line4d.Combined[i]}, "$");
    }
    const int b = 2;
    for (CellRow* r : {&p.Line1, &p.Line1a, &p.Line1b, &p.Line1c}) set({&r->Parent1[b], &r->Parent2[b]}, "$");
    set({&p.Line2.Parent1[b], &p.Line2.Parent2[b], &p.Line2.Combined[b]}, "$");
    set({&p.Line3.Parent1[b], &p.Line3.Parent2[b]}, "%");
    set({&p.Line4.Combined[b], &p.BLine5.Combined}, "$");
    set({&p.BLine6.Parent1, &p.BLine6.Parent2}, "");
    set({&p.BLine6.Combined}, "365");
    set({&p.BLine7.Parent1}, "A  %");
    set({&p.BLine7.Parent2}, "B  %");
    set({&p.BLine8.Parent1, &p.BLine9.Parent1, &p.BLine10.Parent1, &p.BLine11.Parent1}, "A  $");
    set({&p.BLine8.Parent2, &p.BLine9.Parent2, &p.BLine10.Parent2, &p.BLine11.Parent2}, "B  $");
    set({&p.BLine8.Combined, &p.BLine11.Combined}, "$");
    for (SheetRow* r : {&p.BLine12, &p.BLine13a, &p.BLine13b, &p.BLine13c, &p.BLine13d, &p.BLine13e, &p.BLine14,
                        &p.BLine15, &p.BLine16})
        set({&r->Parent1, &r->Parent2, &r->Combined}, "$");
    for (ParentsRow* r : {&p.CLineA, &p.CLineB, &p.CLineC, &p.CLineD, &p.CLineE, &p.CLineF, &p.CLineG, &p.CLineH,
                          &p.CLineI, &p.CLineJ, &p.CLineK, &p.CLineL})
        set({&r->Parent1, &r->Parent2}, "$");
}

void WorksheetFrameWindow::ClearData2() {
    WorksheetPageWindow& p = worksheetPageWindow();
    for (q::TextBox& box : p.Preparedby) box.Text = "";
    for (q::ControlArray<q::TextBox>* boxes :
         {&p.Dated, &p.County, &p.CourtAddress, &p.CaseName, &p.CaseAdd, &p.CaseCity, &p.CasePhone, &p.CaseNumber,
          &p.Child, &p.Birth, &p.Comments, &p.CourtPhone, &p.CaseEmail})
        for (q::TextBox& box : *boxes) box.Text = "";
}
