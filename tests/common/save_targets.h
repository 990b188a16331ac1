#pragma once
// Where a save may be asked to write, and what it must do there: one table
// that every saver of the program walks, the case file's and the PDF
// file's alike.
//
//     const save_targets::Saver save = [](const std::string& path) { return case_file::SaveCase(path); };
//     save_targets::CheckEveryTarget(folder, save);
//     save_targets::CheckReadOnlyFileOfAUser(folder, save);
//
// A saver answers "" when it saved, else the reason.  Only a regular file
// is replaced, also through a link, keeping its permissions and, where the
// process may give them, its owner and group; a named pipe, a socket, a
// device or a folder is refused and stays what it was; a file the user may
// not write is refused and kept whole; no temporary file is left.

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/fs.h>
#include <string>
#include <sys/acl.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace save_targets {

namespace fs = std::filesystem;

using Saver = std::function<std::string(const std::string& path)>;

inline const std::string kOld = "the old file\r\n";

// The bytes of the regular file `p`; "" for anything else, so that a
// named pipe given by mistake fails a check instead of hanging it.
inline std::string read(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "";
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, std::size_t(n));
    }
    ::close(fd);
    return bytes;
}

inline void write(const fs::path& p, const std::string& bytes, mode_t mode) {
    std::ofstream(p, std::ios::binary) << bytes;
    fs::permissions(p, fs::perms(mode));
}

inline struct stat statOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
}

// Every name in `folder`, sorted.
inline std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(folder)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

inline mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A Unix socket bound at `path`, open (-1, with errno, where it cannot
// be).  A socket's address holds at most 107 bytes, which a path in a long
// temporary folder passes: the socket is bound by its bare name, from its
// folder made the working folder for the while, and the working folder is
// then the one before, reached again by an open handle, not by its name.
inline int boundSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.filename().string();
    if (name.empty() || name.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    name.copy(address.sun_path, name.size());
    const int here = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int there = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    int fd = -1, error = 0;
    if (here < 0 || there < 0) {
        error = errno;
    } else if ((fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) < 0) {
        error = errno;
    } else if (::fchdir(there) != 0) {
        error = errno;
    } else {
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) error = errno;
        // Back where the test was, whatever the bind did.
        if (::fchdir(here) != 0 && error == 0) error = errno;
    }
    for (const int folder : {here, there})
        if (folder >= 0) ::close(folder);
    if (error != 0 && fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    errno = error;
    return fd;
}

// An owner and group of no one's files here, given by the administrator.
inline constexpr uid_t kOtherOwner = 4321;
inline constexpr gid_t kOtherGroup = 4322;
// The ordinary user a test saves as, where the administrator runs it.
inline constexpr uid_t kUser = 65534;
inline constexpr gid_t kUserGroup = 65534;

// One place to save to: the name the saver is given, what it answers,
// what that name still is afterwards and, where a regular file is to be
// replaced or kept, that file.
struct Target {
    std::string name;
    std::string why;           // "" when saved
    fs::file_type kind;        // of the name itself afterwards
    std::string file = "";     // the regular file saved to or kept, if any
    mode_t mode = 0;           // its permissions afterwards
    bool otherOwner = false;   // its owner and group are kOtherOwner's
};

// Makes every target in the empty folder `folder`; the socket stays bound
// while `socketFd` is open.
inline std::vector<Target> makeTargets(const fs::path& folder, int& socketFd) {
    const bool root = ::geteuid() == 0;
    std::vector<Target> t;
    auto file = [&](const std::string& name, mode_t mode) { write(folder / name, kOld, mode); };
    auto link = [&](const std::string& name, const std::string& to) { fs::create_symlink(to, folder / name); };

    // Regular files: replaced, with their permissions; a read-only file
    // only by the administrator, who may write it, with its permissions.
    file("Case", 0640);
    t.push_back({"Case", "", fs::file_type::regular, "Case", 0640});
    file("ReadOnly", 0444);
    t.push_back({"ReadOnly", root ? "" : "Permission denied", fs::file_type::regular, "ReadOnly", 0444});
    if (root) {
        file("Theirs", 0640);
        EXPECT_EQ(::chown((folder / "Theirs").c_str(), kOtherOwner, kOtherGroup), 0);
        t.push_back({"Theirs", "", fs::file_type::regular, "Theirs", 0640, true});
    }
    t.push_back({"New", "", fs::file_type::regular, "New", newFileMode()});
    t.push_back({"gone/Case", "No such file or directory", fs::file_type::not_found});

    // What is not a regular file, refused as it is, also through a link.
    EXPECT_EQ(::mkfifo((folder / "Pipe").c_str(), 0600), 0);
    t.push_back({"Pipe", "it is not a regular file", fs::file_type::fifo});
    socketFd = boundSocket(folder / "Socket");
    EXPECT_GE(socketFd, 0) << std::strerror(errno);
    t.push_back({"Socket", "it is not a regular file", fs::file_type::socket});
    // A device like /dev/null, where the user may make one: a saver that
    // replaced what it is given must never be pointed at the system's own.
    if (::mknod((folder / "Device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        t.push_back({"Device", "it is not a regular file", fs::file_type::character});
        link("ToDevice", "Device");
        t.push_back({"ToDevice", "it is not a regular file", fs::file_type::symlink});
    }
    link("ToPipe", "Pipe");
    t.push_back({"ToPipe", "it is not a regular file", fs::file_type::symlink});
    fs::create_directory(folder / "Folder");
    t.push_back({"Folder", "it is a folder", fs::file_type::directory});
    link("ToFolder", "Folder");
    t.push_back({"ToFolder", "it is a folder", fs::file_type::symlink});
    link("Loop1", "Loop2");
    link("Loop2", "Loop1");
    t.push_back({"Loop1", "Too many levels of symbolic links", fs::file_type::symlink});

    // Through a link, from another folder or to no file yet: the file it
    // points to is replaced or made, and the link stays.
    fs::create_directory(folder / "links");
    file("Linked", 0600);
    link("links/ToLinked", "../Linked");
    t.push_back({"links/ToLinked", "", fs::file_type::symlink, "Linked", 0600});
    link("Dangling", "Made");
    t.push_back({"Dangling", "", fs::file_type::symlink, "Made", newFileMode()});
    return t;
}

// Saves to every target with `save` and checks what each became.
inline void CheckEveryTarget(const fs::path& folder, const Saver& save) {
    int socketFd = -1;
    const std::vector<Target> targets = makeTargets(folder, socketFd);
    // Every row an ordinary user can make; the administrator also makes
    // another owner's file, and the device with its link where the system
    // lets devices be made.
    const bool device = fs::exists(fs::symlink_status(folder / "Device"));
    ASSERT_EQ(targets.size(), 12u + (::geteuid() == 0 ? 1u : 0u) + (device ? 2u : 0u));
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(save((folder / t.name).string()), t.why);
        EXPECT_EQ(fs::symlink_status(folder / t.name).type(), t.kind);
        if (t.file.empty()) continue;
        const fs::path file = folder / t.file;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        const std::string now = read(file);
        if (t.why.empty()) {
            EXPECT_NE(now, kOld) << "not replaced";
            EXPECT_FALSE(now.empty());
        } else {
            EXPECT_EQ(now, kOld) << "not kept whole";
        }
        const struct stat st = statOf(file);
        EXPECT_EQ(st.st_mode & 07777, t.mode) << std::oct << (st.st_mode & 07777);
        EXPECT_EQ(st.st_uid, t.otherOwner ? kOtherOwner : ::geteuid());
        EXPECT_EQ(st.st_gid, t.otherOwner ? kOtherGroup : ::getegid());
    }
    ::close(socketFd);
    EXPECT_TRUE(fs::is_empty(folder / "Folder"));
    // Nothing else, no temporary file, in either folder.
    std::vector<std::string> expected{"Case",   "Dangling", "Folder",   "Linked", "Loop1", "Loop2",
                                      "Made",   "New",      "Pipe",     "ReadOnly", "Socket", "ToFolder",
                                      "ToPipe", "links"};
    if (device) {
        expected.push_back("Device");
        expected.push_back("ToDevice");
    }
    if (::geteuid() == 0) expected.push_back("Theirs");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(folder), expected);
    EXPECT_EQ(names(folder / "links"), std::vector<std::string>{"ToLinked"});
}

// While it lives, this thread reaches files as the user `uid` of the group
// `gid` would, without the administrator's rights; put back at its end.
// Where the process is not the administrator it changes nothing.
class AsUser {
public:
    AsUser(uid_t uid, gid_t gid) : active_(::geteuid() == 0) {
        if (!active_) return;
        ::setfsgid(gid);
        ::setfsuid(uid);
    }
    ~AsUser() {
        if (!active_) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;

private:
    bool active_;
};

// A read-only file (0444) of an ordinary user, in a folder that user may
// write, saved by that user: refused with "Permission denied" and kept
// whole with its permissions, while a writable file beside it is saved.
// The administrator saves as nobody's user for the while, who is let
// through `parent` (a test's own folder, which mkdtemp makes for its owner
// alone).
inline void CheckReadOnlyFileOfAUser(const fs::path& parent, const Saver& save) {
    const bool root = ::geteuid() == 0;
    const fs::path folder = parent / "user";
    fs::create_directory(folder);
    write(folder / "ReadOnly", kOld, 0444);
    write(folder / "Writable", kOld, 0644);
    if (root) {
        fs::permissions(parent, fs::perms::others_exec, fs::perm_options::add);
        for (const fs::path& p : {folder, folder / "ReadOnly", folder / "Writable"})
            ASSERT_EQ(::chown(p.c_str(), kUser, kUserGroup), 0) << p;
        // Reachable by that user on the way down.
        for (fs::path p = folder; p != p.root_path(); p = p.parent_path()) {
            const struct stat st = statOf(p);
            ASSERT_EQ(st.st_mode & S_IXOTH, S_IXOTH) << p << " cannot be entered by an ordinary user";
        }
    }
    std::string refused, saved;
    {
        const AsUser user(kUser, kUserGroup);
        // Without the administrator's rights the file cannot be opened for
        // output: the check has an ordinary user to check.
        const int fd = ::open((folder / "ReadOnly").c_str(), O_WRONLY);
        const int error = errno;
        if (fd >= 0) ::close(fd);
        ASSERT_LT(fd, 0) << "the read-only file could be opened for output";
        ASSERT_EQ(error, EACCES);
        refused = save((folder / "ReadOnly").string());
        saved = save((folder / "Writable").string());
    }
    EXPECT_EQ(refused, "Permission denied");
    EXPECT_EQ(read(folder / "ReadOnly"), kOld);
    EXPECT_EQ(statOf(folder / "ReadOnly").st_mode & 07777, mode_t(0444));
    EXPECT_EQ(saved, "");
    EXPECT_NE(read(folder / "Writable"), kOld);
    EXPECT_EQ(statOf(folder / "Writable").st_mode & 07777, mode_t(0644));
    if (root) {
        EXPECT_EQ(statOf(folder / "Writable").st_uid, kUser);
    }
    EXPECT_EQ(names(folder), (std::vector<std::string>{"ReadOnly", "Writable"}));
}

// Sets file attributes (FS_APPEND_FL, FS_IMMUTABLE_FL) and takes them off
// again when it ends, also after a failed check, so that the test's folder
// can be removed.
class FileAttributes {
public:
    FileAttributes() = default;
    ~FileAttributes() {
        for (auto it = set_.rbegin(); it != set_.rend(); ++it) change(it->first, it->second, false);
    }
    FileAttributes(const FileAttributes&) = delete;
    FileAttributes& operator=(const FileAttributes&) = delete;

    // "" when set, else why not: a file system without such attributes, or
    // a process without the right to set them (CAP_LINUX_IMMUTABLE).
    std::string set(const fs::path& p, int attribute) {
        std::string why = change(p, attribute, true);
        if (why.empty()) set_.emplace_back(p, attribute);
        return why;
    }

private:
    static std::string change(const fs::path& p, int attribute, bool on) {
        const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return std::strerror(errno);
        int attributes = 0;
        std::string why;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &attributes) != 0) {
            why = std::strerror(errno);
        } else {
            attributes = on ? attributes | attribute : attributes & ~attribute;
            if (::ioctl(fd, FS_IOC_SETFLAGS, &attributes) != 0) why = std::strerror(errno);
        }
        ::close(fd);
        return why;
    }
    std::vector<std::pair<fs::path, int>> set_;
};

// A place a save cannot replace: refused at once, for the reason the save
// itself gives, before any question, and left as it was.
struct Unreplaceable {
    std::string name;  // in the folder
    std::string why;
    bool asUser;       // saved as kUser where the administrator runs the test
};

// Makes in `folder` (a test's own, which kUser is let through) every place
// a save cannot replace that this run can make, each name ending in `ext`:
// for an ordinary user, a read-only file of the user's, a file (and a new
// one) in a folder the user may not write (by its permissions, or by its
// access control list) and another user's file in a sticky folder; for
// whoever runs the test, a named pipe, a device, an immutable or
// append-only file, a file in an append-only folder and a link to nothing
// in a folder that is not there.  What this run cannot make is named in
// `notMade` with the reason.
inline std::vector<Unreplaceable> makeUnreplaceable(const fs::path& folder, const std::string& ext,
                                                    FileAttributes& attributes, std::vector<std::string>& notMade) {
    const bool root = ::geteuid() == 0;
    std::vector<Unreplaceable> t;
    auto make = [&](const fs::path& p, mode_t mode, uid_t owner) {
        write(p, kOld, mode);
        if (root) {
            EXPECT_EQ(::chown(p.c_str(), owner, owner), 0) << p;
        }
    };
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);

    // An ordinary user's read-only file, in a folder of that user's.
    fs::create_directory(folder / "user");
    if (root) {
        EXPECT_EQ(::chown((folder / "user").c_str(), kUser, kUserGroup), 0);
    }
    make(folder / "user" / ("ReadOnly" + ext), 0444, kUser);
    t.push_back({"user/ReadOnly" + ext, "Permission denied", true});
    // A file anyone may write, in a folder the user may not write.
    fs::create_directory(folder / "locked");
    make(folder / "locked" / ("Theirs" + ext), 0666, 0);
    fs::permissions(folder / "locked", fs::perms(0555));
    t.push_back({"locked/Theirs" + ext, "Permission denied", true});
    // And a new file there, where no file stood.
    t.push_back({"locked/New" + ext, "Permission denied", true});
    if (root) {
        // A folder anyone may write by its permissions, whose access
        // control list lets that user only read it.
        fs::create_directory(folder / "denied");
        make(folder / "denied" / ("Theirs" + ext), 0666, 0);
        fs::permissions(folder / "denied", fs::perms(0777));
        acl_t list = ::acl_from_text("u::rwx,u:65534:r-x,g::rwx,m::rwx,o::rwx");
        if (list && ::acl_set_file((folder / "denied").c_str(), ACL_TYPE_ACCESS, list) == 0)
            t.push_back({"denied/Theirs" + ext, "Permission denied", true});
        else
            notMade.push_back("a folder whose access control list denies: " + std::string(std::strerror(errno)));
        if (list) ::acl_free(list);
        // Another user's file in a sticky folder of the administrator's.
        fs::create_directory(folder / "sticky");
        make(folder / "sticky" / ("Theirs" + ext), 0666, kOtherOwner);
        fs::permissions(folder / "sticky", fs::perms(01777));
        t.push_back({"sticky/Theirs" + ext, "Operation not permitted", true});
    }

    // What is not a regular file.
    EXPECT_EQ(::mkfifo((folder / ("Pipe" + ext)).c_str(), 0666), 0);
    t.push_back({"Pipe" + ext, "it is not a regular file", false});
    if (::mknod((folder / ("Device" + ext)).c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        t.push_back({"Device" + ext, "it is not a regular file", false});
    else
        notMade.push_back("a device: " + std::string(std::strerror(errno)));

    // A link to nothing in a folder that is not there: the link stands at
    // the name, and stays.
    fs::create_symlink("gone/Case" + ext, folder / ("ToNowhere" + ext));
    t.push_back({"ToNowhere" + ext, "No such file or directory", false});

    // Files no one may replace, and a folder where no name may be removed
    // or renamed over.
    write(folder / ("Immutable" + ext), kOld, 0666);
    write(folder / ("Appended" + ext), kOld, 0666);
    fs::create_directory(folder / "appended");
    write(folder / "appended" / ("Case" + ext), kOld, 0666);
    const struct {
        fs::path path;
        int attribute;
        std::string name;
    } marked[] = {
        {folder / ("Immutable" + ext), FS_IMMUTABLE_FL, "Immutable" + ext},
        {folder / ("Appended" + ext), FS_APPEND_FL, "Appended" + ext},
        {folder / "appended", FS_APPEND_FL, "appended/Case" + ext},
    };
    for (const auto& m : marked) {
        if (const std::string why = attributes.set(m.path, m.attribute); why.empty())
            t.push_back({m.name, "Operation not permitted", false});
        else
            notMade.push_back(m.name + ": " + why);
    }
    return t;
}

// Every temporary file a save left under `folder`.
inline std::vector<std::string> leftBehind(const fs::path& folder) {
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.path().filename().string().starts_with(".quorell")) left.push_back(e.path().string());
    return left;
}

}  // namespace save_targets
