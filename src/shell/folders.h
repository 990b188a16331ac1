#pragma once
// The program folder and the default data folder.

#include <string>

namespace shell {

// The folder of the program's own documents and help files (set by the
// program at start; "" until then).
const std::string& ProgramFolder();
void SetProgramFolder(std::string folder);

// The user's documents folder: XDG_DOCUMENTS_DIR from the environment or
// from ${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs when that folder
// exists, else $HOME.
std::string DocumentsFolder();

// The default folder for case files: the documents folder + "/Alm Data".
// Start-up stores it; it is created when first used.
std::string DefaultDataFolder();

// The data folder stored in "DataLoc", created if it does not exist yet;
// "" when none is stored or it cannot be created.
std::string UseDataFolder();

}  // namespace shell
