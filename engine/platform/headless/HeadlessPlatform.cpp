/*
 * Runs the platform without a window by drawing into a memory surface through SDL's software
 * renderer. The pointer methods here and the inline ones in the header fill queued_; poll()
 * empties it, adds the touches made from held keys and passes the result by the ad overlay and the
 * simulated ads. present() then completes the picture. The devices live in Parts, so the header
 * needs only forward declarations.
 */
#include "engine/platform/headless/HeadlessPlatform.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/headless/HeadlessAudioDevice.hpp"
#include "engine/platform/services/AdOverlay.hpp"
#include "engine/platform/sdl/SdlHandles.hpp"
#include "engine/platform/sdl/SdlLibraries.hpp"
#include "engine/platform/sdl/SdlRenderDevice.hpp"
#include "engine/platform/services/HeadlessServices.hpp"

namespace engine {

namespace {

SurfacePtr frameSurface(ScreenSize screen) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("cannot make the off-screen frame: ") + SDL_GetError());
    return surface;
}

RendererPtr softwareRenderer(SDL_Surface* surface) {
    // The renderer draws into the surface's memory without owning it, so the surface has to
    // outlive it.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface));
    if (!renderer) throw std::runtime_error(std::string("cannot draw off-screen: ") + SDL_GetError());
    return renderer;
}

}  // namespace

// In the order they start; they stop in reverse.
struct HeadlessPlatform::Parts {
    Parts(FileSystem& files, const HeadlessOptions& options, AdSimulation ads)
        : surface(frameSurface(options.screen)),
          renderer(softwareRenderer(surface.get())),
          // Frames are drawn into a texture of the screen's size, which follows a resize.
          render(renderer.get(), true),
          services(files, options.device, std::move(ads)),
          overlay(services.simulatedAds()) {}

    // Members are built top to bottom: the surface exists before its renderer, and the services
    // before the overlay that takes their ads.
    SdlLibraries libraries;
    SurfacePtr surface;
    RendererPtr renderer;
    SdlRenderDevice render;
    HeadlessAudioDevice audio;
    HeadlessServices services;
    AdOverlay overlay;
};

// options_ is declared before parts_, so Parts reads the stored options; the parameter has been
// moved from by then.
HeadlessPlatform::HeadlessPlatform(FileSystem& files, HeadlessOptions options, AdSimulation ads)
    : files_(files), options_(std::move(options)), parts_(std::make_unique<Parts>(files, options_, std::move(ads))) {}

// Defined here because deleting parts_ needs the complete Parts type.
HeadlessPlatform::~HeadlessPlatform() = default;

PlatformEvents HeadlessPlatform::poll() {
    // Leaves the queue empty, so a press or a pause is reported by one poll only.
    PlatformEvents events = std::exchange(queued_, {});
    for (const PointerEvent& e : keys_.update(heldKeys_, options_.screen)) events.pointers.push_back(e);
    // Comes after the key touches are added, so the overlay sees them along with the queued
    // pointers.
    parts_->overlay.intercept(events, options_.screen);
    parts_->services.simulatedAds().tick(options_.frameDelta, events);
    return events;
}

RenderDevice& HeadlessPlatform::renderDevice() { return parts_->render; }

AudioDevice& HeadlessPlatform::audioDevice() { return parts_->audio; }

Services& HeadlessPlatform::services() { return parts_->services; }

void HeadlessPlatform::present() {
    // The game's own captures see the game alone, as a phone's screenshot API does; the overlay
    // then goes into the frame, so a script's screenshot shows what the player sees.
    parts_->services.frameCapture().takeFrom(parts_->render);
    parts_->render.paintOverFrame([this] { parts_->overlay.paint(parts_->render, options_.screen); });
    // SDL may hold draw commands back in a batch; flushing them puts the finished pixels into the
    // surface.
    SDL_RenderFlush(parts_->renderer.get());
}

void HeadlessPlatform::pointerDown(int id, float x, float y) {
    queued_.pointers.push_back({PointerEvent::Kind::Down, id, {x, y}});
}

void HeadlessPlatform::pointerMove(int id, float x, float y) {
    queued_.pointers.push_back({PointerEvent::Kind::Move, id, {x, y}});
}

void HeadlessPlatform::pointerUp(int id, float x, float y) {
    queued_.pointers.push_back({PointerEvent::Kind::Up, id, {x, y}});
}

HeadlessAudioDevice& HeadlessPlatform::headlessAudio() { return parts_->audio; }

HeadlessServices& HeadlessPlatform::headlessServices() { return parts_->services; }

}  // namespace engine
