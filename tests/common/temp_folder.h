// A test's own temporary folder: made new by mkdtemp (never a fixed or
// guessable name), removed with everything in it when the test ends.
// A WorkingFolder also makes it the working folder for its lifetime, so
// that a relative path the code under test gets wrong lands inside it.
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
    explicit TempFolder(const std::string& prefix = "quorell-test") {
        std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(tmpl.data()))
            throw std::runtime_error("mkdtemp " + tmpl + ": " + std::strerror(errno));
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A temporary folder that is the working folder while it lives; the
// previous working folder comes back when it ends.
class WorkingFolder : public TempFolder {
public:
    explicit WorkingFolder(const std::string& prefix = "quorell-test")
        : TempFolder(prefix), previous_(std::filesystem::current_path()) {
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
