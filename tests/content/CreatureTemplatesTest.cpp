#include <gtest/gtest.h>

#include <set>

#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPControllerService.h"
#include "content/battle/PlayerTemplate.h"
#include "content/creatures/CreatureSkillRegistry.h"
#include "content/creatures/CreatureTemplates.h"
#include "content/creatures/HealthPanelBuilder.h"
#include "engine/AssetCatalogue.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "foundation/services/ServiceLocator.h"
#include "hud/widgets/CollectedBuffUIController.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/PvPAllGlimmets.h"

namespace Glimmets::Content {
namespace {

// A kit skill as the registry would make it; records its class.
class NamedSkill : public PvP::Skill {
public:
    // Both fields are filled by the factory right after the component is added, and the tests read
    // the settings back from here.
    std::string className;
    nlohmann::json settings;

    // The overrides do nothing, so creatures can be built without the real skills and their
    // dependencies.
    void Init(PvP::PvPCharacterStateMachine&, const PvPGlimmetSkillData&, PvP::SkillTeam) override {
    }
    void SetSkillInfo() override {}
    void Use() override {}
    void BindToTargetingJoystick(PvP::TargetingJoystick&, bool) override {}
    void UnBindToTargetingJoystick() override {}
    void ResetSkill() override {}
    void AvailableSkillVisual() override {}
    void NonAvailableSkillVisual() override {}
    void SendProjectile(const engine::Vector3&) override {}
};

class CreatureTemplatesTest : public ::testing::Test {
protected:
    // Every class the creature files name, registered as a recording skill.
    void RegisterAllClasses() {
        auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
        catalogue.RegisterDataFile("PvPAllGlimmets", "data/PvPAllGlimmets.json");
        const auto glimmets = *ReadDataAsset<std::vector<GlimmetContent>>("PvPAllGlimmets");
        for (const auto& glimmet : glimmets) {
            // The prefix gives the test its own keys for the creature files, apart from keys
            // registered under other names.
            const std::string key = "test/" + glimmet.PersistentData.AssetCode;
            catalogue.RegisterDataFile(
                key, "data/creatures/" + glimmet.PersistentData.AssetCode + ".json");
            const auto data = *ReadDataAsset<CreatureTemplateData>(key);
            // Each factory copies its class name, since the data read in this pass is gone by the
            // time a creature is built.
            for (const auto& form : data.Forms)
                for (const auto& skill : form.Skills)
                    CreatureSkillRegistry::Instance().Register(
                        skill.Class,
                        [name = skill.Class](engine::GameObject& f, const nlohmann::json& s) {
                            auto& made = f.AddComponent<NamedSkill>();
                            made.className = name;
                            // The settings are copied too, so that clip names and shoot points can
                            // be checked after the template has been instantiated.
                            made.settings = s;
                            return &made;
                        });
        }
    }

    // The helpers and tests reach the engine through Engine::Current(), so they depend on this
    // world being alive.
    engine::testing::TestWorld world;
};

TEST_F(CreatureTemplatesTest, EveryCreatureHasATemplateWithTwoFormsOfThreeSkillsAndTheirClips) {
    // Has to run before any creature is instantiated: a class the registry does not know leaves
    // its skill slot empty.
    RegisterAllClasses();
    // The number of templates registered, which changes whenever a creature is added or removed.
    EXPECT_EQ(RegisterCreatureTemplates(), 8);
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    const auto glimmets = *ReadDataAsset<std::vector<GlimmetContent>>("PvPAllGlimmets");
    for (const auto& glimmet : glimmets) {
        SCOPED_TRACE(glimmet.BattleTemplate);
        // Four pictures are checked per creature, including the one of its first skill; at(0)
        // throws if the creature has no skill data at all.
        const auto& pictures = glimmet.PersistentData.UIData;
        for (const auto* sprite : {&pictures.ProfileSprite, &pictures.DeadProfileSprite,
                                   &pictures.TargetModeIndicatorSprite,
                                   &glimmet.PersistentData.SkillData.at(0).SkillSprite})
            EXPECT_TRUE(engine::SpriteRegistry::current().Contains(*sprite)) << *sprite;
        auto* root = catalogue.InstantiateByKey(glimmet.BattleTemplate);
        ASSERT_NE(root, nullptr);
        auto* creature = root->GetComponent<PvP::PvPGlimmetController>();
        ASSERT_NE(creature, nullptr);
        // Compares the asset code with the content entry, so a template built from another
        // creature's data is noticed.
        EXPECT_EQ(creature->PersistentData.AssetCode, glimmet.PersistentData.AssetCode);
        ASSERT_NE(creature->DecisionMaker, nullptr) << "no bot brain";
        EXPECT_GE(creature->DecisionMaker->AiDatas.size(), 3u) << "a Duel bot takes the third";
        auto& forms = creature->GlimmetEvolveController->GlimmetInGameDatas;
        ASSERT_EQ(forms.size(), 2u);
        for (const auto& form : forms) {
            auto* animation = form->PvPGlimmetAnimationController.Get();
            ASSERT_NE(animation, nullptr);
            EXPECT_TRUE(animation->HasMovementMixer());
            EXPECT_FALSE(animation->AnimatableRenderers().empty());
            EXPECT_TRUE(animation->AnimationPlayer->HasClip(animation->Evolution));
            for (int slot = 0; slot < 3; ++slot) {
                // The cast succeeds only for a recording skill, so null means the slot is empty or
                // was filled by something else.
                auto* skill = dynamic_cast<NamedSkill*>(form->Skills[slot].Get());
                ASSERT_NE(skill, nullptr);
                // The skill type doubles as the slot number, 0 to 2, so skills listed in the wrong
                // order fail here.
                EXPECT_EQ(static_cast<int>(skill->SkillType), slot);
                const std::string clip = skill->settings["AnimationClip"]["name"];
                ASSERT_TRUE(animation->AnimationPlayer->HasClip(clip));
                // Each skill clip must carry exactly two events; a clip without them would still
                // play and pass the check above.
                EXPECT_EQ(animation->AnimationPlayer->FindClip(clip)->events.size(), 2u);
                // Shoot points are named relative to the model's root, so that root's name goes in
                // front to search from the form: a root "Body" and a point "Hand" would give
                // "Body/Hand". A renamed bone makes the search return null.
                for (const auto& point : skill->settings["ShootPoints"])
                    EXPECT_NE(form->transform().Find(animation->_root->gameObject().name() + "/" +
                                                     point.get<std::string>()),
                              nullptr);
            }
        }
    }
    // Covers the whole run, so an error logged while building any creature fails the test even if
    // the checks on its parts passed.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CreatureTemplatesTest, ASkillClassNoKitRegisteredIsLoggedAndLeavesItsSlotEmpty) {
    // No recording skills are registered here, so the classes named by the files are unknown to
    // the registry.
    RegisterCreatureTemplates();
    auto* root = engine::Engine::Current().Module<engine::AssetCatalogue>().InstantiateByKey(
        "PvPGlimmet_Bubo");
    ASSERT_NE(root, nullptr);
    auto& form = *root->GetComponent<PvP::PvPGlimmetController>()
                      ->GlimmetEvolveController->GlimmetInGameDatas[0];
    // The creature and its form are still built, and only the slot stays empty. The log must name
    // the class, which is how a maintainer finds a misspelt entry.
    EXPECT_FALSE(form.Skills[0]);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "BuboCrystalArrowAttack"));
}

// The widgets over a character in a battle, seen through the battle camera 10 up and 10 behind
// the origin (another scene's main camera looks from the other side).
class CharacterPanelTest : public CreatureTemplatesTest {
protected:
    CharacterPanelTest() {
        // This camera carries the main camera tag on purpose: a widget that turned to the tagged
        // camera instead of the battle camera would miss the expected positions.
        AddCamera({0, 10, 10}).gameObject().SetTag("MainCamera");
        camera = &AddCamera({0, 10, -10});
        world.Create("locator").AddComponent<ServiceLocator>();
        {
            // The battle camera is linked into the service, and the scope closed, before the
            // player is instantiated below, so the widgets can find it from the start.
            engine::BuildScope build;
            auto& service = world.Create("service").AddComponent<PvP::PvPControllerService>();
            auto& cameras = world.Create("cameras").AddComponent<PvP::PvPCameraController>();
            cameras.MainCamera = camera;
            service.CameraController = &cameras;
        }
        EXPECT_TRUE(RegisterPlayerTemplate());
        // Kept as a copy, because the tests take their expected offsets and scale from the same
        // data the template was built from.
        data = *ReadDataAsset<PlayerTemplateData>("PlayerTemplate");
        auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
        root = catalogue.InstantiateByKey(kPlayerTemplate);
        player = root->GetComponent<PvP::PvPPlayerStateMachine>();
        health = root->GetComponent<PvP::PvPCharacterHealthController>();
    }

    engine::Camera& AddCamera(const engine::Vector3& at) {
        auto& object = world.Create("Camera");
        // The position is set before LookAt, since the direction to the origin depends on it.
        object.transform().SetPosition(at);
        object.transform().LookAt(engine::Vector3(0.0f));
        return object.AddComponent<engine::Camera>();
    }
    // Projects a world position through the battle camera and drops the depth. The parameter hides
    // the fixture's world member inside this method.
    engine::Vector2 OnScreen(const engine::Vector3& world) const {
        const engine::Vector3 point = camera->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    // Turns a direction given relative to the camera into a world direction of the same length, so
    // {1, 0, 0} becomes the direction that runs to the right on screen.
    engine::Vector3 CameraAxis(const engine::Vector3& local) const {
        return camera->transform().rotation() * local;
    }

    engine::Camera* camera = nullptr;
    PlayerTemplateData data;
    engine::GameObject* root = nullptr;
    PvP::PvPPlayerStateMachine* player = nullptr;
    PvP::PvPCharacterHealthController* health = nullptr;
};

TEST_F(CharacterPanelTest, EveryWidgetIsWiredIntoItsCharacter) {
    ASSERT_TRUE(health->HealthPanel);
    EXPECT_TRUE(health->_healthBar && health->_innerHealthBar && health->_healthText &&
                health->_damageText);
    // The damage texts come from a pool of four that must be filled when the template is built.
    EXPECT_EQ(health->_damageTextPool.size(), 4u);
    const PvP::RageBarGUI& rage = player->RageBarGUI;
    EXPECT_TRUE(rage.Parent && rage.FillImage && rage.RageOnImage && rage.Particle &&
                rage.RageBarAudioSource);
    EXPECT_TRUE(player->CollectedBuffUIController);
}

TEST_F(CharacterPanelTest, TheWidgetsFollowTheirCharacterOnScreenThroughTheCamera) {
    const auto& layout = data.HealthPanel;
    const engine::Vector3 right = CameraAxis({1, 0, 0});
    const engine::Vector3 up = CameraAxis({0, 1, 0});
    health->Enable();
    // Two places are tried with the same character, so a widget that is placed once and then stays
    // put fails on the second.
    for (const engine::Vector3 at : {engine::Vector3(3, 0, 2), engine::Vector3(-4, 0, 5)}) {
        SCOPED_TRACE(at.x);
        root->transform().SetPosition(at);
        world.Step(0.2);  // the panel's scale-in
        // The panel hangs at a fixed height above the character's position, straight up in the
        // world and not along the camera's up axis.
        const engine::Vector3 anchor = at + engine::Vector3(0, data.HealthPanelHeight, 0);
        const engine::Rect bar = health->_healthBar->rectTransform().screenRect();
        const engine::Vector2 centre = bar.center();
        EXPECT_NEAR(centre.x, OnScreen(anchor).x, 1);
        EXPECT_NEAR(centre.y, OnScreen(anchor).y, 1);
        // 100 canvas units at the layout's scale.
        const float width = OnScreen(anchor + right * (50 * layout.Scale)).x -
                            OnScreen(anchor - right * (50 * layout.Scale)).x;
        // The expected width comes from projecting both ends of the bar, 50 canvas units to each
        // side of the anchor. A scale of 0.01 would make that half a world unit each way. The
        // margin of 5 percent allows for small differences between the drawn bar and the projected
        // points.
        EXPECT_NEAR(bar.width, width, width * 0.05f);

        // Both offsets are added without the layout's scale, so they are world units, unlike the
        // bar's width above. They run along the camera's axes, which keeps the rage bar vertically
        // in line with the anchor on screen and the badge beside it. The cast is to a reference,
        // so a buff controller of another class throws instead of giving null.
        const struct {
            const char* name;
            engine::Graphic* widget;
            engine::Vector3 expected;
        } offsets[] = {
            {"rage bar", player->RageBarGUI.FillImage.Get(), anchor + up * layout.RageBarOffset},
            {"buff badge",
             dynamic_cast<Hud::CollectedBuffUIController&>(*player->CollectedBuffUIController)
                 .countText.Get(),
             anchor + right * layout.BuffBadgeOffset},
        };
        for (const auto& o : offsets) {
            SCOPED_TRACE(o.name);
            const engine::Vector2 shown = o.widget->rectTransform().screenRect().center();
            // One pixel of tolerance per axis absorbs rounding but not a widget placed by the
            // wrong camera.
            EXPECT_NEAR(shown.x, OnScreen(o.expected).x, 1);
            EXPECT_NEAR(shown.y, OnScreen(o.expected).y, 1);
        }
    }
}

}  // namespace
}  // namespace Glimmets::Content
