#pragma once
// A picture widget stretched over its rectangle; without a sprite, a plain rectangle of its colour.
#include "engine/render/ui/UiWidget.hpp"

namespace engine {

struct Sprite;

class UiImage : public ComponentOf<UiImage, UiWidget> {
public:
    const Sprite* sprite = nullptr;
    Color color;

    // The colour drawn: dimmed while a button on the same object is not interactable, darkened
    // while it is held down.
    Color shownColor() const;
    void draw(RenderDevice& device, const View& view) const override;
};

}  // namespace engine
