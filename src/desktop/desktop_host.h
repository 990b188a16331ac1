#pragma once
// The real host: Qt's standard dialogs (never the platform's native ones,
// so offscreen runs cannot hang on one), modal windows in nested event
// loops, text measurement with QFontMetricsF, the screen, window capture,
// and the browser started without a shell.

#include <QPrinter>
#include <memory>

#include "platform/host.h"

class QPrintDialog;

namespace q::desktop {

class Renderer;

// Wall and steady time of the machine.
class SystemClock : public Clock {
public:
    std::int64_t nowSeconds() override;
    double steadySeconds() override;
};

class DesktopHost : public Host {
public:
    // Installs itself as the program's host; the previous host is back when
    // it is destroyed.
    explicit DesktopHost(Renderer& renderer);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void beep() override;
    int messageBox(const MessageBoxRequest& request) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    bool printerDialog(PrinterDialogRequest& request) override;
    bool printSetupDialog() override;
    bool hasPrinter() override;
    std::optional<Font> fontDialog(const FontDialogRequest& request) override;
    std::optional<Color> colorDialog(Color initial, std::int32_t flags) override;
    std::string folderDialog(const std::string& title, const std::string& startFolder) override;
    void runModal(Window& window) override;
    void doEvents(bool includeUserInput) override;
    void waitEvents(double deadline, bool includeUserInput) override;
    OpenUrlResult openUrl(const std::string& url) override;
    void showHelp(const std::string& file, int context) override;
    ResolvedFont resolveFont(const std::string& name) override;
    TextExtent measureText(const Font& font, std::string_view text) override;
    std::vector<std::string> textBoxLines(const TextBox& box) override;
    TextExtent measurePageText(const Font& font, std::string_view text) override;
    ScreenMetrics screen() override;
    Clock& clock() override { return clock_; }
    Picture captureWindow(Window& window) override;
    std::string printDocument(const PrintDocument& document, int fromPage, int toPage) override;
    std::string savePdf(const PrintDocument& document, const std::string& path) override;
    int printerResolution() override;
    [[noreturn]] void endProgram(int exitCode) override;

    // The printer chosen in the printer dialogs, kept for the run.
    QPrinter& printer();

private:
    // printer(), its layout in inches for the dialogs.
    QPrinter& printerInInches();
    // Pages fromPage to toPage, `copies` times, made into a PDF file in
    // memory and saved whole over `path` (ReplaceFileWhole); "" or why not.
    std::string writePdf(const PrintDocument& document, int fromPage, int toPage, int copies, bool collate,
                         const std::string& path);
protected:
    // Print in Qt's print dialog checks a file chosen for "Print to File
    // (PDF)" here, as Save As PDF checks its file, in place of Qt's own
    // check; a printer is still checked by Qt.  "" once that is so, else
    // why not (a Qt whose dialog is made otherwise), the dialog unchanged.
    virtual std::string checkPrintFileOnPrint(QPrintDialog& dialog);

private:
    Renderer& renderer_;
    Host* previous_;
    SystemClock clock_;
    std::unique_ptr<QPrinter> printer_;
    // Widths in pixels of texts measured before, by font; forgotten when
    // the fonts of the application change.
    struct Measures;
    std::unique_ptr<Measures> measures_;
};

// "Description|*.alm|All Files|*.*" as a Qt name filter list.
QString qtNameFilters(const std::string& filter);

}  // namespace q::desktop
