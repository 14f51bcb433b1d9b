/*
 * Starts an X server as a child process for a test and ends it with the object. The constructor
 * forks, and the child reports its display number through a pipe; pid_ and display_ are set once
 * that number has arrived, so after a failed start the destructor finds nothing to stop.
 */
#include "tests/support/Xvfb.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testing_support {
namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kStartMilliseconds = 10'000;

// The display number Xvfb writes once it listens; empty when it stops or says nothing in time.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    // The time limit covers each wait for one byte, not the whole number.
    while (::poll(&wait, 1, kStartMilliseconds) == 1) {
        char c = 0;
        if (::read(fd, &c, 1) != 1) return "";
        if (c == '\n') return number;
        number += c;
    }
    return "";
}

}  // namespace

Xvfb::Xvfb() {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        ADD_FAILURE() << "no pipe for Xvfb";
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        ::setpgid(0, 0);
        const std::string fd = std::to_string(pipe[1]);
        ::execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x720x24",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipe[1]);
    // The parent's write end is closed by now, so a child that exits early ends the read at once
    // instead of using up the time limit.
    const std::string number = pid > 0 ? readDisplayNumber(pipe[0]) : "";
    ::close(pipe[0]);
    if (number.empty()) {
        if (pid > 0) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ADD_FAILURE() << kXvfb << " did not start (scripts/install-deps installs it)";
        return;
    }
    pid_ = pid;
    display_ = ":" + number;
}

Xvfb::~Xvfb() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

}  // namespace testing_support
