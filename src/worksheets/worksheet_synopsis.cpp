// The worksheet's synopses and reference documents: the synopsis window
// over the worksheet page, the synopsis commands of the page's Print menu
// and the documents of its Help menu, shown in the print preview, which
// returns to the worksheet when it is left.

#include "worksheets/worksheet_synopsis_window.h"

#include <string>

#include "case_entry/main_window.h"
#include "platform/number_text.h"
#include "reports/print_preview_window.h"
#include "shell/display_scaling.h"
#include "shell/help_documents.h"
#include "state/app_state.h"
#include "state/case_data.h"
#include "state/worksheet_display.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

// Leaving a preview opened from the worksheet shows the worksheet again,
// its page on top.
void returnToWorksheet() {
    // The way back is registered under the worksheet's key before any preview opens, so a preview
    // begun with that same key runs it when it is left.
    preview::SetReturn(preview::kFromWorksheet, [] {
        worksheetPageWindow().Show();
        worksheetFrameWindow().Show();
    });
}

// Used by the Help menu commands: the way back is set first, then the named document is shown in
// the preview under the worksheet's key.
void showDocument(const char* fileName) {
    returnToWorksheet();
    help::ViewDocument(fileName, preview::kFromWorksheet);
}

// The common start of the synopsis commands: the worksheet computed; false
// after an entry error, which the computation has reported.
bool computed() {
    WorksheetFrameWindow& frame = worksheetFrameWindow();
    // CalculateWS leaves CalcFlag at 1 after an entry error, which it has already reported; any
    // other value counts as a completed computation.
    frame.CalculateWS();
    return frame.CalcFlag != 1;
}

// The synopsis window is scaled to the display, placed at the frame's top left and drawn before it
// is shown; the frame's button bar is disabled and hidden until leave() brings it back.
void showSynopsis(const std::string& kind) {
    WorksheetSynopsisWindow& s = worksheetSynopsisWindow();
    display::ScaleForm(s);
    s.Top = 0;
    s.Left = 0;
    s.DrawSynopsis(kind);
    WorksheetFrameWindow& frame = worksheetFrameWindow();
    frame.ButtonBar.Enabled = false;
    frame.ButtonBar.Visible = false;
    s.Show();
}

// Back to the main window, the focus on `box`, with the entry message.
void askOnMainWindow(q::TextBox& box, const std::string& prompt) {
    // The main window is shown first, then the focus is moved to the box, and only then is the
    // message given.
    mainWindow().Show();
    box.SetFocus();
    messages::ShowMessage(prompt, 0, "Entry Error");
}

// The shared synopses' figures: the claimant's share of the overnights and
// the nights of each party; false when the share is missing.
bool sharedFigures() {
    MainWindow& f = mainWindow();
    // The shared option is selected before the check, so it stays selected when a missing share
    // sends the user back to the main window.
    f.SharedOption.Value = true;
    if (f.PercentOfTimeValue.Text().empty()) {
        askOnMainWindow(f.PercentOfTimeValue,
                        "For A Shared Calculation, Please Enter The Percentage Of Time Children Are In Claimant's "
                        "Possession (As A Decimal)");
        return false;
    }
    CaseData& c = caseData();
    // The payer's nights are the rest of a 365-day year: for example, 146 claimant days leave 219.
    c.PercentOfTimeValue = static_cast<float>(q::Val(f.PercentOfTimeValue.Text()));
    c.Claim.Days = static_cast<float>(q::Val(f.ClaimDays.Text()));
    c.Payer.Days = 365 - c.Claim.Days;
    return true;
}

// Picks the shared synopsis kind from the main window's method choice, Colorado first, then
// SumDays, else squared; none of these is "Custodial" or "Split", so DrawSynopsis draws Worksheet
// B for each.
std::string sharedMethod() {
    MainWindow& f = mainWindow();
    if (f.Colorado.Checked) return "Colorado";
    if (f.SumDays.Checked) return "SharedSum";
    return "SharedSquared";
}

// A synopsis to the preview: the worksheet hidden, an empty document shown.
void previewSynopsis() {
    // The page is hidden and the preview begun under the worksheet's key; the document is ended at
    // once, with nothing drawn into it.
    returnToWorksheet();
    worksheetPageWindow().Hide();
    q::DocumentView& d = preview::Begin(preview::kFromWorksheet, std::nullopt);
    d.EndDoc();
}

}  // namespace

void WorksheetPageWindow::WSInstructions_Click() { showDocument(help::kFamilyLawArticle); }
void WorksheetPageWindow::Bill847_Click() { showDocument(help::kSenateBill847); }
void WorksheetPageWindow::Bill579_Click() { showDocument(help::kSenateBill579); }

// Draws the first family's Worksheet A; an entry error stops the command before the synopsis kind
// changes.
void WorksheetPageWindow::PreviewCustodial_Click() {
    if (!computed()) return;
    SynFlag = "Custodial";
    showSynopsis(SynFlag);
}

void WorksheetPageWindow::PreviewShared_Click() {
    // The order matters: the shared figures are read only after a computation without an entry
    // error.
    if (!computed() || !sharedFigures()) return;
    SynFlag = sharedMethod();
    showSynopsis(SynFlag);
}

void WorksheetPageWindow::PreviewSplit_Click() {
    if (!computed()) return;
    MainWindow& f = mainWindow();
    // The split option is selected before the count check, as the shared option is.
    f.SplitOption.Value = true;
    // The two counts are added, so 1 and 1 make 2 and draw both families, while 1 and 0 send the
    // user back to the claimant's count with the message.
    if (q::Val(f.OtherPossessionSplit.Text()) + q::Val(f.ClaimantPossessionSplit.Text()) >= 2) {
        SynFlag = "Split";
        showSynopsis(SynFlag);
        return;
    }
    askOnMainWindow(f.ClaimantPossessionSplit,
                    "For a Split Family Calculation, Enter The Number Of Children In Each Parent's Possession - In "
                    "Split Custody Each Parent Will Have At Least One Minor Child");
}

void WorksheetPageWindow::SharedSyn_Click() {
    // The preview's source is recorded before the computation, so it stays set even when the
    // command stops on an entry error.
    appState().PreviewSource = preview::kFromWorksheet;
    if (!computed() || !sharedFigures()) return;
    SynFlag = sharedMethod();
    previewSynopsis();
}

void WorksheetPageWindow::Cust_Click() {
    appState().PreviewSource = preview::kFromWorksheet;
    if (!computed()) return;
    SynFlag = "Custodial";
    previewSynopsis();
}

// The synopsis window.

WorksheetSynopsisWindow::WorksheetSynopsisWindow() : q::Window("WorksheetSynopsisWindow") {
    // The window is attached to the worksheet frame, inside which it covers the page; the Exit
    // menu item is wired to Exit_Click.
    setFrameWindow(q::forms().instance<WorksheetFrameWindow>());
    Exit.Click = [this] { Exit_Click(); };
}

void WorksheetSynopsisWindow::design() {
    Caption = "Work Sheet Synopsis";
    BorderStyle = q::bsNone;
    BackColor = q::White;
    FontName = "Tahoma";
    // The worksheet frame's client area under its menu bar.
    setClientSize(11880, 7560);
    // The drawing surface fills the whole client area.
    SynopsisSurface.place(0, 0, 11880, 7560);
    SynopsisSurface.BorderStyle = 0;
    SynopsisSurface.BackColor = q::White;
    SynopsisSurface.setFont("Tahoma", 9.75);
    Exit.Caption = "Exit Preview";
    PrintMenu.Caption = "     Print";
    PrintSynopsisNow.Caption = "Print This Synopsis";
}

void WorksheetSynopsisWindow::leave() {
    // Clears the drawing and restores the frame's buttons; the page and then its frame are shown
    // again only for the display sizes "Large" and "Small".
    SynopsisSurface.Cls();
    WorksheetFrameWindow& frame = worksheetFrameWindow();
    frame.ButtonBar.Enabled = true;
    frame.ButtonBar.Visible = true;
    const std::string& size = worksheetDisplay().WSSize;
    if (size == "Large" || size == "Small") {
        worksheetPageWindow().Show();
        frame.Show();
    }
}

void WorksheetSynopsisWindow::Exit_Click() {
    // Unloading reaches Form_Unload and so leave(); the page is then put back at the top.
    Unload();
    worksheetPageWindow().Top = 0;
}

void WorksheetSynopsisWindow::Form_Unload(int&) { leave(); }

namespace {

// One line of the synopsis: its caption and the texts of its boxes.
void synopsisLine(q::PictureBox& s, const std::string& caption, const std::string& parent1,
                  const std::string& parent2, const std::string& combined) {
    // Each text is right-aligned at its column's edge (7200, 9000 and 10800 twips) on one row, so
    // CurrentY is reset to the row's y before each print; a box showing only its "$" or "%" marker
    // prints blank.
    const double y = s.CurrentY;
    s.CurrentX = 360;
    s.Print(caption, false);
    for (auto [text, right] : {std::pair{&parent1, 7200.0}, {&parent2, 9000.0}, {&combined, 10800.0}}) {
        s.CurrentY = y;
        s.PrintRight(*text == "$" || *text == "%" ? "" : *text, right, false);
    }
    // Ends the row and leaves 60 twips before the next one.
    s.Print();
    s.CurrentY = s.CurrentY + 60;
}

// The heads are right-aligned at the same edges synopsisLine uses, with a rule 30 twips under them
// from 360 to 10800 twips and 120 twips before the first line.
void synopsisHeads(q::PictureBox& s, const std::string& title) {
    s.FontBold = true;
    s.CurrentX = 360;
    s.Print(title);
    s.CurrentY = s.CurrentY + 120;
    const double y = s.CurrentY;
    for (auto [text, right] : {std::pair{"Parent 1", 7200.0}, {"Parent 2", 9000.0}, {"Combined", 10800.0}}) {
        s.CurrentY = y;
        s.PrintRight(text, right, false);
    }
    s.Print();
    s.FontBold = false;
    s.DrawLine(360, s.CurrentY + 30, 10800, s.CurrentY + 30, 0);
    s.CurrentY = s.CurrentY + 120;
}

void sheetASynopsis(q::PictureBox& s, int i, const std::string& title) {
    WorksheetPageWindow& p = worksheetPageWindow();
    synopsisHeads(s, title);
    synopsisLine(s, "Monthly adjusted actual income", p.Line2.Parent1[i].Text(), p.Line2.Parent2[i].Text(),
                 p.Line2.Combined[i].Text());
    synopsisLine(s, "Percentage share of income", p.Line3.Parent1[i].Text(), p.Line3.Parent2[i].Text(),
                 p.Line3.Combined[i].Text());
    synopsisLine(s, "Basic child support obligation", "", "", p.Line4.Combined[i].Text());
    synopsisLine(s, "Total child support obligation", "", "", p.Line5.Combined[i].Text());
    synopsisLine(s, "Each parent's child support obligation", p.Line6.Parent1[i].Text(), p.Line6.Parent2[i].Text(),
                 "");
    synopsisLine(s, "Recommended child support order", p.Line9.Parent1[i].Text(), p.Line9.Parent2[i].Text(), "");
    s.CurrentY = s.CurrentY + 360;
}

}  // namespace

void WorksheetSynopsisWindow::DrawSynopsis(const std::string& kind) {
    q::PictureBox& s = SynopsisSurface;
    WorksheetPageWindow& p = worksheetPageWindow();
    // The surface is cleared, so each call redraws from the top, starting 240 twips down.
    s.Cls();
    s.CurrentY = 240;
    if (kind == "Custodial") {
        sheetASynopsis(s, 0, "Worksheet A - Primary Physical Custody");
    } else if (kind == "Split") {
        sheetASynopsis(s, 0, "Worksheet A - Split Custody, Family 1");
        sheetASynopsis(s, 1, "Worksheet A - Split Custody, Family 2");
    } else {
        synopsisHeads(s, "Worksheet B - Shared Physical Custody");
        synopsisLine(s, "Monthly adjusted actual income", p.Line2.Parent1[2].Text(), p.Line2.Parent2[2].Text(),
                     p.Line2.Combined[2].Text());
        synopsisLine(s, "Percentage share of income", p.Line3.Parent1[2].Text(), p.Line3.Parent2[2].Text(), "");
        synopsisLine(s, "Adjusted basic child support obligation", "", "", p.BLine5.Combined.Text());
        synopsisLine(s, "Overnights with each parent", p.BLine6.Parent1.Text(), p.BLine6.Parent2.Text(),
                     p.BLine6.Combined.Text());
        synopsisLine(s, "Net basic child support obligation", p.BLine12.Parent1.Text(), p.BLine12.Parent2.Text(),
                     "");
        synopsisLine(s, "Net adjustment from Worksheet C", p.BLine14.Parent1.Text(), p.BLine14.Parent2.Text(), "");
        synopsisLine(s, "Recommended child support order", p.BLine16.Parent1.Text(), p.BLine16.Parent2.Text(), "");
    }
}

WorksheetSynopsisWindow& worksheetSynopsisWindow() { return q::forms().open<WorksheetSynopsisWindow>(); }
