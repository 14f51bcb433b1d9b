/*
 * Takes a descriptor number from the environment, and gives it up after one byte so that later
 * frames write nothing.
 */
#include "engine/platform/headless/PresentMark.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {

PresentMark::PresentMark() {
    const char* fd = std::getenv(std::string(kPresentMarkFdVariable).c_str());
    if (!fd || !*fd) return;
    char* end = nullptr;
    const long value = std::strtol(fd, &end, 10);
    // The whole text must be a number: "7" is taken, "7x" leaves fd_ at -1.
    if (*end == '\0' && value >= 0) fd_ = int(value);
}

PresentMark::~PresentMark() {
    if (fd_ >= 0) ::close(fd_);
}

void PresentMark::presented() {
    if (fd_ < 0) return;
    const char mark = '1';
    (void)!::write(fd_, &mark, 1);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
