// Reading a file whole and replacing a file whole: what is not a regular
// file is refused without waiting, the size limit, long file names, and
// the permissions a replaced file keeps.

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/whole_file.h"

namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("quorell-whole-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string file(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(folder)) n.push_back(e.path().filename().string());
        return n;
    }

    fs::path folder;
};

// A folder, a device and a named pipe are refused by what they are, at
// once; a name that is not there by the system's reason.
TEST_F(WholeFileTest, OnlyARegularFileIsRead) {
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {folder.string(), "it is a folder"},
        {"/dev/null", "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {file("pipe"), "it is not a regular file"},
        {file("missing"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        auto reading = std::async(std::launch::async, [&] {
            std::string bytes = "stale";
            std::string why = q::ReadWholeFile(c.path, bytes, 1000);
            return why + (bytes.empty() ? "" : " with bytes");
        });
        if (reading.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            // Waiting for a writer: give it one, so that the test ends.
            ::close(::open(c.path.c_str(), O_WRONLY));
            ADD_FAILURE() << c.path << " kept the reading waiting";
        }
        EXPECT_EQ(reading.get(), c.why) << c.path;
    }
}

// A file of exactly the limit is read whole, one byte more is refused;
// also where the limit falls on the reading's own block size.
TEST_F(WholeFileTest, AFileOfTheSizeLimitIsRead) {
    for (const std::size_t limit : {std::size_t(1), std::size_t(65536), std::size_t(65536 * 2 + 5)}) {
        std::string content(limit, 'x');
        content.front() = 'a';
        content.back() = 'z';
        write(file("f"), content);
        std::string bytes;
        EXPECT_EQ(q::ReadWholeFile(file("f"), bytes, limit), "") << limit;
        EXPECT_EQ(bytes, content) << limit;

        write(file("f"), content + "!");
        EXPECT_EQ(q::ReadWholeFile(file("f"), bytes, limit), "the file is too large") << limit;
        EXPECT_EQ(bytes, "") << limit;
    }
}

// Every name the folder allows can be written, up to 255 bytes; nothing
// else stays in the folder.
TEST_F(WholeFileTest, LongestFileNamesCanBeReplaced) {
    for (const std::size_t length : {249u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".ALM";
        const std::string path = file(name);
        write(path, "old\r\n");
        EXPECT_EQ(q::ReplaceFileWhole(path, "new\r\n"), "") << length;
        EXPECT_EQ(read(path), "new\r\n") << length;
        EXPECT_EQ(names(), std::vector<std::string>{name}) << length;
        fs::remove(path);
    }
    // A relative name writes in the current folder.
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    EXPECT_EQ(q::ReplaceFileWhole("plain.ALM", "x"), "");
    fs::current_path(here);
    EXPECT_EQ(names(), std::vector<std::string>{"plain.ALM"});
}

// A replaced file keeps its permissions; a new one gets those the user's
// mask allows.
TEST_F(WholeFileTest, ReplacedFileKeepsItsPermissions) {
    const mode_t mask = ::umask(022);
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664)}) {
        write(file("kept"), "old");
        ASSERT_EQ(::chmod(file("kept").c_str(), mode), 0);
        EXPECT_EQ(q::ReplaceFileWhole(file("kept"), "new"), "");
        struct stat st {};
        ASSERT_EQ(::stat(file("kept").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    }
    EXPECT_EQ(q::ReplaceFileWhole(file("new"), "new"), "");
    struct stat st {};
    ASSERT_EQ(::stat(file("new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0644));
    ::umask(mask);
}

}  // namespace
