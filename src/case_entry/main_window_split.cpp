// Split custody: one row per minor child, youngest first, each marked as
// living with the claimant or the other party, counted into the two count
// boxes and the cumulative family counts of the case.

#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "state/case_data.h"

// Any count other than 2 to 6, including 0, gives only "Only Child". Unused rows get empty
// captions. SharedCalc_Click also uses these captions for the parenting time frames.
std::array<std::string, 6> MainWindow::ChildRowCaptions(int rows) {
    switch (rows) {
        case 6:
            return {"Youngest Child",   "2nd Youngest Child", "3rd Youngest Child",
                    "3rd Oldest Child", "2nd Oldest Child",   "Oldest Child(ren)"};
        case 5: return {"Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child", "Oldest Child", ""};
        case 4: return {"Youngest Child", "2nd Youngest Child", "2nd Oldest Child", "Oldest Child", "", ""};
        case 3: return {"Youngest Child", "Middle Child", "Oldest Child", "", "", ""};
        case 2: return {"Youngest Child", "Oldest Child", "", "", "", ""};
        default: return {"Only Child", "", "", "", "", ""};
    }
}

// Labels the rows for the number of minors, then lays out, counts and
// checks; fewer than two minors cannot be split.
void MainWindow::SplitOption_Click() {
    const double m = q::Val(MinChild.Text());
    int rows = 0;
    // For example, 7 minors gives 6 rows, 3 gives 3, and 1 or 2.5 gives 0, which takes the error
    // path below.
    if (m >= 6) {
        rows = 6;
    } else if (m == 5 || m == 4 || m == 3 || m == 2) {
        rows = static_cast<int>(m);
    }
    if (rows >= 2) {
        // Rows beyond the count are hidden, and CountSplitGrid skips hidden rows, so their old
        // marks stop counting.
        for (int i = 0; i <= 5; ++i) ChildFrame[i].Visible = i < rows;
        const auto captions = ChildRowCaptions(rows);
        for (int i = 0; i <= 5; ++i) ChildLabel[i].Caption = captions[i];
        // UpdateCustodyLayout shows the split frame, the click recounts the grid, and the change
        // check then tests the new counts against the minors.
        UpdateCustodyLayout();
        ClaimChild_Click(1);
        ClaimantPossessionSplit_Change();
        return;
    }
    messages::ShowMessage(
        "There Must Be At Least 2 Minor Children For A Split Case. Please Re-Enter The Number Of Minor Children", 0,
        "Entry Error");
    MinChild.Text = "";
    CustodialOption.Value = true;
    SplitOption.Value = false;
    // Row 0 gets "Only Child" and the others blank, with every row hidden.
    const auto captions = ChildRowCaptions(1);
    for (int i = 0; i <= 5; ++i) {
        ChildFrame[i].Visible = false;
        ChildLabel[i].Caption = captions[i];
    }
    ClaimantPossessionSplit.Text = "";
    OtherPossessionSplit.Text = "";
}

void MainWindow::ClaimChild_Click(int) { CountSplitGrid(); }
void MainWindow::OtherChild_Click(int) { CountSplitGrid(); }

// Any click in the grid counts every row in use again.
void MainWindow::CountSplitGrid() {
    // Counting restarts from zero, so no earlier total can carry over.
    ClaimantPossessionSplit.Text = "";
    OtherPossessionSplit.Text = "";
    CaseData& cd = caseData();
    for (int i = 0; i <= 5; ++i) {
        cd.Claim.SplitChildren[i] = 0;
        cd.Payer.SplitChildren[i] = 0;
    }
    cd.Claim.PossessionSplit = 0;
    cd.Payer.PossessionSplit = 0;
    for (int i = 0; i <= 5; ++i) {
        // The row's own flag: whether the labelling put it in use.
        if (ChildFrame[i].Visible && ClaimChild[i].Value) ++cd.Claim.PossessionSplit;
        if (ChildFrame[i].Visible && OtherChild[i].Value) ++cd.Payer.PossessionSplit;
        // Each entry is the running total through that row. For example, with three rows shown and
        // the claimant marking rows 0 and 2, the entries are 1, 1, 2, 2, 2, 2.
        cd.Claim.SplitChildren[i] = cd.Claim.PossessionSplit;
        cd.Payer.SplitChildren[i] = cd.Payer.PossessionSplit;
    }
    ClaimantPossessionSplit.Text = q::Format(static_cast<int>(cd.Claim.PossessionSplit), "#0");
    OtherPossessionSplit.Text = q::Format(static_cast<int>(cd.Payer.PossessionSplit), "#0");
}

void MainWindow::ClaimantPossessionSplit_Change() {
    CheckSplitCount(ClaimantPossessionSplit, OtherPossessionSplit,
                    "The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number Of "
                    "Minors, Or The Entry Is Not Numeric - Please ReEnter The Split Custody");
}

void MainWindow::OtherPossessionSplit_Change() {
    CheckSplitCount(OtherPossessionSplit, ClaimantPossessionSplit,
                    "The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number Of "
                    "Minors, Or The Entry Is Not Numeric  - Please ReEnter The Split Custody");
}

void MainWindow::CheckSplitCount(q::TextBox& box, q::TextBox& other, const char* message) {
    // Outside split custody these boxes are not checked.
    if (!SplitOption.Value) return;
    const std::string text = box.Text;
    if (text.empty() || text == "\x1b") return;
    // For example, with 3 minors, 2 here and 2 in the other box, 3 < 4, so this box is emptied.
    // Non-numeric text is emptied as well.
    if (q::Val(MinChild.Text()) < q::Val(text) + q::Val(other.Text()) || !q::IsNumeric(text)) {
        box.SetFocus();
        messages::ShowMessage(message, 0, "Entry Error");
        box.Text = "";
    }
}
