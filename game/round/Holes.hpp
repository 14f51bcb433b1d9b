#pragma once
// The holes dug in a round. A hole keeps its place after it is filled (its minimap mark stays);
// its index in the list is its name in the scene. The store keeps them as four parallel lists.
#include <vector>

namespace zorvik {

struct Hole {
    float x = 0, y = 0;   // world position on the field
    bool filled = false;  // filled back in: not brought back with a restored round
    friend bool operator==(const Hole&, const Hole&) = default;
};

}  // namespace zorvik
