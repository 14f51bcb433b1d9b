// The names of the scene contract: each template the overlay canvas pastes exists under its name,
// and its copy gets the name the round looks for.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/effects/EffectNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

TEST(ContractNames, EveryPastedTemplateExistsAndItsCopyIsNamedAsTheRoundExpects) {
    const std::pair<std::string_view, std::string_view> pasted[] = {
        {effects::kTLO, effects::kTLOClone},
        {effects::kTloPrzedmiotu, effects::kTloPrzedmiotuClone},
        {effects::kTloOpisuPrzedmiotu, effects::kTloOpisuPrzedmiotuClone},
        {effects::kKoniecGryText, effects::kKoniecGryTextClone},
        {effects::kPauzaText, effects::kPauzaTextClone},
        {effects::kOpis, effects::kOpisClone},
        {effects::kPrzyciskKoniecGry, effects::kPrzyciskKoniecGryClone},
    };
    enginetest::TestWorld world;
    registerScenes(world.engine);
    for (auto [name, copyName] : pasted) {
        const engine::GameObject* original = world.resources.templateObject(name);
        ASSERT_NE(original, nullptr) << name;
        engine::GameObject& copy = world.scene().instantiate(*original);
        EXPECT_EQ(copy.name(), copyName);
        EXPECT_EQ(world.scene().find(copyName), &copy);
    }
    EXPECT_NE(world.resources.templateObject(effects::kNapisIloscPrzedmiotu), nullptr);
}

}  // namespace
}  // namespace zorvik
