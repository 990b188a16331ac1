/*
 * Keeps settings as application, section, key and string value, with every name compared
 * case-insensitively. SettingsTable holds sections and entries in the order they were first set.
 * MemorySettings keeps one table per application in memory, while IniSettings backs each
 * application with an INI file under a root folder. IniSettings rereads a file only when its stat
 * stamp changes, looks at it at most once per user action unless told to recheck, and saves by
 * rewriting the whole file through a temporary file and a rename. The free functions at the end
 * forward to one program-wide store, falling back to an in-memory one.
 */
#include "platform/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "platform/errors.h"
#include "platform/text.h"

namespace q {
namespace fs = std::filesystem;

SettingsStore::~SettingsStore() = default;

// Default batch read: one GetSetting per key, with values in the order of the keys and a missing
// key giving an empty string.
std::vector<std::string> SettingsStore::GetSettings(const std::string& app, const std::string& section,
                                                    const std::vector<std::string>& keys) {
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (const std::string& key : keys) values.push_back(GetSetting(app, section, key));
    return values;
}

// ---------------------------------------------------------------- table

const std::string* SettingsTable::find(const std::string& section, const std::string& key) const {
    // Returns a pointer into the table, good only until the table changes; null when the section
    // or the key is absent.
    for (const Section& s : sections_) {
        if (!equalsNoCase(s.name, section)) continue;
        for (const Entry& e : s.entries)
            if (equalsNoCase(e.key, key)) return &e.value;
    }
    return nullptr;
}

void SettingsTable::set(const std::string& section, const std::string& key, const std::string& value) {
    // A new section goes at the end, and a new key at the end of its section, so the order of
    // first saves is the order written to the file. An existing name keeps its first spelling and
    // only its value changes.
    auto s = std::find_if(sections_.begin(), sections_.end(),
                          [&](const Section& x) { return equalsNoCase(x.name, section); });
    if (s == sections_.end()) s = sections_.insert(sections_.end(), Section{section, {}});
    auto e = std::find_if(s->entries.begin(), s->entries.end(),
                          [&](const Entry& x) { return equalsNoCase(x.key, key); });
    if (e == s->entries.end())
        s->entries.push_back(Entry{key, value});
    else
        e->value = value;
}

// ---------------------------------------------------------------- memory

namespace {

// Looks the application up case-insensitively and adds an empty table for a name not seen before,
// so even a read registers the application.
template <class Apps>
auto& tableFor(Apps& apps, const std::string& app) {
    for (auto& [name, table] : apps)
        if (equalsNoCase(name, app)) return table;
    return apps.emplace_back(app, SettingsTable{}).second;
}

}  // namespace

std::string MemorySettings::GetSetting(const std::string& app, const std::string& section, const std::string& key) {
    const std::string* v = tableFor(apps_, app).find(section, key);
    // A setting never saved reads as an empty string, the same as one saved empty.
    return v ? *v : std::string();
}

void MemorySettings::SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& value) {
    tableFor(apps_, app).set(section, key, value);
}

// ---------------------------------------------------------------- INI text

namespace {

const char* kHex = "0123456789ABCDEF";

// Escapes so that a text survives writeIni and parseIni. Backslash, LF, CR and tab get letter
// escapes; other control bytes and DEL get \xHH; a space at either end becomes \x20, because
// parseIni trims blanks before unescaping. Names also escape = [ ] ; # so a key cannot split at
// '=' or read as a header or comment: the key "a=b" is written a\x3Db. Bytes from 0x80 up pass
// through, so UTF-8 is kept.
std::string escape(const std::string& text, bool isName) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        bool edge = i == 0 || i + 1 == text.size();
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F || (c == ' ' && edge) ||
                   (isName && std::strchr("=[];#", c) != nullptr)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reverses escape. Fails on a backslash at the end, an unknown letter after a backslash, or \x
// without two hex digits; hex digits of either case are accepted. After a failure out holds a
// partial result.
bool unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                if (i + 2 >= text.size()) return false;
                int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

std::string_view trimBlanks(std::string_view s) {
    // Only spaces and tabs count as blanks here; an all-blank text gives an empty view.
    std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string writeIni(const SettingsTable& table) {
    std::string out;
    for (const auto& section : table.sections()) {
        // A blank line separates sections, and a section with no entries is still written as its
        // header.
        if (!out.empty()) out += '\n';
        out += "[" + escape(section.name, true) + "]\n";
        for (const auto& e : section.entries) out += escape(e.key, true) + "=" + escape(e.value, false) + "\n";
    }
    return out;
}

bool parseIni(const std::string& text, SettingsTable& table) {
    // The table is emptied first, so after a false return it holds whatever lines were read before
    // the bad one.
    table = SettingsTable{};
    // A NUL byte anywhere makes the text invalid.
    if (text.find('\0') != std::string::npos) return false;
    std::istringstream in(text);
    std::string line, section, key, value;
    bool inSection = false;
    while (std::getline(in, line)) {
        // Accepts CR LF line ends by dropping the CR that getline leaves.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string_view t = trimBlanks(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            // The header must end in ']'. The name between the brackets is trimmed and unescaped,
            // and "[]" gives a section with an empty name.
            if (t.back() != ']' || !unescape(trimBlanks(t.substr(1, t.size() - 2)), section)) return false;
            inSection = true;
            continue;
        }
        std::size_t eq = t.find('=');
        // A key line before any header, or a line with no '=', makes the whole text invalid. The
        // first '=' splits the line, since escape writes any '=' inside a key as \x3D.
        if (!inSection || eq == std::string_view::npos) return false;
        if (!unescape(trimBlanks(t.substr(0, eq)), key) || key.empty()) return false;
        if (!unescape(trimBlanks(t.substr(eq + 1)), value)) return false;
        // A key repeated in a section keeps its first spelling and its last value.
        table.set(section, key, value);
    }
    return true;
}

// ---------------------------------------------------------------- INI files

namespace {

// What identifies one version of a file on disk: a save renames a new file
// into place, so the inode changes with every save.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    // Two missing files compare equal, since all their fields are zero. For a present file, a
    // change of inode, size or modification time makes the stamps differ.
    bool operator==(const FileStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

// A failed stat, for any reason, reads as "no file".
FileStamp stampOf(const fs::path& path) {
    FileStamp s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = st.st_mtim;
    return s;
}

void requireFileName(const std::string& app) {
    // The name becomes a file name under the root, so empty, ".", "..", slash, backslash and NUL
    // are refused with a throw.
    if (app.empty() || app == "." || app == ".." || app.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        throw RuntimeError(ErrorKind::InvalidValue, "settings application name \"" + app + "\"");
}

bool readWhole(const fs::path& path, std::string& text, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    // A directory can open as a stream, so it is refused after the read.
    if (in.bad() || fs::is_directory(path)) {
        why = "read error";
        return false;
    }
    text = buf.str();
    return true;
}

// Writes `text` to `path` atomically; on failure the old file is untouched
// and the reason is returned.
std::string writeAtomically(const fs::path& path, const std::string& text) {
    std::error_code ec;
    // The root is created on the first save. The temporary file sits in the same folder, so the
    // rename replaces the old file in one step.
    fs::create_directories(path.parent_path(), ec);
    if (ec) return ec.message();
    std::string tmp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the XXXXXX and creates a new file, so concurrent writers do not share a
    // temporary name.
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return std::strerror(errno);
    std::string why;
    // Writes until every byte is out, retrying when a signal interrupts the call; the first error
    // stops the loop and keeps its reason.
    for (std::size_t done = 0; why.empty() && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) why = std::strerror(errno);
        else done += static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename, so that once the name points at the new file its
    // contents are on disk.
    if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) why = std::strerror(errno);
    // On any failure the temporary file is removed and the old file stays as it was.
    if (!why.empty()) {
        ::unlink(tmp.c_str());
        return why;
    }
    // Flushing the folder makes the rename itself durable. A failure here is not reported, because
    // the file is already in place.
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace

// Per-application cache: the table read from the file, plus the stamps that decide when to read it
// again.
struct IniSettings::App {
    std::string name;  // first spelling
    fs::path path;     // the file found for the name; empty until first looked for
    FileStamp folder;  // the folder as it was when the file was last looked for in vain
    SettingsTable table;
    FileStamp stamp;  // the file version the table holds; "no file" at first
    bool reportedRead = false;
    bool reportedWrite = false;
    std::uint64_t lookedInAction = 0;  // the user action that last looked at the file
};

IniSettings::IniSettings(fs::path root, std::function<void(const std::string&)> reportProblem)
    : root_(std::move(root)), reportProblem_(std::move(reportProblem)) {}

IniSettings::~IniSettings() = default;

// Without a callback, problems go to standard error.
void IniSettings::report(const std::string& message) {
    if (reportProblem_)
        reportProblem_(message);
    else
        std::cerr << message << '\n';
}

// The exact spelling wins when it exists. Otherwise a file in the root with the extension ".ini"
// (lowercase only) and a case-insensitive stem match is used, and when several match the smallest
// path is picked, so every call picks the same one. With no match the exact path is returned,
// which is where a save creates the file. An unreadable root counts as no match.
fs::path IniSettings::fileFor(const std::string& app) const {
    requireFileName(app);
    fs::path exact = root_ / (app + ".ini");
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".ini" && equalsNoCase(p.stem().string(), app)) matches.push_back(p);
    }
    if (matches.empty()) return exact;
    return *std::min_element(matches.begin(), matches.end());
}

IniSettings::App& IniSettings::load(const std::string& appName, bool recheck) {
    // Each App is held by unique_ptr, so a reference returned earlier stays valid when apps_
    // grows.
    auto it = std::find_if(apps_.begin(), apps_.end(), [&](auto& a) { return equalsNoCase(a->name, appName); });
    if (it == apps_.end()) {
        requireFileName(appName);
        apps_.push_back(std::make_unique<App>());
        apps_.back()->name = appName;
        it = apps_.end() - 1;
    }
    App& app = **it;
    // Within one user action the file is looked at once.
    const std::uint64_t action = currentUserAction();
    // Action 0 means no user action source is set, so every call looks at the file.
    if (action != 0 && app.lookedInAction == action && !recheck) return app;
    app.lookedInAction = action;
    // The file found last time answers with one stat as long as it exists;
    // a missing one is looked for again only when the folder changed (it
    // may have been written since, under another spelling).
    FileStamp stamp = app.path.empty() ? FileStamp{} : stampOf(app.path);
    if (!stamp.exists) {
        // A file is created in the folder by a rename, which changes the
        // folder's stamp: while it stands, the file is still missing.
        const FileStamp folder = stampOf(root_);
        // The search runs on the first call, when the root's stamp differs from the one kept after
        // the last vain search, or when the root is missing. While the file exists, app.folder
        // holds a missing stamp, so the first look after the file is deleted always searches
        // again.
        if (app.path.empty() || !(folder == app.folder) || !folder.exists) {
            app.path = fileFor(app.name);
            stamp = stampOf(app.path);
            app.folder = stamp.exists ? FileStamp{} : folder;
        }
    }
    const fs::path& path = app.path;
    // When the stamp equals the table's, the cached table answers with no read. A missing file
    // whose stamp matches a missing one also returns here.
    if (stamp == app.stamp) return app;
    app.stamp = stamp;
    app.table = SettingsTable{};
    // A vanished file leaves the settings empty.
    if (!stamp.exists) return app;
    std::string text, why;
    bool ok = readWhole(path, text, why);
    // A damaged file gives an empty table, not a partial one. app.stamp is already updated, so the
    // file is not read again until it changes.
    if (ok && !parseIni(text, app.table)) {
        ok = false;
        why = "the file is damaged";
        app.table = SettingsTable{};
    }
    // reportedRead stays set afterwards, so the problem is reported once per application.
    if (!ok && !app.reportedRead) {
        app.reportedRead = true;
        report("The settings file " + path.string() + " could not be read (" + why +
               "); its settings are ignored and the defaults are used.");
    }
    return app;
}

std::string IniSettings::GetSetting(const std::string& app, const std::string& section, const std::string& key) {
    const std::string* v = load(app).table.find(section, key);
    return v ? *v : std::string();
}

std::vector<std::string> IniSettings::GetSettings(const std::string& app, const std::string& section,
                                                  const std::vector<std::string>& keys) {
    // One load serves all keys, so every value comes from the same version of the file, unlike the
    // default, which calls GetSetting once per key.
    const SettingsTable& table = load(app).table;
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (const std::string& key : keys) {
        const std::string* v = table.find(section, key);
        values.push_back(v ? *v : std::string());
    }
    return values;
}

void IniSettings::SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                              const std::string& value) {
    // Saved onto what the file holds now, so that another process's save
    // made meanwhile is kept.
    App& app = load(appName, true);
    // The whole table is written back, not only this key.
    app.table.set(section, key, value);
    const fs::path path = app.path;
    std::string why = writeAtomically(path, writeIni(app.table));
    if (why.empty()) {
        // Taking the new file's stamp keeps the next load from reading back this process's own
        // save. Clearing reportedWrite lets a later failure be reported again.
        app.stamp = stampOf(path);
        app.reportedWrite = false;
    } else if (!app.reportedWrite) {
        app.reportedWrite = true;
        report("The settings could not be saved to " + path.string() + " (" + why +
               "); changed settings last only until the program ends.");
    }
}

namespace {
UserActionSource userActionSource = nullptr;
}  // namespace

// Returns the previous source so a caller can restore it.
UserActionSource setUserActionSource(UserActionSource currentAction) {
    return std::exchange(userActionSource, currentAction);
}

std::uint64_t currentUserAction() { return userActionSource ? userActionSource() : 0; }

fs::path defaultSettingsRoot() {
    // XDG_CONFIG_HOME counts only when it is an absolute path. Otherwise the base is HOME, then
    // the home folder from the password entry, then the temporary folder, with .config and the
    // program's folder appended.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "Quorell";
    const char* home = std::getenv("HOME");
    fs::path base;
    if (home && *home)
        base = home;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        base = pw->pw_dir;
    else
        base = fs::temp_directory_path();
    return base / ".config" / "Quorell";
}

// ---------------------------------------------------------------- program-wide

namespace {

SettingsStore* g_store = nullptr;

}  // namespace

SettingsStore& settings() {
    // Created on first use when no store is installed; what it holds is lost when the program
    // ends.
    static MemorySettings fallback;
    return g_store ? *g_store : fallback;
}

// The store is not owned: it must outlive its time as the installed store. Passing nullptr brings
// back the in-memory fallback.
void setSettings(SettingsStore* store) { g_store = store; }

// Each call goes to whichever store is installed at that moment.
std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) {
    return settings().GetSetting(app, section, key);
}

std::vector<std::string> GetSettings(const std::string& app, const std::string& section,
                                     const std::vector<std::string>& keys) {
    return settings().GetSettings(app, section, keys);
}

void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value) {
    settings().SaveSetting(app, section, key, value);
}

}  // namespace q
