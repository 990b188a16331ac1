/*
 * Thin adapters from the forms model onto the runtime's number and text functions, so those
 * dependencies sit in one place.
 */
#include "platform/forms_text.h"

#include "platform/number_text.h"
#include "platform/text.h"

namespace q::forms_text {

std::optional<double> numberFromText(std::string_view text) {
    // Checking first keeps CDbl from throwing TypeMismatch.
    if (!IsNumeric(text)) return std::nullopt;
    return CDbl(text);
}

std::string numberText(double v) { return Str(v); }

int length(std::string_view text) { return Len(text); }

size_t offsetOf(std::string_view text, int cp) { return Left(text, cp < 0 ? 0 : cp).size(); }

}  // namespace q::forms_text
