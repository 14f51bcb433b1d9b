// The headless platform draws with the same code as the window, into a picture a test can read.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/render/RenderDevice.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

using namespace engine;
using platform_testing::Picture;
using platform_testing::Rgba;

namespace {

constexpr Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
    white{255, 255, 255, 255}, cyan{0, 255, 255, 255};
constexpr Color clearBlack{0, 0, 0, 1};

TextStyle sized(int pixels) {
    TextStyle style;
    style.pixelSize = pixels;
    return style;
}

class HeadlessDrawing : public ::testing::Test {
protected:
    // 200 x 100 pixels; PNG rows count from the top, engine positions from the bottom.
    Picture capture() {
        device().endFrame();
        platform.present();
        EXPECT_TRUE(device().capturePng(folder.file("frame.png")));
        return Picture(folder.file("frame.png"));
    }
    RenderDevice& device() { return platform.renderDevice(); }

    // An 8 x 8 picture in quarters: red top-left, green top-right, blue bottom-left, white
    // bottom-right. (SDL's software geometry samples a 2 x 2 picture wrongly.) With a see-through
    // corner pixel it is drawn blended.
    TextureId quarters(bool seeThroughCorner = false) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool top = y < 4, left = x < 4;
                const Uint8 alpha = seeThroughCorner && x == 0 && y == 0 ? 0 : 255;
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, top == left ? 255 : 0, left ? 0 : 255,
                                top ? 0 : 255, alpha);
            }
        const std::string name = seeThroughCorner ? "quarters-corner.png" : "quarters.png";
        IMG_SavePNG(s, folder.file(name).c_str());
        SDL_FreeSurface(s);
        return device().loadTexture(folder.file(name)).value();
    }

    testing_support::TempFolder folder;
    platform_testing::MemoryFileSystem files;
    HeadlessPlatform platform{files, {{200, 100}, 1.0 / 60, {}}};
};

TEST_F(HeadlessDrawing, QuadNearTheBottomLandsInTheBottomRowsOfThePicture) {
    device().beginFrame(platform.screenSize(), clearBlack);
    device().fillQuad({{{10, 10}, {60, 10}, {60, 40}, {10, 40}}}, {1, 0, 0, 1});
    const Picture shot = capture();

    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), 200);
    EXPECT_EQ(shot.height(), 100);
    EXPECT_EQ(shot.at(35, 100 - 25), red);
    EXPECT_EQ(shot.at(35, 25), black);
    EXPECT_EQ(shot.at(100, 50), black);
}

TEST_F(HeadlessDrawing, RotatedQuadCoversItsDiamondOnly) {
    device().beginFrame(platform.screenSize(), clearBlack);
    // A square turned 45 degrees about (100, 50).
    device().fillQuad({{{100, 20}, {130, 50}, {100, 80}, {70, 50}}}, {1, 0, 0, 1});
    const Picture shot = capture();

    EXPECT_EQ(shot.at(100, 50), red);
    EXPECT_EQ(shot.at(100, 100 - 75), red);
    // Inside the square's bounding box but outside the diamond.
    EXPECT_EQ(shot.at(125, 100 - 25), black);
    EXPECT_EQ(shot.at(75, 100 - 75), black);
}

TEST_F(HeadlessDrawing, FlipsSwapTheCornersAndTintMultiplies) {
    const TextureId texture = quarters();
    EXPECT_EQ(device().textureSize(texture).width, 8);
    struct Case {
        bool flipX, flipY;
        Color tint;
        Rgba bottomLeft;
    };
    const Case cases[] = {
        {false, false, {1, 1, 1, 1}, blue},
        {true, false, {1, 1, 1, 1}, white},
        {false, true, {1, 1, 1, 1}, red},
        {true, true, {1, 1, 1, 1}, green},
        {true, false, {0, 1, 1, 1}, cyan},
    };
    for (const Case& c : cases) {
        device().beginFrame(platform.screenSize(), clearBlack);
        device().drawQuad(texture, {{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}, c.tint, c.flipX, c.flipY);
        EXPECT_EQ(capture().at(3, 97), c.bottomLeft) << "flipX " << c.flipX << " flipY " << c.flipY;
    }
}

TEST_F(HeadlessDrawing, TextIsDrawnInWhiteAndTakesItsColourFromTheTint) {
    const TextureId text = device().textTexture("Zorvik", sized(40));
    const TextureSize size = device().textureSize(text);
    ASSERT_TRUE(text);
    EXPECT_GT(size.width, size.height);
    EXPECT_GE(size.height, 40);

    device().beginFrame(platform.screenSize(), clearBlack);
    device().drawQuad(text, {{{0, 0}, {float(size.width), 0}, {float(size.width), float(size.height)},
                              {0, float(size.height)}}},
                      {0, 1, 0, 1}, false, false);
    const Picture shot = capture();

    const int inked = shot.countOther(black, 0, 100 - size.height, size.width, 100);
    EXPECT_GT(inked, 100);
    EXPECT_EQ(shot.countOther(black, size.width, 0, 200, 100), 0);
}

TEST_F(HeadlessDrawing, SameTextAndStyleGiveTheCachedPicture) {
    const TextureId first = device().textTexture("Wynik", sized(20));
    TextStyle bold = sized(20), right = sized(20);
    bold.bold = true;
    right.align = TextAlign::Right;
    EXPECT_EQ(device().textTexture("Wynik", sized(20)), first);
    EXPECT_NE(device().textTexture("Wynik", bold), first);
    EXPECT_NE(device().textTexture("Wynik", right), first);
}

TEST_F(HeadlessDrawing, StaleTextureIdDrawsNothing) {
    device().beginFrame(platform.screenSize(), clearBlack);
    device().drawQuad(TextureId{999}, {{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}, {1, 1, 1, 1}, false, false);
    EXPECT_EQ(capture().countOther(black, 0, 0, 200, 100), 0);
}

TEST_F(HeadlessDrawing, MissingPictureAndEarlyCaptureAreRefusedWithALogLine) {
    Log::Capture log;
    EXPECT_FALSE(device().loadTexture(folder.file("nothing.png")));
    EXPECT_FALSE(device().capturePng(folder.file("early.png")));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot capture \"" + folder.file("early.png") + "\": no frame drawn yet"));
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace

// A small see-through picture stretched far past the frame (a veil over the screen) still darkens
// every pixel: the part inside the frame keeps its colour and alpha.
TEST_F(HeadlessDrawing, ASeeThroughPictureStretchedFarPastTheFrameDarkensIt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 128));
    IMG_SavePNG(s, folder.file("veil.png").c_str());
    SDL_FreeSurface(s);
    TextureId veil = device().loadTexture(folder.file("veil.png")).value();
    device().beginFrame(platform.screenSize(), {1, 1, 1, 1});
    device().drawQuad(veil, {{{-3000, -3000}, {3200, -3000}, {3200, 3100}, {-3000, 3100}}}, {1, 1, 1, 1}, false, false);
    Picture shot = capture();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{100, 50}, std::pair{199, 99}}) {
        Rgba p = shot.at(x, y);
        EXPECT_NEAR(p.r, 127, 3) << x << "," << y;
        EXPECT_NEAR(p.g, 127, 3) << x << "," << y;
    }
}

// Pictures without see-through pixels are drawn without blending, SDL's fast path; a tint that
// fades one still blends it, and a see-through one always blends.
TEST_F(HeadlessDrawing, OpaquePicturesCoverAndFadedOnesStillBlend) {
    auto picture = [&](const std::string& name, Uint8 alpha) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, alpha));
        IMG_SavePNG(s, folder.file(name).c_str());
        SDL_FreeSurface(s);
        return device().loadTexture(folder.file(name)).value();
    };
    const TextureId solid = picture("solid.png", 255), half = picture("half.png", 128);
    struct Case {
        TextureId texture;
        float tintAlpha;
        int red, blue;  // the middle pixel over a blue frame
    };
    const Case cases[] = {{solid, 1, 255, 0}, {solid, 0.5f, 128, 127}, {half, 1, 128, 127}};
    for (const Case& c : cases) {
        device().beginFrame(platform.screenSize(), {0, 0, 1, 1});
        device().drawQuad(c.texture, {{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}, {1, 1, 1, c.tintAlpha}, false, false);
        const Rgba p = capture().at(100, 50);
        EXPECT_NEAR(p.r, c.red, 3) << "tint alpha " << c.tintAlpha;
        EXPECT_NEAR(p.b, c.blue, 3) << "tint alpha " << c.tintAlpha;
        EXPECT_EQ(p.a, 255) << "tint alpha " << c.tintAlpha << (c.texture == half ? ", half" : "");
    }
}

// An opaque picture stretched past the frame, mirrored or not, is drawn as a copy: each quarter
// lands where it should.
TEST_F(HeadlessDrawing, AnOpaquePictureStretchedPastTheFrameKeepsItsQuartersAndMirroring) {
    const TextureId picture = quarters();
    struct Case {
        bool flipX, flipY;
        Rgba topLeft, bottomRight;
    };
    for (const Case& c : {Case{false, false, red, white}, Case{true, false, green, blue}, Case{false, true, blue, green},
                          Case{true, true, white, red}}) {
        device().beginFrame(platform.screenSize(), clearBlack);
        device().drawQuad(picture, {{{-100, -50}, {300, -50}, {300, 150}, {-100, 150}}}, {1, 1, 1, 1}, c.flipX, c.flipY);
        Picture shot = capture();
        EXPECT_EQ(shot.at(60, 10), c.topLeft) << c.flipX << c.flipY;
        EXPECT_EQ(shot.at(140, 90), c.bottomRight) << c.flipX << c.flipY;
    }
}

// A picture turned by a right angle shows turned, not mirrored, whether it covers what lies behind
// it or is blended: the tutorial's arrows point left and right this way.
TEST_F(HeadlessDrawing, PicturesTurnedByRightAnglesShowTurned) {
    // The square x 70..130, y 20..80 of the frame; its corners from the bottom-left, anticlockwise.
    const std::array<Vector2, 4> square{{{70, 20}, {130, 20}, {130, 80}, {70, 80}}};
    struct Case {
        int quarterTurns;  // anticlockwise
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {0, red, green, blue, white},
        {1, green, white, red, blue},
        {2, white, blue, green, red},
        {3, blue, red, white, green},
    };
    for (bool blended : {false, true}) {
        const TextureId picture = quarters(blended);
        for (const Case& c : cases) {
            std::array<Vector2, 4> corners;
            for (int i = 0; i < 4; ++i) corners[i] = square[(i + c.quarterTurns) % 4];
            device().beginFrame(platform.screenSize(), clearBlack);
            device().drawQuad(picture, corners, {1, 1, 1, 1}, false, false);
            const Picture shot = capture();
            const std::string what =
                std::to_string(90 * c.quarterTurns) + (blended ? " degrees, blended" : " degrees");
            EXPECT_EQ(shot.at(85, 100 - 65), c.topLeft) << what;
            EXPECT_EQ(shot.at(115, 100 - 65), c.topRight) << what;
            EXPECT_EQ(shot.at(85, 100 - 35), c.bottomLeft) << what;
            EXPECT_EQ(shot.at(115, 100 - 35), c.bottomRight) << what;
            EXPECT_EQ(shot.at(60, 50), black) << what;
        }
    }
}

// Opaque pictures drawn turned keep their place in the drawing order: what is drawn after them
// lies on top, and a second one after that lies on top again; around them the frame shows through.
TEST_F(HeadlessDrawing, TurnedOpaquePicturesKeepTheirPlaceInTheDrawingOrder) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, folder.file("solid.png").c_str());
    SDL_FreeSurface(s);
    const TextureId solid = device().loadTexture(folder.file("solid.png")).value();
    auto diamond = [](float x, float y) {
        return std::array<Vector2, 4>{{{x, y - 30}, {x + 30, y}, {x, y + 30}, {x - 30, y}}};
    };
    const Rgba frame{0, 0, 255, 255};

    device().beginFrame(platform.screenSize(), {0, 0, 1, 1});
    device().drawQuad(solid, diamond(60, 50), {1, 1, 1, 1}, false, false);
    device().fillQuad({{{50, 40}, {70, 40}, {70, 60}, {50, 60}}}, {0, 1, 0, 1});
    device().drawQuad(solid, diamond(140, 50), {1, 1, 1, 1}, false, false);
    device().fillQuad({{{150, 40}, {170, 40}, {170, 60}, {150, 60}}}, {0, 1, 0, 0.5f});
    const Picture shot = capture();

    EXPECT_EQ(shot.at(60, 50), green);
    EXPECT_EQ(shot.at(60, 100 - 75), red);
    EXPECT_EQ(shot.at(40, 50), red);
    EXPECT_EQ(shot.at(140, 50), red);
    EXPECT_EQ(shot.at(140, 100 - 22), red);
    const Rgba mixed = shot.at(158, 50);
    EXPECT_NEAR(mixed.r, 127, 3);
    EXPECT_NEAR(mixed.g, 127, 3);
    for (auto [x, y] : {std::pair{5, 5}, std::pair{100, 50}, std::pair{195, 95}, std::pair{35, 100 - 75}})
        EXPECT_EQ(shot.at(x, y), frame) << x << "," << y;
}

// A picture drawn at one size and then at another (the view zoomed, the window resized) shows at
// the size it is drawn now, blended or not, and again at the first size afterwards.
TEST_F(HeadlessDrawing, APictureDrawnAtAnotherSizeShowsAtThatSize) {
    for (bool blended : {false, true}) {
        const TextureId picture = quarters(blended);
        for (int round = 0; round < 2; ++round) {
            const std::string what = std::string(blended ? "blended" : "opaque") + ", round " + std::to_string(round);
            device().beginFrame(platform.screenSize(), clearBlack);
            device().drawQuad(picture, {{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}, {1, 1, 1, 1}, false, false);
            Picture large = capture();
            EXPECT_EQ(large.at(150, 75), white) << what;
            EXPECT_EQ(large.at(150, 25), green) << what;

            device().beginFrame(platform.screenSize(), clearBlack);
            device().drawQuad(picture, {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}}, {1, 1, 1, 1}, false, false);
            Picture small = capture();
            EXPECT_EQ(small.at(25, 100 - 12), blue) << what;
            EXPECT_EQ(small.at(75, 100 - 12), white) << what;
            EXPECT_EQ(small.at(75, 100 - 37), green) << what;
            EXPECT_EQ(small.at(150, 50), black) << what;
            EXPECT_EQ(small.at(50, 25), black) << what;
        }
    }
}

// A picture file is read for its size when loaded and decoded only when first drawn: a file whose
// header is sound but whose pixels are broken loads with its size, and fails, once and with a log
// line, when it is drawn; it then draws nothing. A file that is no PNG at all is refused at once.
TEST_F(HeadlessDrawing, PicturesAreDecodedWhenFirstDrawn) {
    const TextureId whole = quarters();
    const std::string header = folder.read("quarters.png").substr(0, 33);
    folder.write("broken.png", header + "no pixels here");
    folder.write("not-a-picture.png", "plain text, not a picture at all");
    Log::Capture log;
    const std::optional<TextureId> broken = device().loadTexture(folder.file("broken.png"));
    ASSERT_TRUE(broken);
    EXPECT_EQ(device().textureSize(*broken).width, 8);
    EXPECT_EQ(device().textureSize(*broken).height, 8);
    EXPECT_EQ(device().textureSize(whole).width, 8);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(device().loadTexture(folder.file("not-a-picture.png")));
    EXPECT_EQ(log.lines().size(), 1u);

    for (int frame = 0; frame < 2; ++frame) {
        device().beginFrame(platform.screenSize(), clearBlack);
        device().drawQuad(*broken, {{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}, {1, 1, 1, 1}, false, false);
        device().drawQuad(whole, {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}}, {1, 1, 1, 1}, false, false);
        Picture shown = capture();
        EXPECT_EQ(shown.at(150, 50), black) << frame;
        EXPECT_EQ(shown.at(75, 100 - 12), white) << frame;
    }
    EXPECT_EQ(log.lines().size(), 2u);
    const std::string failed = "cannot load picture \"" + folder.file("broken.png") + "\": ";
    EXPECT_EQ(log.lines().back().level, LogLevel::Error);
    EXPECT_EQ(log.lines().back().text.rfind(failed, 0), 0u) << log.lines().back().text;
}
