#include "platform/whole_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <acl/libacl.h>
#include <fcntl.h>
#include <iostream>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/acl.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace q {

namespace {

std::string systemReason(int error) { return std::strerror(error); }

// Writes all of `bytes` to `fd`; "" or the reason.
std::string writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemReason(errno);
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return "";
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string inFolder(const std::string& folder, std::string_view name) {
    return (folder == "/" ? folder : folder + "/") + std::string(name);
}

// "" for a regular file, else why it is not one.
std::string notRegular(mode_t mode) {
    if (S_ISREG(mode)) return "";
    return S_ISDIR(mode) ? "it is a folder" : "it is not a regular file";
}

// The file a name stands for: the name itself, or for a symbolic link the
// file it points to, through every further link (a relative link read
// from the link's own folder).  nullopt, with the reason, for a link that
// cannot be read or a chain of links that does not end.
std::optional<std::string> fileBehindLinks(std::string path, std::string& why) {
    constexpr int kMostLinks = 40;  // as the system follows them
    for (int link = 0; link <= kMostLinks; ++link) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0 || std::size_t(n) == sizeof target) {
            why = systemReason(n < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        const std::string_view to(target, std::size_t(n));
        path = to.starts_with('/') ? std::string(to) : inFolder(folderOf(path), to);
    }
    why = systemReason(ELOOP);
    return std::nullopt;
}

std::function<void()>& betweenLookAndOpen() {
    static std::function<void()> step;
    return step;
}

// Opens the regular file `path` for output, as writing it in place would,
// without emptying it and without following a link, and checks that it is
// still the file `examined` (the same device and inode: another file put
// in its place since it was examined is refused; the file's type checked
// again guards an inode number the system gave a pipe or a device in
// between).  The open file, or -1 with the reason ("Permission denied"
// for a file the user may not write).
int openExamined(const std::string& path, const struct stat& examined, std::string& why) {
    if (betweenLookAndOpen()) betweenLookAndOpen()();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        why = systemReason(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = systemReason(errno);
    } else if (!S_ISREG(st.st_mode) || st.st_dev != examined.st_dev || st.st_ino != examined.st_ino) {
        why = "the file was changed while it was being saved";
    }
    if (why.empty()) return fd;
    ::close(fd);
    return -1;
}

struct AclFree {
    void operator()(void* acl) const { ::acl_free(acl); }
};
using AccessList = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

// The permissions a file made now in `folder` with 0666 gets: where the
// folder has a default access control list, what the list's owner, mask
// (else group) and other entries allow of them, as the system gives them
// there (the user's mask does not apply); else what the user's mask
// allows.
mode_t newFileMode(const std::string& folder) {
    const AccessList defaults(::acl_get_file(folder.c_str(), ACL_TYPE_DEFAULT));
    if (!defaults || ::acl_entries(defaults.get()) <= 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }
    mode_t owner = 0, group = 0, mask = 0, other = 0;
    bool masked = false;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(defaults.get(), which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t rights;
        if (::acl_get_tag_type(entry, &tag) != 0 || ::acl_get_permset(entry, &rights) != 0) continue;
        const mode_t bits = (::acl_get_perm(rights, ACL_READ) == 1 ? 4 : 0) |
                            (::acl_get_perm(rights, ACL_WRITE) == 1 ? 2 : 0) |
                            (::acl_get_perm(rights, ACL_EXECUTE) == 1 ? 1 : 0);
        if (tag == ACL_USER_OBJ) owner = bits;
        if (tag == ACL_GROUP_OBJ) group = bits;
        if (tag == ACL_MASK) mask = bits, masked = true;
        if (tag == ACL_OTHER) other = bits;
    }
    return 0666 & (owner << 6 | (masked ? mask : group) << 3 | other);
}

// The access control list of the open file `fd`; none where its file
// system keeps none.  "" or the reason.
std::string accessListOf(int fd, AccessList& list) {
    list.reset(::acl_get_fd(fd));
    if (list || errno == ENOTSUP) return "";
    return systemReason(errno);
}

// Gives the new file `fd` the list `list` of the old one, the entries of
// other users and groups included; where the old file's group was not
// kept, the group the file now has gets none of the old group's rights.
std::string keepAccessList(int fd, const AccessList& list, bool groupKept) {
    if (!groupKept) {
        acl_entry_t entry;
        for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(list.get(), which, &entry) == 1; which = ACL_NEXT_ENTRY) {
            acl_tag_t tag;
            acl_permset_t rights;
            if (::acl_get_tag_type(entry, &tag) != 0 || tag != ACL_GROUP_OBJ) continue;
            if (::acl_get_permset(entry, &rights) != 0 || ::acl_clear_perms(rights) != 0 ||
                ::acl_set_permset(entry, rights) != 0)
                return systemReason(errno);
        }
    }
    if (::acl_set_fd(fd, list.get()) == 0 || errno == ENOTSUP) return "";
    return systemReason(errno);
}

// Gives the new file `fd` the owner and group of `old`, each as far as the
// user may: "" unless the system fails otherwise, and whether the file now
// has the old one's group.
std::string keepOwner(int fd, const struct stat& old, bool& groupKept) {
    groupKept = false;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // EPERM: not for this user; EINVAL: an owner this system cannot
        // name (outside the user's namespace).  The group alone, where it
        // is one of the user's own.
        if (errno != EPERM && errno != EINVAL) return systemReason(errno);
        if (::fchown(fd, uid_t(-1), old.st_gid) != 0 && errno != EPERM && errno != EINVAL)
            return systemReason(errno);
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0) return systemReason(errno);
    groupKept = now.st_gid == old.st_gid;
    return "";
}

// The file system user this thread acts as (the effective user, unless a
// test set another): asking to become no valid user changes nothing and
// answers the present one.
uid_t fileSystemUser() { return uid_t(::setfsuid(uid_t(-1))); }

// Whether this thread may remove any user's file from a folder where only
// owners may (the capability to act as any file's owner).
bool mayActForAnyOwner() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, rights) != 0) return false;
    return (rights[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// Whether names in `folder` may be added but never removed or renamed
// over (the append-only attribute, which a user's rights do not show).
// False where the folder cannot be opened to ask or its file system keeps
// no such attributes.
bool onlyAppendedTo(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    int attributes = 0;
    const bool asked = ::ioctl(fd, FS_IOC_GETFLAGS, &attributes) == 0;
    ::close(fd);
    return asked && (attributes & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

// "" when a save may put a file into `folder` as the save does, by making
// a temporary file there and renaming it over `file` (nullptr for no file
// yet); else the reason the save would fail for.  The folder must let the
// user make and remove names in it, which an append-only folder never
// does; a folder where only owners remove files (the sticky bit, as /tmp
// has it) lets a file of another user be replaced only by the folder's
// owner.
std::string whyFolderRefuses(const std::string& folder, const struct stat* file) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return systemReason(errno);
    if (!S_ISDIR(st.st_mode)) return systemReason(ENOTDIR);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return systemReason(errno);
    if (onlyAppendedTo(folder)) return systemReason(EPERM);
    if (!file || !(st.st_mode & S_ISVTX)) return "";
    const uid_t user = fileSystemUser();
    if (user == file->st_uid || user == st.st_uid || mayActForAnyOwner()) return "";
    return systemReason(EPERM);
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    // Only a regular file is opened: opening a named pipe waits for a
    // writer, and opening a device may do something of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return systemReason(errno);
    if (std::string why = notRegular(st.st_mode); !why.empty()) return why;
    // Without waiting, and checked again, in case the name now stands for
    // something else.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return systemReason(errno);
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return systemReason(e);
    }
    if (std::string why = notRegular(st.st_mode); !why.empty()) {
        ::close(fd);
        return why;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return systemReason(e);
        }
        if (n == 0) break;
        if (bytes.size() + std::size_t(n) > maxBytes) {
            ::close(fd);
            bytes.clear();
            return "the file is too large";
        }
        bytes.append(buf, std::size_t(n));
    }
    ::close(fd);
    return "";
}

std::string ReplaceFileWhole(const std::string& name, std::string_view bytes) {
    // Through a symbolic link the file it points to is replaced, in its own
    // folder, and the link stays as it is.
    std::string why;
    const std::optional<std::string> file = fileBehindLinks(name, why);
    if (!file) return why;
    const std::string& path = *file;

    // Only a regular file is replaced: a rename over a device, a named pipe
    // or a socket would put a plain file in its place.
    struct stat old {};
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    if (exists && !(why = notRegular(old.st_mode)).empty()) return why;
    // Nor in a folder that would refuse the rename, refused before anything
    // is written there: a temporary file left in a folder that lets no name
    // be removed would stay for good.
    const std::string folder = folderOf(path);
    if (!(why = whyFolderRefuses(folder, exists ? &old : nullptr)).empty()) return why;
    // Nor a file the user may not write: the rename needs only the folder,
    // so the file is opened for output, as writing it in place would, and
    // refused for the reason that gives ("Permission denied").  Its access
    // control list is taken from the file so opened.
    AccessList list;
    if (exists) {
        const int oldFd = openExamined(path, old, why);
        if (oldFd < 0) return why;
        why = accessListOf(oldFd, list);
        ::close(oldFd);
        if (!why.empty()) return why;
    }

    // A short name of its own in the same folder: the file's name plus a
    // suffix could pass the longest name the folder allows.
    std::string temp = inFolder(folder, ".quorell-XXXXXX");
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return systemReason(errno);

    // The new file keeps the old one's permissions, without the set-user
    // and set-group bits, which writing a file clears; a new file gets
    // those a file made there gets: the folder's default access control
    // list, which the temporary file took on, with the rights the list
    // gives, else those the user's mask allows.
    mode_t mode = exists ? old.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID) : newFileMode(folder);

    why = writeAll(fd, bytes);
    // The old file's owner and group, where the user may give them (the
    // owner only the administrator, a group only one's own), then its
    // permissions, which a change of owner may have cut: where the group
    // was not kept, the group the file now has gets no rights.  Then the
    // old file's access control list, where its file system keeps one,
    // which also takes off any the folder gave the new file.
    bool groupKept = true;
    if (why.empty() && exists) why = keepOwner(fd, old, groupKept);
    if (!groupKept) mode &= ~mode_t(S_IRWXG);
    if (why.empty() && ::fchmod(fd, mode) != 0) why = systemReason(errno);
    if (why.empty() && list) why = keepAccessList(fd, list, groupKept);
    if (why.empty() && ::fsync(fd) != 0) why = systemReason(errno);
    if (::close(fd) != 0 && why.empty()) why = systemReason(errno);
    if (why.empty() && std::rename(temp.c_str(), path.c_str()) != 0) why = systemReason(errno);
    if (!why.empty()) {
        // The folder may have been made append-only since it was checked.
        if (::unlink(temp.c_str()) != 0)
            std::cerr << "The temporary file " << temp << " could not be removed: " << systemReason(errno) << '\n';
        return why;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return "";
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::string WhyNotReplaceable(const std::string& name) {
    std::string why;
    const std::optional<std::string> file = fileBehindLinks(name, why);
    if (!file) return why;
    struct stat st {};
    if (::lstat(file->c_str(), &st) != 0) {
        if (errno != ENOENT) return systemReason(errno);
        // No file yet: made new, in a folder that must be there.
        return whyFolderRefuses(folderOf(*file), nullptr);
    }
    if (!(why = notRegular(st.st_mode)).empty()) return why;
    // As the save will: replaced by a rename in its folder, and opened for
    // output, without following a link.
    if (!(why = whyFolderRefuses(folderOf(*file), &st)).empty()) return why;
    const int fd = openExamined(*file, st, why);
    if (fd < 0) return why;
    ::close(fd);
    return "";
}

void SetStepBetweenLookAndOpen(std::function<void()> step) { betweenLookAndOpen() = std::move(step); }

}  // namespace q
