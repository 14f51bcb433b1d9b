#pragma once
// What lets the player walk, turn and swing the detector in the round: the movement and swing
// behaviours, the camera that rides on the detector, the screen fit, the ground choice, the
// search pad, the knob joystick and the platform stick a gamepad drives.
namespace engine {
class GameObject;
class Resources;
class Scene;
struct ScreenSize;
}  // namespace engine

namespace zorvik {

struct MovementParts {
    engine::GameObject* detector = nullptr;  // "Zorvik STEROWANIE"
    engine::GameObject* swingArm = nullptr;  // the part that swings, carrying the head
    engine::GameObject* camera = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* shovel = nullptr;        // "Lopata", whose depth is the round's mode
    engine::GameObject* shovelButton = nullptr;  // "LopataP", mirrored away from the joystick
    engine::GameObject* hud = nullptr;           // the screen canvas
};

void addMovement(engine::Scene& scene, engine::Resources& resources, const MovementParts& parts, float cameraSize);

}  // namespace zorvik
