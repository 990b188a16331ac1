#pragma once
// The few text services the forms model takes from the runtime, in one
// place: whole-text numbers for properties set by name, numbers written as
// text, and code-point positions for the text boxes' SelStart.

#include <optional>
#include <string>
#include <string_view>

namespace q::forms_text {

// The number when the whole text is numeric, else nullopt.
std::optional<double> numberFromText(std::string_view text);
// The general number form of a double.
std::string numberText(double v);
// Code points in a text.
int length(std::string_view text);
// Byte offset of code point `cp` (0-based), clamped to the text.
size_t offsetOf(std::string_view text, int cp);

}  // namespace q::forms_text
