// Programs the front end starts (the browser through xdg-open, the query of
// xdg-mime, the help viewer) start with the file size signal at its
// default, although the program itself ignores it from start-up.  Stand-ins
// for xdg-open and xdg-mime, first on PATH, note what they were given.

#include <gtest/gtest.h>

#include <QThread>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "desktop/desktop_host.h"
#include "common/temp_folder.h"
#include "desktop/renderer.h"
#include "platform/start_program.h"
#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace {

class StartedProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        q::IgnoreFileSizeSignal();  // as start-up does
        folder = tmp.emplace("quorell-programs").path();
        // Each stand-in writes the signals it ignores and its arguments,
        // one to a line, into a note named after it.
        stand_in("xdg-open", "");
        stand_in("xdg-mime", "echo browser.desktop");
        path = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (folder.string() + ":" + path).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", path.c_str(), 1);
        tmp.reset();
    }

    void stand_in(const std::string& name, const std::string& answer) {
        const fs::path script = folder / name;
        const fs::path note = folder / (name + ".note");
        std::ofstream(script) << "#!/bin/sh\n"
                              << "grep SigIgn /proc/$$/status > '" << note.string() << ".part'\n"
                              << "for a in \"$@\"; do echo \"$a\"; done >> '" << note.string() << ".part'\n"
                              << "mv '" << note.string() << ".part' '" << note.string() << "'\n"
                              << answer << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    // The note of the stand-in `name`, once it is written: the started
    // program runs on by itself, so it is waited for.
    std::string note(const std::string& name) {
        const fs::path file = folder / (name + ".note");
        for (int i = 0; i < 1000 && !fs::exists(file); ++i) QThread::msleep(20);
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Whether the note's first line shows the file size signal ignored.
    static bool ignoresFileSizeSignal(const std::string& note) {
        const auto tab = note.find('\t');
        if (tab == std::string::npos) return true;
        const unsigned long long mask = std::stoull(note.substr(tab + 1, 16), nullptr, 16);
        return (mask >> (SIGXFSZ - 1)) & 1u;
    }

    std::optional<test_support::TempFolder> tmp;
    fs::path folder;
    std::string path;
    q::InheritedSignalsDefault signalsKept;  // put back as they were on every way out
    q::desktop::Renderer renderer;
    q::desktop::DesktopHost host{renderer};
};

TEST_F(StartedProgramsTest, TheBrowserStartsWithTheFileSizeSignalAtItsDefault) {
    const std::string address = "https://quorell.example/version?Ver=5.60";
    EXPECT_EQ(host.openUrl(address), q::OpenUrlResult::Opened);

    const std::string query = note("xdg-mime");
    EXPECT_FALSE(ignoresFileSizeSignal(query)) << query;
    const std::string opened = note("xdg-open");
    EXPECT_FALSE(ignoresFileSizeSignal(opened)) << opened;
    EXPECT_EQ(opened.substr(opened.find('\n') + 1), address + "\n");  // one argument, unchanged
}

TEST_F(StartedProgramsTest, TheHelpViewerStartsWithTheFileSizeSignalAtItsDefault) {
    const fs::path help = folder / "QUORELLMdHELP.HLP";
    std::ofstream(help) << "help\n";
    host.showHelp(help.string(), 99);

    const std::string opened = note("xdg-open");
    EXPECT_FALSE(ignoresFileSizeSignal(opened)) << opened;
    EXPECT_EQ(opened.substr(opened.find('\n') + 1), help.string() + "\n");
}

TEST_F(StartedProgramsTest, AProgramThatCannotStartIsReported) {
    EXPECT_FALSE(q::StartProgram((folder / "no such program").string(), {}));
    EXPECT_TRUE(q::StartProgram((folder / "xdg-open").string(), {"x"}));
    EXPECT_NE(note("xdg-open").find("\nx\n"), std::string::npos);
}

}  // namespace
