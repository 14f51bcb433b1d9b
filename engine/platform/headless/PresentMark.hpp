#pragma once
// Tells a waiting benchmark the moment the first frame is presented: one byte on the file
// descriptor that the environment variable below names. Without it, nothing happens.
#include <string_view>

namespace engine {

inline constexpr std::string_view kPresentMarkFdVariable = "ZORVIK_PRESENT_MARK_FD";

class PresentMark {
public:
    PresentMark();
    ~PresentMark();
    PresentMark(const PresentMark&) = delete;
    PresentMark& operator=(const PresentMark&) = delete;

    void presented();

private:
    int fd_ = -1;
};

}  // namespace engine
