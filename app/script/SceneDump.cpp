/*
 * Builds a JSON record for each live object of a scene from its transform and the components it
 * carries. `dumpScene` walks the object list, and `recordOf` writes the fixed keys first, then
 * adds text, look, control state and camera size only where the object has them. Numbers pass
 * through `tidyNumber` on the way out, and the scene is only read.
 */
#include "app/script/SceneDump.hpp"

#include <nlohmann/json.hpp>

#include "common/text/Numbers.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ObjectText.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik::app {
namespace {

// A renderer without a sprite gives JSON null, so a reader can tell "no picture set" from an
// object that draws no picture and has no `sprite` key.
nlohmann::ordered_json spriteName(const engine::Sprite* sprite) {
    return sprite ? nlohmann::ordered_json(sprite->name) : nlohmann::ordered_json(nullptr);
}

// The picture and its alpha, from the first part that draws the object.
void addLook(const engine::GameObject& o, nlohmann::ordered_json& record) {
    // The order of the branches decides: an object with both an image and a text reports the
    // image's alpha. With none of the four parts, the record gets neither key.
    if (const auto* s = o.getComponent<engine::SpriteRenderer>()) {
        record["sprite"] = spriteName(s->sprite);
        record["alpha"] = text::tidyNumber(s->color.a);
    } else if (const auto* i = o.getComponent<engine::UiImage>()) {
        record["sprite"] = spriteName(i->sprite);
        record["alpha"] = text::tidyNumber(i->color.a);
    } else if (const auto* t = o.getComponent<engine::UiText>()) {
        record["alpha"] = text::tidyNumber(t->color.a);
    } else if (const auto* m = o.getComponent<engine::TextMesh>()) {
        record["alpha"] = text::tidyNumber(m->color.a);
    }
}

// Controls that can be switched off: buttons, drop-down lists, input fields.
std::optional<bool> interactable(const engine::GameObject& o) {
    // The first control found answers. No value means the key is left out, which differs from a
    // control that is switched off.
    if (const auto* b = o.getComponent<engine::UiButton>()) return b->interactable;
    if (const auto* d = o.getComponent<engine::UiDropdown>()) return d->interactable;
    if (const auto* f = o.getComponent<engine::UiInputField>()) return f->interactable;
    return std::nullopt;
}

nlohmann::ordered_json recordOf(const engine::GameObject& o) {
    const engine::Transform& t = o.transform();
    engine::Vector3 p = t.position();
    engine::Vector3 s = t.lossyScale();
    // The list of name and value pairs becomes a JSON object, while the three bare numbers of
    // `scale` become an array.
    nlohmann::ordered_json record = {
        {"name", o.name()},
        {"tag", o.tag()},
        {"active", o.activeInHierarchy()},
        {"x", text::tidyNumber(p.x)},
        {"y", text::tidyNumber(p.y)},
        {"z", text::tidyNumber(p.z)},
        {"rotation", text::tidyNumber(t.eulerAngles().z)},
        {"scale", {text::tidyNumber(s.x), text::tidyNumber(s.y), text::tidyNumber(s.z)}},
    };
    if (const std::string* text = engine::shownText(o)) record["text"] = *text;
    addLook(o, record);
    if (std::optional<bool> on = interactable(o)) record["interactable"] = *on;
    if (const auto* c = o.getComponent<engine::Camera>()) record["cameraSize"] = text::tidyNumber(c->size);
    return record;
}

}  // namespace

nlohmann::ordered_json dumpScene(const engine::Scene& scene) {
    // Made an array explicitly, so an empty scene dumps `[]` and not null.
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const auto& o : scene.objects())
        if (!o->destroyed()) objects.push_back(recordOf(*o));
    return {{"scene", scene.name()}, {"objects", objects}};
}

}  // namespace zorvik::app
