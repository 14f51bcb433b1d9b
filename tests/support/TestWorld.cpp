/*
 * Gives the offline HTTP fake, the in-memory files and the test world their behaviour: requests
 * come back already failed, and files live in a map that tests can read and fill directly.
 */
#include "tests/support/TestWorld.hpp"

namespace enginetest {
namespace {

class FailedTransfer : public engine::HttpTransfer {
public:
    // Complete from the start, with the error set and the body empty, so a caller sees the failure
    // at its first look.
    bool complete() const override { return true; }
    const std::string& error() const override { return error_; }
    const std::string& body() const override { return body_; }
    void abort() override {}

private:
    std::string error_ = "offline";
    std::string body_;
};

}  // namespace

std::unique_ptr<engine::HttpTransfer> OfflineHttp::get(const std::string&) {
    return std::make_unique<FailedTransfer>();
}

std::unique_ptr<engine::HttpTransfer> OfflineHttp::postForm(const std::string&,
                                                            const std::vector<engine::FormField>&) {
    return std::make_unique<FailedTransfer>();
}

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
    // Moves the content: "save.json" is gone afterwards and "save.json.corrupt" holds it,
    // replacing an earlier copy of that name.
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
