#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/TextLabel.h"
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
    for (const Case& c : {Case{90061, "1d : 1h"},
                          {2 * 86400 + 5 * 3600, "2d : 5h"},
                          {3725, "01:02:05"},
                          {65, "01:05"},
                          {10, "10"},
                          {9, "9"},
                          {0, "0"}})
        EXPECT_EQ(GlimmetsPvPTime::FormatTime(c.seconds, "d", "h", false), c.text) << c.seconds;
    EXPECT_EQ(GlimmetsPvPTime::FormatTime(90061, "d", "h", true), "h1 : d 1");
}

TEST(CountdownTest, LocalisedUnitsKeepThePartBeforeTheUnderscore) {
    engine::testing::TestWorld world;
    auto& registry = world.Create("time").AddComponent<GlimmetsPvPTime>();
    auto& label = world.Create("label").AddComponent<engine::TextLabel>();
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
    EXPECT_FALSE(registry.AddTimer({"a", 5, shown, nullptr}));

    std::vector<std::string> texts;
    for (int tick = 0; tick < 5; ++tick) {
        world.Step(1.0);
        texts.push_back(shown.text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "0", "0"}));
    EXPECT_EQ(ended, 1);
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
    auto record = [&](const std::string& id) { return [&ended, id] { ended.push_back(id); }; };
    for (const char* id : {"zeta", "alpha", "mid"})
        registry.AddTimer({id, 0, label, record(id)});
    // Timers registered by a callback wait for the next tick and keep their own order.
    registry.AddTimer({"late", 1, label, [&] {
                           ended.push_back("late");
                           registry.AddTimer({"b", 0, label, record("b")});
                           registry.AddTimer({"a", 0, label, record("a")});
                       }});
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
        engine::BuildScope build;
        object = &world.Create("glimmet");
        auto& bank = object->AddComponent<SoundSource>();
        bank.sounds = {{SoundType::Attack, "first", "swing", 1.0f, {}},
                       {SoundType::Attack, "second", "swing2", 1.0f, {}},
                       {SoundType::UI, "theme", "theme", 0.5f, {}}};
    }
    const std::vector<engine::AudioPlay>& Plays() {
        return world.engine().Module<engine::AudioSystem>().plays();
    }

    engine::testing::TestWorld world;
    engine::GameObject* object = nullptr;
};

TEST_F(SoundTest, EffectsFollowTheSettingAndTheFirstSoundOfATypePlays) {
    SoundPlayerService::Play(*object, SoundType::Attack, false, false);
    EXPECT_TRUE(Plays().empty());
    world.prefs().SetInt("SoundFxSetting", 1);
    SoundPlayerService::Play(*object, SoundType::Attack, false, false);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "swing");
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
    SoundPlayerService::ChangeSpeed(*object, "first", 2.0f);
    auto* bank = object->GetComponent<SoundSource>();
    for (int i = 0; i < 10; ++i)
        SoundPlayerService::Play(*object, "first", false, true);
    float pitch = bank->Find("first")->source->pitch();
    EXPECT_GE(pitch, 2.0f * std::pow(0.9f, 10.0f) - 1e-4f);
    EXPECT_LE(pitch, 2.0f * std::pow(1.1f, 10.0f) + 1e-4f);
}

}  // namespace
}  // namespace Glimmets
