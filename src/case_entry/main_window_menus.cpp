// The main window's preference menu commands, printer set-up, quitting,
// the quote filter and the amount cleaning it offers every window.

#include <vector>

#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "results/support_result_window.h"
#include "state/app_state.h"
#include "state/calc_options.h"
#include "windows/quote_filter.h"
#include "worksheets/worksheet_page_window.h"

namespace {

using quote_filter::quoteToApostrophe;

void saveUserPref(const char* app, const char* key, const char* value) { q::SaveSetting(app, "UserPrefs", key, value); }

}  // namespace

void MainWindow::RemoveCurrencyChars(std::string& text) { q::RemoveCurrencyChars(text); }

void MainWindow::Form_KeyPress(int& keyAscii) { quote_filter::quoteKeyToApostrophe(keyAscii); }

void MainWindow::wireQuoteFilter() {
    for (q::Control* c : Controls()) {
        if (auto* t = dynamic_cast<q::TextBox*>(c)) t->Change = [t] { quoteToApostrophe(*t); };
        if (auto* b = dynamic_cast<q::ComboBox*>(c)) b->Change = [b] { quoteToApostrophe(*b); };
    }
    auto filtered = [](q::TextBox& box, std::function<void()> handler) {
        box.Change = [&box, handler] {
            if (!quoteToApostrophe(box)) handler();
        };
    };
    filtered(NumChild, [this] { NumChild_Change(); });
    filtered(MinChild, [this] { MinChild_Change(); });
    filtered(ClaimantPossessionSplit, [this] { ClaimantPossessionSplit_Change(); });
    filtered(OtherPossessionSplit, [this] { OtherPossessionSplit_Change(); });
    filtered(PercentOfTimeValue, [this] { PercentOfTimeValue_Change(); });
    filtered(PayerPerCent, [this] { PayerPerCent_Change(); });
    // The county code follows the county the box shows, however its text
    // came: a county typed in full is that county, any other text (typed in
    // part, or "Select County" when the case is cleared) leaves no code.
    for (q::ComboBox* county : {&ClaimLocalTaxCombo, &PayerLocalTaxCombo}) {
        county->Change = [this, county] {
            if (quoteToApostrophe(*county)) return;
            if (county == &ClaimLocalTaxCombo) ClaimLocalTaxCombo_Click();
            else PayerLocalTaxCombo_Click();
        };
    }
}

void MainWindow::YearlyData_Click() {
    YearlyData.Checked = true;
    MonthlyData.Checked = false;
    saveUserPref("Quorell_Md", "TimeDefault", "Yearly");
}

void MainWindow::MonthlyData_Click() {
    YearlyData.Checked = false;
    MonthlyData.Checked = true;
    saveUserPref("Quorell_Md", "TimeDefault", "Monthly");
}

void MainWindow::LastLocation_Click() {
    USerDefault.Checked = false;
    LastLocation.Checked = true;
    saveUserPref("Quorell_Md", "FileSaveDefault", "WindowsDefault");
}

// The extrapolation choice, ticked alike on the worksheet form, this window
// and the child support window; it takes effect at the next computation.
void MainWindow::PickExtrapolation(extrapolation::Choice choice) {
    calcOptions().ExtrapolateFlag = choice == extrapolation::Choice::Dont ? 0 : 1;
    extrapolation::tick(worksheetPageWindow(), choice);
    extrapolation::tick(*this, choice);
    extrapolation::tick(supportResultWindow(), choice);
}

void MainWindow::dont_Click() { PickExtrapolation(extrapolation::Choice::Dont); }
void MainWindow::Curve_Click() { PickExtrapolation(extrapolation::Choice::Curve); }
void MainWindow::Linear_Click() { PickExtrapolation(extrapolation::Choice::Linear); }

void MainWindow::ProposedTables_Click() {
    ProposedTables.Checked = true;
    CalculationFrame.Caption = "Using The Child Support Tables Effective 7/1/22";
    saveUserPref("Quorell_2026_Md", "Formula", "Proposed");
}

// The print set-up dialog; a cancel or a failure goes unreported.
void MainWindow::PrinterSetup_Click() {
    q::tryStep([this] { SystemDialog.Flags = 64; });
    q::tryStep([this] { SystemDialog.ShowPrinter(); });
    q::tryStep([this] { SystemDialog.Flags = 0; });
}

void MainWindow::Quit_Click() { ConfirmQuit(); }

// The main window never closes by itself: closing it asks to quit.
void MainWindow::Form_Unload(int& cancel) {
    cancel = 1;
    if (appState().QuitFlag == 1) return;
    ConfirmQuit();
}

void ConfirmQuit() {
    if (messages::ShowMessage("Have You Saved Your Case Data? -  Do You Want To Quit Program?", 4, "Exit") != 6)
        return;
    appState().QuitFlag = 1;
    q::forms().setQuitting(true);
    const std::vector<q::Window*> windows = q::forms().loaded();
    for (q::Window* w : windows)
        q::tryStep([w] {
            if (w->isLoaded()) w->Unload();
        });
    q::host().endProgram(0);
}
