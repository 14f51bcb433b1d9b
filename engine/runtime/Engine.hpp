#pragma once
// The frame loop: runs scenes frame by frame on a platform, tying input, physics, widgets and
// drawing together. The frame order is the contract every behaviour relies on.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Platform.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

class Input;
class PressDispatcher;
class Renderer;
class UiEvents;
class Resources;
class StoredSettings;

struct EngineOptions {
    // A background load finishes this long after it was asked for, so its loading screen is seen.
    double backgroundLoadDelay = 0.5;
};

using SceneBuilder = std::function<void(Scene&)>;

class Engine final : public EngineContext {
public:
    Engine(Platform& platform, StoredSettings& settings, Resources& resources, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void registerScene(std::string name, SceneBuilder build);
    bool hasScene(std::string_view name) const;
    // Replaces the scene at the end of this frame. An unknown name is refused with a log line.
    bool loadScene(std::string_view name) override;
    // The same, after the background-load delay.
    bool loadSceneInBackground(std::string_view name) override;
    // Loads a scene at once, before the first frame.
    bool startWith(std::string_view name);
    // The object (with its children) survives scene changes.
    void keepAcrossScenes(GameObject& object) override;

    // One frame, in the contract's order: the frame's update (events and network transfers,
    // starts, contacts, presses, updates, routines, late updates, destroys, scene change), then
    // its drawing.
    void step();
    void update();
    // The frame's drawing, then its end-of-frame routines. A frame nobody will see (headless, not
    // captured) passes seen = false and is not drawn, unless drawThisFrame() or a pending screen
    // capture asked for it; the game's logic runs the same either way.
    void draw(bool seen = true);
    // The frame in progress is drawn even if nobody sees it: call it before awaiting the end of
    // the frame to capture it.
    void drawThisFrame() { drawWanted_ = true; }

    bool hasScene() const { return scene_ != nullptr; }
    Scene& scene() const { return *scene_; }
    Platform& platform() const { return platform_; }
    Input& input() const override { return *input_; }
    StoredSettings& settings() const override { return settings_; }
    Resources& resources() const override { return resources_; }
    Services& services() const override { return platform_.services(); }
    FileSystem& files() const override { return platform_.files(); }
    AudioDevice& audioDevice() const override { return platform_.audioDevice(); }
    ScreenSize screenSize() const override { return platform_.screenSize(); }
    RoutineScheduler& routines() override { return routines_; }
    Renderer& renderer() const { return *renderer_; }
    UiEvents& ui() const override { return *ui_; }

    // Set by a quit event or by the game; the driver stops after the frame.
    bool quitRequested() const { return quitRequested_; }
    // The app quits after this frame: every live behaviour hears it once, as from the platform.
    void requestQuit() override;

private:
    void deliverAppEvents(const PlatformEvents& events);
    void applySceneChange();
    void replaceScene(const std::string& name);
    void tellTyping();

    Platform& platform_;
    StoredSettings& settings_;
    Resources& resources_;
    EngineOptions options_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<UiEvents> ui_;
    std::unique_ptr<PressDispatcher> presses_;
    RoutineScheduler routines_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::uint64_t> survivors_;
    std::string pendingScene_;
    double pendingAt_ = 0;
    bool quitRequested_ = false;
    bool drawWanted_ = false;
    bool typing_ = false;  // what the platform was last told
};

}  // namespace engine
