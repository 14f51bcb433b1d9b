#pragma once
// A render device that records what a frame draws, for checking order, culling, flips, tints and
// positions. Every picture file loads unless listed missing; text pictures are sized from the text.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.hpp"

namespace rendertest {

struct DrawnQuad {
    std::string label;  // the picture's file stem, "text:" + the text, or "fill"
    std::array<engine::Vector2, 4> corners;
    engine::Color color;
    bool flipX = false;
    bool flipY = false;
    engine::Vector2 centre() const;
};

struct TextRequest {
    std::string text;
    engine::TextStyle style;
};

class FakeRenderDevice : public engine::RenderDevice {
public:
    std::optional<engine::TextureId> loadTexture(const std::string& path) override;
    engine::TextureSize textureSize(engine::TextureId id) const override;
    // Each character is half the pixel size wide and a line 1.25 times it high; wrapping makes
    // lines of the wrap width.
    engine::TextureId textTexture(const std::string& utf8, const engine::TextStyle& style) override;
    void beginFrame(engine::ScreenSize screen, engine::Color clear) override;
    void drawQuad(engine::TextureId texture, const std::array<engine::Vector2, 4>& corners, engine::Color tint,
                  bool flipX, bool flipY) override;
    void fillQuad(const std::array<engine::Vector2, 4>& corners, engine::Color color) override;
    void endFrame() override { ++framesEnded; }
    bool capturePng(const std::string&) override { return false; }

    // Labels of the last frame's quads, in drawing order.
    std::vector<std::string> labels() const;
    // The last frame's first quad of that label; fails the test when there is none.
    const DrawnQuad& quad(const std::string& label) const;

    std::set<std::string> missing;                     // paths that fail to load
    std::map<std::string, engine::TextureSize> sizes;  // picture sizes by path; 100 x 100 otherwise
    std::vector<std::string> loads;                    // every path asked for
    std::vector<TextRequest> textRequests;
    std::vector<DrawnQuad> quads;  // the last frame's
    engine::Color clearColor;
    int framesEnded = 0;

private:
    engine::TextureId add(std::string label, engine::TextureSize size);
    std::map<int, std::string> labels_;
    std::map<int, engine::TextureSize> textureSizes_;
    int nextId_ = 1;
};

}  // namespace rendertest
