// Environment variables changed for a while: each is put back as it was,
// its old value or not set at all, when the object ends, whether the test
// passed or not.
//
//     test_support::Environment env;
//     env.set("HOME", folder.string());
//     env.set("XDG_CONFIG_HOME", std::nullopt);  // not set
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class Environment {
public:
    Environment() = default;
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // Sets the variable, or removes it when `value` is nullopt.
    void set(const std::string& name, const std::optional<std::string>& value) {
        const char* old = ::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace test_support
