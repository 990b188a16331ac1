#pragma once
// Whether a font is installed.

#include <string>

namespace shell {

// Whether the font is installed: asked for a font by name, the platform
// answers with the font it would use; the font exists when that font has
// the requested name (letter case ignored) and is not a bold face.
bool FontExists(const std::string& name);

}  // namespace shell
