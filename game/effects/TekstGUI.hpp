#pragma once
// The first round's tutorial, on the round camera: a welcome, how to move, how to search, what
// to do with the first find and a closing text, each step waiting for what the player does. The
// round reports through the class-wide flags below; they outlive a scene and are all false when
// the program starts. After every frame's movement it also pins the detector while the first find
// waits to be dug.
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "game/shared/AfterUpdateOrder.hpp"

namespace zorvik {

class TekstGUI : public engine::BehaviourOf<TekstGUI> {
public:
    // The detector is pinned where it was when the first find was detected.
    static inline bool blokadaRuchu = false;
    // A buried object has been detected.
    static inline bool wykrytyPrzedmiot = false;
    // A buried object has been dug out.
    static inline bool wykopanyPrzedmiot = false;
    // The exit question is up: the game stands still.
    static inline bool graZatrzymana = false;

    const engine::GameObject* PowitanieText = nullptr;      // the welcome
    const engine::GameObject* SterowanieText1 = nullptr;    // how to move
    const engine::GameObject* SterowanieIkonki1 = nullptr;  // marks over the touch regions that move
    const engine::GameObject* SterowanieText2 = nullptr;    // how to search
    const engine::GameObject* SterowanieText3 = nullptr;    // what to do with the first find
    const engine::GameObject* OstatniText = nullptr;        // the closing text
    engine::Vector3 lastPos;     // the camera before the first move, the detector once pinned
    engine::Quaternion lastRot;  // the pinned detector's rotation
    engine::ObjectRef wykrywacz;  // the walked detector
    engine::ObjectRef lopata;     // the shovel: its depth is the round's mode

    void start() override;
    // First of the after-update phase: the view then follows the pinned pose.
    void lateUpdate() override;
    int lateUpdateOrder() const override { return afterUpdate::kMovementLock; }

    // Fade in, 51 steps: the object rides on the camera, upright in the view.
    engine::Routine AnimacjaPokazaniaTekstu(engine::ObjectRef object, float SzybkoscAnimacji);
    // Fade out after a delay, 51 steps, then the object goes.
    engine::Routine AnimacjaZniknieciaTekstu(engine::ObjectRef object, float SzybkoscAnimacji, float opoznienie);
    // A copy of a template over the camera for a time, faded in and out when it is a text; ends
    // once the copy is gone.
    engine::Routine WklejObjektNaCzas(bool tekst, const engine::GameObject* objekt, float czasWklejenia,
                                      float SzybkoscEfektu);

private:
    engine::Routine Samouczek();
    engine::ObjectRef pasteAtCamera(const engine::GameObject& original);
    void attachToCamera(engine::GameObject& object);
    void letShovelButtonWork(bool usable);
    // The player has moved the view while the field was in play.
    bool movedSinceLastPos() const;
    // The field is in play: no screen up, the exit question closed.
    bool inPlay() const;
    void hideTextsWhilePaused();
    bool modeIs(float a, float b) const;

    engine::ObjectRef Kamera;
    engine::ObjectRef shovelButton;
    std::vector<engine::ObjectRef> pasted_;  // the texts and marks this tutorial put on the view
    // The lock pins only a pose this tutorial recorded: a lock that a restored round's screen
    // hands back, with no tutorial running, leaves the detector where it is.
    bool poseRecorded = false;
};

}  // namespace zorvik
