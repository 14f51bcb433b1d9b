#pragma once
// Environment variables set for one test and put back as they were afterwards.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testing_support {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
    }

    // Null unsets the variable.
    ScopedEnvironment& set(const std::string& name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name.c_str(), value, 1);
        else unsetenv(name.c_str());
        return *this;
    }

    // As on a machine with no display at all: no X, no Wayland, no driver asked for.
    ScopedEnvironment& withoutDisplay() {
        return set("DISPLAY", nullptr).set("WAYLAND_DISPLAY", nullptr).set("SDL_VIDEODRIVER", nullptr);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace testing_support
