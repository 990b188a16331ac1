/*
 * Tells whether a font is installed by comparing it with the platform's resolved font.
 */
#include "shell/window_helpers.h"

#include "platform/host.h"
#include "platform/text.h"

namespace shell {

bool FontExists(const std::string& name) {
    q::ResolvedFont font = q::host().resolveFont(name);
    return q::UCase(font.name) == q::UCase(name) && !font.bold;
}

}  // namespace shell
