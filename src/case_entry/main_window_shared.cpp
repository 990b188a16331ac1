// Shared custody: the claimant's and the other party's overnights and
// shares of the year, four boxes kept in step on a year of 365 nights, and
// the button that opens the per-child parenting time.

#include "case_entry/main_window.h"
#include "parenting/parenting_time_dialog.h"
#include "windows/message_box.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "state/case_data.h"
#include "windows/shown_value.h"

namespace {

constexpr float kNights = 365;

std::string nights(float n) { return q::Format(n, "###.0"); }
std::string share(float s) { return q::Format(s, ".###"); }

}  // namespace

// Nights typed for one party: the other party has the rest of the year and
// both shares follow the nights.
void MainWindow::NightsTyped(const q::TextBox& box, float& typed, float& other, q::TextBox& otherNights) {
    typed = q::f32(shown_value::Of(box.Text()));
    other = q::f32(kNights - typed);
    otherNights.Text = nights(other);
    const CaseData& cd = caseData();
    PayerPerCent.Text = share(q::f32(cd.Payer.Days / kNights));
    PercentOfTimeValue.Text = share(q::f32(cd.Claim.Days / kNights));
}

// A share typed for one party: the other party's nights are the rest of the
// year, the other share is 1 less the typed one.
void MainWindow::ShareTyped(const q::TextBox& box, float& typed, float& other, q::TextBox& otherShare) {
    const double p = shown_value::Of(box.Text());
    other = q::f32(365.0 - 365.0 * p);
    typed = q::f32(kNights - other);
    const CaseData& cd = caseData();
    ClaimDays.Text = nights(cd.Claim.Days);
    PayerDays.Text = nights(cd.Payer.Days);
    otherShare.Text = q::Format(1.0 - p, ".###");
}

void MainWindow::ClaimDays_KeyUp(int&, int&) {
    NightsTyped(ClaimDays, caseData().Claim.Days, caseData().Payer.Days, PayerDays);
}

void MainWindow::PayerDays_KeyUp(int&, int&) {
    NightsTyped(PayerDays, caseData().Payer.Days, caseData().Claim.Days, ClaimDays);
}

void MainWindow::PercentOfTimeValue_KeyUp(int&, int&) {
    ShareTyped(PercentOfTimeValue, caseData().Claim.Days, caseData().Payer.Days, PayerPerCent);
}

void MainWindow::PayerPerCent_KeyUp(int&, int&) {
    ShareTyped(PayerPerCent, caseData().Payer.Days, caseData().Claim.Days, PercentOfTimeValue);
}

void MainWindow::PercentOfTimeValue_Change() {
    CheckShare(PercentOfTimeValue,
               "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)");
}

void MainWindow::PayerPerCent_Change() {
    CheckShare(PayerPerCent,
               "Please ReEnter Percent Of Time That Children Are In Other Party's Possession (As A Decimal)");
}

// A share is a decimal from 0 to 1; anything else is emptied.
void MainWindow::CheckShare(q::TextBox& box, const char* message) {
    const std::string text = box.Text;
    if (text == "." || text.empty() || text == "\x1b") return;
    if (!q::IsNumeric(text) || q::Val(text) < 0 || q::Val(text) > 1) {
        box.SetFocus();
        messages::ShowMessage(message, 0, "Entry Error");
        box.Text = "";
    }
}

// Opens the per-child parenting time for a whole number of minor children
// from 1 to 6 (a fraction would open it without child frames), its child
// frames captioned youngest first; when it closes, its averages reach the
// four shared-time boxes.
void MainWindow::SharedCalc_Click() {
    const std::string text = MinChild.Text;
    const double minors = q::Val(text);
    if (!(q::IsNumeric(text) && minors >= 1 && minors <= 6 && minors == q::Int(minors))) {
        MinChild.SetFocus();
        q::host().beep();
        messages::ShowMessage("Please Enter Number Of Children To Be Supported (Entry Must Be Between 0 And 6)", 0,
                              "Entry Error");
        return;
    }
    const int n = q::toCount(minors);
    caseData().MinChild = static_cast<std::int16_t>(n);
    ParentingTimeDialog& dialog = parentingTimeDialog();
    const auto captions = ChildRowCaptions(n);
    for (int i = 0; i <= 5; ++i) {
        dialog.ShareFrame[i].Caption = captions[std::size_t(i)];
        dialog.ShareFrame[i].Visible = i < n;
    }
    dialog.Show(q::vbModal);
    dialog.AssignTierVars();
    dialog.CalculateAvTime();
    dialog.CalculateTierTotal();
}
