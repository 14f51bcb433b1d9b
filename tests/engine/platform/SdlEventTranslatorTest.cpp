// Desktop and touch-screen events become the engine's touches, keys and app events.
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlEventTranslator.hpp"

using namespace engine;

namespace {

using Kind = PointerEvent::Kind;

// The event starts zeroed and `which` 0 stands for a real mouse; the echo test overwrites it with
// SDL_TOUCH_MOUSEID. Positions are in window points from the top left, as SDL reports them.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event ofType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// With this window a point is two pixels wide and high, and y is flipped, so a mouse at (x, y)
// must come out at (2x, 400 - 2y). googletest builds a new fixture for each test, so no held
// button or finger carries over from one test to the next.
class Translating : public ::testing::Test {
protected:
    // A window of 100 x 200 points drawn at 200 x 400 pixels, as on a high-density display.
    Translating() { translator.setSizes({100, 200}, {200, 400}); }

    // Puts the whole list into one PlatformEvents, as if it had arrived within a single frame.
    // What the translator remembers outlasts the call, so a second feed() in the same test
    // continues from the first. The request that translate() returns is dropped here; the test for
    // full screen calls translate() itself.
    PlatformEvents feed(std::initializer_list<SDL_Event> events) {
        PlatformEvents out;
        for (const SDL_Event& e : events) translator.translate(e, out);
        return out;
    }

    SdlEventTranslator translator;
};

void expectPointer(const PointerEvent& p, Kind kind, int id, Vector2 at) {
    EXPECT_EQ(p.kind, kind);
    EXPECT_EQ(p.id, id);
    EXPECT_FLOAT_EQ(p.position.x, at.x);
    EXPECT_FLOAT_EQ(p.position.y, at.y);
}

TEST_F(Translating, LeftMouseButtonIsTouchZeroInPixelsFromTheBottom) {
    // Five events give three pointers: the motion before the press and the one after the release
    // happen with no button held, so they must leave no trace.
    const PlatformEvents out = feed({mouseMotion(1, 1), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
                                     mouseMotion(30, 50), mouseButton(SDL_MOUSEBUTTONUP, 30, 200),
                                     mouseMotion(40, 40)});
    ASSERT_EQ(out.pointers.size(), 3u);
    // x is 10 * 2 = 20 and y is 400 - 20 * 2 = 360.
    expectPointer(out.pointers[0], Kind::Down, 0, {20, 360});
    expectPointer(out.pointers[1], Kind::Move, 0, {60, 300});
    // The release at y = 200 is on the window's lower edge: 400 - 200 * 2 = 0.
    expectPointer(out.pointers[2], Kind::Up, 0, {60, 0});
}

TEST_F(Translating, OtherButtonsAndTheMouseEchoOfTouchesAreIgnored) {
    SDL_Event echo = mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5);
    // SDL can also report a touch as a mouse event carrying this id. Since the finger events are
    // translated themselves, counting the echo would turn one touch into two.
    echo.button.which = SDL_TOUCH_MOUSEID;
    const PlatformEvents out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), echo});
    EXPECT_TRUE(out.pointers.empty());
}

// Enter is typing's (it ends a field's edit, or presses the framed control).
TEST_F(Translating, ArrowsAndTabAreTheFocusKeys) {
    struct Case {
        SDL_Keycode code;
        Uint16 mod;
        bool repeat;
        std::vector<NavigationKey> keys;
    };
    // An empty key list means that the event must give no navigation at all. Tab appears twice
    // because Shift reverses its direction.
    const Case cases[] = {
        {SDLK_UP, KMOD_NONE, false, {NavigationKey::Up}},
        {SDLK_DOWN, KMOD_NONE, false, {NavigationKey::Down}},
        {SDLK_LEFT, KMOD_NONE, false, {NavigationKey::Left}},
        {SDLK_RIGHT, KMOD_NONE, false, {NavigationKey::Right}},
        {SDLK_TAB, KMOD_NONE, false, {NavigationKey::Next}},
        {SDLK_TAB, KMOD_LSHIFT, false, {NavigationKey::Previous}},
        {SDLK_UP, KMOD_NONE, true, {}},  // a held key moves once
        {SDLK_RETURN, KMOD_NONE, false, {}},
        {SDLK_w, KMOD_NONE, false, {}},
    };
    for (const Case& c : cases) {
        SDL_Event e = key(c.code, c.repeat);
        // key() leaves the modifiers at zero, so the Shift of the Tab row has to be set on the
        // finished event.
        e.key.keysym.mod = c.mod;
        // A new output for each row, since translate() adds to what is already there and an
        // earlier row's keys would spoil the comparison.
        PlatformEvents out;
        translator.translate(e, out);
        EXPECT_EQ(out.navigation, c.keys) << c.code;
        EXPECT_FALSE(out.backKey);
    }
}

TEST_F(Translating, FingersGetTheSmallestFreeTouchIds) {
    // Finger 501 takes id 0 and 502 takes id 1. When 501 lifts, 0 is free again and 503 gets it,
    // although 502 is still down with 1. Finger 999 never went down, so its lifting gives nothing:
    // six events, five pointers.
    const PlatformEvents out = feed({
        finger(SDL_FINGERDOWN, 501, 0.25f, 0.25f),
        finger(SDL_FINGERDOWN, 502, 0.5f, 0.5f),
        finger(SDL_FINGERMOTION, 502, 0.5f, 0.75f),
        finger(SDL_FINGERUP, 501, 0.25f, 0.25f),
        finger(SDL_FINGERDOWN, 503, 1.0f, 1.0f),
        finger(SDL_FINGERUP, 999, 0.0f, 0.0f),
    });
    ASSERT_EQ(out.pointers.size(), 5u);
    // SDL gives finger positions as fractions of the window, from the top left: 0.25 * 200 = 50
    // and 400 - 0.25 * 400 = 300.
    expectPointer(out.pointers[0], Kind::Down, 0, {50, 300});
    expectPointer(out.pointers[1], Kind::Down, 1, {100, 200});
    expectPointer(out.pointers[2], Kind::Move, 1, {100, 100});
    expectPointer(out.pointers[3], Kind::Up, 0, {50, 300});
    expectPointer(out.pointers[4], Kind::Down, 0, {200, 0});
}

// The mouse and the fingers share one set of ids: the held button occupies 0, so the first finger
// must take 1.
TEST_F(Translating, AFingerWhileTheMouseIsHeldIsNotTouchZero) {
    const PlatformEvents out =
        feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)});
    ASSERT_EQ(out.pointers.size(), 2u);
    EXPECT_EQ(out.pointers[1].id, 1);
}

TEST_F(Translating, KeysGiveBackKeyAndFullScreenRequests) {
    struct Case {
        SDL_Keycode code;
        bool repeat;
        bool back;
        SdlEventTranslator::Request request;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, false, true, SdlEventTranslator::Request::None},
        {SDLK_AC_BACK, false, true, SdlEventTranslator::Request::None},
        {SDLK_ESCAPE, true, false, SdlEventTranslator::Request::None},
        {SDLK_F11, false, false, SdlEventTranslator::Request::ToggleFullscreen},
        {SDLK_a, false, false, SdlEventTranslator::Request::None},
    };
    for (const Case& c : cases) {
        PlatformEvents out;
        // The two answers travel separately: the full-screen request is the return value, while
        // the back key is a flag in the output. A held Escape gives neither.
        EXPECT_EQ(translator.translate(key(c.code, c.repeat), out), c.request) << c.code;
        EXPECT_EQ(out.backKey, c.back) << c.code;
    }
}

TEST_F(Translating, LosingFocusAndMinimisingPauseOnceAndComingBackResumes) {
    // Both events mean that the app is going away; together they set a single flag in the same
    // frame.
    const PlatformEvents away = feed({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(away.pause);
    EXPECT_FALSE(away.resume);

    const PlatformEvents back = feed({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(back.pause);
    EXPECT_TRUE(back.resume);

    // The app is already active after the previous feed, so gaining focus again must not resume it
    // a second time. The order of these feeds matters, as each one depends on the state the last
    // one left.
    EXPECT_FALSE(feed({window(SDL_WINDOWEVENT_FOCUS_GAINED)}).resume);
    EXPECT_TRUE(feed({ofType(SDL_APP_WILLENTERBACKGROUND)}).pause);
    EXPECT_TRUE(feed({ofType(SDL_APP_DIDENTERFOREGROUND)}).resume);
}

TEST_F(Translating, ClosingTheWindowQuits) {
    EXPECT_TRUE(feed({ofType(SDL_QUIT)}).quit);
    EXPECT_FALSE(feed({key(SDLK_a)}).quit);
}

TEST_F(Translating, TypingIsListedInTheFramesEventsInOrder) {
    SDL_Event text = ofType(SDL_TEXTINPUT);
    SDL_strlcpy(text.text.text, "ż", sizeof text.text.text);
    SDL_Event more = ofType(SDL_TEXTINPUT);
    SDL_strlcpy(more.text.text, "ab", sizeof more.text.text);

    // Seven key and text events for six entries: the repeated Return is dropped, while the
    // repeated Backspace stays. The keypad's Enter counts as Enter.
    const PlatformEvents out = feed({text, key(SDLK_BACKSPACE), key(SDLK_BACKSPACE, true), more, key(SDLK_RETURN),
                                     key(SDLK_RETURN, true), key(SDLK_KP_ENTER)});

    using K = TextEvent::Kind;
    const std::vector<TextEvent> expected = {{K::Typed, "ż"}, {K::Backspace, {}}, {K::Backspace, {}},
                                             {K::Typed, "ab"}, {K::Enter, {}},    {K::Enter, {}}};
    EXPECT_EQ(out.text, expected) << "a held Backspace repeats, a held Enter does not";
    EXPECT_TRUE(out.pointers.empty());
    EXPECT_FALSE(out.backKey);
}

}  // namespace
