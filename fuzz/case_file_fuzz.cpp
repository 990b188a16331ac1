// Any bytes as a case file: they open, or they are refused and the case
// that was open stays as it was.  The fuzzer stops on a crash, a hang, a
// leak or a sanitizer report; a refused input after which the case as its
// file holds it, or a record of the case, differs from what the previous
// input left aborts.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "case_entry/main_window.h"
#include "casefile/case_file.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace {

struct Program {
    Program() {
        q::setSettings(&settings);
        // The controls' own checks may refuse a value of an opened file.
        host.onEveryModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().AcceptButton); });
        mainWindow().Show();
    }
    q::MemorySettings settings;
    q::ScriptedHost host;
};

}  // namespace

// The case as it stands between two inputs.
struct Case {
    std::string file = case_file::RenderCase();
    CaseData facts = caseData();
    PartyIncome claim = partyIncome(Party::Claim), payer = partyIncome(Party::Payer);
    bool operator==(const Case&) const = default;
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Program program;
    static Case last;
    const std::string why = case_file::ApplyCase(std::string_view(reinterpret_cast<const char*>(data), size));
    Case now;
    if (!why.empty() && !(now == last)) std::abort();
    last = std::move(now);
    return 0;
}
