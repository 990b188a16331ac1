#pragma once
// The per-user settings store: text values under (application, section,
// key).  A missing key reads as "".  Application, section and key names are
// matched without regard to ASCII case ("TimeDeFault" and "TimeDefault" are
// one key); the spelling written first is kept.  A write is visible to the
// next read at once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace q {

class SettingsStore {
public:
    virtual ~SettingsStore();
    virtual std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) = 0;
    virtual void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& value) = 0;
    // Several keys of one section read at one moment, in the order asked.
    virtual std::vector<std::string> GetSettings(const std::string& app, const std::string& section,
                                                 const std::vector<std::string>& keys);
};

// The sections and keys of one application, in the order first written.
class SettingsTable {
public:
    struct Entry {
        std::string key, value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const std::string* find(const std::string& section, const std::string& key) const;
    void set(const std::string& section, const std::string& key, const std::string& value);
    const std::vector<Section>& sections() const { return sections_; }

private:
    std::vector<Section> sections_;
};

// Kept in memory only; for tests and until the program installs its store.
class MemorySettings : public SettingsStore {
public:
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;

private:
    std::vector<std::pair<std::string, SettingsTable>> apps_;
};

// One INI file per application, `<root>/<app>.ini`, in UTF-8:
//
//     [UserPrefs]
//     TimeDefault=Yearly
//     PreparerName=\x20Ann O'Neil\x20
//
// Backslash, control characters and blanks at either end of a name or value
// are written as escapes (\\ \n \r \t \xHH), so every text round-trips.
// Each save rewrites the file atomically: a temporary file in the same
// folder, flushed to disk, then renamed over the old one, so a failed save
// leaves the old file whole.  A file that cannot be read or parsed is
// reported once through `reportProblem` and treated as empty.  A save that
// cannot be written is reported (once until a save succeeds again); the
// value is still kept for the rest of the session.  The file is read again
// when it changes on disk, so two running copies of the program do not undo
// each other's saves and a value saved by another process is seen at the
// next read (within one user action: from the next action on, see
// setUserActionSource); a read of an unchanged file costs one stat of its
// stamp, and none after the first in the same action.
class IniSettings : public SettingsStore {
public:
    explicit IniSettings(std::filesystem::path root, std::function<void(const std::string&)> reportProblem = {});
    ~IniSettings() override;

    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    // One look at the file for all the keys.
    std::vector<std::string> GetSettings(const std::string& app, const std::string& section,
                                         const std::vector<std::string>& keys) override;

    // The file that holds `app` (an existing file whose name matches without
    // regard to case, else `<root>/<app>.ini`).
    std::filesystem::path fileFor(const std::string& app) const;

private:
    struct App;
    // The application's table, as the file holds it; `recheck` looks at the
    // file even when this user action already did.
    App& load(const std::string& app, bool recheck = false);
    void report(const std::string& message);

    std::filesystem::path root_;
    std::function<void(const std::string&)> reportProblem_;
    std::vector<std::unique_ptr<App>> apps_;
};

// `${XDG_CONFIG_HOME:-$HOME/.config}/Quorell`.
std::filesystem::path defaultSettingsRoot();

// Writes and parses the INI text of one application.
std::string writeIni(const SettingsTable& table);
// False when the text is not a valid settings file.
bool parseIni(const std::string& text, SettingsTable& table);

// The user action being handled, as the forms model numbers them: 0 when
// none is.  While one action is handled an IniSettings looks at each file
// once (its first read in the action) and answers the rest of the action
// from what it found; a value another process saves is seen from the next
// action on.  Outside actions every read looks at the file, and a save
// always does.  Answers the source it replaces.
using UserActionSource = std::uint64_t (*)();
UserActionSource setUserActionSource(UserActionSource currentAction);
std::uint64_t currentUserAction();

// The program-wide store: a MemorySettings until setSettings installs
// another (setSettings(nullptr) goes back to it).  The store is not owned.
SettingsStore& settings();
void setSettings(SettingsStore* store);

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key);
std::vector<std::string> GetSettings(const std::string& app, const std::string& section,
                                     const std::vector<std::string>& keys);
void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value);

}  // namespace q
