#pragma once
// Watches the store's saves. While they fail (a full or read-only data folder, a folder where the
// store file should be, a browser's storage that refuses or is missing) the player sees why, in
// their language, over the scene, and the store is saved again every few seconds until it takes:
// the game goes on, the last good file stays, and what was played meanwhile reaches the disk once
// there is room.
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {
class Scene;
}

namespace zorvik {

// Our own text table's row of the notice.
inline constexpr int kSaveFailsRow = 1000;
// Its objects: the canvas with the watch, the band shown while saves fail, its text.
inline constexpr std::string_view kSaveNotice = "SaveNotice";
inline constexpr std::string_view kSaveNoticeBand = "SaveNoticeBand";
inline constexpr std::string_view kSaveNoticeText = "SaveNoticeText";

class SaveNotice : public engine::BehaviourOf<SaveNotice> {
public:
    static constexpr float kRetrySeconds = 2;

    engine::ObjectRef notice;  // shown while saves fail
    engine::ObjectRef text;    // its text, set in the player's language when it shows

    void update() override;

private:
    float untilRetry_ = kRetrySeconds;
};

// The notice over a scene: its own screen canvas, a dark band with the text at the top, hidden
// until a save fails. Added to every scene of the game.
void addSaveNotice(engine::Scene& scene);

}  // namespace zorvik
