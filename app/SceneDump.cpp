/*
 * Writes a scene as JSON: dumpScene() walks the objects and recordOf() turns one into a record.
 * Name, tag, active state, place, rotation and scale are present in each record, while the other
 * keys depend on the object's components, so a reader has to test for them.
 */
#include "app/SceneDump.hpp"

#include <nlohmann/json.hpp>

#include "app/ObjectText.hpp"
#include "app/ShortNumber.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik::app {
namespace {

nlohmann::json spriteName(const engine::Sprite* sprite) {
    // A missing sprite becomes a JSON null, so a picture part without a sprite still has the key,
    // unlike an object that shows only text.
    return sprite ? nlohmann::json(sprite->name) : nlohmann::json(nullptr);
}

// The picture and its alpha, from the first part that draws the object.
void addLook(const engine::GameObject& o, nlohmann::json& record) {
    if (const auto* s = o.getComponent<engine::SpriteRenderer>()) {
        record["sprite"] = spriteName(s->sprite);
        record["alpha"] = tidyNumber(s->color.a);
    } else if (const auto* i = o.getComponent<engine::UiImage>()) {
        record["sprite"] = spriteName(i->sprite);
        record["alpha"] = tidyNumber(i->color.a);
    } else if (const auto* t = o.getComponent<engine::UiText>()) {
        // Text parts give their alpha but no "sprite" key.
        record["alpha"] = tidyNumber(t->color.a);
    } else if (const auto* m = o.getComponent<engine::TextMesh>()) {
        record["alpha"] = tidyNumber(m->color.a);
    }
}

nlohmann::json recordOf(const engine::GameObject& o) {
    const engine::Transform& t = o.transform();
    engine::Vector3 p = t.position();
    engine::Vector3 s = t.lossyScale();
    // Pairs that begin with a string make this a JSON object, while the three numbers of the scale
    // become an array. Of the rotation only the z angle is kept.
    nlohmann::json record = {
        {"name", o.name()},
        {"tag", o.tag()},
        {"active", o.activeInHierarchy()},
        {"x", tidyNumber(p.x)},
        {"y", tidyNumber(p.y)},
        {"z", tidyNumber(p.z)},
        {"rotation", tidyNumber(t.eulerAngles().z)},
        {"scale", {tidyNumber(s.x), tidyNumber(s.y), tidyNumber(s.z)}},
    };
    if (std::optional<std::string> text = objectText(o)) record["text"] = *text;
    addLook(o, record);
    if (const auto* b = o.getComponent<engine::UiButton>()) record["interactable"] = b->interactable;
    if (const auto* c = o.getComponent<engine::Camera>()) record["cameraSize"] = tidyNumber(c->size);
    return record;
}

}  // namespace

nlohmann::json dumpScene(const engine::Scene& scene) {
    // Made an array from the start, so that a scene without objects gives [] and not null.
    nlohmann::json objects = nlohmann::json::array();
    // Inactive objects stay in, marked by "active". Code that pairs records with scene.objects()
    // by index has to skip the destroyed ones as well.
    for (const auto& o : scene.objects())
        if (!o->destroyed()) objects.push_back(recordOf(*o));
    return {{"scene", scene.name()}, {"objects", objects}};
}

}  // namespace zorvik::app
