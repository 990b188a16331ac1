/*
 * Finds the folders the program uses on an XDG desktop. The program folder lives in a
 * function-local static. User folders come from environment variables, then from user-dirs.dirs,
 * then from defaults under $HOME. DocumentsFolder is the base for the documents special folder,
 * for dialog start folders and for the default data folder. UseDataFolder reads the stored
 * "DataLoc" and creates that folder on demand. The folder picker and window capture are handed to
 * the host.
 */
#include "shell/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/settings.h"

namespace fs = std::filesystem;

namespace shell {

namespace {

std::string& programFolder() {
    // Being function-local, it is built on first use, so SetProgramFolder works even during static
    // initialisation.
    static std::string folder;
    return folder;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The value of an XDG user directory (XDG_DOCUMENTS_DIR, XDG_DESKTOP_DIR)
// in user-dirs.dirs ("$HOME/..." expanded).
std::string fromUserDirs(const std::string& home, const std::string& name) {
    std::string config = env("XDG_CONFIG_HOME");
    // When XDG_CONFIG_HOME is unset, this uses $HOME/.config, the XDG default.
    fs::path file = (config.empty() ? fs::path(home) / ".config" : fs::path(config)) / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    const std::string key = name + "=";
    // The first line beginning with "NAME=" wins. A missing file ends the loop at once and gives
    // "".
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // Quotes are stripped only when they enclose the whole value. For example, "$HOME/Docs"
        // with home /home/a becomes /home/a/Docs.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return {};
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    // The error_code overload returns false on a permission or lookup error instead of throwing.
    return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

const std::string& ProgramFolder() { return programFolder(); }

void SetProgramFolder(std::string folder) { programFolder() = std::move(folder); }

std::string DocumentsFolder() {
    std::string home = env("HOME");
    std::string docs = env("XDG_DOCUMENTS_DIR");
    if (docs.empty() && !home.empty()) docs = fromUserDirs(home, "XDG_DOCUMENTS_DIR");
    // A configured folder that does not exist falls back to home, which is "" when HOME is unset.
    return isFolder(docs) ? docs : home;
}

std::string GetSpecialFolder(int folder) {
    const std::string home = env("HOME");
    // An XDG base directory: its variable, else its
    // default under the home folder.
    auto base = [&](const char* variable, const char* fallback) {
        std::string v = env(variable);
        // A set variable is used as it is. The default applies only when home is known; otherwise
        // "" results and isFolder rejects it below.
        return v.empty() && !home.empty() ? (fs::path(home) / fallback).string() : v;
    };
    std::string path;
    switch (folder) {
        case kDesktopFolder:
            path = env("XDG_DESKTOP_DIR");
            if (path.empty() && !home.empty()) path = fromUserDirs(home, "XDG_DESKTOP_DIR");
            if (path.empty() && !home.empty()) path = (fs::path(home) / "Desktop").string();
            break;
        case kDocumentsFolder: path = DocumentsFolder(); break;
        case kAppDataFolder: path = base("XDG_CONFIG_HOME", ".config"); break;
        case kLocalAppDataFolder: path = base("XDG_DATA_HOME", ".local/share"); break;
        case kProfileFolder: path = home; break;
        // kComputerFolder (17) lands here too, since it has no path.
        default: return {};  // the drives and anything unknown: no path
    }
    if (!isFolder(path)) return {};
    // The "/" is added only when it is not already there, so "/home/a/" stays as it is.
    return path.back() == '/' ? path : path + '/';
}

std::string DialogStartFolder(const std::string& folder) { return isFolder(folder) ? folder : DocumentsFolder(); }

std::string BrowseForFolder(const std::string& title, const std::string& startFolder) {
    return q::host().folderDialog(title, DialogStartFolder(startFolder));
}

q::Picture CaptureForm(q::Window& window) { return q::host().captureWindow(window); }

std::string DefaultDataFolder() { return (fs::path(DocumentsFolder()) / "Alm Data").string(); }

std::string UseDataFolder() {
    std::string folder = q::GetSetting("Quorell_2026_Md", "UserPrefs", "DataLoc");
    // With nothing stored, the filesystem is never touched.
    if (folder.empty()) return {};
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return folder;
    fs::create_directories(folder, ec);
    // The folder is checked again after creation, because create_directories reports failure only
    // through ec.
    return fs::is_directory(folder, ec) ? folder : std::string();
}

}  // namespace shell
