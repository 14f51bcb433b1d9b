#pragma once
// What a device tells about its hardware, for the support report. Unknown numbers are 0.
#include <string>

namespace engine {

struct DeviceFacts {
    std::string operatingSystem;
    int memoryMegabytes = 0;
    std::string processor;
    int processorMegahertz = 0;
    int processorCores = 0;
    std::string graphics;
    int graphicsMemoryMegabytes = 0;
    bool canVibrate = false;
};

}  // namespace engine
