#include "platform/host.h"

#include <cmath>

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

void pauseUntilNextSecond(bool includeUserInput) {
    Host& h = host();
    const double deadline = std::floor(h.clock().steadySeconds()) + 1;
    h.waitEvents(deadline, includeUserInput);
}

void setHost(Host* h) { installed = h; }

Host* installedHost() { return installed; }

}  // namespace q
