/*
 * Holds the program-wide host pointer and two helpers that work on any host: a paint pause up to
 * the next second, and the PDF overwrite confirmation. Until setHost installs a host, host()
 * returns a ScriptedHost created once.
 */
#include "platform/host.h"

#include <cmath>
#include <filesystem>

#include "platform/scripted_host.h"
#include "platform/whole_file.h"

namespace q {

namespace {
Host* installed = nullptr;
}

Host& host() {
    if (installed) return *installed;
    // ScriptedHost's constructor installs itself, so installed is cleared again to keep
    // installedHost() null until setHost.
    static Host* fallback = [] {
        auto* h = new ScriptedHost;  // installs itself; undone below
        installed = nullptr;
        return h;
    }();
    return *fallback;
}

void pauseUntilNextSecond(bool includeUserInput) {
    Host& h = host();
    // Floor plus one gives the next whole steady second: 12.3 waits until 13.0.
    const double deadline = std::floor(h.clock().steadySeconds()) + 1;
    h.waitEvents(deadline, includeUserInput);
}

bool ConfirmPdfFile(Host& host, const std::string& path, const std::string& title) {
    MessageBoxRequest r;
    r.title = title;
    if (const std::string why = WhyNotReplaceable(path); !why.empty()) {
        r.prompt = PdfNotSaved(path, why);
        r.style = vbOKOnly | vbExclamation;
        host.messageBox(r);
        return false;
    }
    std::error_code ec;
    // A missing file, or one whose check fails, needs no confirmation.
    if (!std::filesystem::exists(path, ec)) return true;
    r.prompt = path + " already exists.\r\nDo you want to replace it?";
    r.style = vbYesNo | vbExclamation;
    return host.messageBox(r) == vbYes;
}

std::string PdfNotSaved(const std::string& path, const std::string& why) {
    return "The PDF file could not be saved:\r\n" + path + "\r\n" + why;
}

void setHost(Host* h) { installed = h; }

Host* installedHost() { return installed; }

}  // namespace q
