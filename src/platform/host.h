#pragma once
// Everything that reaches the user or the machine goes through one Host:
// the beep, the platform's standard message and input boxes, the common
// dialogs, running a window modally, processing pending events, opening a
// web page, help, fonts and text measurement, the screen, the clock, window
// capture, printing and PDF files of print documents, and ending the
// program.
//
// The desktop front end installs a real host; tests install a ScriptedHost
// (platform/scripted_host.h).  Application code calls q::host().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/properties.h"

namespace q {

class TextBox;

class Window;
class PrintDocument;

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points, unrounded
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// A measured text, in twips.
struct TextExtent {
    double width = 0;
    double height = 0;
};

// The screen: its size in pixels and twips per pixel.  The headless default
// is the design screen, 800 by 600 at 15 twips per pixel.
struct ScreenMetrics {
    double widthPx = 800;
    double heightPx = 600;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double widthTwips() const { return widthPx * twipsPerPixelX; }
    double heightTwips() const { return heightPx * twipsPerPixelY; }
};

// Wall time in whole seconds for the dates the program prints; steady
// seconds for the pauses, which must not hang when the wall clock is set.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowSeconds() = 0;
    virtual double steadySeconds() = 0;
};

// Answer codes of the platform's message box (and of the system's own box).
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
// Style bits of the platform's message box.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbMsgBoxHelpButton = 16384,
};

struct MessageBoxRequest {
    std::string prompt;
    std::string title;
    int style = vbOKOnly;
    std::string helpFile;  // with vbMsgBoxHelpButton: shown at helpContext
    int helpContext = 0;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string initDir;
    std::string fileName;
    std::string defaultExt;
    std::string filter;  // "Description|*.ext|..."
    std::int32_t flags = 0;
};

struct PrinterDialogRequest {
    std::int32_t flags = 0;
    int fromPage = 1, toPage = 1, min = 1, max = 1, copies = 1;
    // The PDF file chosen in the dialog in place of a printer; "" for a
    // printer.
    std::string pdfFile;
};

struct FontDialogRequest {
    std::int32_t flags = 0;
    Font font;
    double minSize = 0, maxSize = 0;
};

enum class OpenUrlResult { Opened, NoBrowser, StartFailed };

// A captured or loaded bitmap; headless hosts give a placeholder of the
// right size.
struct Picture {
    int widthPx = 0;
    int heightPx = 0;
    std::string source;  // a file name or a description of the capture
    bool empty() const { return widthPx == 0 && heightPx == 0 && source.empty(); }
    bool operator==(const Picture&) const = default;
};

// The font the platform would use for a requested name.
struct ResolvedFont {
    std::string name;
    bool bold = false;
};

class Host {
public:
    virtual ~Host() = default;

    virtual void beep() = 0;
    // The platform's standard message box; answers a MsgAnswer.
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // The platform's input box; Cancel answers "".
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;

    // Common dialogs: nullopt (or false) is Cancel.
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
    virtual bool printerDialog(PrinterDialogRequest& request) = 0;
    virtual bool printSetupDialog() = 0;
    virtual std::optional<Font> fontDialog(const FontDialogRequest& request) = 0;
    virtual std::optional<Color> colorDialog(Color initial, std::int32_t flags) = 0;
    // A folder, the picker opening in `startFolder` when it is one; "" on
    // Cancel.
    virtual std::string folderDialog(const std::string& title, const std::string& startFolder) = 0;

    // Runs `window`, already shown, until it is hidden or unloaded.
    virtual void runModal(Window& window) = 0;
    // Processes pending events; the waits exclude user input.
    virtual void doEvents(bool includeUserInput = true) = 0;
    // Processes events as they come, asleep between them, until the clock's
    // steady seconds reach `deadline`.
    virtual void waitEvents(double deadline, bool includeUserInput) = 0;

    virtual OpenUrlResult openUrl(const std::string& url) = 0;
    virtual void showHelp(const std::string& file, int context) = 0;

    virtual ResolvedFont resolveFont(const std::string& name) = 0;
    virtual TextExtent measureText(const Font& font, std::string_view text) = 0;
    // A text as it is set on a printed page (the print documents lay out
    // with it): the screen's measure unless the front end sets pages at
    // another size than the screen's type.
    virtual TextExtent measurePageText(const Font& font, std::string_view text) { return measureText(font, text); }
    // The lines of a multi-line text box as it wraps them on screen, without
    // their line breaks (an empty box has one empty line).  The front end
    // answers from the box it shows; the forms model's wrapping
    // (platform/text_box_lines.h) answers for a box not shown.
    virtual std::vector<std::string> textBoxLines(const TextBox& box);

    virtual ScreenMetrics screen() = 0;
    virtual Clock& clock() = 0;

    // The client area of a window as it is shown, in pixels.
    virtual Picture captureWindow(Window& window) = 0;

    // Prints pages fromPage to toPage (1-based) of the document on the
    // printer chosen last; writes the document's pages to a PDF file,
    // saved as the case file is (ReplaceFileWhole): a file that is there is
    // replaced only once the new one is complete, and only a regular file
    // the user may write.  A PDF file chosen in the printer dialog in place
    // of a printer is saved the same way, with the pages and copies asked
    // for.  Both answer "" when done, else the reason they failed.
    virtual std::string printDocument(const PrintDocument& document, int fromPage, int toPage) = 0;
    virtual std::string savePdf(const PrintDocument& document, const std::string& path) = 0;
    // Dots per inch of that printer.
    virtual int printerResolution() = 0;
    // Whether the system has a printer to print on at all.
    virtual bool hasPrinter() = 0;

    // Ends the program at once, without any window's close handling: throws
    // EndProgram (after recording it, headless).
    [[noreturn]] virtual void endProgram(int exitCode) = 0;
};

// Whether a PDF file may be saved over `path`, asked as every PDF save
// asks it, in message boxes titled `title`: a name the save would refuse
// (WhyNotReplaceable: a pipe, a socket, a device, a folder, a file the
// user may not write) is refused at once with its reason (PdfNotSaved); a
// file that is there is replaced only when the user says so.
bool ConfirmPdfFile(Host& host, const std::string& path, const std::string& title);
// "The PDF file could not be saved:", the file and the reason, a line each.
std::string PdfNotSaved(const std::string& path, const std::string& why);

// A pause that lets the windows paint: events are processed, asleep in
// between, until the steady clock's seconds next change (the rest of the
// second it is called in, at most one second).
void pauseUntilNextSecond(bool includeUserInput);

// The program-wide host.  Until one is installed it is a ScriptedHost with
// no scripts, so nothing can block.
Host& host();
// Installs `h` (not owned); nullptr goes back to the default.
void setHost(Host* h);
// The host installed with setHost, or nullptr.
Host* installedHost();

}  // namespace q
