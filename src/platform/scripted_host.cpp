/*
 * Implements the test host. Each dialog call logs a line to `log`, records its request where a
 * field exists for it, and pops the next queued answer, failing with ScriptExhausted when none is
 * queued. Modal windows are driven by scripts keyed by window name, with one-shot scripts taken
 * before the standing one. Time moves only through fakeClock, which doEvents and waitEvents
 * advance. Printing and PDF saving record page text instead of reaching a device. Construction
 * installs the host and destruction restores the previous one, so the object's lifetime scopes a
 * test.
 */
#include "platform/scripted_host.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/print_document.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "platform/window.h"

namespace q {

// previous_ is read before setHost replaces it, so the destructor can put it back.
ScriptedHost::ScriptedHost() : previous_(installedHost()) { setHost(this); }

ScriptedHost::~ScriptedHost() {
    // Restores only when this host is still the installed one, so a host installed later and still
    // in place is not displaced.
    if (installedHost() == this) setHost(previous_);
}

// Scripts pile up per name in the order given; runModal takes the front one at each show of that
// window.
void ScriptedHost::onModal(const std::string& name, ModalScript script) {
    modalScripts_[name].push_back(std::move(script));
}

void ScriptedHost::onEveryModal(const std::string& name, ModalScript script) { everyModal_[name] = std::move(script); }

// Describes what remains in each answer queue and in each non-empty one-shot modal queue, e.g. "2
// modal script(s) for Box" or "1 message box answer(s)". Standing scripts from onEveryModal and
// queued print or PDF failures are not counted.
std::vector<std::string> ScriptedHost::leftovers() const {
    std::vector<std::string> out;
    for (auto& [name, q] : modalScripts_)
        if (!q.empty()) out.push_back(std::to_string(q.size()) + " modal script(s) for " + name);
    auto count = [&](size_t n, const char* what) {
        if (n) out.push_back(std::to_string(n) + " " + what + " answer(s)");
    };
    count(messageAnswers_.size(), "message box");
    count(inputAnswers_.size(), "input box");
    count(fileAnswers_.size(), "file dialog");
    count(printerAnswers_.size(), "printer dialog");
    count(printSetupAnswers_.size(), "print setup");
    count(fontAnswers_.size(), "font dialog");
    count(colorAnswers_.size(), "colour dialog");
    count(folderAnswers_.size(), "folder dialog");
    count(urlAnswers_.size(), "web page");
    return out;
}

// The log gets the failure before the throw, so it shows where the script ran out. Handlers that
// catch std::exception let ScriptExhausted through.
void ScriptedHost::fail(const std::string& what) {
    log.push_back("FAILED " + what);
    throw ScriptExhausted{what};
}

template <class T>
T ScriptedHost::take(std::deque<T>& queue, const std::string& what) {
    // fail throws, so an empty queue is never read from.
    if (queue.empty()) fail("no answer queued for " + what);
    T v = std::move(queue.front());
    queue.pop_front();
    return v;
}

void ScriptedHost::beep() {
    ++beeps;
    log.push_back("beep");
}

int ScriptedHost::messageBox(const MessageBoxRequest& request) {
    messages.push_back(request);
    log.push_back("msgbox " + request.title + ": " + request.prompt);
    return take(messageAnswers_, "the message box \"" + request.title + "\": " + request.prompt);
}

std::string ScriptedHost::inputBox(const std::string& prompt, const std::string& title, const std::string&) {
    log.push_back("input " + title);
    return take(inputAnswers_, "the input box " + title + ": " + prompt);
}

std::optional<std::string> ScriptedHost::fileDialog(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    log.push_back("file " + request.title);
    return take(fileAnswers_, "a file dialog");
}

bool ScriptedHost::printerDialog(PrinterDialogRequest&) {
    log.push_back("printer");
    return take(printerAnswers_, "the printer dialog");
}

bool ScriptedHost::printSetupDialog() {
    log.push_back("print setup");
    return take(printSetupAnswers_, "the print setup dialog");
}

std::optional<Font> ScriptedHost::fontDialog(const FontDialogRequest&) {
    log.push_back("font");
    return take(fontAnswers_, "the font dialog");
}

std::optional<Color> ScriptedHost::colorDialog(Color initial, std::int32_t) {
    log.push_back("color");
    colorDialogStarts.push_back(initial);
    return take(colorAnswers_, "the colour dialog");
}

std::string ScriptedHost::folderDialog(const std::string& title, const std::string& startFolder) {
    log.push_back("folder");
    folderDialogStarts.push_back(startFolder);
    return take(folderAnswers_, "the folder dialog " + title);
}

void ScriptedHost::runModal(Window& window) {
    const std::string& name = window.Name();
    modalShown.push_back(name);
    log.push_back("modal " + name);
    ModalScript script;
    // A queued one-shot script wins. The standing script runs only when none is queued for this
    // name, and it is copied so it stays for the next show.
    if (auto it = modalScripts_.find(name); it != modalScripts_.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    } else if (auto every = everyModal_.find(name); every != everyModal_.end()) {
        script = every->second;
    } else {
        fail("no script for the modal window " + name);
    }
    // The script must unload or hide the window; otherwise the test fails here instead of
    // returning with the modal window still up.
    script(window);
    if (window.isLoaded() && window.Visible) fail("the modal window " + name + " is still open after its script");
}

void ScriptedHost::doEvents(bool includeUserInput) {
    ++doEventsCalls;
    // The clock moves before the callbacks run, so they see the advanced time; with the default
    // step of 0.25, four calls move it by one second.
    fakeClock.advance(doEventsStep);
    if (duringEvents) duringEvents();
    if (includeUserInput && userInput) userInput();
}

void ScriptedHost::waitEvents(double deadline, bool includeUserInput) {
    waits.push_back({deadline, includeUserInput});
    if (duringEvents) duringEvents();
    if (includeUserInput && userInput) userInput();
    // A deadline already passed leaves the clock as it is. Otherwise both wall and steady time
    // jump to it: steady 2.0 with deadline 5.0 advances both by 3.0.
    if (fakeClock.steady < deadline) fakeClock.advance(deadline - fakeClock.steady);
}

OpenUrlResult ScriptedHost::openUrl(const std::string& url) {
    log.push_back("url " + url);
    // Unlike the dialogs, an empty queue here is not an error: the page counts as opened.
    if (urlAnswers_.empty()) return OpenUrlResult::Opened;
    return take(urlAnswers_, "a web page");
}

void ScriptedHost::showHelp(const std::string& file, int context) {
    log.push_back("help " + file + " " + std::to_string(context));
}

ResolvedFont ScriptedHost::resolveFont(const std::string& name) {
    for (const auto& f : installedFonts)
        if (equalsNoCase(f, name)) return {f, false};
    for (const auto& f : boldOnlyFonts)
        if (equalsNoCase(f, name)) return {f, true};
    // A name found in neither list resolves to MS Sans Serif, not bold-only.
    return {"MS Sans Serif", false};
}

TextExtent ScriptedHost::measureText(const Font& font, std::string_view text) {
    if (measure) return measure(font, text);
    // Example: size 10 bold gives 10 × 10 × 1.1 = 110 twips per character, so a text of Len 3
    // measures 330 wide and 240 high.
    double perChar = font.size * 10 * (font.bold ? 1.1 : 1.0);
    return {Len(text) * perChar, font.size * 24};
}

Picture ScriptedHost::captureWindow(Window& window) {
    log.push_back("capture " + window.Name());
    ScreenMetrics s = screenMetrics;
    // The window's scale size in twips becomes pixels: 4800 twips at 15 twips per pixel is 320
    // pixels.
    return Picture{static_cast<int>(window.ScaleWidth() / s.twipsPerPixelX),
                   static_cast<int>(window.ScaleHeight() / s.twipsPerPixelY), "capture of " + window.Name()};
}

std::string ScriptedHost::printDocument(const PrintDocument& document, int fromPage, int toPage) {
    // Pages past the document's count are dropped. A queued failure reason is returned in place of
    // printing, and nothing is added to printouts; after recording the pages an empty string is
    // returned.
    const int last = std::min(toPage, document.PageCount());
    log.push_back("print " + std::to_string(std::max(0, last - fromPage + 1)) + " page(s)");
    if (!printFailures_.empty()) return take(printFailures_, "a print failure");
    std::vector<std::string> pages;
    for (int p = std::max(1, fromPage); p <= last; ++p) pages.push_back(document.pageText(p));
    printouts.push_back(std::move(pages));
    return {};
}

std::string ScriptedHost::savePdf(const PrintDocument& document, const std::string& path) {
    log.push_back("pdf " + path);
    if (!pdfFailures_.empty()) return take(pdfFailures_, "a PDF failure");
    // The pages' text, saved as the desktop saves its PDF file.
    std::string text = "%PDF-scripted\n";
    // After a fixed header line, each page's text is followed by a newline and a form feed.
    // Whatever ReplaceFileWhole returns is this call's result.
    for (int p = 1; p <= document.PageCount(); ++p) text += document.pageText(p) + "\n\f";
    return ReplaceFileWhole(path, text);
}

void ScriptedHost::endProgram(int exitCode) {
    // endedWith and the log are set before the throw, so a test that catches EndProgram can still
    // check the exit code.
    endedWith = exitCode;
    log.push_back("end " + std::to_string(exitCode));
    throw EndProgram{exitCode};
}

}  // namespace q
