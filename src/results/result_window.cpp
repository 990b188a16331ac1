/*
 * Implements the shared base of the two result windows. The constructor binds the shared menu
 * commands. designWindow and designSharedMenus set window properties and captions that a derived
 * design() calls. Each print or screen-image command defers to a pure virtual that the subclass
 * supplies: the printer dialog, the image return, the preview source, the report writer and the
 * panel colour. Quote filtering depends on the KeyPreview that designWindow sets.
 */
#include "results/result_window.h"

#include <string>

#include "case_entry/main_window.h"
#include "parenting/overnight_estimator_window.h"
#include "platform/errors.h"
#include "reports/preparer_dialog.h"
#include "reports/print_preview_window.h"
#include "reports/printing.h"
#include "reports/screen_image_window.h"
#include "results/tax_credits_window.h"
#include "state/display_state.h"
#include "windows/quote_filter.h"

// These handlers capture this, so they are tied to this window object; ChangeName and
// OvernightEstimator capture nothing and open their own windows.
ResultWindow::ResultWindow(std::string name) : q::Window(std::move(name)) {
    QuitProgram.Click = [this] { QuitProgram_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    PrintScreenImage.Click = [this] { PrintScreenImage_Click(); };
    PreviewReport.Click = [this] { PreviewReport_Click(); };
    ChangeName.Click = [] { preparer::OpenPreparerDialog(); };
    OvernightEstimator.Click = [] { OpenOvernightEstimator(); };
}

void ResultWindow::designWindow(const char* caption, double width, double height) {
    Caption = caption;
    setClientSize(width, height);
    FontName = "Tahoma";
    FontSize = 8.25;
    // Without KeyPreview, Form_KeyPress would not see keys typed into the window's boxes, and a
    // double quote would reach the case fields.
    KeyPreview = true;
}

void ResultWindow::wireCreditButtons(q::CommandButton& claim, q::CommandButton& other) {
    claim.Click = [this] { ClaimCreditButton_Click(); };
    other.Click = [this] { OtherCreditButton_Click(); };
}

// The indent prefixes only the four top-level captions, so " " gives " File"; submenu captions are
// fixed apart from the pension calculator and the report item.
void ResultWindow::designSharedMenus(const char* indent, const char* pensionCalculator, const char* report) {
    const std::string in = indent;
    FileMenu.Caption = in + "File";
    QuitProgram.Caption = "Quit Program";
    PrintMenu.Caption = in + "Print";
    PrintScreenImage.Caption = "Print Screen Image";
    PrintSep1.Caption = "-";
    PreviewReport.Caption = report;
    PrintSep2.Caption = "-";
    PrinterSetup.Caption = "Printer Setup";
    PreparerMenu.Caption = in + "Preparer Defaults";
    ChangeName.Caption = "Change Default Name And Office";
    Tools.Caption = in + "Tools";
    DefinedBenefitCalculator.Caption = pensionCalculator;
    ToolsSep1.Caption = "-";
    FinCalc.Caption = "Financial Calculator";
    ToolsSep2.Caption = "-";
    WithdrawalCalculator.Caption = "72(t) Withdrawal Calculator";
    ToolsSep3.Caption = "-";
    OvernightEstimator.Caption = "Overnight Count Estimator";
}

void ResultWindow::QuitProgram_Click() { ConfirmQuit(); }

// The print set-up dialog; printing follows the printer chosen there, as
// on the main window.
void ResultWindow::PrinterSetup_Click() { printing::PrinterSetup(printerDialog()); }

void ResultWindow::PrintScreenImage_Click() { screen_image::TakeScreenImageOf(*this, imageReturn(), std::nullopt); }

void ResultWindow::PreviewReport_Click() {
    // Begin must run before writeReport so the report is written into a started document; EndDoc
    // closes it only after the report is complete.
    q::DocumentView& d = preview::Begin(previewSource(), preview::Margins{720, 720, 700, 360});
    writeReport();
    d.EndDoc();
}

void ResultWindow::ClaimCreditButton_Click() { tax_credits::ShowTaxCredits(Party::Claim); }
void ResultWindow::OtherCreditButton_Click() { tax_credits::ShowTaxCredits(Party::Payer); }

void ResultWindow::Form_Unload(int& cancel) {
    (void)cancel;
    mainWindow().Show();
}

void ResultWindow::Form_KeyPress(int& keyAscii) {
    quote_filter::quoteKeyToApostrophe(keyAscii);
}

// The grey is the user's screen colour from the display state, not a fixed value.
void ResultWindow::MakeGrey() { setPanelColor(displayState().ScreenColor); }
void ResultWindow::MakeWhite() { setPanelColor(q::White); }
