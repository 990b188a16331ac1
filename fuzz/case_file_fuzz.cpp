// Any bytes as a case file: they open, or they are refused and nothing of
// them reaches the case.  The fuzzer stops on a crash, a hang, a leak or a
// sanitizer report; a refused input that changed the case aborts.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "case_entry/main_window.h"
#include "casefile/case_file.h"
#include "worksheets/worksheet_page_window.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Program program;
    MainWindow& m = mainWindow();
    m.ClaimantName.Text = "unchanged";
    q::TextBox& line1 = worksheetPageWindow().Line1.Parent1[0];
    line1.Text = "unchanged";
    const std::string why = case_file::ApplyCase(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!why.empty() && (m.ClaimantName.Text() != "unchanged" || line1.Text() != "unchanged"))
        std::abort();
    return 0;
}
