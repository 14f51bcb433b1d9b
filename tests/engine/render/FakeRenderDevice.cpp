/*
 * Stands in for a graphics device by keeping lists instead of drawing. Loading a picture or
 * rasterising a text hands out a new texture id with a label and a size, and drawing looks the
 * label up again, so tests can name quads by what they show. The quads belong to one frame, while
 * the load and text request lists grow over the device's whole life.
 */
#include "tests/engine/render/FakeRenderDevice.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace rendertest {

engine::Vector2 DrawnQuad::centre() const {
    engine::Vector2 sum;
    for (engine::Vector2 c : corners) sum = sum + c;
    return sum * 0.25f;
}

engine::TextureId FakeRenderDevice::add(std::string label, engine::TextureSize size) {
    engine::TextureId id{nextId_++};
    labels_[id.value] = std::move(label);
    textureSizes_[id.value] = size;
    return id;
}

std::optional<engine::TextureId> FakeRenderDevice::loadTexture(const std::string& path) {
    loads.push_back(path);
    if (missing.count(path)) return std::nullopt;
    // The label is the file name without folders or extension: "assets/Coin.png" gives "Coin".
    // With no slash, npos + 1 wraps to 0 and the whole path is kept.
    auto size = sizes.find(path);
    std::string stem = path.substr(path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find_last_of('.'));
    return add(stem, size != sizes.end() ? size->second : engine::TextureSize{100, 100});
}

engine::TextureSize FakeRenderDevice::textureSize(engine::TextureId id) const {
    auto it = textureSizes_.find(id.value);
    return it != textureSizes_.end() ? it->second : engine::TextureSize{};
}

engine::TextureId FakeRenderDevice::textTexture(const std::string& utf8, const engine::TextStyle& style) {
    textRequests.push_back({utf8, style});
    // The width counts UTF-8 bytes, so the expected sizes in tests are simplest with ASCII text:
    // "abcd" at 20 pixels is 4 * 20 / 2 = 40 wide.
    int width = int(utf8.size()) * style.pixelSize / 2;
    int lines = 1;
    if (style.wrapWidth > 0 && width > style.wrapWidth) {
        // Rounds up: 100 pixels wrapped at 60 gives (100 + 59) / 60 = 2 lines.
        lines = (width + style.wrapWidth - 1) / style.wrapWidth;
        width = style.wrapWidth;
    }
    return add("text:" + utf8, {width, int(std::lround(lines * style.pixelSize * 1.25))});
}

void FakeRenderDevice::beginFrame(engine::ScreenSize, engine::Color clear) {
    // Cleared at the start rather than the end of a frame, so a finished frame stays readable
    // until the next begins.
    quads.clear();
    clearColor = clear;
}

void FakeRenderDevice::drawQuad(engine::TextureId texture, const std::array<engine::Vector2, 4>& corners,
                                engine::Color tint, bool flipX, bool flipY) {
    quads.push_back({labels_.at(texture.value), corners, tint, flipX, flipY});
}

void FakeRenderDevice::fillQuad(const std::array<engine::Vector2, 4>& corners, engine::Color color) {
    quads.push_back({"fill", corners, color, false, false});
}

std::vector<std::string> FakeRenderDevice::labels() const {
    std::vector<std::string> out;
    for (const DrawnQuad& q : quads) out.push_back(q.label);
    return out;
}

const DrawnQuad& FakeRenderDevice::quad(const std::string& label) const {
    for (const DrawnQuad& q : quads)
        if (q.label == label) return q;
    // This marks the test as failed but does not stop it, so a quad must still be returned; the
    // static one outlives the call.
    ADD_FAILURE() << "nothing drawn as " << label;
    static const DrawnQuad none;
    return none;
}

}  // namespace rendertest
