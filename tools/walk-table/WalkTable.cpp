/*
 * Plays one kind of walk with many seeds and prints the finds heard as a table row. Each round
 * runs in its own child process, so the engine's global state never passes from one round to the
 * next. The child sends its two numbers through a pipe, and the parent files them under the seed's
 * index.
 */
#include "tools/walk-table/WalkTable.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <stdexcept>

namespace zorvik::walk {
namespace {

struct Child {
    pid_t pid;
    int pipe;
    std::size_t seedIndex;
};

Child startRound(const RoundPlan& plan, std::size_t index) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("no fork");
    if (pid == 0) {
        close(fds[0]);
        // A count of -1 marks a failed round; it is what gets sent when playRound throws.
        int answer[2] = {-1, 0};
        try {
            RoundResult r = playRound(plan);
            answer[0] = r.detected;
            answer[1] = r.stuck ? 1 : 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "seed %u: %s\n", plan.seed, e.what());
        }
        if (write(fds[1], answer, sizeof answer) != ssize_t(sizeof answer)) _exit(2);
        // Leaves without running the exit handlers or flushing the output buffers copied from the
        // parent.
        _exit(0);
    }
    // With the parent's write end closed, a child that dies without answering ends the read in
    // finish instead of blocking it.
    close(fds[1]);
    return {pid, fds[0], index};
}

void finish(Child c, Row& row) {
    int answer[2] = {-1, 0};
    if (read(c.pipe, answer, sizeof answer) != ssize_t(sizeof answer)) answer[0] = -1;
    close(c.pipe);
    waitpid(c.pid, nullptr, 0);
    // Thrown only after the pipe is closed and the child is reaped.
    if (answer[0] < 0) throw std::runtime_error("a round failed");
    row.counts[c.seedIndex] = answer[0];
    row.stuck += answer[1];
}

double median(std::vector<int> counts) {
    if (counts.empty()) return 0;
    std::sort(counts.begin(), counts.end());
    std::size_t n = counts.size();
    // An even count takes the mean of the middle two: 3, 5, 8, 9 give 6.5.
    return n % 2 ? counts[n / 2] : (counts[n / 2 - 1] + counts[n / 2]) / 2.0;
}

}  // namespace

Row playRow(Walk walk, bool tutorial, int level, int seeds, int jobs) {
    Row row{walk, tutorial, level, std::vector<int>(std::size_t(seeds)), 0};
    std::vector<Child> running;
    for (int s = 0; s < seeds; ++s) {
        // At the limit it waits for the oldest round, even if a later one is done.
        if (int(running.size()) >= std::max(1, jobs)) {
            finish(running.front(), row);
            running.erase(running.begin());
        }
        RoundPlan plan{walk, unsigned(s + 1), level, tutorial};
        running.push_back(startRound(plan, std::size_t(s)));
    }
    for (Child c : running) finish(c, row);
    return row;
}

void printRow(std::ostream& out, const Row& row) {
    auto [lo, hi] = std::minmax_element(row.counts.begin(), row.counts.end());
    long empty = std::count(row.counts.begin(), row.counts.end(), 0);
    out << "| " << std::left << std::setw(8) << walkName(row.walk) << " | " << std::setw(3)
        << (row.tutorial ? "on" : "off") << " | " << row.level << " | " << std::right << std::setw(6)
        << std::fixed << std::setprecision(1) << median(row.counts) << " | " << std::setw(3) << *lo << " | "
        << std::setw(3) << *hi << " | " << std::setw(2) << empty << " | " << row.stuck << " | ";
    for (int c : row.counts) out << c << ' ';
    out << "|\n";
}

}  // namespace zorvik::walk
