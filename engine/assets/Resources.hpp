#pragma once
// Resources by name: sprites from <assetDir>/sprites/<name>.png, clips from
// <assetDir>/sounds/<name>.ogg, and object templates built in code. Each loads once; a missing one
// logs an error once and reads as null.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class GameObject;
class RenderDevice;

enum class ResourceKind { Sprite, Clip, Template };

class Resources {
public:
    Resources(RenderDevice& render, AudioDevice& audio, std::string assetDir);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // Picture pixels per world unit for sprites loaded from now on; 100 makes a 100-pixel picture
    // one unit wide.
    void setPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
    const std::string& assetDir() const { return assetDir_; }

    // Sprites stay alive as long as the resources do.
    const Sprite* sprite(std::string_view name);
    std::optional<ClipId> clip(std::string_view name);

    // The builder runs when the template is first asked for. A name registered twice keeps the first.
    void registerTemplate(std::string name, TemplateBuilder build);
    const GameObject* templateObject(std::string_view name);

    // Registered templates and the sprites and clips found so far, sorted.
    std::vector<std::string> names(ResourceKind kind) const;
    // Names asked for and not found, sorted.
    std::vector<std::string> missing(ResourceKind kind) const;

private:
    struct Template {
        TemplateBuilder build;
        std::unique_ptr<ObjectTemplate> built;
    };
    bool knownMissing(ResourceKind kind, std::string_view name) const;
    // Remembers the miss, so that it is logged once.
    void markMissing(ResourceKind kind, std::string_view name, const std::string& why);
    // The file of a resource; nothing for a name that would reach outside its folder.
    std::optional<std::string> pathOf(std::string_view folder, std::string_view name, std::string_view extension) const;

    RenderDevice& render_;
    AudioDevice& audio_;
    std::string assetDir_;
    float pixelsPerUnit_ = 100;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, ClipId, std::less<>> clips_;
    std::map<std::string, Template, std::less<>> templates_;
    std::map<ResourceKind, std::set<std::string, std::less<>>> missing_;
};

}  // namespace engine
