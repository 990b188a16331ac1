// Reading a file whole and replacing a file whole: what is not a regular
// file is refused without waiting and never replaced, the size limit, long
// file names, a replacement through a symbolic link, what a replaced file
// keeps (its permissions without the set-ID bits, its access control list,
// its group or no rights for a group not kept), what a new file gets from
// its folder's default list, the check of the user's right to write made
// on the very file examined, and the folder's rights checked before a
// save asks to replace a file.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "common/save_targets.h"
#include "common/temp_folder.h"
#include "platform/whole_file.h"

namespace {

namespace fs = std::filesystem;

extern "C" char** environ;

// Runs `args` (a program found on the PATH, no shell) and gives what it
// wrote, both outputs; false unless it ran and ended with 0.
bool run(const std::vector<std::string>& args, std::string& output) {
    output.clear();
    int out[2];
    if (::pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    ::posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) output.append(buf, std::size_t(n));
    ::close(out[0]);
    if (spawned != 0) {
        output = args[0] + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The access control list of `path` as getfacl shows it, numeric.
std::string accessList(const fs::path& path) {
    std::string out;
    EXPECT_TRUE(run({"getfacl", "--omit-header", "--numeric", "--absolute-names", path.string()}, out)) << out;
    return out;
}

// Sets entries with setfacl: false, with a failure that says why, where
// the folder's file system keeps no lists or the acl package is missing.
bool setAccessList(const std::vector<std::string>& options, const fs::path& path) {
    std::vector<std::string> args{"setfacl"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(path.string());
    std::string out;
    if (run(args, out)) return true;
    ADD_FAILURE() << "no access control list could be set on " << path
                  << " (a file system without them, or setfacl of the acl package missing): " << out;
    return false;
}

// Lets an ordinary user reach, not list, the test's own folder, which
// mkdtemp makes for its owner alone.
void letOthersThrough(const fs::path& folder) {
    fs::permissions(folder, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
}

struct stat statOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
}

class WholeFileTest : public ::testing::Test {
protected:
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

    // An empty folder of the test's own, also the working folder, so that
    // a relative name the code gets wrong lands in it.
    const test_support::WorkingFolder work{"quorell-whole"};
    const fs::path folder = work.path();
};

// A folder, a device and a named pipe are refused by what they are, at
// once; a name that is not there by the system's reason.  The devices are
// ones like /dev/null and /dev/zero, made in the test's folder where the
// user may.
TEST_F(WholeFileTest, OnlyARegularFileIsRead) {
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* why;
    };
    std::vector<Case> cases = {
        {folder.string(), "it is a folder"},
        {file("pipe"), "it is not a regular file"},
        {file("missing"), "No such file or directory"},
    };
    for (const auto& [name, minor] : {std::pair{"null", 3}, std::pair{"zero", 5}})
        if (::mknod(file(name).c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0)
            cases.push_back({file(name), "it is not a regular file"});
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
    const int sock = save_targets::boundSocket(file("socket"));
    ASSERT_GE(sock, 0) << std::strerror(errno);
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
    EXPECT_EQ(q::ReplaceFileWhole("plain.ALM", "x"), "");
    EXPECT_EQ(names(), std::vector<std::string>{"plain.ALM"});
}

// A replaced file keeps its permissions, except the set-user and set-group
// ID bits, which writing a file clears; a new one gets those the user's
// mask allows.
TEST_F(WholeFileTest, ReplacedFileKeepsItsPermissions) {
    const mode_t mask = ::umask(022);
    const struct {
        mode_t before, after;
    } cases[] = {
        {0600, 0600}, {0640, 0640}, {0664, 0664}, {04755, 0755}, {02755, 0755}, {06750, 0750},
    };
    for (const auto& c : cases) {
        write(file("kept"), "old");
        ASSERT_EQ(::chmod(file("kept").c_str(), c.before), 0);
        struct stat st {};
        ASSERT_EQ(::stat(file("kept").c_str(), &st), 0);
        ASSERT_EQ(st.st_mode & 07777, c.before) << std::oct << c.before;
        EXPECT_EQ(q::ReplaceFileWhole(file("kept"), "new"), "");
        ASSERT_EQ(::stat(file("kept").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after) << std::oct << c.before;
    }
    EXPECT_EQ(q::ReplaceFileWhole(file("new"), "new"), "");
    struct stat st {};
    ASSERT_EQ(::stat(file("new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0644));
    ::umask(mask);
}

// A replaced file keeps its access control list, the entry of another
// user included; a file without one gets none from its folder's default
// list, which the temporary file took on.  A folder whose file system
// keeps no lists fails the test, saying so.
TEST_F(WholeFileTest, ReplacedFileKeepsItsAccessControlList) {
    write(file("Shared"), "old");
    ASSERT_EQ(::chmod(file("Shared").c_str(), 0640), 0);
    if (!setAccessList({"-m", "u:4321:rw-"}, file("Shared"))) return;
    fs::create_directory(folder / "defaults");
    write((folder / "defaults/Plain").string(), "old");
    ASSERT_EQ(::chmod((folder / "defaults/Plain").c_str(), 0640), 0);
    if (!setAccessList({"-d", "-m", "u:4321:rwx"}, folder / "defaults")) return;

    for (const fs::path& path : {folder / "Shared", folder / "defaults/Plain"}) {
        const std::string before = accessList(path);
        EXPECT_EQ(q::ReplaceFileWhole(path.string(), "new"), "") << path;
        EXPECT_EQ(read(path.string()), "new") << path;
        EXPECT_EQ(accessList(path), before) << path;
    }
    EXPECT_NE(accessList(folder / "Shared").find("user:4321:rw-\n"), std::string::npos) << accessList(folder / "Shared");
    EXPECT_EQ(accessList(folder / "defaults/Plain").find("4321"), std::string::npos);
    EXPECT_EQ(statOf(folder / "defaults/Plain").st_mode & 07777, mode_t(0640));
}

// A new file in a folder with a default access control list gets what a
// file made there by any program gets: the list's entries, with the
// rights the list gives (the user's mask does not apply there), not those
// of the temporary file the save writes first.
TEST_F(WholeFileTest, ANewFileGetsItsFolderDefaultAccessControlList) {
    const mode_t mask = ::umask(022);
    const fs::path in = folder / "shared";
    fs::create_directory(in);
    if (!setAccessList({"-d", "-m", "u:1234:rw,g::r,o::r,m::rw"}, in)) return;
    const int made = ::open((in / "made").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(made, 0);
    ::close(made);
    EXPECT_EQ(q::ReplaceFileWhole((in / "new.pdf").string(), "new"), "");
    ::umask(mask);
    EXPECT_EQ(accessList(in / "new.pdf"), accessList(in / "made"));
    EXPECT_EQ(accessList(in / "new.pdf"), "user::rw-\nuser:1234:rw-\ngroup::r--\nmask::rw-\nother::r--\n\n");
    EXPECT_EQ(statOf(in / "new.pdf").st_mode & 07777, mode_t(0664));

    // A default list of the owner, group and others alone has no mask: the
    // group gets the group entry's rights.
    const fs::path plain = folder / "plain";
    fs::create_directory(plain);
    if (!setAccessList({"-d", "-m", "u::rw,g::r,o::-"}, plain)) return;
    ASSERT_EQ(accessList(plain).find("default:mask"), std::string::npos) << accessList(plain);
    const mode_t before = ::umask(022);
    EXPECT_EQ(q::ReplaceFileWhole((plain / "new.pdf").string(), "new"), "");
    ::umask(before);
    EXPECT_EQ(statOf(plain / "new.pdf").st_mode & 07777, mode_t(0640));
}

// The file opened is the file examined: another file put in its place in
// between, a link to a writable file or another regular file, is refused
// and nothing is written, when the save asks first and when it saves.
TEST_F(WholeFileTest, AFilePutInThePlaceOfTheFileExaminedIsRefused) {
    write(file("ReadOnly"), "old");
    ASSERT_EQ(::chmod(file("ReadOnly").c_str(), 0444), 0);
    write(file("Writable"), "old");
    ASSERT_EQ(::chmod(file("Writable").c_str(), 0666), 0);
    const std::string name = file("Case");
    const struct {
        const char* putInPlace;
        std::function<void(const std::string&)> make;
        const char* why;
    } cases[] = {
        {"a link to a writable file", [](const std::string& at) { fs::create_symlink("Writable", at); },
         "Too many levels of symbolic links"},
        {"another regular file", [&](const std::string& at) { fs::create_hard_link(file("Writable"), at); },
         "the file was changed while it was being saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.putInPlace);
        for (const auto& save : {std::function<std::string()>([&] { return q::WhyNotReplaceable(name); }),
                                 std::function<std::string()>([&] { return q::ReplaceFileWhole(name, "new"); })}) {
            fs::remove(name);
            fs::create_hard_link(file("ReadOnly"), name);
            int steps = 0;
            q::SetStepBetweenLookAndOpen([&] {
                ++steps;
                c.make(file("swap"));
                fs::rename(file("swap"), name);
            });
            const std::string why = save();
            q::SetStepBetweenLookAndOpen(nullptr);
            EXPECT_EQ(steps, 1);
            EXPECT_EQ(why, c.why);
        }
    }
    EXPECT_EQ(read(file("ReadOnly")), "old");
    EXPECT_EQ(read(file("Writable")), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"Case", "ReadOnly", "Writable"}));
}

// A file is replaced by a rename in its folder: where the user may not
// make names in the folder, or, in a folder where only owners remove files
// (the sticky bit), the file and the folder are another user's, the save
// refuses before it asks to replace the file, for the reason the save
// itself gives, and leaves the file whole.  Run by an ordinary user, who
// cannot give files and folders to others, the folder the user may not
// write is the user's own without the right.
TEST_F(WholeFileTest, ASaveIsRefusedWhereItsFolderWouldRefuseTheRename) {
    constexpr uid_t kUser = 65534;
    const bool root = ::geteuid() == 0;
    if (root) letOthersThrough(folder);
    const struct {
        const char* folder;
        mode_t folderMode;
        uid_t folderOwner;  // for the administrator; else the user's own
        const char* file;   // "" for a new file
        uid_t fileOwner;
        const char* why;
        bool rootOnly;
        bool asAdministrator = false;  // saved by the administrator, not the user
        mode_t fileMode = 0666;
    } cases[] = {
        // A folder the user may not write: neither a file there nor a new one.
        {"locked", 0755, 0, "Theirs", 0, "Permission denied", false},
        {"locked", 0755, 0, "", 0, "Permission denied", false},
        // A sticky folder of the administrator's: only the user's own file.
        {"sticky", 01777, 0, "Theirs", save_targets::kOtherOwner, "Operation not permitted", true},
        // Also where it is read-only: the folder refuses it before the file
        // is opened, in the same words.
        {"sticky", 01777, 0, "TheirsReadOnly", save_targets::kOtherOwner, "Operation not permitted", true, false,
         0444},
        {"sticky", 01777, 0, "Mine", kUser, "", true},
        {"sticky", 01777, 0, "", 0, "", true},
        // A sticky folder of the user's: any file in it.
        {"ownSticky", 01777, kUser, "Theirs", save_targets::kOtherOwner, "", true},
        // A folder anyone may write, without the sticky bit: any file in it.
        {"open", 0777, 0, "Theirs", save_targets::kOtherOwner, "", true},
        // The administrator acts for any owner: another user's file in
        // another user's sticky folder.
        {"theirSticky", 01777, save_targets::kOtherOwner, "Theirs", save_targets::kOtherOwner, "", true, true},
    };
    int tried = 0;
    for (const auto& c : cases) {
        if (c.rootOnly && !root) continue;
        ++tried;
        const fs::path in = folder / c.folder;
        const fs::path path = in / (*c.file ? c.file : "New");
        SCOPED_TRACE(path.string());
        fs::create_directory(in);
        if (*c.file) {
            write(path.string(), "old");
            ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
        }
        if (root) {
            if (*c.file) {
                ASSERT_EQ(::chown(path.c_str(), c.fileOwner, c.fileOwner), 0);
            }
            ASSERT_EQ(::chown(in.c_str(), c.folderOwner, c.folderOwner), 0);
        }
        ASSERT_EQ(::chmod(in.c_str(), root ? c.folderMode : c.folderMode & ~mode_t(0222)), 0);
        std::string asked, saved;
        {
            std::optional<save_targets::AsUser> user;
            if (!c.asAdministrator) user.emplace(kUser, kUser);
            asked = q::WhyNotReplaceable(path.string());
            saved = q::ReplaceFileWhole(path.string(), "new");
        }
        EXPECT_EQ(asked, c.why);
        EXPECT_EQ(saved, c.why);
        if (*c.file) {
            EXPECT_EQ(read(path.string()), c.why[0] ? "old" : "new");
        }
        EXPECT_EQ(fs::exists(path), *c.file || !c.why[0]);
        fs::permissions(in, fs::perms::owner_all, fs::perm_options::add);  // to be removed at the end
    }
    EXPECT_EQ(tried, root ? 9 : 2);
}

// A folder where names may be added but none removed (append-only) lets no
// file be replaced, whatever its rights say: the save refuses before it
// writes anything there.  A folder made so after it was checked keeps the
// temporary file, and the standard error names it.
TEST_F(WholeFileTest, AnAppendOnlyFolderIsRefusedBeforeAnythingIsWritten) {
    const fs::path in = folder / "appended";
    fs::create_directory(in);
    write((in / "Case").string(), "old");
    save_targets::FileAttributes attributes;
    if (const std::string why = attributes.set(in, FS_APPEND_FL); !why.empty())
        GTEST_SKIP() << "no folder can be made append-only here: " << why;
    for (const char* name : {"Case", "New"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(q::WhyNotReplaceable((in / name).string()), "Operation not permitted");
        EXPECT_EQ(q::ReplaceFileWhole((in / name).string(), "new"), "Operation not permitted");
    }
    EXPECT_EQ(read((in / "Case").string()), "old");
    EXPECT_EQ(names(in), std::vector<std::string>{"Case"});

    const fs::path later = folder / "later";
    fs::create_directory(later);
    write((later / "Case").string(), "old");
    std::string madeAppendOnly = "not run";
    q::SetStepBetweenLookAndOpen([&] { madeAppendOnly = attributes.set(later, FS_APPEND_FL); });
    ::testing::internal::CaptureStderr();
    const std::string why = q::ReplaceFileWhole((later / "Case").string(), "new");
    const std::string logged = ::testing::internal::GetCapturedStderr();
    q::SetStepBetweenLookAndOpen(nullptr);
    ASSERT_EQ(madeAppendOnly, "");
    EXPECT_EQ(why, "Operation not permitted");
    EXPECT_EQ(read((later / "Case").string()), "old");
    const std::vector<std::string> left = names(later);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].starts_with(".quorell-")) << left[0];
    EXPECT_EQ(logged, "The temporary file " + (later / left[0]).string() +
                          " could not be removed: Operation not permitted\n");
}

// The file checked for the user's right to write it is the file examined,
// opened without following a link.  While another thread keeps swapping
// the name between a read-only file (refused) and a link to a writable
// file (replaced through the link), every save that succeeds has replaced
// the writable file, never the read-only one it examined.
TEST_F(WholeFileTest, TheFileCheckedIsTheFileExamined) {
    constexpr uid_t kUser = 65534;
    const fs::path in = folder / "swapped";
    fs::create_directory(in);
    write((in / "ReadOnly").string(), "old");
    ASSERT_EQ(::chmod((in / "ReadOnly").c_str(), 0444), 0);
    write((in / "Writable").string(), "old");
    ASSERT_EQ(::chmod((in / "Writable").c_str(), 0666), 0);
    if (::geteuid() == 0) {
        // The saver is an ordinary user, for whom the read-only file is so.
        letOthersThrough(folder);
        ASSERT_EQ(::chown(in.c_str(), kUser, kUser), 0);
    }
    const std::string name = (in / "Case").string();
    ASSERT_EQ(::link((in / "ReadOnly").c_str(), name.c_str()), 0);

    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        const std::string toFile = (in / "to-file").string(), toLink = (in / "to-link").string();
        while (!stop) {
            ::link((in / "ReadOnly").c_str(), toFile.c_str());
            ::rename(toFile.c_str(), name.c_str());
            ::symlink("Writable", toLink.c_str());
            ::rename(toLink.c_str(), name.c_str());
        }
    });
    int saved = 0, refused = 0, wrong = 0;
    {
        const save_targets::AsUser user(kUser, kUser);
        // Until both have been seen often, or for a while at most.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((saved < 100 || refused < 100) && wrong == 0 && std::chrono::steady_clock::now() < end) {
            const ino_t before = statOf(in / "Writable").st_ino;
            if (q::ReplaceFileWhole(name, "new").empty()) {
                ++saved;
                if (statOf(in / "Writable").st_ino == before) ++wrong;
            } else {
                ++refused;
            }
        }
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(wrong, 0) << "a save examined the read-only file and replaced it, checked through the link";
    EXPECT_GE(saved, 100);
    EXPECT_GE(refused, 100);
    EXPECT_EQ(read((in / "ReadOnly").string()), "old");
}

// An ordinary user saves another owner's file of the user's group, in a
// set-group-ID folder of another group under `base`: the user may not give
// the owner, but gives the group, not the folder's, and the permissions
// stay.  Where the user may give neither, the group the file gets (the
// user's own) has none of the old group's rights, also in the access
// control list, where the other users' entries stay; where the file
// system keeps no lists (`lists` false), in the permissions alone.
void CheckGroupKeptOrNoRights(const fs::path& base, bool lists) {
    constexpr uid_t kUser = 65534, kOwner = save_targets::kOtherOwner;
    constexpr gid_t kGroup = save_targets::kOtherGroup, kFolderGroup = kGroup + 1, kOwnGroup = 65534;
    const fs::path setGid = base / "set-gid", own = base / "own";
    for (const auto& [in, gid, mode] : {std::tuple{setGid, kFolderGroup, 02775}, std::tuple{own, kOwnGroup, 0755}}) {
        fs::create_directory(in);
        ASSERT_EQ(::chown(in.c_str(), kUser, gid), 0);
        ASSERT_EQ(::chmod(in.c_str(), mode_t(mode)), 0);
    }
    const struct {
        fs::path path;
        uid_t owner;
        gid_t saverGroup;  // the one group of the user who saves
        const char* list;  // an entry for setfacl, if any
        gid_t gid;         // afterwards
        mode_t mode;       // afterwards; with a list, its mask in the group's place
    } cases[] = {
        {setGid / "Theirs", kOwner, kGroup, nullptr, kGroup, 0660},
        {own / "OtherGroup", kUser, kOwnGroup, nullptr, kOwnGroup, 0600},
        {own / "Listed", kUser, kOwnGroup, "u:4321:rw-", kOwnGroup, 0660},
    };
    for (const auto& c : cases) {
        if (c.list && !lists) continue;
        std::ofstream(c.path, std::ios::binary) << "old";
        ASSERT_EQ(::chown(c.path.c_str(), c.owner, kGroup), 0);
        ASSERT_EQ(::chmod(c.path.c_str(), c.list ? 0640 : 0660), 0);
        if (c.list && !setAccessList({"-m", c.list}, c.path)) return;
        const save_targets::AsUser user(kUser, c.saverGroup);
        EXPECT_EQ(q::ReplaceFileWhole(c.path.string(), "new"), "") << c.path;
    }
    for (const auto& c : cases) {
        if (c.list && !lists) continue;
        const struct stat st = statOf(c.path);
        EXPECT_EQ(save_targets::read(c.path), "new") << c.path;
        EXPECT_EQ(st.st_uid, kUser) << c.path;
        EXPECT_EQ(st.st_gid, c.gid) << c.path;
        EXPECT_EQ(st.st_mode & 07777, c.mode) << c.path << " " << std::oct << (st.st_mode & 07777);
    }
    if (lists) {
        EXPECT_EQ(accessList(own / "Listed"), "user::rw-\nuser:4321:rw-\ngroup::---\nmask::rw-\nother::---\n\n");
    }
}

TEST_F(WholeFileTest, TheGroupIsKeptOrGetsNoRights) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator gives files another owner";
    letOthersThrough(folder);
    CheckGroupKeptOrNoRights(folder, true);
}

// The same on a file system that keeps no access control lists (ramfs,
// which the administrator mounts in the test's folder): there the
// permissions alone take the old group's rights away, the owner and group
// given before them.  The mount is made in a mount namespace of a thread
// of its own, seen by that thread alone and gone with it, also when the
// test is killed midway; where the system refuses the namespace or the
// mount (a container without the right), the test is skipped, saying why.
TEST_F(WholeFileTest, TheGroupGetsNoRightsWithoutAccessLists) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator mounts a file system and gives files another owner";
    letOthersThrough(folder);
    const fs::path ramfs = folder / "ramfs";
    fs::create_directory(ramfs);
    std::string refused;
    std::thread mounting([&] {
        auto refuse = [&](const char* what) { refused = what + std::string(": ") + std::strerror(errno); };
        if (::unshare(CLONE_NEWNS) != 0) return refuse("no mount namespace of its own");
        // Nothing mounted here reaches the namespace the test started in.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return refuse("the mounts could not be made private");
        if (::mount("ramfs", ramfs.c_str(), "ramfs", 0, "mode=0755") != 0) return refuse("no ramfs could be mounted");
        std::string out;
        if (run({"setfacl", "-m", "u:4321:r", ramfs.string()}, out)) {
            ADD_FAILURE() << "the file system keeps access control lists: nothing to check";
            return;
        }
        CheckGroupKeptOrNoRights(ramfs, false);
    });
    mounting.join();
    if (!refused.empty()) GTEST_SKIP() << refused;
    EXPECT_TRUE(fs::is_empty(ramfs)) << "the mount was seen outside its thread";
}

}  // namespace
