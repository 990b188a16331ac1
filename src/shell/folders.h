#pragma once
// The program folder, the user's special folders, the default data folder,
// the folder picker and window capture.

#include <string>

#include "platform/forms.h"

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

// Special folders by their classic numbers.
enum SpecialFolder : int {
    kDesktopFolder = 0,
    kDocumentsFolder = 5,
    kComputerFolder = 17,  // the drives: a virtual folder without a path
    kAppDataFolder = 26,
    kLocalAppDataFolder = 28,
    kProfileFolder = 40,
};

// The path of a special folder followed by "/", from the XDG user
// directories; "" for a virtual folder, an unknown number or a folder that
// does not exist.
std::string GetSpecialFolder(int folder);

// Where a file or folder dialog opens: `folder` when it is an existing
// folder, else the documents folder, never the program's working folder.
std::string DialogStartFolder(const std::string& folder);

// The folder the user picks under `title`, the picker opening in
// `startFolder` (see DialogStartFolder); "" when the user cancels.
std::string BrowseForFolder(const std::string& title, const std::string& startFolder);

// An image of the window's client area as it is shown.
q::Picture CaptureForm(q::Window& window);

}  // namespace shell
