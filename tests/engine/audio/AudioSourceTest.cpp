// Sound sources: play, pause, resume, stop and volume reach the device; a source falls silent when
// it stops being live or is destroyed; a clone starts silent.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "tests/engine/render/DeviceWorld.hpp"

using namespace engine;
using audiotest::Voice;
using rendertest::DeviceWorld;

namespace {

// Starts a world holding one looping source. The pointer is filled in by the start callback and
// refers to an object of that scene, so it must not be used once the scene has been replaced.
struct MusicScene {
    DeviceWorld world;
    AudioSource* music = nullptr;
    MusicScene() {
        world.start([&](Scene& s) {
            music = &s.createObject("Muzyka").addComponent<AudioSource>();
            // Dereferenced without a check, which holds as long as the clip's path is not among
            // the fake device's missing paths.
            music->clip = *world.resources.clip("Muzyka");
            music->clipName = "Muzyka";
            music->loop = true;
        });
    }
    // Voice ids count up from 1 in the order the voices start; at() throws if no voice has that
    // id, which fails the test.
    const Voice& voice(int id) { return world.sound().voices.at(id); }
};

}  // namespace

TEST(AudioSource, PlaysPausesResumesAndStopsItsClip) {
    MusicScene scene;
    AudioSource& music = *scene.music;
    EXPECT_FALSE(music.isPlaying());
    music.setVolume(0.5f);
    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(scene.voice(1).clip, "Muzyka");
    // The volume was set before there was any voice, so the source has to keep it and pass it on
    // when it plays.
    EXPECT_EQ(scene.voice(1).volume, 0.5f);
    EXPECT_TRUE(scene.voice(1).loop);

    music.pause();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(scene.voice(1).state, Voice::State::Paused);
    music.unPause();
    EXPECT_TRUE(music.isPlaying());
    music.setVolume(2);  // kept within 0 to 1
    EXPECT_EQ(scene.voice(1).volume, 1.0f);
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(scene.voice(1).state, Voice::State::Stopped);
}

TEST(AudioSource, PlayStartsAgainFromTheBeginningAfterAPause) {
    MusicScene scene;
    scene.music->play();
    scene.music->pause();
    // Playing after a pause is not a resume: paused voice 1 is stopped and a new voice 2 starts,
    // which leaves two entries in the played list.
    scene.music->play();
    EXPECT_EQ(scene.voice(1).state, Voice::State::Stopped);
    EXPECT_EQ(scene.voice(2).state, Voice::State::Playing);
    EXPECT_EQ(scene.world.sound().played().size(), 2u);
}

TEST(AudioSource, FallsSilentWhenItStopsBeingLive) {
    struct Case {
        const char* name;
        void (*silence)(DeviceWorld&, AudioSource&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers; whatever a case
    // needs comes in through its arguments.
    const Case cases[] = {
        {"object deactivated", [](DeviceWorld&, AudioSource& a) { a.gameObject().setActive(false); }},
        {"source disabled", [](DeviceWorld&, AudioSource& a) { a.setEnabled(false); }},
        {"object destroyed", [](DeviceWorld& w, AudioSource& a) { w.scene().destroy(a.gameObject()); }},
        {"scene replaced", [](DeviceWorld& w, AudioSource&) {
             w.engine.registerScene("Next", [](Scene&) {});
             w.engine.loadScene("Next");
             // Only this case runs a frame before the checks. The other three must silence the
             // source within the call itself.
             w.frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicScene scene;
        scene.music->play();
        // The one-shot becomes voice 2 beside the looping voice 1, so the checks below cover both
        // kinds of sound.
        scene.music->playOneShot(*scene.world.resources.clip("Dig"));
        c.silence(scene.world, *scene.music);
        EXPECT_EQ(scene.voice(1).state, Voice::State::Stopped);
        EXPECT_EQ(scene.voice(2).state, Voice::State::Stopped);
    }
}

TEST(AudioSource, NothingPlaysWhileNotLiveAndPlayOnAwakePlaysWhenItBecomesLive) {
    MusicScene scene;
    scene.music->gameObject().setActive(false);
    scene.music->play();
    // No voice may have been started at all; one that was started and stopped at once would still
    // be in the map.
    EXPECT_TRUE(scene.world.sound().voices.empty());
    scene.music->playOnAwake = true;
    // No frame is run after this, so the activation itself has to start the clip.
    scene.music->gameObject().setActive(true);
    EXPECT_TRUE(scene.music->isPlaying());
}

TEST(AudioSource, ACloneKeepsTheClipButPlaysNothingYet) {
    MusicScene scene;
    scene.music->play();
    GameObject& copy = scene.world.scene().instantiate(scene.music->gameObject());
    AudioSource* cloned = copy.getComponent<AudioSource>();
    EXPECT_FALSE(cloned->isPlaying());
    EXPECT_EQ(cloned->clipName, "Muzyka");
    // If the clone had taken over the original's voice, this stop would silence the original too.
    cloned->stop();
    EXPECT_TRUE(scene.music->isPlaying());
}
