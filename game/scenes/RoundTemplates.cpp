#include "game/scenes/RoundTemplates.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/effects/AnimacjaPrzycisku.hpp"
#include "game/effects/EffectNames.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/round/ZakopywanieDolka.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/scenes/Poziom1Values.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shared/SceneNames.hpp"

namespace zorvik {

namespace {

using engine::ObjectTemplate;

void findPicture(ObjectTemplate& t, engine::Resources& resources, const FindKind& kind) {
    engine::GameObject& root = t.root();
    root.setTag(std::string(tags::kEkwipunek));
    root.transform().setLocalScale({kFindPictureScale, kFindPictureScale, 1});
    addSprite(root, resources, kind.tag());
    // Pressed to see it enlarged with its description.
    root.addComponent<engine::BoxCollider>().size = {2.56f, 2.56f};
    auto& scaling = root.addComponent<SkalowaniePrzedmiotowWEkwipunku>();
    scaling.PowiekszenieSkaliX = kind.enlargeStep;
    scaling.numerPrzedmiotu = std::int16_t(kind.number);
    scaling.wartoscPrzedmiotu = std::int16_t(kind.value);
    scaling.mnoznikWartosciPrzedmiotu = kind.saleMultiplier;
}

void hole(ObjectTemplate& t, engine::Resources& resources) {
    engine::GameObject& root = t.root();
    addSprite(root, resources, "WykopanaZiemia");
    root.addComponent<engine::CircleCollider>().radius = 1.1f;
    root.addComponent<ZakopywanieDolka>();
}

void sprite(ObjectTemplate& t, engine::Resources& resources, const std::string& picture, float scale,
            engine::Color tint = {}) {
    t.root().transform().setLocalScale({scale, scale, 1});
    addSprite(t.root(), resources, picture, tint);
}

// The veil covers any view the screen fit may choose. It is placed in front of the field, but its
// picture lies just behind the captions, the pictures and the description panel that come after
// it, so those stay bright on the dimmed field.
void veil(ObjectTemplate& t, engine::Resources& resources) {
    engine::GameObject& picture = t.createChild("Veil");
    picture.transform().setLocalPosition({0, 0, 2.3f});
    picture.transform().setLocalScale({400, 400, 1});
    addSprite(picture, resources, "Veil", {1, 1, 1, 0.8f});
}

void caption(ObjectTemplate& t, float size, int row) {
    addText(t.root(), "", size);
    addLanguageRow(t.root(), row);
}

// The end-of-round control: it finishes the round held by the shovel of the running scene.
void finishButton(ObjectTemplate& t, engine::Resources& resources, engine::Engine& engine) {
    constexpr engine::Vector2 kSize{4.4f, 1.3f};
    addPictureButton(t.root(), resources, kSize, [&engine] {
        if (!engine.hasScene()) return;
        if (engine::GameObject* shovel = engine.scene().find("Lopata"))
            if (auto* round = shovel->getComponent<Wykopywanie>()) round->ZakonczKoniecGry();
    });
    engine::GameObject& label = t.createChild("Label");
    label.transform().setLocalPosition({0, 0, -0.01f});
    addText(label, "", 0.4f, {0.1f, 0.1f, 0.1f, 1}).fitBox = captionArea(kSize);
    addLanguageRow(label, rows::kFinishTheGame);
    // It pulses: the round is over and this is the way on.
    t.root().addComponent<AnimacjaPrzycisku>();
}

}  // namespace

void registerRoundTemplates(engine::Engine& engine) {
    engine::Resources& r = engine.resources();
    for (const FindKind& kind : findKinds())
        r.registerTemplate(kind.tag(), [&r, kind](ObjectTemplate& t) { findPicture(t, r, kind); });
    r.registerTemplate("WykopanaZiemia", [&r](ObjectTemplate& t) { hole(t, r); });
    r.registerTemplate("ZnaczekWykopanegoPrzedmiotu",
                       [&r](ObjectTemplate& t) { sprite(t, r, "ZnaczekWykopanegoPrzedmiotu", poziom1::kHoleMarkScale); });
    r.registerTemplate(std::string(effects::kTloPrzedmiotu), [&r](ObjectTemplate& t) { sprite(t, r, "TloPrzedmiotu", 1.6f); });
    r.registerTemplate(std::string(effects::kTLO), [&r](ObjectTemplate& t) { veil(t, r); });
    r.registerTemplate(std::string(effects::kTloOpisuPrzedmiotu), [&r](ObjectTemplate& t) { sprite(t, r, "Panel", 2.4f); });
    r.registerTemplate(std::string(effects::kPauzaText), [](ObjectTemplate& t) { caption(t, 1.0f, rows::kPaused); });
    r.registerTemplate(std::string(effects::kKoniecGryText), [](ObjectTemplate& t) { caption(t, 1.0f, rows::kGameOver); });
    // The description of the picture pressed; until then, the row that says none is chosen.
    r.registerTemplate(std::string(effects::kOpis), [](ObjectTemplate& t) { caption(t, 0.45f, rows::kMissingDescription); });
    r.registerTemplate(std::string(effects::kNapisIloscPrzedmiotu), [](ObjectTemplate& t) { addText(t.root(), "", 0.45f); });
    r.registerTemplate(std::string(effects::kPrzyciskKoniecGry), [&r, &engine](ObjectTemplate& t) { finishButton(t, r, engine); });
}

}  // namespace zorvik
