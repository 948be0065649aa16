/*
 * Checks the audio components through their own state and through the list of started plays that
 * AudioSystem keeps. The mixer tests need no world and capture the log directly. The source tests
 * share a fixture with two clips of known length, start sounds in different ways, then count
 * quarter-second frames to find when each one starts or ends. Bad input is expected to warn and
 * keep the earlier value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

TEST(AudioMixerTest, ExposedParametersByNameInDecibels) {
    LogCapture log;
    AudioMixer mixer("Main");
    mixer.ExposeParameter("Music", 0);
    // Starts at a value that the mixer never holds, so a read that wrote nothing would show.
    float value = 5;
    EXPECT_TRUE(mixer.SetFloat("Music", -80));
    EXPECT_TRUE(mixer.GetFloat("Music", value));
    EXPECT_FLOAT_EQ(value, -80);

    EXPECT_FALSE(mixer.SetFloat("Voices", -80));
    EXPECT_FALSE(mixer.GetFloat("Voices", value));
    // A failed GetFloat must not touch its output, so the -80 from the earlier read is still
    // there.
    EXPECT_FLOAT_EQ(value, -80) << "left as it was";
    // NaN is refused like an unknown name, which makes the third warning.
    EXPECT_FALSE(mixer.SetFloat("Music", NAN));
    EXPECT_TRUE(mixer.GetFloat("Music", value));
    EXPECT_FLOAT_EQ(value, -80);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Audio mixer \"Main\" has no exposed parameter \"Voices\""));
}

TEST(AudioMixerTest, GroupsByName) {
    LogCapture log;
    AudioMixer mixer("Main");
    mixer.AddGroup("SFX");
    EXPECT_EQ(mixer.FindGroup("SFX"), (AudioMixerGroup{"Main", "SFX"}));
    // An unknown group comes back as an empty value that tests false.
    EXPECT_FALSE(mixer.FindGroup("Music"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no group \"Music\""));
}

// A source on an object with a one-second clip and a half-second one; frames of a quarter second.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        audio.AddClip({"Theme", 1.0f});
        audio.AddClip({"Click", 0.5f});
        // The tests start this source themselves, so setting a clip must not add a play to the
        // list.
        source.playOnAwake = false;
    }

    // Names in the order the plays started, oldest first.
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> names;
        for (const auto& play : audio.plays())
            names.push_back(play.clip);
        return names;
    }

    testing::TestWorld world{0.25f};
    AudioSystem& audio = world.engine().Module<AudioSystem>();
    GameObject& object = world.Create("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
};

// A play lasts the clip's length divided by the size of the pitch. At pitch 2 the one-second Theme
// takes 0.5 s, so one frame ends still playing and the second ends it. At 0.5 it takes 2 s, eight
// frames, and -1 takes as long as 1.
TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterLengthOverPitch) {
    source.SetClip("Theme");
    struct Case {
        float pitch;
        int framesPlaying;  // quarter-second frames that end still playing
    };
    for (auto [pitch, framesPlaying] : {Case{1, 3}, Case{2, 1}, Case{0.5f, 7}, Case{-1, 3}}) {
        source.SetPitch(pitch);
        source.Play();
        world.Frames(framesPlaying);
        EXPECT_TRUE(source.isPlaying()) << pitch;
        world.Frame();
        EXPECT_FALSE(source.isPlaying()) << pitch;
    }
    source.loop = true;
    source.SetPitch(1);
    source.Play();
    world.Frames(10);
    EXPECT_TRUE(source.isPlaying());
    // Ten frames are 2.5 s, and the time wraps at each loop of 1 s, leaving 0.5.
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
}

TEST_F(AudioSourceTest, PlaysAreRecordedWhenTheyStart) {
    source.SetClip("Theme");
    source.SetVolume(0.5f);
    source.PlayDelayed(0.5f);
    EXPECT_TRUE(source.isPlaying()) << "a delayed start counts as playing";
    // Played while the delayed start is pending, it enters the list at once and does not cancel
    // that start.
    source.PlayOneShot("Click", 0.5f);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Click"}));
    EXPECT_TRUE(audio.plays()[0].oneShot);
    // The source's volume and the one-shot's own multiply: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(audio.plays()[0].volume, 0.25f);
    world.Frame();
    EXPECT_EQ(audio.plays().size(), 1u);
    // The second frame completes the 0.5 s delay, and Theme is recorded now rather than when
    // PlayDelayed was called.
    world.Frame();
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Click", "Theme"}));
    EXPECT_EQ(audio.plays()[1].source, "Speaker");
    EXPECT_FALSE(audio.plays()[1].oneShot);
    world.Frames(3);
    EXPECT_TRUE(source.isPlaying());
    world.Frame();
    EXPECT_FALSE(source.isPlaying()) << "one second after the delayed start";
}

TEST_F(AudioSourceTest, OnlyTheLatestPlaysAreKept) {
    const int extra = 10;
    for (int i = 0; i < static_cast<int>(AudioSystem::kPlayHistory) + extra; ++i)
        source.PlayOneShot("Click", i / 1000.0f);
    ASSERT_EQ(audio.plays().size(), AudioSystem::kPlayHistory);
    // The first ten plays, numbered 0 to 9, were pushed out, so the oldest one left is number 10.
    EXPECT_FLOAT_EQ(audio.plays().front().volume, extra / 1000.0f);
    EXPECT_FLOAT_EQ(audio.plays().back().volume, (AudioSystem::kPlayHistory + extra - 1) / 1000.0f);
}

TEST_F(AudioSourceTest, StopCancelsADelayedStart) {
    source.SetClip("Click");
    source.PlayDelayed(0.25f);
    source.Stop();
    // One second is well past the 0.25 s delay, so a start that was still pending would have been
    // recorded.
    world.Frames(4);
    EXPECT_TRUE(audio.plays().empty());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, SoundRunsInUnscaledTime) {
    source.SetClip("Click");
    source.Play();
    // With game time stopped the half-second clip must still end after two frames, so sounds are
    // not frozen by a pause.
    Time::SetTimeScale(0);
    world.Frames(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
    struct Case {
        float set;
        float volume;
        float pitch;
    };
    // One input goes to both setters to show their different ranges: volume is held to 0..1 and
    // pitch to -3..3, so -1 mutes the source but is a valid pitch.
    for (auto [set, volume, pitch] :
         {Case{0.5f, 0.5f, 0.5f}, Case{-1, 0, -1}, Case{4, 1, 3}, Case{-5, 0, -3}}) {
        source.SetVolume(set);
        source.SetPitch(set);
        EXPECT_FLOAT_EQ(source.volume(), volume) << set;
        EXPECT_FLOAT_EQ(source.pitch(), pitch) << set;
    }
    source.SetVolume(NAN);
    // The last case left the volume at 0, and NaN does not change it.
    EXPECT_FLOAT_EQ(source.volume(), 0);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "volume is not a number"));
}

TEST_F(AudioSourceTest, UnknownClipsAndDisabledSourcesWarnAndPlayNothing) {
    source.SetClip("Theme");
    source.SetClip("Anthem");
    // The unknown name is refused and the clip set before it stays.
    EXPECT_EQ(source.clip(), "Theme");
    source.PlayOneShot("Anthem");
    source.SetEnabled(false);
    source.Play();
    EXPECT_TRUE(audio.plays().empty());
    // One warning each for the unknown clip in SetClip, the unknown clip in PlayOneShot, and Play
    // on the disabled source.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 3);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Audio clip \"Anthem\" not found"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "\"Speaker\" is disabled and cannot play"));

    // A second, enabled source is needed to reach the missing clip, as the first one is disabled
    // and has a clip.
    auto& silent = world.Create("Silent").AddComponent<AudioSource>();
    silent.Play();
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "\"Silent\" has no clip to play"));
}

TEST_F(AudioSourceTest, ActivationPlaysOnAwakeAndDeactivationStops) {
    // Music switched by activating its object.
    GameObject& music = world.Create("Music");
    // Deactivated before the source is added, so that clip and loop are in place when activation
    // starts it. This track leaves playOnAwake at its default, unlike the fixture's source.
    music.SetActive(false);
    auto& track = music.AddComponent<AudioSource>();
    track.SetClip("Theme");
    track.loop = true;
    music.SetActive(true);
    EXPECT_TRUE(track.isPlaying());
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Theme"}));
    music.SetActive(false);
    EXPECT_FALSE(track.isPlaying());
}

TEST(AudioListenerTest, EnabledFlag) {
    testing::TestWorld world;
    auto& listener = world.Create("Camera").AddComponent<AudioListener>();
    // The object stays active, so the component's own flag alone decides the result.
    listener.SetEnabled(false);
    EXPECT_FALSE(listener.isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
