#include "platform/host.h"

#include "platform/scripted_host.h"

namespace q {

namespace {
Host* installed = nullptr;
}

Host& host() {
    if (installed) return *installed;
    static Host* fallback = [] {
        auto* h = new ScriptedHost;  // installs itself; undone below
        installed = nullptr;
        return h;
    }();
    return *fallback;
}

void setHost(Host* h) { installed = h; }

Host* installedHost() { return installed; }

}  // namespace q
