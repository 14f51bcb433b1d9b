/*
 * Lets platform tests run without touching stored data and check what was drawn. One class stands
 * in for the file system the engine writes to, with its contents open to the test; the other loads
 * a picture file into a fixed pixel layout, from which single colours are read or differing pixels
 * counted.
 */
#pragma once
// Helpers for the platform tests: files kept in memory and reading back pixels of a PNG.
#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/FileSystem.hpp"

namespace platform_testing {

class MemoryFileSystem final : public engine::FileSystem {
public:
    const std::string& dataDir() const override { return dir_; }
    std::optional<std::string> read(const std::string& name) override {
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    bool writeAtomic(const std::string& name, const std::string& content) override {
        files[name] = content;
        return true;
    }
    bool exists(const std::string& name) override { return files.count(name) > 0; }
    bool remove(const std::string& name) override { return files.erase(name) > 0; }
    std::optional<std::string> keepAside(const std::string&) override { return std::nullopt; }

    // Public so that a test can look at what was written, or that nothing was.
    std::map<std::string, std::string> files;

private:
    std::string dir_ = "/nonexistent";
};

struct Rgba {
    int r, g, b, a;
    friend bool operator==(Rgba, Rgba) = default;
};

// A PNG read back with SDL_image; rows from the top, as stored.
class Picture {
public:
    // A failed load leaves the surface null. Check loaded() first, as the size and pixel methods
    // use the surface unchecked.
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // RGBA32 puts the bytes in the order r, g, b, a on any machine, which at() relies on.
            pixels_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(pixels_); }
    // A copy would free the same surface twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return pixels_ != nullptr; }
    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    Rgba at(int x, int yFromTop) const {
        // Rows are pitch bytes apart, which may be more than four times the width.
        const auto* p = static_cast<const Uint8*>(pixels_->pixels) + yFromTop * pixels_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels in the rectangle that are not the given colour.
    int countOther(Rgba colour, int x0, int y0, int x1, int y1) const {
        int n = 0;
        // The right and lower bounds are excluded, so 0, 0, 200, 100 covers a 200 by 100 picture
        // exactly.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y) == colour ? 0 : 1;
        return n;
    }

private:
    SDL_Surface* pixels_ = nullptr;
};

}  // namespace platform_testing
