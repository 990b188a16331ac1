// Reading a file whole and replacing a file whole: what is not a regular
// file is refused without waiting and never replaced, the size limit, long
// file names, the permissions a replaced file keeps, and a replacement
// through a symbolic link.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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
    std::vector<std::string> names(const fs::path& in) const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(in)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    std::vector<std::string> names() const { return names(folder); }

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

// A named pipe, a socket and a device (one like /dev/null, made where the
// user may) are refused by what they are, also through a link, and stay
// what they were; no temporary file is left.  A folder is refused too.
TEST_F(WholeFileTest, OnlyARegularFileIsReplaced) {
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = file("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::vector<std::string> targets = {"pipe", "socket"};
    if (::mknod(file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) targets.push_back("null");
    fs::create_directory(folder / "sub");
    for (const std::string& target : targets) {
        fs::create_symlink(target, folder / ("link-" + target));
        for (const std::string& name : {target, "link-" + target}) {
            const fs::file_type before = fs::symlink_status(folder / name).type();
            EXPECT_EQ(q::ReplaceFileWhole(file(name), "new case\r\n"), "it is not a regular file") << name;
            EXPECT_EQ(fs::symlink_status(folder / name).type(), before) << name;
            EXPECT_EQ(fs::status(folder / name).type(), fs::symlink_status(folder / target).type()) << name;
        }
    }
    EXPECT_EQ(q::ReplaceFileWhole(file("sub"), "x"), "it is a folder");
    EXPECT_TRUE(fs::is_empty(folder / "sub"));
    ::close(sock);
    for (const std::string& name : names())
        EXPECT_FALSE(name.starts_with(".quorell")) << name << " left behind";
}

// Through a symbolic link (relative or absolute, or a link to a link) the
// file it points to is replaced whole in its own folder, keeping its
// permissions, and the link stays; a link to no file yet makes that file.
// A loop of links is refused; no temporary file is left in either folder.
TEST_F(WholeFileTest, ASaveThroughALinkReplacesTheFileItPointsTo) {
    const fs::path cases = folder / "cases", links = folder / "links";
    fs::create_directories(cases);
    fs::create_directories(links);
    write((cases / "Case.ALM").string(), "old case\r\n");
    ASSERT_EQ(::chmod((cases / "Case.ALM").c_str(), 0640), 0);
    fs::create_symlink("../cases/Case.ALM", links / "Relative.ALM");
    fs::create_symlink(cases / "Case.ALM", links / "Absolute.ALM");
    fs::create_symlink("Relative.ALM", links / "Again.ALM");
    fs::create_symlink("../cases/New.ALM", links / "New.ALM");
    for (const std::string link : {"Relative.ALM", "Absolute.ALM", "Again.ALM"}) {
        const fs::path target = fs::read_symlink(links / link);
        EXPECT_EQ(q::ReplaceFileWhole((links / link).string(), link + "\r\n"), "") << link;
        EXPECT_TRUE(fs::is_symlink(links / link)) << link;
        EXPECT_EQ(fs::read_symlink(links / link), target) << link;
        EXPECT_EQ(read((cases / "Case.ALM").string()), link + "\r\n") << link;
        struct stat st {};
        ASSERT_EQ(::stat((cases / "Case.ALM").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode_t(0640)) << link;
    }
    EXPECT_EQ(q::ReplaceFileWhole((links / "New.ALM").string(), "new\r\n"), "");
    EXPECT_TRUE(fs::is_symlink(links / "New.ALM"));
    EXPECT_EQ(read((cases / "New.ALM").string()), "new\r\n");

    fs::create_symlink("Loop2.ALM", links / "Loop1.ALM");
    fs::create_symlink("Loop1.ALM", links / "Loop2.ALM");
    EXPECT_EQ(q::ReplaceFileWhole((links / "Loop1.ALM").string(), "x"), "Too many levels of symbolic links");

    EXPECT_EQ(names(cases), (std::vector<std::string>{"Case.ALM", "New.ALM"}));
    EXPECT_EQ(names(links), (std::vector<std::string>{"Absolute.ALM", "Again.ALM", "Loop1.ALM", "Loop2.ALM",
                                                      "New.ALM", "Relative.ALM"}));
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
