// The worksheet page's options: extrapolation above the schedule (kept in
// step with the main window and the child support window), cents in the
// computed boxes, and the low-income amount of the prior schedule.  Each
// but the last recomputes the worksheet at once.

#include "case_entry/main_window.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "state/calc_options.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

void pick(extrapolation::Choice choice) {
    mainWindow().PickExtrapolation(choice);
    worksheetFrameWindow().CalculateWS();
}

void rounding(WorksheetPageWindow& page, bool cents) {
    page.NoCents.Checked = !cents;
    page.ShowCents.Checked = cents;
    q::SaveSetting("Quorell_Md", "UserPrefs", "WSRounding", cents ? "ShowCents" : "NoCents");
    worksheetFrameWindow().CalculateWS();
}

}  // namespace

void WorksheetPageWindow::dont_Click() { pick(extrapolation::Choice::Dont); }
void WorksheetPageWindow::Curve_Click() { pick(extrapolation::Choice::Curve); }
void WorksheetPageWindow::Linear_Click() { pick(extrapolation::Choice::Linear); }
void WorksheetPageWindow::NoCents_Click() { rounding(*this, false); }
void WorksheetPageWindow::ShowCents_Click() { rounding(*this, true); }

void WorksheetPageWindow::LISA2_Click() {
    std::string answer = q::host().inputBox(
        "Please Enter The Low Income Basic Support Amount. (This Can Be $20-$150 When Combined Income Is Less Than "
        "$1200. Your Entry Will Remain The Default Until Program Exit.",
        "Data Entry", "");
    q::RemoveCurrencyChars(answer);
    double amount = 0;
    if (q::ReadNumber(answer, amount) && amount >= 20 && amount <= 150) {
        calcOptions().LowIncomeAmount = static_cast<float>(amount);
        return;
    }
    messages::ShowMessage(
        " Your Entry Was Not Valid. The Low Income Basic Support Amount Must Be Between $20 and $150.", 0,
        "Entry Error");
}
