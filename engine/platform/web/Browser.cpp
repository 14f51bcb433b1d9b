#include "engine/platform/web/Browser.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace engine::browser {
namespace {

// clang-format off
EM_JS(int, jsCanVibrate, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });

// Browsers refuse vibration until the page's first touch, with an error in the console.
EM_JS(int, jsVibrate, (int ms), {
    const touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    return typeof navigator.vibrate === "function" && touched && navigator.vibrate(ms) ? 1 : 0;
});

EM_JS(char*, jsDeviceKind, (), {
    const coarse = typeof matchMedia === "function" && matchMedia("(pointer: coarse)").matches;
    return allocateUTF8(coarse ? "Handheld" : "Desktop");
});

EM_JS(char*, jsUserAgent, (), { return allocateUTF8(navigator.userAgent); });

EM_JS(void, jsShare, (const char* path, const char* type, const char* text), {
    zorvikShare(UTF8ToString(path), UTF8ToString(type), UTF8ToString(text));
});

EM_JS(void, jsSyncStorage, (), { zorvikStorage.sync(); });
// clang-format on

std::string taken(char* text) {
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? text : "";
}

}  // namespace

bool vibrate(int milliseconds) { return jsVibrate(milliseconds) != 0; }

bool canVibrate() { return jsCanVibrate() != 0; }

std::string deviceKind() { return taken(jsDeviceKind()); }

std::string userAgent() { return taken(jsUserAgent()); }

void share(const std::string& path, const std::string& mimeType, const std::string& text) {
    jsShare(path.c_str(), mimeType.c_str(), text.c_str());
}

void syncStorage() { jsSyncStorage(); }

}  // namespace engine::browser
