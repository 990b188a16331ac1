#include "reports/print_preview_window.h"

#include <filesystem>
#include <map>

#include "case_entry/main_window.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "reports/find_text_dialog.h"
#include "reports/pdf_notice_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "shell/display_scaling.h"
#include "shell/folders.h"
#include "state/app_state.h"
#include "state/display_state.h"

namespace {

constexpr const char* kSaveTitle = "Save As PDF";

void showIfLoaded(q::Window& w) {
    if (w.isLoaded()) w.Show();
}

std::map<std::string, std::function<void()>>& returns() {
    // A result window closed while its report was shown has brought the
    // main window back itself; it is not opened again empty.
    static std::map<std::string, std::function<void()>> table{
        {preview::kFromMainWindow, [] { mainWindow().Show(); }},
        {preview::kFromAlimonyResult, [] { showIfLoaded(q::forms().instance<AlimonyResultWindow>()); }},
        {preview::kFromSupportResult, [] { showIfLoaded(q::forms().instance<SupportResultWindow>()); }},
    };
    return table;
}

void report(const std::string& prompt, const std::string& title) {
    q::MessageBoxRequest r;
    r.prompt = prompt;
    r.title = title;
    r.style = q::vbOKOnly | q::vbExclamation;
    q::host().messageBox(r);
}

// Loads and scales the window unless it was scaled since it was last
// loaded; answers whether it scaled it now.
bool scaleOnce(q::Window& w) {
    if (w.isLoaded() && w.scaledSinceLoad()) return false;
    w.Load();
    display::ScaleForm(w);
    return true;
}

// "" when the file holds something, else what is wrong with it.
std::string checkWritten(const std::string& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return "the file was not created";
    if (size == 0) return "the file is empty";
    return {};
}

}  // namespace

PrintPreviewWindow::PrintPreviewWindow() : q::Window("PrintPreviewWindow") {
    Exit.Click = [this] { Exit_Click(); };
    PrintDocument.Click = [this] { PrintDocument_Click(); };
    Findtxt.Click = [this] { Findtxt_Click(); };
    SaveAsPDF.Click = [this] { SaveAsPDF_Click(); };
}

void PrintPreviewWindow::design() {
    Caption = "Print And Preview Document";
    FontName = "Tahoma";
    setClientSize(11145, 8400);
    Document.place(0, 0, 11145, 8250);
    Exit.Caption = "Exit Preview";
    Print.Caption = "     Print";
    PrintDocument.Caption = "Print This Document";
    Find.Caption = "      Find";
    Findtxt.Caption = "Find A Text String In Document";
    Save.Caption = "     Save";
    SaveAsPDF.Caption = "Save This Image As A Portable Document File (PDF)";
}

void PrintPreviewWindow::Form_Unload(int& cancel) {
    if (saving_ && !q::forms().quitting()) {
        cancel = 1;
        return;
    }
    Document.DiscardDocument();
    preview::ShowSource();
}

void PrintPreviewWindow::Exit_Click() {
    if (saving_) return;
    Document.DiscardDocument();
    Unload();
    if (isLoaded()) return;
    // The preview was scaled without the monitor adjustment; put it back
    // for the windows scaled after it.
    const double adjustment = display::MonitorAdjustment();
    DisplayState& d = displayState();
    d.ScaleX *= adjustment;
    d.ScaleY *= adjustment;
    d.FontScale *= adjustment;
    preview::ShowSource();
}

void PrintPreviewWindow::PrintDocument_Click() {
    if (saving_) return;
    // The printer dialog offers printing to a PDF file beside the printers,
    // so there is somewhere to print also without a printer.
    Document.PrePrintFlag = false;
    try {
        Document.PrintDoc(true);
    } catch (const q::RuntimeError& e) {
        // A PDF file chosen in the printer dialog that could not be saved
        // says so in the words of every PDF save.
        if (e.kind() == q::ErrorKind::FileError) report(e.reason(), "Print This Document");
        else if (e.kind() == q::ErrorKind::PrinterError)
            report(std::string("The document could not be printed.\r\n") + e.what(), "Print This Document");
        else throw;
    }
}

void PrintPreviewWindow::Findtxt_Click() {
    FindTextDialog& find = findTextDialog();
    display::ApplyStoredLook(find);
    find.Show(q::vbModal);
}

std::optional<std::string> PrintPreviewWindow::choosePdfFile() {
    SaveDialog.FileName = "";
    // The dialog opens in the stored data folder when it is there, else in
    // the documents folder; the program's current folder is left alone.
    const std::string stored = q::GetSetting("Quorell_2026_Md", "UserPrefs", "DataLoc");
    if (q::GetSetting("Quorell_Md", "UserPrefs", "FileSaveDefault") == "UserDefault") appState().DataFolder = stored;
    SaveDialog.InitDir = shell::DialogStartFolder(stored);
    SaveDialog.DefaultExt = "pdf";
    SaveDialog.Filter = "Portable Document File (PDF)|*.pdf";
    SaveDialog.CancelError = true;
    try {
        SaveDialog.ShowSave();
    } catch (const q::RuntimeError& e) {
        SaveDialog.CancelError = false;
        if (e.kind() == q::ErrorKind::DialogCancelled) return std::nullopt;
        throw;
    }
    SaveDialog.CancelError = false;
    std::string file = SaveDialog.FileName;
    if (file.empty()) return std::nullopt;
    if (std::filesystem::path(file).extension().empty()) file += ".pdf";
    // A name the save would refuse is refused now, before any question.
    if (!q::ConfirmPdfFile(q::host(), file, kSaveTitle)) return std::nullopt;
    return file;
}

void PrintPreviewWindow::SaveAsPDF_Click() {
    if (saving_) return;
    const std::optional<std::string> file = choosePdfFile();
    if (!file) return;

    saving_ = true;
    PdfNoticeWindow& notice = q::forms().instance<PdfNoticeWindow>();
    scaleOnce(notice);
    notice.Show();
    notice.OK.Visible = false;
    notice.WaitLabel.Visible = true;
    // The notice painted, and the other windows' events processed, until
    // the clock's second changes.
    q::pauseUntilNextSecond(true);

    std::string failure;
    try {
        failure = q::host().savePdf(Document, *file);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty()) failure = checkWritten(*file);
    saving_ = false;

    if (failure.empty()) {
        notice.WaitLabel.Visible = false;
        notice.OK.Visible = true;
        return;
    }
    notice.Unload();
    report(q::PdfNotSaved(*file, failure), kSaveTitle);
}

PrintPreviewWindow& printPreviewWindow() { return q::forms().open<PrintPreviewWindow>(); }

namespace preview {

void SetReturn(const std::string& source, std::function<void()> show) { returns()[source] = std::move(show); }

void ShowSource() {
    auto it = returns().find(appState().PreviewSource);
    if (it != returns().end() && it->second) it->second();
}

q::DocumentView& Begin(const std::string& source, const std::optional<Margins>& margins) {
    appState().PreviewSource = source;
    PrintPreviewWindow& w = q::forms().instance<PrintPreviewWindow>();
    q::DocumentView& d = w.Document;
    // The scaling fits the window to the screen; the document's type is the
    // page's and stays as designed.
    if (scaleOnce(w)) d.FontSize = d.FontSize.defaultValue();
    w.Show();
    d.Preview = true;
    d.StartDoc();
    d.PreviewPage = 1;
    if (margins) {
        d.MarginBottom = margins->bottom;
        d.MarginTop = margins->top;
        d.MarginLeft = margins->left;
        d.MarginRight = margins->right;
        d.CurrentX = margins->left;
        d.CurrentY = margins->top;
    }
    return d;
}

}  // namespace preview
