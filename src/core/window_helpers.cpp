/*
 * Answers two questions by comparing upper-cased names: whether a window is loaded, and whether
 * the platform resolves a font name to that same font in a face that is not bold.
 */
#include "core/window_helpers.h"

#include "platform/forms.h"
#include "platform/text.h"

namespace Module1 {

bool IsFormLoaded(std::string_view name) {
    const std::string wanted = q::UCase(name);
    for (const q::Window* w : q::forms().loaded())
        if (q::UCase(w->Name()) == wanted) return true;
    return false;
}

bool FontExists(const std::string& name) {
    q::ResolvedFont font = q::host().resolveFont(name);
    return q::UCase(font.name) == q::UCase(name) && !font.bold;
}

}  // namespace Module1
