#pragma once
// The host for tests: nothing blocks and nothing reaches the machine.
//
//   q::ScriptedHost h;                       // installs itself; the
//                                            // previous host is back when
//                                            // it goes out of scope
//   h.onModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().AcceptButton); });
//   h.answerMessageBox(q::vbYes);
//   h.answerFileDialog("/tmp/case.ALM");     // or std::nullopt for Cancel
//   ... run the code under test ...
//   EXPECT_EQ(h.beeps, 1);
//   EXPECT_TRUE(h.leftovers().empty());
//
// A modal window with no script, a script that leaves its window open, or
// a dialog with no queued answer throws ScriptExhausted, which is not a
// std::exception: no "ignore every error" region swallows it, and the test
// fails instead of hanging.  Ending the program is recorded and throws
// EndProgram.  Text is measured deterministically (see measureText).

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace q {

struct ScriptExhausted {
    std::string what;
};

// A clock that moves only when told to (and on each doEvents and wait).
class FakeClock : public Clock {
public:
    std::int64_t nowSeconds() override { return static_cast<std::int64_t>(seconds); }
    double steadySeconds() override { return steady; }
    void advance(double s) {
        seconds += s;
        steady += s;
    }
    double seconds = 1'700'000'000;  // wall time
    double steady = 0;
};

class ScriptedHost : public Host {
public:
    ScriptedHost();
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    using ModalScript = std::function<void(Window&)>;
    // The next modal show of the window `name` runs `script` (one-shot,
    // queued in order).
    void onModal(const std::string& name, ModalScript script);
    // Every modal show of `name` that has no one-shot script runs `script`.
    void onEveryModal(const std::string& name, ModalScript script);

    void answerMessageBox(int answer) { messageAnswers_.push_back(answer); }
    void answerInputBox(std::string text) { inputAnswers_.push_back(std::move(text)); }
    void answerFileDialog(std::optional<std::string> file) { fileAnswers_.push_back(std::move(file)); }
    void answerPrinterDialog(bool ok) { printerAnswers_.push_back(ok); }
    void answerPrintSetup(bool ok) { printSetupAnswers_.push_back(ok); }
    void answerFontDialog(std::optional<Font> font) { fontAnswers_.push_back(std::move(font)); }
    void answerColorDialog(std::optional<Color> color) { colorAnswers_.push_back(color); }
    void answerFolderDialog(std::string folder) { folderAnswers_.push_back(std::move(folder)); }
    void answerOpenUrl(OpenUrlResult r) { urlAnswers_.push_back(r); }

    // Scripts and answers not used yet, described; empty when all were.
    std::vector<std::string> leftovers() const;

    // What happened, in order: "beep", "modal Box", "msgbox <title>: <prompt>",
    // "input <title>", "file <title>", "printer", "print setup", "font",
    // "color", "folder", "url <url>", "help <file> <context>",
    // "capture <window>", "print <pages> page(s)", "pdf <file>", "end <code>".
    std::vector<std::string> log;
    int beeps = 0;
    int doEventsCalls = 0;
    // Each waitEvents: its deadline and whether user input came through.
    struct Wait {
        double deadline;
        bool userInput;
    };
    std::vector<Wait> waits;
    std::vector<MessageBoxRequest> messages;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<Color> colorDialogStarts;       // the colour each colour dialog opened at
    std::vector<std::string> folderDialogStarts;  // the folder each folder picker opened in
    std::vector<std::string> modalShown;  // window names, in order
    std::optional<int> endedWith;

    ScreenMetrics screenMetrics;
    FakeClock fakeClock;
    double doEventsStep = 0.25;  // seconds the clock moves per doEvents
    // Font families the platform has; others resolve to "MS Sans Serif".
    std::vector<std::string> installedFonts{"MS Sans Serif", "Tahoma", "Small Fonts", "Arial"};
    // Families whose only face is bold.
    std::vector<std::string> boldOnlyFonts;
    // Replaces the deterministic measurement when set.
    std::function<TextExtent(const Font&, std::string_view)> measure;
    // Runs inside every doEvents and waitEvents: what the user does during
    // a wait.
    std::function<void()> duringEvents;
    // A click or a key pressed during a wait: delivered only by a doEvents
    // that lets the user's input through.
    std::function<void()> userInput;

    // Printing and PDF files.  Each printout is kept as the text of its
    // pages; a PDF file is written as "%PDF-scripted" and the text of its
    // pages, so that a test can look at what was saved.  A queued failure
    // is answered instead (and nothing is written).
    void failNextPrint(std::string reason) { printFailures_.push_back(std::move(reason)); }
    void failNextPdf(std::string reason) { pdfFailures_.push_back(std::move(reason)); }
    std::vector<std::vector<std::string>> printouts;
    int printerDpi = 300;
    bool printerInstalled = true;  // what hasPrinter answers

    // Host
    void beep() override;
    int messageBox(const MessageBoxRequest& request) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    bool printerDialog(PrinterDialogRequest& request) override;
    bool printSetupDialog() override;
    std::optional<Font> fontDialog(const FontDialogRequest& request) override;
    std::optional<Color> colorDialog(Color initial, std::int32_t flags) override;
    std::string folderDialog(const std::string& title, const std::string& startFolder) override;
    void runModal(Window& window) override;
    void doEvents(bool includeUserInput) override;
    // Runs `duringEvents` once (and `userInput` when the wait lets the
    // user's input through), then moves the clock to the deadline.
    void waitEvents(double deadline, bool includeUserInput) override;
    OpenUrlResult openUrl(const std::string& url) override;
    void showHelp(const std::string& file, int context) override;
    ResolvedFont resolveFont(const std::string& name) override;
    // Deterministic: each code point is size x 10 twips wide (bold x 1.1),
    // a line is size x 24 twips high, unless `measure` is set.
    TextExtent measureText(const Font& font, std::string_view text) override;
    ScreenMetrics screen() override { return screenMetrics; }
    Clock& clock() override { return fakeClock; }
    Picture captureWindow(Window& window) override;
    std::string printDocument(const PrintDocument& document, int fromPage, int toPage) override;
    std::string savePdf(const PrintDocument& document, const std::string& path) override;
    int printerResolution() override { return printerDpi; }
    bool hasPrinter() override { return printerInstalled; }
    [[noreturn]] void endProgram(int exitCode) override;

private:
    template <class T>
    T take(std::deque<T>& queue, const std::string& what);
    [[noreturn]] void fail(const std::string& what);

    Host* previous_;
    std::map<std::string, std::deque<ModalScript>> modalScripts_;
    std::map<std::string, ModalScript> everyModal_;
    std::deque<int> messageAnswers_;
    std::deque<std::string> inputAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<bool> printerAnswers_;
    std::deque<bool> printSetupAnswers_;
    std::deque<std::optional<Font>> fontAnswers_;
    std::deque<std::optional<Color>> colorAnswers_;
    std::deque<std::string> folderAnswers_;
    std::deque<OpenUrlResult> urlAnswers_;
    std::deque<std::string> printFailures_;
    std::deque<std::string> pdfFailures_;
};

}  // namespace q
