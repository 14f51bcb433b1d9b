#pragma once
// Presses on shapes: a touch that begins over the front-most shape presses that shape's object.
// The object's behaviours get onPressDown in that frame, onPressHold in every later frame while the
// touch is held (wherever it has moved to; not in the frame of the down), and onPressUp when it ends.
#include <map>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace engine {

class Input;
class Scene;

class PressDispatcher {
public:
    // Touches listed in consumedFingers, taken by a widget as they begin, press nothing. An object
    // destroyed or deactivated during a press gets no further calls for it.
    void dispatch(Scene& scene, const Input& input, const std::vector<int>& consumedFingers);

private:
    void begin(Scene& scene, const Input& input, int finger, Vector2 pixel);

    std::map<int, ObjectRef> pressed_;  // by finger id
};

}  // namespace engine
