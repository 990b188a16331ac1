// Shared custody: the claimant's and the other party's overnights and
// shares of the year, four boxes kept in step on a year of 365 nights, and
// the button that opens the per-child parenting time.

#include "case_entry/form1.h"
#include "core/message_box.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "state/case_data.h"

namespace {

constexpr float kNights = 365;

// The value of an amount box: its cleaned text when that is a number,
// otherwise 0.
double boxValue(Form1Window& w, const q::TextBox& box) {
    std::string text = box.Text;
    w.RemoveCurrencyChars(text);
    return q::IsNumeric(text) ? q::Val(text) : 0;
}

std::string nights(float n) { return q::Format(n, "###.0"); }
std::string share(float s) { return q::Format(s, ".###"); }

}  // namespace

void Form1::ClaimDays_KeyUp(int&, int&) {
    CaseData& cd = caseData();
    cd.Claim.Days = q::f32(boxValue(*this, ClaimDays));
    cd.Payer.Days = q::f32(kNights - cd.Claim.Days);
    PayerDays.Text = nights(cd.Payer.Days);
    PayerPerCent.Text = share(q::f32(cd.Payer.Days / kNights));
    PercentOfTimeValue.Text = share(q::f32(cd.Claim.Days / kNights));
}

void Form1::PayerDays_KeyUp(int&, int&) {
    CaseData& cd = caseData();
    cd.Payer.Days = q::f32(boxValue(*this, PayerDays));
    cd.Claim.Days = q::f32(kNights - cd.Payer.Days);
    ClaimDays.Text = nights(cd.Claim.Days);
    PayerPerCent.Text = share(q::f32(cd.Payer.Days / kNights));
    PercentOfTimeValue.Text = share(q::f32(cd.Claim.Days / kNights));
}

void Form1::PercentOfTimeValue_KeyUp(int&, int&) {
    CaseData& cd = caseData();
    const double p = boxValue(*this, PercentOfTimeValue);
    cd.Payer.Days = q::f32(365.0 - 365.0 * p);
    cd.Claim.Days = q::f32(kNights - cd.Payer.Days);
    ClaimDays.Text = nights(cd.Claim.Days);
    PayerDays.Text = nights(cd.Payer.Days);
    PayerPerCent.Text = q::Format(1.0 - p, ".###");
}

void Form1::PayerPerCent_KeyUp(int&, int&) {
    CaseData& cd = caseData();
    const double p = boxValue(*this, PayerPerCent);
    cd.Claim.Days = q::f32(365.0 - 365.0 * p);
    cd.Payer.Days = q::f32(kNights - cd.Claim.Days);
    ClaimDays.Text = nights(cd.Claim.Days);
    PayerDays.Text = nights(cd.Payer.Days);
    PercentOfTimeValue.Text = q::Format(1.0 - p, ".###");
}

void Form1::PercentOfTimeValue_Change() {
    CheckShare(PercentOfTimeValue,
               "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)");
}

void Form1::PayerPerCent_Change() {
    CheckShare(PayerPerCent,
               "Please ReEnter Percent Of Time That Children Are In Other Party's Possession (As A Decimal)");
}

// A share is a decimal from 0 to 1; anything else is emptied.
void Form1::CheckShare(q::TextBox& box, const char* message) {
    const std::string text = box.Text;
    if (text == "." || text.empty() || text == "\x1b") return;
    if (!q::IsNumeric(text) || q::Val(text) < 0 || q::Val(text) > 1) {
        box.SetFocus();
        MsgModule::ShowMessage(message, 0, "Entry Error");
        box.Text = "";
    }
}

// Checks the number of minors before the per-child parenting time is
// entered.  The parenting-time dialog takes over from here once it is part
// of the program: its child frames are captioned with ChildRowCaptions(n).
void Form1::SharedCalc_Click() {
    const std::string text = MinChild.Text;
    const double minors = q::Val(text);
    if (!(minors > 0 && minors <= 6 && q::IsNumeric(text))) {
        MinChild.SetFocus();
        q::host().beep();
        MsgModule::ShowMessage("Please Enter Number Of Children To Be Supported (Entry Must Be Between 0 And 6)", 0,
                               "Entry Error");
        return;
    }
    caseData().MinChild = q::toCount(minors);
}
