/*
 * Draws the simulated ad views over a finished frame and, while one of them covers the game, takes
 * the player's input for it. intercept() and paint() each compute the same layout from the screen
 * and the banner size, so a button is pressed exactly where it is drawn, and both go by the screen
 * that SimulatedAds reports at that moment. Presses become calls on SimulatedAds; the only state
 * kept here is the movie's picture and whether loading it was tried.
 */
#include "engine/platform/services/AdOverlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/platform/services/SimulatedAds.hpp"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kVeil{0, 0, 0, 0.6f};
constexpr Color kPanel{0.96f, 0.96f, 0.94f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kButton{0.16f, 0.45f, 0.85f, 1};
constexpr Color kQuietButton{0.55f, 0.57f, 0.6f, 1};
constexpr Color kBannerFill{0.98f, 0.85f, 0.25f, 1};

// Counter-clockwise from the bottom left, as y grows upwards: {10, 20, 30, 40} gives (10, 20),
// (40, 20), (40, 60), (10, 60).
std::array<Vector2, 4> corners(const OverlayRect& r) {
    return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

void fill(RenderDevice& device, const OverlayRect& r, Color color) { device.fillQuad(corners(r), color); }

void fillScreen(RenderDevice& device, ScreenSize screen, Color color) {
    fill(device, {0, 0, float(screen.width), float(screen.height)}, color);
}

// A line of text centred on `centre`, no wider than `maxWidth`.
void text(RenderDevice& device, const std::string& utf8, Vector2 centre, float pixelSize, float maxWidth, Color color) {
    TextStyle style;
    // The fraction is cut off, so 43.2 asks for 43, and a size under 8 is raised to 8.
    style.pixelSize = std::max(8, int(pixelSize));
    TextureId id = device.textTexture(utf8, style);
    TextureSize size = device.textureSize(id);
    // A texture without a size has nothing to show, and its width is the divisor below.
    if (size.width <= 0 || size.height <= 0) return;
    const float scale = std::min(1.0f, maxWidth / float(size.width));
    const float w = float(size.width) * scale, h = float(size.height) * scale;
    device.drawQuad(id, corners({centre.x - w / 2, centre.y - h / 2, w, h}), color, false, false);
}

void button(RenderDevice& device, const OverlayRect& r, const std::string& caption, Color fillColor) {
    fill(device, r, fillColor);
    text(device, caption, r.centre(), r.height * 0.45f, r.width * 0.9f, kWhite);
}

// Rounded up, so 4.2 seconds show as 5 and 0 appears only when the time is over; a negative rest
// shows 0 too.
std::string countdown(double seconds) { return std::to_string(int(std::ceil(std::max(0.0, seconds)))); }

}  // namespace

// Sizes follow the shorter side, so the views keep their proportions when the screen turns. On
// 1000 by 2000 the dialog is 900 by 600 at (50, 700); on 2000 by 1000 it is 1200 by 600, as the
// 1.2 limit then holds instead of the 90 % of the width.
AdOverlayLayout adOverlayLayout(ScreenSize screen, Vector2 bannerSize) {
    const float w = float(screen.width), h = float(screen.height);
    const float unit = std::min(w, h);
    AdOverlayLayout l;
    // The banner keeps its shape and shrinks only on a narrower screen: 320 by 50 on a width of
    // 160 becomes 160 by 25. Its given width must not be zero, as the height is divided by it.
    const float bw = std::min(bannerSize.x, w), bh = bannerSize.y * bw / bannerSize.x;
    l.banner = {(w - bw) / 2, h - bh, bw, bh};
    const float dw = std::min(w * 0.9f, unit * 1.2f), dh = unit * 0.6f;
    l.dialog = {(w - dw) / 2, (h - dh) / 2, dw, dh};
    const float buttonW = dw * 0.42f, buttonH = dh * 0.2f, gap = dw * 0.05f;
    // The two buttons stand on either side of the screen's middle, half a gap away from it. In the
    // 900 wide dialog at x = 50 they are 378 wide with a gap of 45, so this one starts at 522.5
    // and the other at 99.5.
    l.allowButton = {w / 2 + gap / 2, l.dialog.y + dh * 0.1f, buttonW, buttonH};
    l.denyButton = {w / 2 - gap / 2 - buttonW, l.dialog.y + dh * 0.1f, buttonW, buttonH};
    l.skipButton = {w - unit * 0.3f, h - unit * 0.14f, unit * 0.26f, unit * 0.1f};
    l.picture = {(w - unit * 0.8f) / 2, h * 0.25f, unit * 0.8f, unit * 0.55f};
    l.storeButton = {(w - unit * 0.6f) / 2, h * 0.06f, unit * 0.6f, unit * 0.12f};
    return l;
}

// Has to run before the game reads the events, since it empties them while a view covers the
// screen. With the game itself on screen it changes nothing, so the banner takes no touches.
void AdOverlay::intercept(PlatformEvents& events, ScreenSize screen) {
    using Screen = SimulatedAds::Screen;
    if (ads_.screen() == Screen::Game) return;
    const AdOverlayLayout layout = adOverlayLayout(screen, {ads_.options().bannerWidth, ads_.options().bannerHeight});
    // Only a release presses a button. press() asks for the current screen each time, so if one
    // release changes the view, the next in the same batch is judged by the new one.
    for (const PointerEvent& p : events.pointers)
        if (p.kind == PointerEvent::Kind::Up) press(p.position, layout);
    // Emptied even when a press above has just closed the view; otherwise the release that closed
    // it would reach the game as well.
    events.pointers.clear();
    events.text.clear();
    events.stick.reset();
    // The key is taken from the game on the consent dialog too, though it does not answer the
    // dialog.
    if (std::exchange(events.backKey, false)) {
        if (ads_.screen() == Screen::Video) ads_.skipVideo();
        if (ads_.screen() == Screen::Movie) ads_.leaveMovie();
    }
}

void AdOverlay::press(Vector2 point, const AdOverlayLayout& layout) {
    using Screen = SimulatedAds::Screen;
    switch (ads_.screen()) {
        case Screen::ConsentDialog:
            if (layout.allowButton.contains(point)) ads_.answerConsent(true);
            else if (layout.denyButton.contains(point)) ads_.answerConsent(false);
            break;
        case Screen::Video:
            if (layout.skipButton.contains(point)) ads_.skipVideo();
            break;
        case Screen::Movie:
            // A release anywhere off the store button leaves the movie, while the dialog and the
            // video ignore one that misses their buttons.
            if (layout.storeButton.contains(point)) ads_.openMovieStorePage();
            else ads_.leaveMovie();
            break;
        case Screen::Game: break;
    }
}

// At most one view is painted, as each asks for a different screen; the banner gives way to a
// covering view.
void AdOverlay::paint(RenderDevice& device, ScreenSize screen) {
    using Screen = SimulatedAds::Screen;
    const AdOverlayLayout layout = adOverlayLayout(screen, {ads_.options().bannerWidth, ads_.options().bannerHeight});
    if (ads_.bannerShown() && ads_.screen() == Screen::Game) paintBanner(device, layout);
    if (ads_.screen() == Screen::ConsentDialog) paintDialog(device, screen, layout);
    if (ads_.screen() == Screen::Video) paintVideo(device, screen, layout);
    if (ads_.screen() == Screen::Movie) paintMovie(device, screen, layout);
}

void AdOverlay::paintBanner(RenderDevice& device, const AdOverlayLayout& layout) {
    fill(device, layout.banner, kBannerFill);
    text(device, "Test advert", layout.banner.centre(), layout.banner.height * 0.5f, layout.banner.width * 0.9f, kInk);
}

void AdOverlay::paintDialog(RenderDevice& device, ScreenSize screen, const AdOverlayLayout& layout) {
    // Painted from back to front: the translucent veil dims the game and must lie under the panel,
    // the panel under its texts and buttons.
    fillScreen(device, screen, kVeil);
    const OverlayRect& d = layout.dialog;
    fill(device, d, kPanel);
    const float line = d.height * 0.09f;
    // Heights are measured from the dialog's bottom. In one 600 high the three lines are centred
    // at 468, 360 and 282, clear of the buttons, which reach from 60 to 180.
    text(device, "May we show you ads chosen for you?", {d.centre().x, d.y + d.height * 0.78f}, line * 1.2f,
         d.width * 0.9f, kInk);
    text(device, "We and our partners use your data to choose them.", {d.centre().x, d.y + d.height * 0.6f}, line,
         d.width * 0.9f, kInk);
    text(device, "You can change this later.", {d.centre().x, d.y + d.height * 0.47f}, line, d.width * 0.9f, kInk);
    button(device, layout.allowButton, "Yes, choose for me", kButton);
    button(device, layout.denyButton, "No, thanks", kQuietButton);
}

void AdOverlay::paintVideo(RenderDevice& device, ScreenSize screen, const AdOverlayLayout& layout) {
    fillScreen(device, screen, kBlack);
    const float unit = float(std::min(screen.width, screen.height));
    const Vector2 centre{screen.width / 2.0f, screen.height / 2.0f};
    text(device, "Rewarded video", {centre.x, centre.y + unit * 0.12f}, unit * 0.08f, float(screen.width) * 0.9f, kWhite);
    text(device, countdown(ads_.secondsLeft()), {centre.x, centre.y - unit * 0.05f}, unit * 0.18f, unit, kWhite);
    button(device, layout.skipButton, "Skip", kQuietButton);
}

void AdOverlay::paintMovie(RenderDevice& device, ScreenSize screen, const AdOverlayLayout& layout) {
    fillScreen(device, screen, kBlack);
    // Loading needs the device, so it waits for the first paint of the movie. The flag is set
    // before the attempt, so a picture that fails to load is not tried again on each frame; the
    // card is then shown without it.
    if (!pictureTried_) {
        pictureTried_ = true;
        if (!ads_.options().moviePicture.empty())
            moviePicture_ = device.loadTexture(ads_.options().moviePicture).value_or(TextureId{});
    }
    if (moviePicture_) {
        // A slow breath of the picture, so the card moves like the movie it stands for.
        const float grow = 1 + 0.04f * float(std::sin(ads_.secondsLeft() * 2.5));
        // Grown about its own centre by 0.96 to 1.04, so a picture 800 wide swings between 768 and
        // 832, about once in 2.5 seconds. The seconds left drive it, so it stands still when the
        // countdown does.
        const OverlayRect& p = layout.picture;
        const OverlayRect breathing{p.centre().x - p.width * grow / 2, p.centre().y - p.height * grow / 2,
                                    p.width * grow, p.height * grow};
        device.drawQuad(moviePicture_, corners(breathing), kWhite, false, false);
    }
    const float unit = float(std::min(screen.width, screen.height));
    text(device, countdown(ads_.secondsLeft()), {screen.width - unit * 0.08f, screen.height - unit * 0.08f},
         unit * 0.07f, unit * 0.2f, kWhite);
    button(device, layout.storeButton, "Get it in the store", kButton);
}

}  // namespace engine
