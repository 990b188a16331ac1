#include "parenting/parenting_time_dialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "case_entry/main_window.h"
#include "income/amount_box.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/printer_object.h"
#include "platform/text.h"
#include "reports/printing.h"
#include "state/case_data.h"
#include "state/display_state.h"
#include "state/parenting_time.h"
#include "windows/dialog_design.h"
#include "windows/message_box.h"
#include "windows/quote_filter.h"
#include "windows/shown_value.h"

namespace {

constexpr double kNights = 365;
using dialog_design::kLightCyan;
constexpr double kDesignWidth = 8880;  // the window's outer width on the 800 by 600 design

// A box's value as a single (shown_value::Of).
float boxValue(const q::TextBox& box) { return q::f32(shown_value::Of(box.Text())); }

constexpr const char* kNightsPattern = "##0.0";
constexpr const char* kSharePattern = ".##0";
std::string nights(float n) { return q::Format(n, kNightsPattern); }
std::string share(float s) { return q::Format(s, kSharePattern); }

// Single-precision steps, each result stored as a float.
float nightsLeft(float n) { return q::f32(kNights - n); }
float shareOf(float n) { return q::f32(n / kNights); }
float nightsOfShare(float s) { return q::f32(kNights - q::f32(s * kNights)); }

struct Child {
    float& claimNights;
    float& payerNights;
    float& claimShare;
    float& payerShare;
};

Child child(int i) {
    ParentingTime& t = parentingTime();
    const auto k = static_cast<std::size_t>(i);
    return {t.Claim.ChildNights[k], t.Payer.ChildNights[k], t.Claim.ChildShare[k], t.Payer.ChildShare[k]};
}

// Both shares from the two nights.
void sharesFromNights(const Child& c) {
    c.payerShare = shareOf(c.payerNights);
    c.claimShare = shareOf(c.claimNights);
}

// One parent's nights typed: the other parent has the rest of the year, and
// both shares follow from the nights.
void fromNights(const Child& c, float& typed, float& other, float n) {
    typed = n;
    other = nightsLeft(n);
    sharesFromNights(c);
}

// One parent's share typed: the other parent has the rest, the other's
// nights follow from the typed share and the typed parent's nights are
// what the other's leave.
void fromShare(float& typedShare, float& otherShare, float& typedNights, float& otherNights, float s) {
    typedShare = s;
    otherShare = q::f32(1.0 - s);
    otherNights = nightsOfShare(s);
    typedNights = nightsLeft(otherNights);
}

}  // namespace

ParentingTimeDialog::ParentingTimeDialog() : q::Window("ParentingTimeDialog") {
    PrintParentingTime.Click = [this] { PrintParentingTime_Click(); };
    for (int i = 0; i <= kAverage; ++i) {
        // An edit of the user's own, typed or pasted, completes the child;
        // a key that edits nothing (Tab, an arrow, End) changes no value.
        ClaimDays[i].Edited = [this, i] { ClaimDays_Edited(i); };
        PayerDays[i].Edited = [this, i] { PayerDays_Edited(i); };
        PayerPerCent[i].Edited = [this, i] { PayerPerCent_Edited(i); };
        PercentOfTimeValue[i].Edited = [this, i] { PercentOfTimeValue_Edited(i); };
        // Entering a box selects its value, so that typing replaces it.
        for (q::TextBox* box : {&ClaimDays[i], &PayerDays[i], &PayerPerCent[i], &PercentOfTimeValue[i]})
            box->Change = [box] { quote_filter::quoteToApostrophe(*box); };
        amount_box::SelectOnEntry({&ClaimDays[i], &PayerDays[i], &PayerPerCent[i], &PercentOfTimeValue[i]});
        q::TextBox& claimShare = PercentOfTimeValue[i];
        claimShare.Change = [this, &claimShare, i] {
            shareRefused_ = false;
            if (!quote_filter::quoteToApostrophe(claimShare)) PercentOfTimeValue_Change(i);
        };
    }
    CopyTime.Click = [this] { CopyTime_Click(); };
}

void ParentingTimeDialog::design() {
    Caption = "Parenting Time - Based On Overnight Possession Of Children";
    FontName = "Tahoma";
    KeyPreview = true;
    StartUpPosition = q::spCenterScreen;

    PrintMenu.Caption = "Print";
    PrintParentingTime.Caption = "Print Parenting Time";
    setClientSize(8760, 6555);  // after the menu: the client area is below it

    for (int i = 0; i <= kAverage; ++i) {
        q::Frame& frame = ShareFrame[i];
        if (i < kAverage) {
            frame.place(i % 2 == 0 ? 60 : 4380, std::array{90, 1680, 3300}[std::size_t(i / 2)], 4260, 1530);
            frame.Caption = "Child " + std::to_string(i + 1);
        } else {
            frame.place(90, 4920, 8550, 1530);
            frame.Caption = "All Children - Average";
        }
        frame.setFont("Tahoma", 8.25, true);

        // The average frame is wider: its row labels take the room.
        const double shift = i == kAverage ? 1100 : 0;
        const double nightsColumn = 2440 + shift, shareColumn = 3300 + shift;
        struct Text {
            q::Label& label;
            double left, top;
            const char* caption;
        };
        for (const Text& t : {Text{NightsHeadLabel[i], nightsColumn, 210, "As Nights"},
                              Text{PerYearHeadLabel[i], nightsColumn, 420, "Per Year"},
                              Text{ShareHeadLabel[i], shareColumn, 210, "% of Time"},
                              Text{DecimalHeadLabel[i], shareColumn, 420, "As a Decimal"}}) {
            t.label.place(t.left - 140, t.top, 1000, 225);
            t.label.Caption = t.caption;
            t.label.Alignment = 2;
            t.label.BackStyle = 0;
            t.label.setFont("Tahoma", 8.25);
        }
        ClaimRowLabel[i].place(120, 660, 2250 + shift, 390);
        PayerRowLabel[i].place(120, 1070, 2250 + shift, 390);
        ClaimRowLabel[i].Caption = i == kAverage ? "Average Time That All Children Are In Claimant's Possession"
                                                 : "Claimant's Average Parenting Time For This Child";
        PayerRowLabel[i].Caption = i == kAverage ? "Average Time That All Children Are In Other's Possession"
                                                 : "Other's Average Parenting Time For This Child";
        for (q::Label* row : {&ClaimRowLabel[i], &PayerRowLabel[i]}) {
            row->WordWrap = true;
            row->setFont("Tahoma", 8.25);
        }

        int tab = 4 * i;
        for (q::TextBox* box : {&ClaimDays[i], &PercentOfTimeValue[i], &PayerDays[i], &PayerPerCent[i]}) {
            const bool claimRow = box == &ClaimDays[i] || box == &PercentOfTimeValue[i];
            const bool nightsBox = box == &ClaimDays[i] || box == &PayerDays[i];
            box->place(nightsBox ? nightsColumn : shareColumn, claimRow ? 690 : 1100, 720, 300);
            box->Alignment = 2;
            box->setFont("Tahoma", 8.25);
            box->TabIndex = tab++;
            if (i == kAverage) {
                box->Locked = true;
                box->BackColor = kLightCyan;
            }
        }
    }

    CopyTime.place(5700, 5550, 2835, 615);
    CopyTime.Caption = "Copy Parenting Time Of Youngest Child To Other Children";
    CopyTime.setFont("Tahoma", 8.25);
    CopyTime.Tag = "1000";  // takes the button style
    CopyTime.TabIndex = 4 * (kAverage + 1);
}

int ParentingTimeDialog::minors() { return std::min<int>(caseData().MinChild, 6); }

void ParentingTimeDialog::AssignTierVars() {
    ParentingTime& t = parentingTime();
    for (int i = 0; i <= kAverage; ++i) {
        const auto k = std::size_t(i);
        t.Claim.ChildNights[k] = q::f32(claimNightsRead_[k].of(ClaimDays[i].Text()));
        t.Payer.ChildNights[k] = q::f32(payerNightsRead_[k].of(PayerDays[i].Text()));
    }
}

void ParentingTimeDialog::CalculateAvTime() {
    const Child average = child(kAverage);
    average.payerNights = nightsLeft(average.claimNights);
    sharesFromNights(average);
    // The values as they stand now; each box shows its own text of them.
    const float values[] = {nightsLeft(average.payerNights), average.payerNights, average.payerShare,
                            average.claimShare};
    const char* const patterns[] = {kNightsPattern, kNightsPattern, kSharePattern, kSharePattern};
    q::TextBox* const frameBoxes[] = {&ClaimDays[kAverage], &PayerDays[kAverage], &PayerPerCent[kAverage],
                                      &PercentOfTimeValue[kAverage]};
    for (std::size_t k = 0; k < 4; ++k) averageTexts_[k].show(*frameBoxes[k], values[k], patterns[k]);
    // The main window's boxes, in this order: writing the shares runs its
    // own checks.
    MainWindow& main = mainWindow();
    q::TextBox* const mainBoxes[] = {&main.ClaimDays, &main.PayerDays, &main.PayerPerCent, &main.PercentOfTimeValue};
    for (std::size_t k = 0; k < 4; ++k) mainWindowTexts_[k].show(*mainBoxes[k], values[k], patterns[k]);
}

void ParentingTimeDialog::averageOverChildren() {
    const int n = minors();
    if (n <= 0) return;
    ParentingTime& t = parentingTime();
    double s = 0;
    for (int i = 0; i < n; ++i) s += t.Claim.ChildNights[std::size_t(i)];
    t.Claim.ChildNights[kAverage] = q::f32(s / n);
    averageNightsText_.show(ClaimDays[kAverage], t.Claim.ChildNights[kAverage], kNightsPattern);
}

void ParentingTimeDialog::CalculateTierTotal() {
    AssignTierVars();
    ParentingTime& t = parentingTime();
    double s = 0;
    for (int k = 1; k <= minors(); ++k) {
        s += t.Claim.ChildNights[std::size_t(k - 1)];
        t.Claim.TierNights[std::size_t(k)] = q::f32(s / k);
        t.Payer.TierNights[std::size_t(k)] = nightsLeft(t.Claim.TierNights[std::size_t(k)]);
    }
    averageOverChildren();
    CalculateAvTime();
}

void ParentingTimeDialog::showChild(int i, std::initializer_list<q::TextBox*> boxes) {
    const Child c = child(i);
    for (q::TextBox* box : boxes) {
        if (box == &ClaimDays[i]) box->Text = nights(c.claimNights);
        else if (box == &PayerDays[i]) box->Text = nights(c.payerNights);
        else if (box == &PayerPerCent[i]) box->Text = share(c.payerShare);
        else box->Text = share(c.claimShare);
    }
}

void ParentingTimeDialog::afterKey() {
    AssignTierVars();
    averageOverChildren();
    CalculateAvTime();
}

// Each edit handler stores the typed value, derives the child's other
// three values and shows them, the claimant's share last (its check runs
// on it).  Nights outside 0 to 365 and a share outside 0 to 1 are refused
// in every box, also where the claimant's share would still show 1.000 or
// .000 (365.1 nights) and where the value is beyond the single range.

namespace {

bool within(double value, double top) { return value >= 0 && value <= top; }

}  // namespace

void ParentingTimeDialog::ClaimDays_Edited(int i) {
    const double typed = shown_value::Of(ClaimDays[i].Text());
    if (!within(typed, kNights)) return refuseChild(i);
    const Child c = child(i);
    fromNights(c, c.claimNights, c.payerNights, q::f32(typed));
    showChild(i, {&PayerDays[i], &PayerPerCent[i], &PercentOfTimeValue[i]});
    afterKey();
}

void ParentingTimeDialog::PayerDays_Edited(int i) {
    const double typed = shown_value::Of(PayerDays[i].Text());
    if (!within(typed, kNights)) return refuseChild(i);
    const Child c = child(i);
    fromNights(c, c.payerNights, c.claimNights, q::f32(typed));
    showChild(i, {&ClaimDays[i], &PayerPerCent[i], &PercentOfTimeValue[i]});
    afterKey();
}

void ParentingTimeDialog::PayerPerCent_Edited(int i) {
    const double typed = shown_value::Of(PayerPerCent[i].Text());
    if (!within(typed, 1)) return refuseChild(i);
    const Child c = child(i);
    fromShare(c.payerShare, c.claimShare, c.payerNights, c.claimNights, q::f32(typed));
    showChild(i, {&ClaimDays[i], &PayerDays[i], &PercentOfTimeValue[i]});
    afterKey();
}

// The share's own check (PercentOfTimeValue_Change) has refused a share
// outside 0 to 1 by the time the edit arrives here.
void ParentingTimeDialog::PercentOfTimeValue_Edited(int i) {
    if (!shareRefused_) {
        const Child c = child(i);
        fromShare(c.claimShare, c.payerShare, c.claimNights, c.payerNights, boxValue(PercentOfTimeValue[i]));
        showChild(i, {&ClaimDays[i], &PayerDays[i], &PayerPerCent[i]});
    }
    afterKey();
}

// The claimant's share of a child is a decimal from 0 to 1; anything else
// empties the child's four boxes.  An entry in progress (".", Escape,
// nothing) passes.  On a hidden dialog (a case being read) the focus stays
// where it is and the message is still shown.
void ParentingTimeDialog::PercentOfTimeValue_Change(int i) {
    if (i == kAverage) return;
    const std::string text = PercentOfTimeValue[i].Text;
    if (text == "." || text == "\x1b" || text.empty()) return;
    if (q::IsNumeric(text) && q::Val(text) >= 0 && q::Val(text) <= 1) return;
    emptyChildWithMessage(i);
}

void ParentingTimeDialog::emptyChildWithMessage(int i) {
    for (q::TextBox* box : {&ClaimDays[i], &PayerDays[i], &PayerPerCent[i], &PercentOfTimeValue[i]}) box->Text = "";
    shareRefused_ = true;  // after the emptied share's own change
    PercentOfTimeValue[i].SetFocus();
    q::host().beep();
    messages::ShowMessage("Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)", 0,
                          "Entry Error");
}

void ParentingTimeDialog::refuseChild(int i) {
    emptyChildWithMessage(i);
    afterKey();
}

// The youngest child's claimant nights to every other minor child; the
// youngest child's own boxes stay as typed.
void ParentingTimeDialog::CopyTime_Click() {
    if (caseData().MinChild == 1) return;
    const int n = minors();
    for (int i = 1; i < n; ++i) {
        const Child c = child(i);
        fromNights(c, c.claimNights, c.payerNights, boxValue(ClaimDays[0]));
        showChild(i, {&ClaimDays[i], &PayerDays[i], &PayerPerCent[i], &PercentOfTimeValue[i]});
    }
    afterKey();
    CalculateTierTotal();
}

// Closing stores the boxes into the record and hides the dialog; it stays
// loaded so its boxes keep the case.
void ParentingTimeDialog::Form_Unload(int& cancel) {
    cancel = 1;
    AssignTierVars();
    CalculateAvTime();
    CalculateTierTotal();
    Hide();
    WindowState = q::vbMaximized;
}

void ParentingTimeDialog::restoreSize() {
    WindowState = q::vbNormal;
    const double scaleX = displayState().ScaleX;
    if (scaleX > 0) Width = kDesignWidth * scaleX;
}

void ParentingTimeDialog::Form_Activate() { restoreSize(); }
void ParentingTimeDialog::Form_Resize() { restoreSize(); }

void ParentingTimeDialog::Form_KeyPress(int& keyAscii) { quote_filter::quoteKeyToApostrophe(keyAscii); }

ParentingTimeDialog& parentingTimeDialog() { return q::forms().open<ParentingTimeDialog>(); }

void ParentingTimeDialog::PrintParentingTime_Click() {
    printing::PrinterCommand(PrinterDialog, printing::kImageDialogFlags, [this] { PrintTime(); });
}

namespace {

// Columns of the parenting-time page, millimetres.
constexpr double kFrameLeft = 15, kLabels = 17, kClaimColumn = 75, kPayerColumn = 115;

// Row label of child i (0 the youngest) among m minor children.
const char* childRowLabel(int i, int m) {
    switch (i) {
        case 5: return m == 6 ? "Oldest Child" : "Oldest Child(ren)";
        case 4: return m == 5 ? "Oldest Child" : "2nd Oldest Child";
        case 3: return m == 4 ? "Oldest Child" : m == 5 ? "2nd Oldest Child" : "3rd Oldest Child";
        case 2: return m == 3 ? "Oldest Child" : m == 4 ? "2nd Oldest Child" : "Middle Child";
        case 1: return m == 2 ? "Oldest Child" : m == 3 ? "Middle Child" : "2nd Youngest Child";
        default: return m == 1 ? "Only Child" : "Youngest Child";
    }
}

const char* familySizeLabel(int k) {
    static constexpr const char* kLabels[] = {"", "1 Child", "2 Children", "3 Children", "4 Children", "5 Children"};
    return k >= 6 ? "6 or More Children" : kLabels[k];
}

void columns(const std::string& label, const std::string& claim, const std::string& payer) {
    printing::ThreeColumns{kLabels, kClaimColumn, kPayerColumn}.print(label, claim, payer);
}

// The bold heading of a table, its second line and, when the main window
// offers the Parent 1 choice, each party's parent label.
void tableHeading(const char* title, const char* claim, const char* payer, const char* subtitle) {
    q::PrinterObject& p = q::printer();
    p.FontBold = true;
    columns(title, claim, payer);
    p.CurrentX = kLabels;
    p.Print(subtitle, false);
    MainWindow& main = mainWindow();
    if (main.OptionMother.Visible) {
        const bool parent1 = main.OptionMother.Value;
        p.CurrentX = kClaimColumn;
        p.Print(parent1 ? "(Parent 1)" : "(Parent 2)", false);
        p.CurrentX = kPayerColumn;
        p.Print(parent1 ? "(Parent 2)" : "(Parent 1)");
    }
    p.Print();
    p.FontBold = false;
}

}  // namespace

void ParentingTimeDialog::PrintTime() {
    AssignTierVars();
    CalculateAvTime();
    CalculateTierTotal();
    q::PrinterJob job;
    q::PrinterObject& p = q::printer();
    printing::StartPage();
    printing::PageHeading(true);
    p.FontSize = 8.0;
    p.DrawWidth = printing::LineWidth(p.PrintResolution());
    const double frameTop = p.CurrentY;
    p.Print();

    const int m = caseData().MinChild;
    const ParentingTime& t = parentingTime();
    auto nights = [](float n) { return q::Format(n, "###.0"); };
    tableHeading("Parenting Time", "Claimant's Nights", "Other Party's Nights", "(By Child)");
    for (int i = 5; i >= 0; --i)
        if (m >= i + 1)
            columns(childRowLabel(i, m), nights(t.Claim.ChildNights[std::size_t(i)]),
                    nights(t.Payer.ChildNights[std::size_t(i)]));
    p.Print();
    p.Print();

    tableHeading("Average Parenting Time", "Claimant's Av. Nights", "Other Party's Av. Nights", "(By Family Size)");
    for (int k = 6; k >= 1; --k)
        if (m >= k)
            columns(familySizeLabel(k), nights(t.Claim.TierNights[std::size_t(k)]),
                    nights(t.Payer.TierNights[std::size_t(k)]));
    p.Print();
    p.Print();

    tableHeading("Shared Sum of Days Factor", "Claimant's Factor", "Other Party's Factor", "(By Family Size)");
    for (int k = 6; k >= 1; --k) {
        if (m < k) continue;
        const float claim = t.Claim.TierNights[std::size_t(k)], payer = t.Payer.TierNights[std::size_t(k)];
        const float sum = q::f32(claim + payer);
        columns(k == 6 && m == 6 ? "6 Children" : familySizeLabel(k), q::Format(q::f32(claim / sum), "###.##0"),
                q::Format(q::f32(payer / sum), "###.##0"));
    }
    p.Print();
    p.Print();

    printing::FrameTable(frameTop);
    p.Print();
    p.Print();
    p.FontSize = 8.0;
    p.CurrentX = kFrameLeft;
    p.Print("Note: Claimant's Factor Equals: (Claimant's Av. Nights) Divided By (365 Nights)");
    p.CurrentX = kFrameLeft;
    p.Print("Note: Other Party's Factor Equals: (Other Party's Av. Nights) Divided By (365 Nights)");
    job.end();
}
