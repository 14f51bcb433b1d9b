#include "engine/platform/sdl/ClipToScreen.hpp"

namespace engine {
namespace {

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v = a;
    v.position.x = a.position.x + (b.position.x - a.position.x) * t;
    v.position.y = a.position.y + (b.position.y - a.position.y) * t;
    v.tex_coord.x = a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t;
    v.tex_coord.y = a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t;
    return v;
}

// One edge of the frame, the line where one coordinate equals `limit`: keeps the side below it
// (or above it). A cut point is put exactly on the line: a rounding error there would tilt an
// upright quad by a hair, and it could no longer be drawn as a copy (see SdlRenderDevice).
std::vector<SDL_Vertex> clipEdge(const std::vector<SDL_Vertex>& in, float SDL_FPoint::*coordinate, float limit,
                                 bool keepBelow) {
    auto distance = [&](const SDL_Vertex& v) {
        const float d = limit - v.position.*coordinate;
        return keepBelow ? d : -d;
    };
    std::vector<SDL_Vertex> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % in.size()];
        float da = distance(a), db = distance(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            SDL_Vertex cut = between(a, b, da / (da - db));
            cut.position.*coordinate = limit;
            out.push_back(cut);
        }
    }
    return out;
}

}  // namespace

std::vector<SDL_Vertex> clipToScreen(const std::vector<SDL_Vertex>& polygon, float width, float height, float margin) {
    std::vector<SDL_Vertex> p = polygon;
    p = clipEdge(p, &SDL_FPoint::x, -margin, false);
    p = clipEdge(p, &SDL_FPoint::x, width + margin, true);
    p = clipEdge(p, &SDL_FPoint::y, -margin, false);
    p = clipEdge(p, &SDL_FPoint::y, height + margin, true);
    return p.size() >= 3 ? p : std::vector<SDL_Vertex>{};
}

}  // namespace engine
