// "Run A Maryland Worksheet": labels the worksheet page for the custody of
// the case (which worksheet, the split family's sheet, the custodial
// parent's column, the schedule in use) and shows the worksheet window over
// the main window.  It carries no data: the worksheet window's own commands
// do that.

#include "case_entry/main_window.h"
#include "platform/settings.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_synopsis_window.h"

namespace {

constexpr const char* kTitleA = "WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY";
constexpr const char* kTitleB = "WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY";
constexpr const char* kCustodial = "Custodial Parent";
constexpr const char* kNonCustodial = "Non-Custodial Parent";

void heads(q::Label& parent1, q::Label& parent2, bool parent1Custodial) {
    parent1.Caption = parent1Custodial ? kCustodial : kNonCustodial;
    parent2.Caption = parent1Custodial ? kNonCustodial : kCustodial;
}

}  // namespace

void MainWindow::RunWaWs_Click() {
    WorksheetFrameWindow& frame = worksheetFrameWindow();
    WorksheetPageWindow& page = worksheetPageWindow();
    LabelWorksheetPage("MD. Rule 9-206(d)");
    // The page first: the window then opens at the size it has with the
    // page's menu bar, centred on the screen, rather than growing by the bar
    // below the centre once shown.
    page.Show();
    page.Top = 0;
    // A synopsis left open gives way to the page; leaving it brings the
    // button bar back, which merely hiding it would not.
    if (q::forms().isLoaded<WorksheetSynopsisWindow>()) worksheetSynopsisWindow().Unload();
    frame.Show();
}

void MainWindow::LabelWorksheetPage(const char* sharedRuleReference) {
    WorksheetPageWindow& page = worksheetPageWindow();
    const bool mother = OptionMother.Value;  // the claimant is Parent 1
    if (SplitOption.Value) {
        page.ParentLabel1.Visible = true;
        page.ParentLabel3.Visible = true;
        // The main sheet is the claimant's family, the claimant custodial.
        page.ParentLabel1.Caption = mother ? "Parent 1's Family  (Split Custody)" : "Parent 2's Family  (Split Custody)";
        page.ParentLabel3.Caption = mother ? "Parent 2's Family  (Split Custody)" : "Parent 1's Family  (Split Custody)";
        heads(page.Parent1Role, page.Parent2Role, mother);
        heads(page.Family2Parent1Role, page.Family2Parent2Role, !mother);
    } else {
        page.ParentLabel1.Visible = false;
        page.ParentLabel3.Visible = false;
    }
    if (SharedOption.Value) {
        page.SheetTitle.Caption = kTitleB;
        page.RuleReference.Caption = sharedRuleReference;
    } else {
        page.SheetTitle.Caption = kTitleA;
        page.RuleReference.Caption = "Md. Rule 9-206(c)";
        if (SplitOption.Value) page.Family2Title.Caption = kTitleA;
        else if (CustodialOption.Value && mother) heads(page.Parent1Role, page.Parent2Role, true);
        else if (NonCustodialOption.Value && mother) heads(page.Parent1Role, page.Parent2Role, false);
        else if (NonCustodialOption.Value) heads(page.Parent1Role, page.Parent2Role, true);
        else if (!mother) heads(page.Parent1Role, page.Parent2Role, false);
    }
    page.showSheets(SharedOption.Value, SplitOption.Value);

    const std::string formula = q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula");
    if (formula == "Prior") page.Tablelabel.Caption = "Using The Child Support Tables In Effect UNTIL 7/1/22";
    else if (formula == "Proposed") page.Tablelabel.Caption = "Using The Child Support Tables Effective 7/1/22";
}
