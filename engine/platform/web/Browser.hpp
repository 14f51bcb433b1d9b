#pragma once
// What the page's browser offers the game beyond SDL: the vibration call, the kind of device,
// the share dialog (or a download), and the sync of the data folder to the browser's storage.
#include <string>

namespace engine {
class StorageSyncs;
}

namespace engine::browser {

// False when the browser has no vibration (a desktop's never has) or refuses it (before the
// first touch).
bool vibrate(int milliseconds);
// Whether the browser offers vibration at all; asks without vibrating.
bool canVibrate();

// "Handheld" on a touch-first screen (coarse pointer), else "Desktop".
std::string deviceKind();

// The file through the browser's share dialog where there is one, else as a download.
void share(const std::string& path, const std::string& mimeType, const std::string& text);

// A phone shows its keyboard only for a focused text field of the page: while a field of the game
// has the typing, an invisible one lies over it (in page pixels from the top-left corner) and
// hands on as SDL's own typing what arrives without key presses (a phone's keyboard, an input
// method); key presses reach SDL as they do without it.
void showKeyboard(int left, int top, int width, int height);
void hideKeyboard();

// The data folder's syncs to IndexedDB (zorvikStorage in page/page.js), run in the background:
// tickets asked for while one runs are covered by one more sync after it, and the page tells how
// each ended. Refused from the start when the page has no storage (a private window).
StorageSyncs& storage();

}  // namespace engine::browser
