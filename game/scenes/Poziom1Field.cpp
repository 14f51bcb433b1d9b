#include "game/scenes/Poziom1Field.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TiledSpriteRenderer.hpp"
#include "game/round/ObslugaPrzedmiotow.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/scenes/Poziom1Values.hpp"
#include "game/scenes/SceneParts.hpp"

namespace zorvik {

using engine::GameObject;
using engine::Scene;

namespace {

constexpr float kGroundDepth = 8.0f;
constexpr float kBuriedScale = 0.35f;
// Ground tiles: 512-pixel pictures shown twice as large, over the field and a margin.
constexpr float kTileScale = 2.0f;
constexpr float kGroundLeft = -280, kGroundRight = 480, kGroundBottom = -350, kGroundTop = 450;
constexpr float kEdgeVeilDepth = 7.5f;

void buildBuriedFind(Scene& scene, engine::Resources& r, const FindKind& kind, int copy) {
    GameObject& find = scene.createObject(kind.sceneObjectName(copy));
    find.setTag(kind.tag());
    find.transform().setPosition({0, 0, 9});
    find.transform().setLocalScale({kBuriedScale, kBuriedScale, 1});
    addSprite(find, r, kind.tag());
    find.addComponent<engine::CircleCollider>().radius = 1.28f;
    find.addComponent<engine::AudioSource>();
    auto& buried = find.addComponent<ObslugaPrzedmiotow>();
    buried.WartoscPrzedmiotu = kind.value;
    buried.VID = kind.vid;
    for (const DetectorKind& d : detectorKinds()) buried.Audio.push_back(beepClip(d.number, kind.metal));
}

}  // namespace

// Every kind once as "(1)", the copy the detection upgrade clones, then the further copies.

void buildBuriedFinds(Scene& scene, engine::Resources& r) {
    for (int copy = 1; copy <= poziom1::kSceneCopiesPerKind; ++copy)
        for (const FindKind& kind : findKinds()) buildBuriedFind(scene, r, kind, copy);
}

// One ground over the field and a margin; only the tiles in view are drawn.
GameObject& buildGround(Scene& scene, engine::Resources& r) {
    GameObject& ground = scene.createObject("Ground");
    ground.transform().setPosition({(kGroundLeft + kGroundRight) / 2, (kGroundBottom + kGroundTop) / 2, kGroundDepth});
    ground.transform().setLocalScale({kTileScale, kTileScale, 1});
    auto& tiles = ground.addComponent<engine::TiledSpriteRenderer>();
    tiles.sprite = r.sprite("GrassGround");
    tiles.area = {(kGroundRight - kGroundLeft) / kTileScale, (kGroundTop - kGroundBottom) / kTileScale};
    return ground;
}

// Beyond the bounds where the walk stops the ground lies under a veil, so the field's edge is seen
// before the detector reaches it. The veil lies on the ground, under the holes.
void buildFieldEdge(Scene& scene, engine::Resources& r) {
    struct Band {
        float left, bottom, right, top;
    };
    const float top = poziom1::kWalkTop, bottom = poziom1::kWalkBottom;
    const float left = poziom1::kWalkLeft, right = poziom1::kWalkRight;
    const Band bands[] = {
        {kGroundLeft, top, kGroundRight, kGroundTop},
        {kGroundLeft, kGroundBottom, kGroundRight, bottom},
        {kGroundLeft, bottom, left, top},
        {right, bottom, kGroundRight, top},
    };
    const engine::Sprite* veil = r.sprite("Veil");
    if (!veil || veil->size.x <= 0 || veil->size.y <= 0) return;
    for (const Band& band : bands) {
        GameObject& o = scene.createObject("Field Edge");
        o.transform().setPosition({(band.left + band.right) / 2, (band.bottom + band.top) / 2, kEdgeVeilDepth});
        o.transform().setLocalScale({(band.right - band.left) / veil->size.x, (band.top - band.bottom) / veil->size.y, 1});
        addSprite(o, r, "Veil", {1, 1, 1, 0.9f});
    }
}

}  // namespace zorvik
