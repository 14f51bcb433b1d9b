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

// One edge of the frame: keeps the side where `distance` is not negative.
template <class Distance>
std::vector<SDL_Vertex> clipEdge(const std::vector<SDL_Vertex>& in, Distance distance) {
    std::vector<SDL_Vertex> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % in.size()];
        float da = distance(a), db = distance(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(between(a, b, da / (da - db)));
    }
    return out;
}

}  // namespace

std::vector<SDL_Vertex> clipToScreen(const std::vector<SDL_Vertex>& polygon, float width, float height, float margin) {
    std::vector<SDL_Vertex> p = polygon;
    p = clipEdge(p, [&](const SDL_Vertex& v) { return v.position.x + margin; });
    p = clipEdge(p, [&](const SDL_Vertex& v) { return width + margin - v.position.x; });
    p = clipEdge(p, [&](const SDL_Vertex& v) { return v.position.y + margin; });
    p = clipEdge(p, [&](const SDL_Vertex& v) { return height + margin - v.position.y; });
    return p.size() >= 3 ? p : std::vector<SDL_Vertex>{};
}

}  // namespace engine
