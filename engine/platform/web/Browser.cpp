/*
 * Joins the C++ side to the page's JavaScript in both directions. Outward calls pass through the
 * EM_JS functions to the browser or to the page's own zorvik objects; inward, the page calls the
 * two exported zorvik_ functions. A storage sync leaves with a ticket through PageStorage and is
 * closed on that same object when the page reports back. Typed text is cut into pieces and queued
 * as SDL events.
 */
#include "engine/platform/web/Browser.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/core/StorageSyncs.hpp"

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

EM_JS(void, jsShare, (const char* path, const char* type, const char* text), {
    zorvikShare(UTF8ToString(path), UTF8ToString(type), UTF8ToString(text));
});

EM_JS(int, jsStorageReachable, (), { return zorvikStorage.problem === null ? 1 : 0; });

EM_JS(int, jsSyncStorage, (double ticket), { return zorvikStorage.sync(ticket) ? 1 : 0; });

EM_JS(void, jsShowKeyboard, (int left, int top, int width, int height), {
    zorvikKeyboard.show(left, top, width, height);
});

EM_JS(void, jsHideKeyboard, (), { zorvikKeyboard.hide(); });
// clang-format on

std::string taken(char* text) {
    // allocateUTF8 takes its memory from malloc, so the text is freed here, after the returned
    // string has copied it.
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? text : "";
}

// The length of the longest start of `text` that fits an SDL text event and ends between characters.
std::size_t pieceLength(std::string_view text) {
    // One byte stays free for the closing NUL, so with SDL2's 32-byte buffer a piece has at most
    // 31. A three-byte character at bytes 29 to 31 moves the cut back to 29.
    std::size_t length = std::min(text.size(), std::size_t(SDL_TEXTINPUTEVENT_TEXT_SIZE - 1));
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return length;
}

class PageStorage final : public StorageSyncs {
public:
    PageStorage() : StorageSyncs(jsStorageReachable() != 0) {}

protected:
    // The ticket crosses as a double, which holds whole numbers exactly up to 2^53.
    bool start(WriteTicket ticket) override { return jsSyncStorage(double(ticket)) != 0; }
};

PageStorage& pageStorage() {
    // Built on first use, so the page is asked just once whether its storage can be reached.
    static PageStorage storage;
    return storage;
}

}  // namespace

// The page's sync that covered every ticket up to `through` has ended.
extern "C" EMSCRIPTEN_KEEPALIVE void zorvik_storage_synced(double through, int kept) {
    pageStorage().ended(WriteTicket(through), kept != 0);
}

// What the page's invisible field received, as SDL's typing.
extern "C" EMSCRIPTEN_KEEPALIVE void zorvik_typed(const char* utf8) {
    // 40 ASCII bytes become two events, of 31 and 9; an empty text sends none.
    for (std::string_view rest(utf8); !rest.empty();) {
        const std::size_t length = pieceLength(rest);
        // A zero length would remove nothing from the rest and loop forever.
        if (length == 0) return;  // not UTF-8
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        std::memcpy(event.text.text, rest.data(), length);
        SDL_PushEvent(&event);
        rest.remove_prefix(length);
    }
}

bool vibrate(int milliseconds) { return jsVibrate(milliseconds) != 0; }

bool canVibrate() { return jsCanVibrate() != 0; }

std::string deviceKind() { return taken(jsDeviceKind()); }

void share(const std::string& path, const std::string& mimeType, const std::string& text) {
    jsShare(path.c_str(), mimeType.c_str(), text.c_str());
}

StorageSyncs& storage() { return pageStorage(); }

void showKeyboard(int left, int top, int width, int height) { jsShowKeyboard(left, top, width, height); }

void hideKeyboard() { jsHideKeyboard(); }

}  // namespace engine::browser
