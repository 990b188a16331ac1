// The main window's preference, tools and help commands, printer set-up,
// quitting, the quote filter and the amount cleaning it offers every window.

#include <vector>

#include "case_entry/main_window.h"
#include "calculators/calculator_window.h"
#include "casefile/case_file.h"
#include "reports/preparer_dialog.h"
#include "reports/printing.h"
#include "windows/message_box.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/printer_object.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "shell/color_scheme_dialog.h"
#include "shell/display_scaling.h"
#include "shell/display_scaling_dialog.h"
#include "shell/folders.h"
#include "shell/help_documents.h"
#include "shell/skills_table_window.h"
#include "parenting/overnight_estimator_window.h"
#include "state/app_state.h"
#include "state/calc_options.h"
#include "windows/quote_filter.h"
#include "worksheets/worksheet_page_window.h"

namespace {

using quote_filter::quoteToApostrophe;

void saveUserPref(const char* app, const char* key, const std::string& value) {
    q::SaveSetting(app, "UserPrefs", key, value);
}

// The platform's own message box with an information icon and OK.
void inform(const std::string& text, const std::string& title) {
    q::MessageBoxRequest r;
    r.prompt = text;
    r.title = title;
    r.style = q::vbOKOnly | q::vbInformation;
    q::host().messageBox(r);
}

// A preference dialog: loaded, scaled afresh and shown modally.
template <class Dialog>
void showScaledModal() {
    Dialog& dialog = q::forms().instance<Dialog>();
    display::ScaleForm(dialog);
    dialog.Show(q::vbModal);
}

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
    // The county code follows a county text that code sets ("Select County"
    // when the case is cleared leaves no code); what the user types is
    // taken when the user leaves the list.
    for (q::ComboBox* county : {&ClaimLocalTaxCombo, &PayerLocalTaxCombo}) {
        county->Change = [this, county] {
            if (quoteToApostrophe(*county) || q::forms().focused() == county) return;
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

// The file dialogs open in a default folder, which the user may choose
// now; the mode changes even when the choice is cancelled.
void MainWindow::USerDefault_Click() {
    appState().DataFolder = q::GetSetting("Quorell_2026_Md", "UserPrefs", "DataLoc");
    saveUserPref("Quorell_Md", "FileSaveDefault", "UserDefault");
    saveUserPref("Quorell_2026_Md", "DataLoc", appState().DataFolder);
    const std::string chosen = shell::BrowseForFolder(
        "Click On The Folder To Set Or Change As The Default For Your Data Saves And Then Click OK\r\n"
            "Or Click CANCEL To Use Your Current Default Which Is: " +
            appState().DataFolder,
        appState().DataFolder);
    if (!chosen.empty()) {
        saveUserPref("Quorell_2026_Md", "DataLoc", chosen);
        inform(chosen, "This Folder Is Now Your Default Location For Data Saves");
        saveUserPref("Quorell_Md", "FileSaveDefault", "UserDefault");
    } else {
        saveUserPref("Quorell_2026_Md", "DataLoc", appState().DataFolder);
        inform(appState().DataFolder, "This Folder Remains Your Default Location For Data Saves");
    }
    USerDefault.Checked = true;
    LastLocation.Checked = false;
}

void MainWindow::Colors_Click() { showScaledModal<ColorSchemeDialog>(); }
void MainWindow::Scaling_Click() { showScaledModal<DisplayScalingDialog>(); }

void MainWindow::NewHelp_Click() { help::OpenHelpPage(); }
void MainWindow::ViewManual_Click() { help::ViewDocument(help::kUserManual); }
void MainWindow::WSInstructions_Click() { help::ViewDocument(help::kFamilyLawArticle); }

// The reference table opens beside this window, scaled once per load.
void MainWindow::EdSkillsCommand_Click() {
    SkillsTableWindow& table = q::forms().instance<SkillsTableWindow>();
    if (!table.isLoaded()) display::ScaleTabbedForm(table);
    table.Show();
}

void MainWindow::wireCommands() {
    USerDefault.Click = [this] { USerDefault_Click(); };
    Colors.Click = [this] { Colors_Click(); };
    Scaling.Click = [this] { Scaling_Click(); };
    NewHelp.Click = [this] { NewHelp_Click(); };
    ChangePrintDefault.Click = [] { preparer::OpenPreparerDialog(); };
    ViewManual.Click = [this] { ViewManual_Click(); };
    WSInstructions.Click = [this] { WSInstructions_Click(); };
    EdSkillsCommand.Click = [this] { EdSkillsCommand_Click(); };
    OnightE.Click = [] { OpenOvernightEstimator(); };
    ClearAll.Click = [this] { ClearAll_Click(); };
    calculators::WireToolsMenu(DB, FinCalc, IRA, *this, ReturnWindow::MainWindow);
    RunWaWs.Click = [this] { RunWaWs_Click(); };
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

// The schedule effective 7/1/22, named on this window and on both result
// windows (which load hidden when they are not loaded yet).
void MainWindow::ProposedTables_Click() {
    ProposedTables.Checked = true;
    CalculationFrame.Caption = kTablesEffectiveCaption;
    supportResultWindow().TransferFrame.Caption = kTablesEffectiveCaption;
    alimonyResultWindow().CommentsFrame.Caption = kTablesEffectiveCaption;
    saveUserPref("Quorell_2026_Md", "Formula", "Proposed");
}

// The print set-up dialog; a cancel or a failure goes unreported.
void MainWindow::PrinterSetup_Click() { printing::PrinterSetup(SystemDialog); }

void MainWindow::PrintPopUp_Click() {
    printing::PrinterCommand(SystemDialog, printing::kPageDialogFlags, [] { printing::PrintIncomePopUp(); });
}

void MainWindow::Quit_Click() { ConfirmQuit(); }

void MainWindow::Save_Click() { case_file::SaveCommand(SystemDialog); }
void MainWindow::Open_Click() { case_file::OpenCommand(SystemDialog); }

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
