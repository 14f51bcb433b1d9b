/*
 * Gathers system, memory and processor facts from Linux text files. Each file is read whole,
 * procField picks a field and leadingNumber turns it into a number; whatever cannot be read ends
 * up as an empty string or 0.
 */
#include "engine/platform/services/MachineFacts.hpp"

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/services/DesktopServicesDevice.hpp"

namespace engine {
namespace {

std::string readProc(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string prettySystemName() {
    std::string release = readProc("/etc/os-release");
    std::string name = procField(release, "PRETTY_NAME");
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    return name;
}

// Parses the number at the front and ignores the rest: "2400.75" gives 2400. Text without one
// makes stod throw, which gives 0.
int leadingNumber(const std::string& text) {
    try {
        return text.empty() ? 0 : int(std::stod(text));
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::string procField(std::string_view text, std::string_view key) {
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(key)) continue;
        std::size_t colon = line.find_first_of(":=", key.size());
        // Only blanks may stand between key and separator, so "cpu" does not match "cpu MHz :
        // 2400".
        if (colon == std::string::npos || line.find_first_not_of(" \t", key.size()) != colon) continue;
        std::size_t from = line.find_first_not_of(" \t", colon + 1);
        return from == std::string::npos ? std::string() : line.substr(from);
    }
    return {};
}

DeviceFacts machineFacts() {
    DeviceFacts f;
    std::string system = prettySystemName();
    f.operatingSystem = (system.empty() ? std::string() : system + ", ") + machineDescription();
    // The kernel gives MemTotal in kB: "8192000 kB" becomes 8000.
    f.memoryMegabytes = leadingNumber(procField(readProc("/proc/meminfo"), "MemTotal")) / 1024;
    std::string cpu = readProc("/proc/cpuinfo");
    // The first match wins, so the first processor listed describes them all.
    f.processor = procField(cpu, "model name");
    f.processorMegahertz = leadingNumber(procField(cpu, "cpu MHz"));
    f.processorCores = int(std::thread::hardware_concurrency());
    return f;
}

}  // namespace engine
