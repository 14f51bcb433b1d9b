#pragma once
// A virtual X display for window tests: Debian's Xvfb on a display number it picks itself
// (-displayfd), reachable only through its local socket, stopped with the test.
#include <sys/types.h>

#include <string>

namespace testing_support {

class Xvfb {
public:
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool running() const { return pid_ > 0; }
    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    std::string display_;
    pid_t pid_ = -1;
};

}  // namespace testing_support
