#include "shell/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/settings.h"

namespace fs = std::filesystem;

namespace shell {

namespace {

std::string& programFolder() {
    static std::string folder;
    return folder;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs ("$HOME/..." expanded).
std::string documentsFromUserDirs(const std::string& home) {
    std::string config = env("XDG_CONFIG_HOME");
    fs::path file = (config.empty() ? fs::path(home) / ".config" : fs::path(config)) / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return {};
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

const std::string& ProgramFolder() { return programFolder(); }

void SetProgramFolder(std::string folder) { programFolder() = std::move(folder); }

std::string DocumentsFolder() {
    std::string home = env("HOME");
    std::string docs = env("XDG_DOCUMENTS_DIR");
    if (docs.empty() && !home.empty()) docs = documentsFromUserDirs(home);
    return isFolder(docs) ? docs : home;
}

std::string DefaultDataFolder() { return (fs::path(DocumentsFolder()) / "Alm Data").string(); }

std::string UseDataFolder() {
    std::string folder = q::GetSetting("Quorell_2026_Md", "UserPrefs", "DataLoc");
    if (folder.empty()) return {};
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return folder;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec) ? folder : std::string();
}

}  // namespace shell
