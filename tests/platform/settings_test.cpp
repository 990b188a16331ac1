/*
 * Tests the settings stores. MemorySettings and the program-wide GetSetting and SaveSetting
 * functions keep values in memory. IniSettings keeps one .ini file per app name under a root
 * folder and sends problems to a report callback. defaultSettingsRoot picks that folder from the
 * environment. The fixture gives each test a fresh temporary root, and open() builds a new store
 * on it each time it is called, so one test can act as a reopened program or as a second running
 * copy. Every report lands in one shared vector, which the tests count.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/environment.h"
#include "common/temp_folder.h"
#include "platform/errors.h"
#include "platform/settings.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The app name chooses the file: saves under kApp go to kApp followed by ".ini" in the root.
const std::string kApp = "Quorell_Md";
const std::string kPrefs = "UserPrefs";

class IniSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing six Xs of the buffer in place, so the template needs them
        // and data() must be writable. The ASSERT stops the test when no folder could be made.
        std::string tmpl = (fs::temp_directory_path() / "quorell-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
    }
    // Deletes the root with everything the test wrote, including folders that the test created.
    void TearDown() override { fs::remove_all(root); }

    q::IniSettings open() {
        // Every store opened here shares the one reports vector, so counts cover all stores in a
        // test.
        return q::IniSettings(root, [this](const std::string& m) { reports.push_back(m); });
    }
    void writeFile(const std::string& name, const std::string& text) {
        // Binary mode writes "\r\n" and NUL bytes unchanged. The temporary stream closes at the
        // end of the statement, so the file is complete before the next read.
        std::ofstream(root / name, std::ios::binary) << text;
    }
    // Reads the whole file byte for byte; a missing file gives an empty string.
    std::string readFile(const std::string& name) {
        std::ifstream in(root / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // directory_iterator has no set order, so callers sort or compare single-entry lists.
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(root)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path root;
    std::vector<std::string> reports;
};

// App, section and key names match whatever their case, and a save under another case replaces the
// value already stored.
TEST(MemorySettings, MissingIsEmptyAndNamesIgnoreCase) {
    q::MemorySettings s;
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "TimeDefault"), "");
    s.SaveSetting(kApp, kPrefs, "TimeDefault", "Monthly");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "TimeDeFault"), "Monthly");
    EXPECT_EQ(s.GetSetting("QUORELL_MD", "userprefs", "timedefault"), "Monthly");
    EXPECT_EQ(s.GetSetting("Quorell_2026_Md", kPrefs, "TimeDefault"), "");
    s.SaveSetting(kApp, kPrefs, "TIMEDEFAULT", "Yearly");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "TimeDefault"), "Yearly");
}

// The program-wide functions use a built-in memory store until setSettings installs another.
// Passing nullptr goes back to the built-in store, which still holds the earlier value.
TEST(ProgramWideSettings, MemoryUntilAStoreIsInstalled) {
    q::SaveSetting(kApp, kPrefs, "MonAdj", "0.75");
    EXPECT_EQ(q::GetSetting(kApp, kPrefs, "monadj"), "0.75");
    q::MemorySettings other;
    q::setSettings(&other);
    EXPECT_EQ(q::GetSetting(kApp, kPrefs, "MonAdj"), "");
    q::setSettings(nullptr);
    EXPECT_EQ(q::GetSetting(kApp, kPrefs, "MonAdj"), "0.75");
}

// Reading a setting creates no file and no report.
TEST_F(IniSettingsTest, MissingReadsEmptyAndCreatesNothing) {
    auto s = open();
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "Formula"), "");
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(reports.empty());
}

// A save under other spellings updates the same entry, and the file keeps the first spellings of
// its name, section and key, as the exact text checked below shows.
TEST_F(IniSettingsTest, KeyCaseIsIgnoredAndFirstSpellingKept) {
    auto s = open();
    s.SaveSetting(kApp, kPrefs, "TimeDefault", "Yearly");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "TimeDeFault"), "Yearly");
    s.SaveSetting("quorell_md", "USERPREFS", "TIMEDEFAULT", "Monthly");
    EXPECT_EQ(readFile("Quorell_Md.ini"), "[UserPrefs]\nTimeDefault=Monthly\n");
    EXPECT_EQ(open().GetSetting("QUORELL_MD", kPrefs, "TimeDeFault"), "Monthly");
}

// The values carry leading and trailing blanks, line breaks, backslashes, "=", text shaped like
// sections or comments, non-ASCII text, control bytes and an embedded NUL. Each must read back
// byte for byte from a freshly opened store.
TEST_F(IniSettingsTest, EveryValueRoundTrips) {
    const std::vector<std::string> values = {
        "", " ", "   ", "  padded  ", "\tTab\t", "two\nlines\r\n", "back\\slash\\", "\\x41", "a=b=c",
        "[Section]", "; not a comment", "# nor this", "\"quoted\"", "Zoë Müller – Esq.", "nul\0inside"s,
        "\x01\x7f", "C:\\Alm Data\\", "O'Neil & Sons",
    };
    {
        // The block ends the writing store before a new one reads the file.
        auto s = open();
        for (std::size_t i = 0; i < values.size(); ++i)
            s.SaveSetting(kApp, kPrefs, "Key" + std::to_string(i), values[i]);
        // Section and key names with blanks, brackets, "=", ";" and "#" must round-trip as well;
        // they are read back in another case below.
        s.SaveSetting(kApp, " odd [key]=; ", "#name", "x");
    }
    auto s = open();
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(s.GetSetting(kApp, kPrefs, "key" + std::to_string(i)), values[i]) << i;
    EXPECT_EQ(s.GetSetting(kApp, " ODD [KEY]=; ", "#NAME"), "x");
    EXPECT_TRUE(reports.empty());
}

TEST_F(IniSettingsTest, WritesSurviveReopenAndAppsKeepTheirOwnFiles) {
    {
        auto s = open();
        s.SaveSetting(kApp, kPrefs, "PreparerName", "Ann Lee");
        s.SaveSetting("Quorell_2026_Md", kPrefs, "Formula", "Proposed");
        s.SaveSetting("Brovendale2026", kPrefs, "ScreenDefault", "MS");
        s.SaveSetting(kApp, kPrefs, "PreparerName", "Ann Lee-Park");
    }
    auto s = open();
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "PreparerName"), "Ann Lee-Park");
    EXPECT_EQ(s.GetSetting("Quorell_2026_Md", kPrefs, "Formula"), "Proposed");
    EXPECT_EQ(s.GetSetting("Brovendale2026", kPrefs, "ScreenDefault"), "MS");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "Formula"), "");
    auto names = files();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Brovendale2026.ini", "Quorell_2026_Md.ini", "Quorell_Md.ini"}));
}

// Neither save drops the other store's key: a sees b's DateCheck, and a fresh store still finds
// a's NameCheck.
TEST_F(IniSettingsTest, TwoRunningCopiesKeepEachOthersSaves) {
    auto a = open();
    auto b = open();
    EXPECT_EQ(b.GetSetting(kApp, kPrefs, "NameCheck"), "");
    a.SaveSetting(kApp, kPrefs, "NameCheck", "No");
    b.SaveSetting(kApp, kPrefs, "DateCheck", "Yes");
    EXPECT_EQ(a.GetSetting(kApp, kPrefs, "DateCheck"), "Yes");
    EXPECT_EQ(open().GetSetting(kApp, kPrefs, "NameCheck"), "No");
}

// Each read checks the file's stamp: a file written, rewritten or removed by
// another process after the last read is seen at the next one, also under
// another spelling of its name.
TEST_F(IniSettingsTest, SeesChangesMadeBetweenReads) {
    auto s = open();
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "");
    // The file is written under a lowercase name, yet it is found through kApp's spelling.
    writeFile("quorell_md.ini", "[UserPrefs]\nMonAdj=0.8\n");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "0.8");
    writeFile("quorell_md.ini", "[UserPrefs]\nMonAdj=0.9\n");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "0.9");
    // Removing the file makes the value empty again at the next read.
    fs::remove(root / "quorell_md.ini");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "");
}

// Within one user action a file is looked at once; a save looks again and
// keeps what another process saved meanwhile.
TEST_F(IniSettingsTest, LooksAtAFileOncePerUserAction) {
    // The variable is static so that the captureless lambda can read it. The earlier source is
    // kept and restored at the end of the test.
    static std::uint64_t action = 0;
    const q::UserActionSource previous = q::setUserActionSource([] { return action; });
    auto s = open();
    writeFile("Quorell_Md.ini", "[UserPrefs]\nMonAdj=0.8\n");
    action = 1;
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "0.8");
    writeFile("Quorell_Md.ini", "[UserPrefs]\nMonAdj=0.9\n");
    // Still inside action 1, the file is not looked at again, so the cached 0.8 stays.
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "0.8");
    action = 2;
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "0.9");
    writeFile("Quorell_Md.ini", "[UserPrefs]\nMonAdj=0.7\n");
    // The save looks at the file again, so the 0.7 written meanwhile is kept, both for this store
    // and on disk.
    s.SaveSetting(kApp, kPrefs, "NameCheck", "No");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "0.7");
    EXPECT_EQ(open().GetSetting(kApp, kPrefs, "MonAdj"), "0.7");
    // Outside any action every read looks.
    action = 0;
    // With action 0, meaning no action, every read looks at the file.
    writeFile("Quorell_Md.ini", "[UserPrefs]\nMonAdj=0.6\n");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "0.6");
    q::setUserActionSource(previous);
}

TEST_F(IniSettingsTest, SeveralKeysReadAtOnce) {
    auto ini = open();
    q::MemorySettings memory;
    // Both stores run through the SettingsStore base. GetSettings returns one value per name in
    // request order, with "" for a missing name.
    for (q::SettingsStore* s : std::initializer_list<q::SettingsStore*>{&ini, &memory}) {
        s->SaveSetting(kApp, kPrefs, "NameCheck", "Yes");
        s->SaveSetting(kApp, kPrefs, "DateCheck", "No");
        EXPECT_EQ(s->GetSettings(kApp, "userprefs", {"datecheck", "Missing", "NameCheck"}),
                  (std::vector<std::string>{"No", "", "Yes"}));
    }
}

TEST_F(IniSettingsTest, ReadsAHandEditedFile) {
    // Comment lines starting with ";" or "#", blank lines, CRLF endings, blanks around a key or
    // value, and a second section must all be read. The save below rewrites the existing lowercase
    // file and adds no second file.
    writeFile("quorell_md.ini",
              "; preferences\r\n\r\n[UserPrefs]\r\n  MonAdj = 0.8  \r\n# old\r\nWSRounding=ShowCents\r\n"
              "[Other]\nMonAdj=2\n");
    auto s = open();
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "monadj"), "0.8");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "WSRounding"), "ShowCents");
    EXPECT_EQ(s.GetSetting(kApp, "other", "MonAdj"), "2");
    s.SaveSetting(kApp, kPrefs, "MonAdj", "1");
    EXPECT_EQ(files(), std::vector<std::string>{"quorell_md.ini"});
    EXPECT_TRUE(reports.empty());
}

TEST_F(IniSettingsTest, DamagedFileIsReportedOnceAndTreatedAsEmpty) {
    // Each text breaks a different rule. For each one, the store reads nothing, reports once
    // naming the file, and a later save writes a file that reads back without a new report.
    const std::string damaged[] = {
        "MonAdj=1\n",                    // key outside any section
        "[UserPrefs]\nMonAdj\n",         // no "="
        "[UserPrefs\nMonAdj=1\n",        // open section
        "[UserPrefs]\nMonAdj=\\q\n",     // unknown escape
        "[UserPrefs]\nMonAdj=\\x4\n",    // cut escape
        "[UserPrefs]\nMonAdj=1\0\n"s,    // binary data
    };
    for (const std::string& text : damaged) {
        reports.clear();
        writeFile("Quorell_Md.ini", text);
        auto s = open();
        EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "") << text;
        EXPECT_EQ(s.GetSetting(kApp, kPrefs, "Formula"), "") << text;
        ASSERT_EQ(reports.size(), 1u) << text;
        EXPECT_NE(reports[0].find("Quorell_Md.ini"), std::string::npos);
        // A save replaces the damaged file with a sound one.
        s.SaveSetting(kApp, kPrefs, "MonAdj", "0.9");
        EXPECT_EQ(open().GetSetting(kApp, kPrefs, "MonAdj"), "0.9");
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(IniSettingsTest, UnreadableFileIsReportedOnce) {
    // A folder in the file's place cannot be read; two reads still give only one report.
    fs::create_directory(root / "Quorell_Md.ini");
    auto s = open();
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "MonAdj"), "");
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "TimeDefault"), "");
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(IniSettingsTest, FailedSaveLeavesTheOldFileWhole) {
    auto s = open();
    s.SaveSetting(kApp, kPrefs, "PreparerName", "Ann Lee");
    const std::string before = readFile("Quorell_Md.ini");

    // Writes beyond the file size limit fail (for root too).
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the 4096-byte size limit fails instead of ending the
    // process. The 10000-byte values cannot fit.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string big(10000, 'x');
    s.SaveSetting(kApp, kPrefs, "PreparerOffice", big);
    s.SaveSetting(kApp, kPrefs, "PreparerName", big);
    ::setrlimit(RLIMIT_FSIZE, &old);

    // Both failed saves leave the old file intact, leave no temporary file, and give a single
    // report.
    EXPECT_EQ(readFile("Quorell_Md.ini"), before);
    EXPECT_EQ(files(), std::vector<std::string>{"Quorell_Md.ini"});  // no temporary file left
    EXPECT_EQ(reports.size(), 1u);
    // The value that failed to save is still served by this store.
    EXPECT_EQ(s.GetSetting(kApp, kPrefs, "PreparerOffice"), big);  // kept for the session
    EXPECT_EQ(open().GetSetting(kApp, kPrefs, "PreparerName"), "Ann Lee");

    // Once the limit is lifted, the next save also writes out the value kept from before, with no
    // new report.
    s.SaveSetting(kApp, kPrefs, "DateCheck", "No");
    EXPECT_EQ(open().GetSetting(kApp, kPrefs, "PreparerOffice"), big);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(IniSettingsTest, CreatesItsFolderAndRefusesPathsAsNames) {
    // This store has no report callback. The save creates the missing folders.
    q::IniSettings s(root / "a" / "Quorell");
    s.SaveSetting(kApp, kPrefs, "MonAdj", "1");
    EXPECT_TRUE(fs::exists(root / "a" / "Quorell" / "Quorell_Md.ini"));
    // An empty app name, "..", or a name containing "/" is refused with a RuntimeError.
    for (const char* bad : {"", "..", "../x", "a/b"})
        EXPECT_THROW(s.SaveSetting(bad, kPrefs, "MonAdj", "1"), q::RuntimeError) << bad;
}

// An absolute XDG_CONFIG_HOME is used as it stands. A relative value, or no value at all, falls
// back to HOME/.config.
TEST(DefaultSettingsRoot, FollowsXdgConfigHome) {
    const test_support::TempFolder tmp("quorell-settings-root");
    const fs::path config = tmp / "config", home = tmp / "home";
    test_support::Environment env;
    env.set("XDG_CONFIG_HOME", config.string());
    EXPECT_EQ(q::defaultSettingsRoot(), config / "Quorell");
    env.set("HOME", home.string());
    env.set("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(q::defaultSettingsRoot(), home / ".config" / "Quorell");
    env.set("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(q::defaultSettingsRoot(), home / ".config" / "Quorell");
}

}  // namespace
