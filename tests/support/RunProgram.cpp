/*
 * Forks, runs args[0] as a path without searching PATH, and blocks until the child ends; its wait
 * status is then reduced to one number.
 */
#include "tests/support/RunProgram.hpp"

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

int runProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
