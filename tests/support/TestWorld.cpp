#include "tests/support/TestWorld.hpp"

namespace enginetest {

std::optional<std::string> MemoryFiles::read(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

bool MemoryFiles::writeAtomic(const std::string& name, const std::string& content) {
    files[name] = content;
    return true;
}

std::optional<std::string> MemoryFiles::keepAside(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    std::string aside = name + ".corrupt";
    files[aside] = it->second;
    files.erase(name);
    return aside;
}

TestWorld::TestWorld(engine::SceneBuilder build) {
    engine.registerScene("Test", std::move(build));
    engine.startWith("Test");
}

}  // namespace enginetest
