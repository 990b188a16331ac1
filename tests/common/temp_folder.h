// A test's own temporary folder: made new by mkdtemp (never a fixed or
// guessable name), removed with everything in it when the test ends.
// A WorkingFolder also makes it the working folder for its lifetime, so
// that a relative path the code under test gets wrong lands inside it; it
// lies one folder down in a folder of its own, so that a wrong path that
// climbs one folder up ("../Linked") lands inside too.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "quorell-test") : TempFolder(prefix, "") {}
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(made_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

protected:
    // The folder `inside` of a new folder (the new folder itself for "").
    // That folder is its owner's alone, as mkdtemp makes it; the new folder
    // around it holds nothing else and lets others pass, not list, so that
    // who may reach the folder is decided by the folder alone.
    TempFolder(const std::string& prefix, const std::string& inside) {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(tmpl.data()))
            throw std::runtime_error("mkdtemp " + tmpl + ": " + std::strerror(errno));
        made_ = tmpl;
        path_ = made_;
        if (inside.empty()) return;
        path_ /= inside;
        std::error_code ec;
        fs::create_directory(path_, ec);
        if (!ec) fs::permissions(path_, fs::perms::owner_all, ec);
        if (!ec) fs::permissions(made_, fs::perms(0711), ec);
        if (ec) {
            std::error_code ignored;
            fs::remove_all(made_, ignored);
            throw std::runtime_error("cannot make " + path_.string() + ": " + ec.message());
        }
    }

private:
    std::filesystem::path made_;  // removed at the end
    std::filesystem::path path_;
};

// A temporary folder that is the working folder while it lives; the
// previous working folder comes back when it ends.  The folder above it is
// the test's too, and holds nothing else.
class WorkingFolder : public TempFolder {
public:
    explicit WorkingFolder(const std::string& prefix = "quorell-test")
        : TempFolder(prefix, "work"), previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(path());
    }
    ~WorkingFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }

private:
    std::filesystem::path previous_;
};

}  // namespace test_support
