#include "engine/platform/sdl/PngWriter.hpp"

#ifdef ZORVIK_LIBPNG
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>
#else
#include <SDL_image.h>
#endif

namespace engine {

#ifdef ZORVIK_LIBPNG
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

[[noreturn]] void fail(png_structp png, png_const_charp message) {
    SDL_SetError("%s", message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

bool failWith(const char* why) {
    SDL_SetError("%s", why);
    return false;
}

// libpng reports errors by a long jump back here: nothing in this function has a destructor.
bool writeRows(png_structp png, png_infop info, std::FILE* file, SDL_Surface& rgba, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // One filter for every row: libpng's choice row by row costs more than the compression itself.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, png_uint_32(rgba.w), png_uint_32(rgba.h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool writePng(SDL_Surface& rgba, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return failWith("cannot open the file for writing");
    PngWrite write;
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    if (write.png) write.info = png_create_info_struct(write.png);
    if (!write.info) return failWith("out of memory");
    std::vector<png_bytep> rows(std::size_t(rgba.h));
    for (int y = 0; y < rgba.h; ++y) rows[std::size_t(y)] = static_cast<png_bytep>(rgba.pixels) + y * rgba.pitch;
    if (!writeRows(write.png, write.info, file.get(), rgba, rows.data())) return false;
    return std::fflush(file.get()) == 0 || failWith("cannot write the file");
}
#else
// Without libpng (the browser build), SDL_image's own writer at its own level.
bool writePng(SDL_Surface& rgba, const std::string& path) { return IMG_SavePNG(&rgba, path.c_str()) == 0; }
#endif

}  // namespace engine
