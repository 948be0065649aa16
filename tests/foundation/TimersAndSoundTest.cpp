/*
 * Covers countdown timers shown in text labels, and sound playback with its settings, pitch,
 * delays and triggers. The timer tests register timers with GlimmetsPvPTime, move the world on and
 * read the label texts or the order of the end callbacks. The sound tests share a fixture whose
 * object carries a small bank of sounds, and they judge results by the plays that AudioSystem
 * records. A final test fires battle events and watches the audio listener switch off and on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <set>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/TextLabel.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/ParticleSound.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundPlayerService.h"
#include "foundation/timers/GlimmetsPvPTime.h"
#include "foundation/timers/RemainingTimeText.h"

namespace Glimmets {
namespace {

using namespace PvP::TimeSystem;

TEST(CountdownTest, TimeTextsFollowTheSpan) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Only the largest units are shown. 90061 is 86400 + 3600 + 61 seconds, so it reads one day
    // and one hour and the last 61 seconds are dropped. Below a day the text is a clock, below an
    // hour the hours go, and below a minute the bare seconds appear without a leading zero.
    for (const Case& c : {Case{90061, "1d : 1h"},
                          {2 * 86400 + 5 * 3600, "2d : 5h"},
                          {3725, "01:02:05"},
                          {65, "01:05"},
                          {10, "10"},
                          {9, "9"},
                          {0, "0"}})
        EXPECT_EQ(GlimmetsPvPTime::FormatTime(c.seconds, "d", "h", false), c.text) << c.seconds;
    // With the last argument true the hours come first and each unit stands before its number. The
    // space inside the day part alone is part of the expected text.
    EXPECT_EQ(GlimmetsPvPTime::FormatTime(90061, "d", "h", true), "h1 : d 1");
}

TEST(CountdownTest, LocalisedUnitsKeepThePartBeforeTheUnderscore) {
    engine::testing::TestWorld world;
    auto& registry = world.Create("time").AddComponent<GlimmetsPvPTime>();
    auto& label = world.Create("label").AddComponent<engine::TextLabel>();
    // These callbacks are static and would outlast this test's world, so they are reset before the
    // check. The part before the underscore is used: "h" from "h_hour" and "g" from "g_gun".
    GlimmetsPvPTime::OnHourTextLocalization = [] { return std::string("h_hour"); };
    GlimmetsPvPTime::OnDayTextLocalization = [] { return std::string("g_gun"); };
    registry.DisplayTime(90061, label);
    GlimmetsPvPTime::OnHourTextLocalization = nullptr;
    GlimmetsPvPTime::OnDayTextLocalization = nullptr;
    EXPECT_EQ(label.text(), "1g : 1h");
}

TEST(CountdownTest, ATimerCountsDownOnlyWhileItsLabelIsShown) {
    engine::testing::TestWorld world;
    world.Create("time").AddComponent<GlimmetsPvPTime>();
    auto& shown = world.Create("shown").AddComponent<engine::TextLabel>();
    auto& hidden = world.Create("hidden").AddComponent<engine::TextLabel>();
    hidden.gameObject().SetActive(false);
    int ended = 0;
    auto& registry = *GlimmetsPvPTime::Instance();
    registry.AddTimer({"a", 3, shown, [&] { ++ended; }});
    registry.AddTimer({"b", 3, hidden, nullptr});
    // The id "a" is taken, so the call is refused and the running timer keeps its 3 seconds; the
    // first text below is "3" and not "5".
    EXPECT_FALSE(registry.AddTimer({"a", 5, shown, nullptr}));

    std::vector<std::string> texts;
    for (int tick = 0; tick < 5; ++tick) {
        world.Step(1.0);
        texts.push_back(shown.text());
    }
    // A tick writes the remaining time and then takes a second off, so a 3 second timer shows 3,
    // 2, 1, 0 and ends on the fourth tick. The fifth leaves the text alone and does not call the
    // end callback again.
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "0", "0"}));
    EXPECT_EQ(ended, 1);
    // The hidden label's timer has not moved in five seconds. Timer "a" has left the registry
    // after ending, so asking for it gives 0 and logs the warning checked below.
    EXPECT_DOUBLE_EQ(registry.GetRemainingTime("b").count(), 3.0);
    EXPECT_DOUBLE_EQ(registry.GetRemainingTime("a").count(), 0.0);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "Not Valid TimerId!"));
}

TEST(CountdownTest, TimersTickInTheOrderTheyWereRegistered) {
    engine::testing::TestWorld world;
    world.Create("time").AddComponent<GlimmetsPvPTime>();
    auto& registry = *GlimmetsPvPTime::Instance();
    auto& label = world.Create("label").AddComponent<engine::TextLabel>();
    std::vector<std::string> ended;
    // The id is captured by value because the returned callback outlives the parameter, while
    // ended is shared by reference.
    auto record = [&](const std::string& id) { return [&ended, id] { ended.push_back(id); }; };
    // The names are deliberately not in alphabetical order, so a registry sorted by id would fail
    // here.
    for (const char* id : {"zeta", "alpha", "mid"})
        registry.AddTimer({id, 0, label, record(id)});
    // Timers registered by a callback wait for the next tick and keep their own order.
    registry.AddTimer({"late", 1, label, [&] {
                           ended.push_back("late");
                           registry.AddTimer({"b", 0, label, record("b")});
                           registry.AddTimer({"a", 0, label, record("a")});
                       }});
    // At one tick a second, the three timers of length 0 end on the first tick, "late" on the
    // second, and the two it registered on the third.
    world.Step(3.5);
    EXPECT_EQ(ended, (std::vector<std::string>{"zeta", "alpha", "mid", "late", "b", "a"}));
}

TEST(CountdownTest, ADestroyedLabelLeavesTheRegistry) {
    engine::testing::TestWorld world;
    world.Create("time").AddComponent<GlimmetsPvPTime>();
    auto& text = world.Create("label").AddComponent<RemainingTimeText>();
    text.gameObject().AddComponent<engine::TextLabel>();
    text.SetEndTime("offer", 30);
    engine::DestroyImmediate(&text.gameObject());
    world.Step(2.0);
    // Clearing the log makes sure that the warning found below comes from the query, which shows
    // that the timer went with its label.
    world.log().Clear();
    GlimmetsPvPTime::Instance()->GetRemainingTime("offer");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "Not Valid TimerId!"));
}

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        auto& audio = world.engine().Module<engine::AudioSystem>();
        audio.AddClip({"swing", 0.5f});
        audio.AddClip({"swing2", 0.5f});
        audio.AddClip({"theme", 30.0f});
        // Stays open to the end of the constructor, so the bank wakes with its sounds already
        // filled in.
        engine::BuildScope build;
        object = &world.Create("glimmet");
        auto& bank = object->AddComponent<SoundSource>();
        // Two entries share the Attack type so that a test can tell which one is chosen by type.
        // Entry names differ from clip names: "first" plays the clip "swing".
        bank.sounds = {{SoundType::Attack, "first", "swing", 1.0f, {}},
                       {SoundType::Attack, "second", "swing2", 1.0f, {}},
                       {SoundType::UI, "theme", "theme", 0.5f, {}}};
    }
    const std::deque<engine::AudioPlay>& Plays() {
        return world.engine().Module<engine::AudioSystem>().plays();
    }

    engine::testing::TestWorld world;
    engine::GameObject* object = nullptr;
};

TEST_F(SoundTest, EffectsFollowTheSettingAndTheFirstSoundOfATypePlays) {
    // With no setting stored, effects count as off and the request leaves no trace.
    SoundPlayerService::Play(*object, SoundType::Attack, false, false);
    EXPECT_TRUE(Plays().empty());
    world.prefs().SetInt("SoundFxSetting", 1);
    SoundPlayerService::Play(*object, SoundType::Attack, false, false);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "swing");
    // Music has its own setting. Effects are on by now, yet the number of plays stays at 1 until
    // MusicSetting is set.
    SoundPlayerService::PlayMusic(*object, "theme", true);
    EXPECT_EQ(Plays().size(), 1u);
    world.prefs().SetInt("MusicSetting", 1);
    SoundPlayerService::PlayMusic(*object, "theme", true);
    EXPECT_TRUE(SoundPlayerService::ControlSound(*object, "theme"));
    SoundPlayerService::Stop(*object, "theme");
    EXPECT_FALSE(SoundPlayerService::ControlSound(*object, "theme"));
}

TEST_F(SoundTest, RandomisedPitchBuildsOnTheLastValue) {
    world.prefs().SetInt("SoundFxSetting", 1);
    engine::AudioSource& source = *object->GetComponent<SoundSource>()->Find("first")->source;
    SoundPlayerService::Play(*object, "first", false, true);
    // Sets the pitch outright, wiping out the random change of the play above, so the sequence
    // below starts from a known 0.5.
    SoundPlayerService::ChangeSpeed(*object, "first", 0.5f);
    EXPECT_EQ(source.pitch(), 0.5f);

    // The same draws, replayed: each play multiplies the pitch by 1 + r / 100, r in -10..10.
    constexpr std::uint32_t kSeed = 7;
    // Seeding here and again before the real plays gives both loops the same numbers, provided
    // that each play draws exactly once. A draw of 5, for example, would take 0.5 to 0.525.
    engine::Random::InitState(kSeed);
    float expected = 0.5f;
    std::set<int> draws;
    for (int i = 0; i < 10; ++i) {
        int r = engine::Random::Range(-10, 11);
        draws.insert(r);
        expected *= 1.0f + r * 0.01f;
    }
    // Guards the test itself: with hardly any variety in the draws, a matching pitch would prove
    // little.
    ASSERT_GT(draws.size(), 2u);
    engine::Random::InitState(kSeed);
    for (int i = 0; i < 10; ++i)
        SoundPlayerService::Play(*object, "first", false, true);
    EXPECT_FLOAT_EQ(source.pitch(), expected);

    // A play without randomising keeps the pitch reached so far and does not return it to a
    // neutral value.
    SoundPlayerService::Play(*object, "first", false, false);
    EXPECT_FLOAT_EQ(source.pitch(), expected);
}

TEST_F(SoundTest, DelayedPlaysWaitOnGameTimeAndDieWithTheirObject) {
    world.prefs().SetInt("SoundFxSetting", 1);
    // At half speed, a step of 0.4 seconds is 0.2 of game time, short of both delays. The next
    // brings it to 0.3, past 0.25 for "theme", and the third to 0.55, past 0.5 for the attack.
    engine::Time::SetTimeScale(0.5f);
    SoundPlayerService::DelayedPlay(*object, SoundType::Attack, 0.5f, false, false);
    SoundPlayerService::DelayedPlay(*object, "theme", 0.25f, true, false);
    world.Step(0.4);
    EXPECT_TRUE(Plays().empty());
    world.Step(0.2);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "theme");
    EXPECT_TRUE(object->GetComponent<SoundSource>()->Find("theme")->source->loop);
    world.Step(0.5);
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_EQ(Plays()[1].clip, "swing");

    SoundPlayerService::DelayedPlay(*object, SoundType::Attack, 0.1f, false, false);
    // The delay of 0.1 would have run out well within the next step, but the waiting play goes
    // with the object it belongs to.
    engine::Destroy(object);
    world.Step(1.0);
    EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(SoundTest, AParticleEffectStartPlaysItsSoundOnceAndShowsNothing) {
    engine::GameObject* effect = nullptr;
    engine::ParticleSystem* particles = nullptr;
    {
        // playOnAwake and the sound name must be set before the components wake. Otherwise the
        // effect could start by itself and spoil the check that nothing has played yet.
        engine::BuildScope build;
        effect = &world.Create("hit effect");
        particles = &effect->AddComponent<engine::ParticleSystem>();
        particles->playOnAwake = false;
        effect->AddComponent<engine::AudioSource>();
        effect->AddComponent<ParticleSound>()._particleSound = "swing";
    }
    world.Frames(2);
    EXPECT_TRUE(Plays().empty());
    particles->Play();
    // Several frames pass to show that one start gives one play, not one for each frame.
    world.Frames(3);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "swing");
    // The particle system serves only as a trigger here: after being started it has no live
    // particles.
    EXPECT_FALSE(particles->isAlive());
}

TEST(SoundManagerTest, TheListenerIsOffForTheLengthOfEachBattle) {
    engine::testing::TestWorld world;
    world.Create("locator").AddComponent<ServiceLocator>();
    engine::GameObject& events = world.Create("events");
    auto& battleStart = events.AddComponent<BattleStartEvent>();
    auto& battleFinished = events.AddComponent<BattleFinishedEvent>();
    auto& listener = world.Create("camera").AddComponent<engine::AudioListener>();
    auto& manager = world.Create("sound").AddComponent<SoundManager>();
    manager.AudioListener = listener;
    world.Frame();

    struct Step {
        std::function<void()> fire;
        bool enabled;
    };
    // Each event is fired with both true and false, because the listener must follow start and
    // finish whatever the argument says.
    const Step steps[] = {
        {[&] { battleStart.Fire(true); }, false},
        {[&] { battleFinished.Fire(false); }, true},
        {[&] { battleStart.Fire(false); }, false},
        {[&] { battleFinished.Fire(true); }, true},
    };
    for (const Step& step : steps) {
        step.fire();
        EXPECT_EQ(listener.enabled(), step.enabled);
    }
    engine::DestroyImmediate(&manager.gameObject());
    // With the manager destroyed, a battle start must neither reach it nor switch the listener
    // off.
    battleStart.Fire(true);
    EXPECT_TRUE(listener.enabled());
}

}  // namespace
}  // namespace Glimmets
