// Any bytes through the case file's reading and checking alone, without
// the windows: no crash, no hang, no leak; and a line that reads back is
// written again with the same texts and truth values.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "casefile/case_file.h"
#include "platform/case_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)case_file::CheckCase(bytes);
    const q::ParsedRecord first = q::ParseRecord(bytes, 600);
    if (!first.error.empty()) return 0;
    const q::ParsedRecord again = q::ParseRecord(q::RenderRecord(first.fields), 600);
    if (!again.error.empty() || again.fields.size() != first.fields.size()) std::abort();
    for (std::size_t i = 0; i < first.fields.size(); ++i) {
        const q::RecordField& a = first.fields[i];
        if (a.form == q::FieldForm::Text || a.form == q::FieldForm::Boolean || a.form == q::FieldForm::Empty)
            if (!(a == again.fields[i])) std::abort();
    }
    return 0;
}
