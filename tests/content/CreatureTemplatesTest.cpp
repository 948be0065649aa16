#include <gtest/gtest.h>

#include <set>

#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/interfaces/Skill.h"
#include "content/creatures/CreatureSkillRegistry.h"
#include "content/creatures/CreatureTemplates.h"
#include "content/creatures/HealthPanelBuilder.h"
#include "engine/AssetCatalogue.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/SpriteRegistry.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/PvPAllGlimmets.h"

namespace Glimmets::Content {
namespace {

// A kit skill as the registry would make it; records its class.
class NamedSkill : public PvP::Skill {
public:
    std::string className;
    nlohmann::json settings;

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
            const std::string key = "test/" + glimmet.PersistentData.AssetCode;
            catalogue.RegisterDataFile(
                key, "data/creatures/" + glimmet.PersistentData.AssetCode + ".json");
            const auto data = *ReadDataAsset<CreatureTemplateData>(key);
            for (const auto& form : data.Forms)
                for (const auto& skill : form.Skills)
                    CreatureSkillRegistry::Instance().Register(
                        skill.Class,
                        [name = skill.Class](engine::GameObject& f, const nlohmann::json& s) {
                            auto& made = f.AddComponent<NamedSkill>();
                            made.className = name;
                            made.settings = s;
                            return &made;
                        });
        }
    }

    engine::testing::TestWorld world;
};

TEST_F(CreatureTemplatesTest, EveryCreatureHasATemplateWithTwoFormsOfThreeSkillsAndTheirClips) {
    RegisterAllClasses();
    EXPECT_EQ(RegisterCreatureTemplates(), 8);
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    const auto glimmets = *ReadDataAsset<std::vector<GlimmetContent>>("PvPAllGlimmets");
    for (const auto& glimmet : glimmets) {
        SCOPED_TRACE(glimmet.BattleTemplate);
        const auto& pictures = glimmet.PersistentData.UIData;
        for (const auto* sprite : {&pictures.ProfileSprite, &pictures.DeadProfileSprite,
                                   &pictures.TargetModeIndicatorSprite,
                                   &glimmet.PersistentData.SkillData.at(0).SkillSprite})
            EXPECT_TRUE(engine::SpriteRegistry::current().Contains(*sprite)) << *sprite;
        auto* root = catalogue.InstantiateByKey(glimmet.BattleTemplate);
        ASSERT_NE(root, nullptr);
        auto* creature = root->GetComponent<PvP::PvPGlimmetController>();
        ASSERT_NE(creature, nullptr);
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
                auto* skill = dynamic_cast<NamedSkill*>(form->Skills[slot].Get());
                ASSERT_NE(skill, nullptr);
                EXPECT_EQ(static_cast<int>(skill->SkillType), slot);
                const std::string clip = skill->settings["AnimationClip"]["name"];
                ASSERT_TRUE(animation->AnimationPlayer->HasClip(clip));
                EXPECT_EQ(animation->AnimationPlayer->FindClip(clip)->events.size(), 2u);
                for (const auto& point : skill->settings["ShootPoints"])
                    EXPECT_NE(form->transform().Find(animation->_root->gameObject().name() + "/" +
                                                     point.get<std::string>()),
                              nullptr);
            }
        }
    }
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CreatureTemplatesTest, ASkillClassNoKitRegisteredIsLoggedAndLeavesItsSlotEmpty) {
    RegisterCreatureTemplates();
    auto* root = engine::Engine::Current().Module<engine::AssetCatalogue>().InstantiateByKey(
        "PvPGlimmet_Bubo");
    ASSERT_NE(root, nullptr);
    auto& form = *root->GetComponent<PvP::PvPGlimmetController>()
                      ->GlimmetEvolveController->GlimmetInGameDatas[0];
    EXPECT_FALSE(form.Skills[0]);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "BuboCrystalArrowAttack"));
}

TEST_F(CreatureTemplatesTest, TheHealthPanelIsWiredIntoTheHealthController) {
    auto& character = world.Create("character");
    auto& health = character.AddComponent<PvP::PvPCharacterHealthController>();
    BuildHealthPanel(character, health, 2.0f, HealthPanelData{});
    ASSERT_TRUE(health.HealthPanel);
    EXPECT_FLOAT_EQ(health.HealthPanel->localPosition().y, 2.0f);
    EXPECT_TRUE(health._healthBar && health._innerHealthBar && health._healthText &&
                health._damageText);
    EXPECT_EQ(health._damageTextPool.size(), 4u);
}

}  // namespace
}  // namespace Glimmets::Content
