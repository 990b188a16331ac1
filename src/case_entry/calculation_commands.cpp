// The two calculation commands of the main window, "Child Support
// Calculator" and "Alimony Recommendation": each brings the case into the
// records in a fixed order (what is typed into the state and county lists
// taken, income dialogs, validation, income records, parenting time), runs
// the engines and replaces the main window by its result window.  A failed
// check ends a command after its own message; the main window then stays
// with the focus on the field to correct.  A state typed and not yet taken
// that shows another state's yearly amount box is such a check: the box
// appears with "$0", and the user enters the tax before anything is
// computed with it.  So is a county typed that names no county: the list
// shows the county last taken again, and the user picks the county.  A
// computation that fails with an error unloads the result window and shows
// the windows the command hid again before the error is reported, so no
// blank result window is left behind.

#include <array>
#include <exception>

#include "case_entry/alimony_run.h"
#include "case_entry/main_window.h"
#include "case_entry/support_run.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "shell/display_scaling.h"
#include "state/records.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

// The caption naming the stored schedule choice, read now; any other value
// leaves the caption as it is.
void captionSchedule(q::Frame& frame) {
    const std::string formula = q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula");
    if (formula == "Prior") frame.Caption = "Using The Child Support Tables In Effect UNTIL 7/1/22";
    else if (formula == "Proposed") frame.Caption = MainWindow::kTablesEffectiveCaption;
}

// The result window shown in place of the case entry and worksheet windows.
void showInstead(q::Window& result) {
    result.Show();
    mainWindow().Hide();
    worksheetPageWindow().Hide();
    worksheetFrameWindow().Hide();
}

// The windows a command replaces by its result window, put back when the
// computation ends in an error: the result window unloaded, the case entry
// and worksheet windows shown again where they were shown.  The error goes
// on to its report; what fails while putting back cannot be reported over
// it.
class WindowsPutBackOnError {
public:
    explicit WindowsPutBackOnError(q::Window& result)
        : result_(result), errors_(std::uncaught_exceptions()) {
        for (std::size_t i = 0; i < windows_.size(); ++i) shown_[i] = windows_[i]->Visible;
    }
    ~WindowsPutBackOnError() {
        if (std::uncaught_exceptions() == errors_) return;
        q::tryStep([this] { result_.Unload(); });
        for (std::size_t i = 0; i < windows_.size(); ++i)
            if (shown_[i]) q::tryStep([this, i] { windows_[i]->Show(); });
    }
    WindowsPutBackOnError(const WindowsPutBackOnError&) = delete;
    WindowsPutBackOnError& operator=(const WindowsPutBackOnError&) = delete;

private:
    q::Window& result_;
    int errors_;
    std::array<q::Window*, 3> windows_{&mainWindow(), &worksheetPageWindow(), &worksheetFrameWindow()};
    std::array<bool, 3> shown_{};
};

// The alimony tax treatment both commands take from the two options; with
// neither selected the last treatment stays.
void takeAlimonyTaxMode(const MainWindow& w) {
    if (w.OptionTaxedToPayer.Value) calcOptions().AlimonyTaxMode = kAlimonyTaxedToPayer;
    else if (w.OptionTaxedToPayee.Value) calcOptions().AlimonyTaxMode = kAlimonyTaxedToPayee;
}

}  // namespace

void MainWindow::ChildSupportButton_Click() {
    CalcOptions& options = calcOptions();
    options.SharedCaseFlag = caseData().CaseType == "Shared" ? 1 : 0;
    // The treatment of a current alimony follows the options here as well,
    // not the last alimony command.
    takeAlimonyTaxMode(*this);
    if (!ValidateTypedTaxResidence() || !support_run::IncomeDialogsToYearly()) return;
    if (!ValidateCase() || !ValidateExpenses()) return;

    SupportResultWindow& result = supportResultWindow();
    const WindowsPutBackOnError putBack(result);
    display::ScaleForm(result);
    captionSchedule(result.TransferFrame);
    showInstead(result);
    result.ClaimantName.Text = " " + ClaimantName.Text();
    support_run::ComputeChildSupport();
}

void MainWindow::AlimonyButton_Click() {
    CalcOptions& options = calcOptions();
    takeAlimonyTaxMode(*this);
    if (!ValidateTypedTaxResidence() || !support_run::IncomeDialogsToYearly()) return;
    CurrentMaintTransfer.Text = "";
    caseData().CurrentMaintTransfer = 0;
    options.AlimonyRun = 1;
    if (!ValidateCase() || !ValidateAlimonyInputs()) return;
    support_run::BuildIncomeRecords();
    support_run::BuildParentingTime();
    if (!ValidateExpenses()) return;
    // The multifamily adjustments of this case, not of the last command's.
    support_run::AdditionalChildrenDeduction();
    support_run::RunChildSupport();

    AlimonyResultWindow& result = alimonyResultWindow();
    const WindowsPutBackOnError putBack(result);
    display::ScaleForm(result);
    alimony_run::ComputeCaseScore();
    result.PresentValueBox.Cls();
    result.ClaimantName.Text = " " + ClaimantName.Text();
    result.NewAward.Text = "";
    result.TaxNoteBox.Cls();
    if (!alimony_run::CalculateAlimony()) {
        result.Unload();
        return;
    }
    captionSchedule(result.CommentsFrame);
    showInstead(result);
}
