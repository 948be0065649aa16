/*
 * Checks what startup leaves behind: stored settings, mixer levels, ready services, the splash
 * followed by the sign-in, and the start of services in scenes loaded later. The fixture's tests
 * begin two frames after the scene load. The last test builds its own world instead, because its
 * settings must be stored before that load.
 */
#include <array>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "foundation/loading/LoadingService.h"
#include "foundation/services/Service.h"
#include "foundation/startup/AssetLoaderService.h"
#include "foundation/startup/InitialSettingUpdater.h"
#include "tests/content/StartupFixture.h"

namespace Glimmets {
namespace {

class StartupTest : public StartupFixture {};

// A service of a later scene that counts its starts.
class LaterSceneService : public Service {
public:
    int inits = 0;
    int begins = 0;

    // Init and Begin are counted apart, so a repeat of either one shows up by itself.
    void Init() override { ++inits; }
    void Begin() override {
        ++begins;
        SetReady();
    }
    // The object's name serves as the context, which lets the test fetch two services of this same
    // type by "LaterA" and "LaterB".
    std::string GetContextName() const override { return gameObject().name(); }
};

TEST_F(StartupTest, FirstStartWritesTheSettingsAndSwitchesTheMixerOff) {
    // The fallback of -1 tells a setting that was never written from one written as 0.
    EXPECT_EQ(world.prefs().GetInt("SoundFxSetting", -1), 0);
    EXPECT_EQ(world.prefs().GetInt("MusicSetting", -1), 0);
    EXPECT_EQ(world.prefs().GetInt("VibrationSetting", -1), 1);
    auto mixer = Find("InitializingScene")->GetComponent<InitialSettingUpdater>()->mixer;
    for (const char* parameter : {"FX", "MenuScenes", "UI", "Planet Background",
                                  "Interactive Objects", "Glimmets & NPC", "Music"}) {
        float value = 0;
        ASSERT_TRUE(mixer->GetFloat(parameter, value));
        EXPECT_EQ(value, -80.0f) << parameter;
    }
}

TEST_F(StartupTest, ServicesAreReadyAndTheSplashStartsTheSignIn) {
    for (const char* name :
         {"AssetLoaderService", "LoadingService", "SceneLoadService", "PopupManager"})
        EXPECT_TRUE(locator().Find(name)->IsReady()) << name;
    auto* loading = locator().Get<LoadingService>();
    EXPECT_TRUE(loading->splashPanel->activeInHierarchy());
    // The two steps bracket the end of the splash: not yet at 1.9 s, over by 2.1 s.
    world.Step(1.9);
    EXPECT_FALSE(world.log().Contains("Splash ended"));
    world.Step(0.2);
    EXPECT_TRUE(world.log().Contains("Splash ended"));
    // With nothing stored, the sign-in starts with the device account's e-mail check.
    world.Step(0.5);
    EXPECT_TRUE(world.log().Contains("Http Request: /v1/user/checkEmail"));
}

TEST_F(StartupTest, EachLaterSceneStartsItsOwnServicesOnce) {
    int buildIndex = 90;
    for (const char* name : {"LaterA", "LaterB"})
        scenes().Register(name, buildIndex++, [name](engine::Scene& scene) {
            scene.CreateGameObject(name).AddComponent<LaterSceneService>();
        });
    auto* initializing = locator().Get<AssetLoaderService>();
    scenes().LoadScene("LaterA");
    world.Frames(2);
    auto* a = locator().Get<LaterSceneService>("LaterA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->begins, 1);
    EXPECT_TRUE(a->IsReady());

    scenes().LoadScene("LaterB");
    world.Frames(2);
    auto* b = locator().Get<LaterSceneService>("LaterB");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->inits, 1);
    EXPECT_EQ(b->begins, 1);
    // The first service is read again after LaterB has loaded; a second start of it would make
    // these counts 2.
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->begins, 1);
    EXPECT_EQ(locator().Get<AssetLoaderService>(), initializing);
}

TEST(StartupSettingsTest, StoredSettingsTurnGroupsOn) {
    engine::testing::TestWorld world(1.0f / 60.0f, false);
    world.prefs().SetInt("SoundFxSetting", 1);
    world.prefs().SetInt("MusicSetting", 0);
    Content::RegisterScenes(world.engine());
    world.engine().scenes().LoadScene("InitializingScene");
    world.Frame();
    // The object is taken by its place among the scene's roots, so a change in their order breaks
    // this lookup.
    auto* updater = world.engine()
                        .scenes()
                        .GetSceneByName("InitializingScene")
                        ->GetRootGameObjects()[3]
                        ->GetComponent<InitialSettingUpdater>();
    ASSERT_NE(updater, nullptr);
    float fx = -1, music = -1;
    updater->mixer->GetFloat("FX", fx);
    updater->mixer->GetFloat("Music", music);
    // Sound is stored as 1 and gets the updater's own volume; music is stored as 0 and goes to
    // -80.
    EXPECT_EQ(fx, static_cast<float>(updater->volume));
    EXPECT_EQ(music, -80.0f);
}

}  // namespace
}  // namespace Glimmets
