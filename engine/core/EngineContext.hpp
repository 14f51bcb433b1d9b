#pragma once
// What behaviours and scene builders may reach of the engine that runs them: the frame's input,
// the store, the resources, the device's services and files, the screen, and scene changes. The
// frame loop (engine/runtime/Engine) fills it in; the modules below it see only this.
#include <string_view>

#include "engine/core/Platform.hpp"

namespace engine {

class AudioDevice;
class FileSystem;
class GameObject;
class Input;
class Resources;
class RoutineScheduler;
class Services;
class StoredSettings;
class UiEvents;

class EngineContext {
public:
    virtual Input& input() const = 0;
    virtual StoredSettings& settings() const = 0;
    virtual Resources& resources() const = 0;
    virtual Services& services() const = 0;
    virtual FileSystem& files() const = 0;
    virtual AudioDevice& audioDevice() const = 0;
    virtual ScreenSize screenSize() const = 0;
    virtual RoutineScheduler& routines() = 0;
    // The widgets' share of the input: which field has the typing, pressing a control by key.
    virtual UiEvents& ui() const = 0;

    // Replaces the scene at the end of this frame. An unknown name is refused with a log line.
    virtual bool loadScene(std::string_view name) = 0;
    // The same, after the background-load delay.
    virtual bool loadSceneInBackground(std::string_view name) = 0;
    // The object (with its children) survives scene changes.
    virtual void keepAcrossScenes(GameObject& object) = 0;
    // The driver stops after the frame.
    virtual void requestQuit() = 0;

protected:
    ~EngineContext() = default;
};

}  // namespace engine
