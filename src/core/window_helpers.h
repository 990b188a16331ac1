#pragma once
// Module1's questions about windows and fonts.

#include <string>
#include <string_view>

namespace Module1 {

// Whether a window of that name is loaded; names are compared in upper
// case, so "formonight" finds FormOnight.  Unloaded windows are not found.
bool IsFormLoaded(std::string_view name);

// Whether the font is installed: asked for a font by name, the platform
// answers with the font it would use; the font exists when that font has
// the requested name (letter case ignored) and is not a bold face.
bool FontExists(const std::string& name);

}  // namespace Module1
