#pragma once
// What the simulated ad network puts over the game, where a phone's SDK would put its own views:
// the banner at the top centre, the consent dialog, the rewarded video's countdown with its skip
// button and the house movie's card with its store button. While a dialog, video or movie covers
// the screen, the player's pointers, keys and stick go to it, not to the game.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Platform.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

class SimulatedAds;

// Pixels from the bottom-left corner, as touches are.
struct OverlayRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 centre() const { return {x + width / 2, y + height / 2}; }
};

struct AdOverlayLayout {
    OverlayRect banner, dialog, allowButton, denyButton, skipButton, picture, storeButton;
};

AdOverlayLayout adOverlayLayout(ScreenSize screen, Vector2 bannerSize);

class AdOverlay {
public:
    explicit AdOverlay(SimulatedAds& ads) : ads_(ads) {}

    // Takes the pointers and the back key that land on a covering view; presses its buttons.
    void intercept(PlatformEvents& events, ScreenSize screen);
    // Over the finished frame, before it is shown.
    void paint(RenderDevice& device, ScreenSize screen);

private:
    void press(Vector2 point, const AdOverlayLayout& layout);
    void paintBanner(RenderDevice& device, const AdOverlayLayout& layout);
    void paintDialog(RenderDevice& device, ScreenSize screen, const AdOverlayLayout& layout);
    void paintVideo(RenderDevice& device, ScreenSize screen, const AdOverlayLayout& layout);
    void paintMovie(RenderDevice& device, ScreenSize screen, const AdOverlayLayout& layout);

    SimulatedAds& ads_;
    TextureId moviePicture_;
    bool pictureTried_ = false;
};

}  // namespace engine
