/*
 * Looks resources up by name and fills its caches on demand. A sprite or clip request tries the
 * cache, then the recorded misses, then checks the name, builds the path and asks the device to
 * load it. A failure is recorded, so a repeated request comes back empty without another load.
 * Templates come from builders registered beforehand, each run at its first request. The maps keep
 * their entries in place as they grow, so pointers already handed out stay valid.
 */
#include "engine/assets/Resources.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {
namespace {

const char* kindName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Sprite: return "Sprite";
        case ResourceKind::Clip: return "Clip";
        case ResourceKind::Template: return "Template";
    }
    return "Resource";
}

// Names may use sub-folders, but never climb out of the resource folder.
bool plainName(std::string_view name) {
    // A backslash separates folders on Windows, and a NUL would cut the path short in a C file
    // call.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Takes the parts between slashes one at a time. The test is <= so that a trailing slash
    // yields one more, empty part: "ui/" gives "ui", then "" at start 3, and is refused. Without a
    // slash left, end is the length and start passes it, which ends the loop.
    while (start <= name.size()) {
        std::size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace

Resources::Resources(RenderDevice& render, AudioDevice& audio, std::string assetDir)
    : render_(render), audio_(audio), assetDir_(std::move(assetDir)) {}

Resources::~Resources() = default;

std::optional<std::string> Resources::pathOf(std::string_view folder, std::string_view name,
                                             std::string_view extension) const {
    if (!plainName(name)) return std::nullopt;
    return assetDir_ + "/" + std::string(folder) + "/" + std::string(name) + std::string(extension);
}

// Uses find() rather than [], which would add an empty set for the kind and is not possible in a
// const method.
bool Resources::knownMissing(ResourceKind kind, std::string_view name) const {
    auto it = missing_.find(kind);
    return it != missing_.end() && it->second.find(name) != it->second.end();
}

// Logs at each call; it is the callers' knownMissing() test beforehand that keeps it to one line
// per name.
void Resources::markMissing(ResourceKind kind, std::string_view name, const std::string& why) {
    missing_[kind].emplace(name);
    Log::error(std::string(kindName(kind)) + " \"" + std::string(name) + "\" " + why);
}

const Sprite* Resources::sprite(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    if (knownMissing(ResourceKind::Sprite, name)) return nullptr;
    std::optional<std::string> path = pathOf("sprites", name, ".png");
    if (!path) {
        markMissing(ResourceKind::Sprite, name, "refused: not a plain resource name");
        return nullptr;
    }
    std::optional<TextureId> texture = render_.loadTexture(*path);
    if (!texture) {
        markMissing(ResourceKind::Sprite, name, "not found (" + *path + ")");
        return nullptr;
    }
    TextureSize pixels = render_.textureSize(*texture);
    // At 100 pixels per unit a 256 by 64 picture becomes 2.56 by 0.64 units. The size is fixed
    // here, so a later setPixelsPerUnit() leaves cached sprites as they are.
    Vector2 size{float(pixels.width) / pixelsPerUnit_, float(pixels.height) / pixelsPerUnit_};
    return &sprites_.emplace(std::string(name), Sprite{std::string(name), *texture, size}).first->second;
}

std::optional<ClipId> Resources::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (knownMissing(ResourceKind::Clip, name)) return std::nullopt;
    std::optional<std::string> path = pathOf("sounds", name, ".ogg");
    if (!path) {
        markMissing(ResourceKind::Clip, name, "refused: not a plain resource name");
        return std::nullopt;
    }
    std::optional<ClipId> clip = audio_.loadClip(*path, std::string(name));
    if (!clip) {
        markMissing(ResourceKind::Clip, name, "not found (" + *path + ")");
        return std::nullopt;
    }
    clips_.emplace(std::string(name), *clip);
    return clip;
}

void Resources::registerTemplate(std::string name, TemplateBuilder build) {
    // Replacing the entry would destroy a built template whose root a caller may still hold.
    if (templates_.count(name)) {
        Log::error("Template \"" + name + "\" registered twice; the first stays");
        return;
    }
    templates_.emplace(std::move(name), Template{std::move(build), nullptr});
}

const GameObject* Resources::templateObject(std::string_view name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        // The recorded miss only silences the log. The registered templates are searched first, so
        // a name registered after a failed request is found from then on, though missing() still
        // lists it.
        if (!knownMissing(ResourceKind::Template, name)) markMissing(ResourceKind::Template, name, "not registered");
        return nullptr;
    }
    Template& t = it->second;
    if (!t.built) {
        // Set before the builder runs, so a builder that asks for its own template gets the
        // unfinished root instead of recursing without end.
        t.built = std::make_unique<ObjectTemplate>(it->first);
        t.build(*t.built);
    }
    return &t.built->root();
}

std::vector<std::string> Resources::names(ResourceKind kind) const {
    switch (kind) {
        case ResourceKind::Sprite: return keysOf(sprites_);
        case ResourceKind::Clip: return keysOf(clips_);
        case ResourceKind::Template: return keysOf(templates_);
    }
    return {};
}

std::vector<std::string> Resources::missing(ResourceKind kind) const {
    auto it = missing_.find(kind);
    if (it == missing_.end()) return {};
    return {it->second.begin(), it->second.end()};
}

}  // namespace engine
