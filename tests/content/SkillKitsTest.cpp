/*
 * Checks that the creature templates carry the right skills, and that those skills have the
 * values, effects, shoot points and clips they use. Each test creates a TestWorld, registers the
 * skill kits and then the creature templates, and instantiates a creature by the key PvPGlimmet_
 * plus its asset code. The creature's GlimmetEvolveController lists its forms, and each form holds
 * its skills in numbered slots, which the tests cast to the expected class. The catalogue is
 * reached through Engine::Current(), so the TestWorld has to exist before any of this and stay
 * alive while the forms are in use.
 */
#include <gtest/gtest.h>

#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "content/battle/PlayerTemplate.h"
#include "content/bots/BotTemplate.h"
#include "content/creatures/CreatureTemplates.h"
#include "content/physics/LayerRegistry.h"
#include "content/skills/SkillKits.h"
#include "engine/AssetCatalogue.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/TestWorld.h"
#include "skills/base/SkillBase.h"
#include "skills/indicators/AreaTelemetry.h"
#include "skills/indicators/StraightTelemetry.h"
#include "skills/indicators/TrajectoryTelemetry.h"
#include "skills/kits/Bubo/BuboCrystalArrowAttack.h"
#include "skills/kits/Bubo/BuboFrozenDiveAttack.h"
#include "skills/kits/Croco/CrocoExplosiveAttackParticle.h"
#include "skills/kits/Croco/CrocoExplosiveShotAttack.h"
#include "skills/kits/DovaDari/DovaDariBasicAttack.h"
#include "skills/kits/DovaDari/DovaDariRollCageAttack.h"
#include "skills/kits/DovaDari/DovaDariStaticShockAttack.h"
#include "skills/kits/DovaDari/DovaDariThunderAttack.h"
#include "skills/kits/DovaDari/DovaDariThunderAttackParticle.h"
#include "skills/kits/DovaDari/DovaDariYoyoLightningAttack.h"
#include "skills/kits/Foxie/FoxieFireworkCrazeAttack.h"
#include "skills/kits/Foxie/FoxieFireworkCrazeAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonPoisonBarrage.h"
#include "skills/kits/Venomeon/VenomeonSproutMineAttack.h"
#include "skills/kits/Venomeon/VenomeonSproutMineAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonWebTrap.h"
#include "skills/kits/Videv/ShredCrawlAttack.h"
#include "skills/kits/Videv/ShredShredderAttack.h"
#include "skills/kits/Voltic/VolticAutoAttack.h"
#include "skills/kits/Voltic/VolticLightRay.h"
#include "skills/kits/Voltic/VolticSpeedUp.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttack.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttackParticle.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveGroundSlam.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveGroundSlamAttackParticle.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveRock.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveRockThrow.h"

namespace Glimmets::Content {
namespace {

using namespace Glimmets::PvP;

TEST(SkillKitsTest, TheZovezoDuveTemplateCarriesItsKitInEveryForm) {
    engine::testing::TestWorld world;
    // Only a lower bound, so further kits can be registered without changing this test.
    EXPECT_GE(RegisterSkillKits(), 3);
    RegisterCreatureTemplates();
    auto* creature = engine::Engine::Current().Module<engine::AssetCatalogue>().InstantiateByKey(
        "PvPGlimmet_ZovezoDuve");
    ASSERT_NE(creature, nullptr);
    // A reference into the component on the instantiated creature, not a copy of the list.
    const auto& forms = creature->GetComponent<GlimmetEvolveController>()->GlimmetInGameDatas;
    ASSERT_EQ(forms.size(), 2u);
    for (const auto& form : forms) {
        SCOPED_TRACE(form->gameObject().name());
        // A failed cast gives null, so the single assertion below catches an empty slot as well as
        // a skill of the wrong class.
        auto* shot = dynamic_cast<ZovezoDuveAutoAttack*>(form->Skills[0].Get());
        auto* slam = dynamic_cast<ZovezoDuveGroundSlam*>(form->Skills[1].Get());
        auto* rock = dynamic_cast<ZovezoDuveRockThrow*>(form->Skills[2].Get());
        ASSERT_TRUE(shot && slam && rock);
        EXPECT_EQ(rock->SkillType, SkillType::Secondary);
        EXPECT_TRUE(rock->IsSkillRangeChangeable);
        EXPECT_EQ(slam->CameraShakeTypeToDamage, CameraShakeType::medium);

        // The slot's clip and launch time, timed by the skill's own events only.
        auto* player = form->gameObject().GetComponent<engine::AnimationPlayer>();
        auto clip = player->FindClip(shot->AnimationClip);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->events.empty());
        // Together with the next check this keeps the delay strictly between 0 and 1; a delay left
        // at 0 fails.
        EXPECT_GT(shot->AnimationDelay, 0);
        EXPECT_LT(shot->AnimationDelay, 1);
        ASSERT_FALSE(shot->SkillShootPoints.empty());
        EXPECT_EQ(shot->SkillShootPoints[0]->gameObject().name(), "ShootPoint0");

        // Fatal on failure, because the first marker is read next. Each skill needs the marker
        // that matches its aim: a straight line for the shot, an area for the slam and a
        // trajectory for the thrown rock.
        ASSERT_EQ(shot->Telemetries.size(), 1u);
        EXPECT_TRUE(dynamic_cast<StraightTelemetry*>(shot->Telemetries[0].Get()));
        EXPECT_TRUE(dynamic_cast<AreaTelemetry*>(slam->Telemetries[0].Get()));
        EXPECT_TRUE(dynamic_cast<TrajectoryTelemetry*>(rock->Telemetries[0].Get()));

        // Ally and enemy effects are separate fields. The shot and the rock are checked through
        // the ally one, the slam through the enemy one.
        EXPECT_TRUE(engine::Instantiate(*shot->AllyAttackParticle)
                        .GetComponent<ZovezoDuveAutoAttackParticle>());
        EXPECT_TRUE(engine::Instantiate(*slam->EnemyAttackParticle)
                        .GetComponent<ZovezoDuveGroundSlamAttackParticle>());
        auto* thrown =
            engine::Instantiate(*rock->AllyAttackParticle).GetComponent<ZovezoDuveRock>();
        ASSERT_TRUE(thrown);
        // The height and the two child effects belong to the rock and not to the skill, so they
        // have to survive instantiation to be of use.
        EXPECT_FLOAT_EQ(thrown->_height, 3.5f);
        EXPECT_TRUE(thrown->ProjectileParticle && thrown->HitExplodeParticle);
    }
}

// The forms of a registered creature template.
std::vector<engine::Ref<GlimmetInGameData>> Forms(const std::string& assetCode) {
    // The creature stays in the current engine and the returned references point to its forms, so
    // the caller's TestWorld must outlive them.
    auto* creature = engine::Engine::Current().Module<engine::AssetCatalogue>().InstantiateByKey(
        "PvPGlimmet_" + assetCode);
    // An unregistered code gives an empty list, which is why the tests that index into the forms
    // assert the size first.
    if (!creature)
        return {};
    return creature->GetComponent<GlimmetEvolveController>()->GlimmetInGameDatas;
}

// Walls stop every kit's effects, aim lines and the bots' reach checks; the characters' skills
// hit breakables as they hit characters, so a bot shooting at a barrel breaks it.
TEST(SkillKitsTest, WallsStopEveryKitSkillAndEveryCharacterHitsBreakables) {
    engine::testing::TestWorld world;
    // The mask below is built from a layer name, so the layers have to be registered before it.
    ASSERT_TRUE(RegisterLayers());
    RegisterSkillKits();
    RegisterCreatureTemplates();
    const int wall = engine::LayerMask::GetMask({"Wall"});
    for (const char* code :
         {"Bubo", "Croco", "DovaDari", "Foxie", "Venomeon", "Videv", "Voltic", "ZovezoDuve"})
        for (const auto& form : Forms(code))
            for (const auto& skill : form->Skills) {
                SCOPED_TRACE(std::string(code) + " " + form->gameObject().name());
                ASSERT_TRUE(skill);
                // Compares the whole mask and does not just test for the wall bit: a mask holding
                // Wall plus Breakable fails, because breakables would then stop a skill as walls
                // do.
                EXPECT_EQ(skill->SkillBreakerLayerMask.value(), wall);
            }
    ASSERT_TRUE(RegisterPlayerTemplate());
    ASSERT_TRUE(RegisterBotTemplate());
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    // NameToLayer gives a layer's index, whereas GetMask above gives bits: a layer with index 3
    // has the mask 8.
    const int breakable = engine::LayerMask::NameToLayer("Breakable");
    for (const char* key : {kPlayerTemplate, kBotTemplate}) {
        SCOPED_TRACE(key);
        auto* character = catalogue.InstantiateByKey(key);
        ASSERT_NE(character, nullptr);
        auto* combat = character->GetComponent<PvPCharacterCombatController>();
        EXPECT_TRUE(combat->EnemyLayerMask.Contains(breakable));
        // Breakables are already reached through the enemy mask, so the separate mask has to stay
        // empty; with both set, one blast would find the same barrel through each of them.
        EXPECT_EQ(combat->BreakableLayerMask.value(), 0) << "a blast would hit a barrel twice";
    }
}

// Every kit skill's sound is a clip the audio system knows, so its uses play it.
TEST(SkillKitsTest, EveryKitSkillsSoundIsAKnownClip) {
    engine::testing::TestWorld world;
    RegisterSkillKits();
    RegisterCreatureTemplates();
    for (const char* code :
         {"Bubo", "Croco", "DovaDari", "Foxie", "Venomeon", "Videv", "Voltic", "ZovezoDuve"})
        for (const auto& form : Forms(code))
            for (const auto& slot : form->Skills) {
                SCOPED_TRACE(std::string(code) + " " + form->gameObject().name());
                // The audio source is reached through SkillBase, hence the cast. An empty slot, a
                // skill not derived from SkillBase and a missing source all stop the test here,
                // before the clip is read.
                auto* skill = dynamic_cast<SkillBase*>(slot.Get());
                ASSERT_TRUE(skill && skill->AudioSource);
                EXPECT_FALSE(skill->AudioSource->clip().empty());
            }
}

TEST(SkillKitsTest, VolticsFormsCarryTheirOwnValuesAndABoostWithoutAnEffect) {
    engine::testing::TestWorld world;
    RegisterSkillKits();
    RegisterCreatureTemplates();
    const auto forms = Forms("Voltic");
    ASSERT_EQ(forms.size(), 2u);
    // Both forms are held to the same numbers, so changing the kit of one form alone fails, with
    // that form's name in the trace.
    for (const auto& form : forms) {
        SCOPED_TRACE(form->gameObject().name());
        auto* bolts = dynamic_cast<VolticAutoAttack*>(form->Skills[0].Get());
        auto* ray = dynamic_cast<VolticLightRay*>(form->Skills[1].Get());
        auto* boost = dynamic_cast<VolticSpeedUp*>(form->Skills[2].Get());
        ASSERT_TRUE(bolts && ray && boost);
        EXPECT_EQ(bolts->SkillShootPoints.size(), 2u);
        EXPECT_FLOAT_EQ(bolts->_secondaryAnimationDelay, 0.45f);
        EXPECT_FLOAT_EQ(boost->_multiplier, 1.5f);
        // The underscored fields belong to the boost itself. The common AllyAttackParticle field,
        // which the ray fills, must stay empty for the boost.
        EXPECT_TRUE(boost->_allyAttackParticle && boost->_enemyAttackParticle);
        EXPECT_FALSE(boost->AllyAttackParticle);
        EXPECT_TRUE(ray->AllyAttackParticle);
    }
}

TEST(SkillKitsTest, VenomeonsBarrageFansOutAndItsFormsCarryTheMineThenTheWeb) {
    engine::testing::TestWorld world;
    RegisterSkillKits();
    RegisterCreatureTemplates();
    const auto forms = Forms("Venomeon");
    ASSERT_EQ(forms.size(), 2u);
    auto* barrage = dynamic_cast<VenomeonPoisonBarrage*>(forms[0]->Skills[1].Get());
    ASSERT_TRUE(barrage);
    // Fatal on failure, because points 1 and 2 are indexed below.
    ASSERT_EQ(barrage->SkillShootPoints.size(), 3u);
    // For a point that faces straight along z, x is 0. With a forward of length 1, an x above 0.1
    // means a turn of more than about 5.7 degrees to the right. The order in the list matters:
    // point 1 turns left and point 2 turns right.
    EXPECT_GT(barrage->SkillShootPoints[2]->forward().x, 0.1f) << "turned right";
    EXPECT_LT(barrage->SkillShootPoints[1]->forward().x, -0.1f) << "turned left";
    auto* mine = dynamic_cast<VenomeonSproutMineAttack*>(forms[0]->Skills[2].Get());
    ASSERT_TRUE(mine);
    auto* thrown = engine::Instantiate(*mine->AllyAttackParticle)
                       .GetComponent<VenomeonSproutMineAttackParticle>();
    // Both the component and its mine object are needed: the thrown effect carries the mine and
    // the delay before it explodes.
    ASSERT_TRUE(thrown && thrown->_mineObject);
    EXPECT_FLOAT_EQ(thrown->_mineExplodeDelay, 1.5f);
    // The third slot is where the two forms differ: the first form has the mine there, the second
    // the web.
    EXPECT_TRUE(dynamic_cast<VenomeonWebTrap*>(forms[1]->Skills[2].Get()));
}

TEST(SkillKitsTest, CrocosClusterBombCarriesItsRingOfPieces) {
    engine::testing::TestWorld world;
    RegisterSkillKits();
    RegisterCreatureTemplates();
    const auto forms = Forms("Croco");
    ASSERT_EQ(forms.size(), 2u);
    auto* cluster = dynamic_cast<CrocoExplosiveShotAttack*>(forms[0]->Skills[2].Get());
    ASSERT_TRUE(cluster);
    // The range must be adjustable for this throw, as it is for the rock throw and the thunder.
    EXPECT_TRUE(cluster->IsSkillRangeChangeable);
    auto* effect = engine::Instantiate(*cluster->AllyAttackParticle)
                       .GetComponent<CrocoExplosiveAttackParticle>();
    ASSERT_TRUE(effect);
    // The list of pieces is held by the effect and not by the skill, so it is counted on an
    // instantiated copy.
    EXPECT_EQ(effect->_bombPieces.size(), 8u);
    EXPECT_TRUE(effect->_bombVisual);
}

TEST(SkillKitsTest, BubosArrowsFanOutAndItsDiveHasItsFlightClips) {
    engine::testing::TestWorld world;
    RegisterSkillKits();
    RegisterCreatureTemplates();
    const auto forms = Forms("Bubo");
    ASSERT_EQ(forms.size(), 2u);
    auto* arrows = dynamic_cast<BuboCrystalArrowAttack*>(forms[0]->Skills[0].Get());
    ASSERT_TRUE(arrows);
    ASSERT_EQ(arrows->SkillShootPoints.size(), 3u);
    // Here the left-turned point is index 0, whereas in Venomeon's barrage it is index 1, so the
    // order cannot be carried over from one kit to another.
    EXPECT_LT(arrows->SkillShootPoints[0]->forward().x, -0.1f);
    auto* dive = dynamic_cast<BuboFrozenDiveAttack*>(forms[0]->Skills[2].Get());
    ASSERT_TRUE(dive);
    auto* player = forms[0]->gameObject().GetComponent<engine::AnimationPlayer>();
    // The skill holds only the clip names, while the clips are held by the AnimationPlayer on the
    // form. This lookup ties the two together: renaming a clip on one side alone fails here.
    EXPECT_TRUE(player->FindClip(dive->_flyAnimationClip));
    EXPECT_TRUE(player->FindClip(dive->_diveAnimationClip));
}

TEST(SkillKitsTest, VidevsCrawlFansOutOverThreePointsAndItsShredderUsesTwo) {
    engine::testing::TestWorld world;
    RegisterSkillKits();
    RegisterCreatureTemplates();
    const auto forms = Forms("Videv");
    ASSERT_EQ(forms.size(), 2u);
    auto* crawl = dynamic_cast<ShredCrawlAttack*>(forms[0]->Skills[0].Get());
    ASSERT_TRUE(crawl);
    ASSERT_EQ(crawl->SkillShootPoints.size(), 3u);
    // Only the outer right point is checked for its turn; the assertion above guarantees that
    // index 2 exists.
    EXPECT_GT(crawl->SkillShootPoints[2]->forward().x, 0.1f);
    auto* shredder = dynamic_cast<ShredShredderAttack*>(forms[0]->Skills[2].Get());
    ASSERT_TRUE(shredder);
    // Each skill has its own list of shoot points, so the shredder can use two on the same form
    // where the crawl uses three.
    EXPECT_EQ(shredder->SkillShootPoints.size(), 2u);
    EXPECT_FLOAT_EQ(shredder->_thirdAttackDelay, 0.6f);
}

TEST(SkillKitsTest, FoxiesBoxCarriesItsFireworksAndTheFormItsFakeBox) {
    engine::testing::TestWorld world;
    RegisterSkillKits();
    RegisterCreatureTemplates();
    const auto forms = Forms("Foxie");
    ASSERT_EQ(forms.size(), 2u);
    // Taken from the second form, unlike most single-form checks in these tests, which look at the
    // first.
    auto* craze = dynamic_cast<FoxieFireworkCrazeAttack*>(forms[1]->Skills[1].Get());
    ASSERT_TRUE(craze);
    // The fake box hangs on the skill, whereas the fireworks counted below belong to the box
    // effect that the skill spawns.
    EXPECT_TRUE(craze->_fakeFireworkBox);
    auto* box = engine::Instantiate(*craze->AllyAttackParticle)
                    .GetComponent<FoxieFireworkCrazeAttackParticle>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->_fireworks.size(), 6u);
}

TEST(SkillKitsTest, DovaDarisFormsTradeTheThunderForTheRollCageWithItsClipsAndCages) {
    engine::testing::TestWorld world;
    RegisterSkillKits();
    RegisterCreatureTemplates();
    const auto forms = Forms("DovaDari");
    ASSERT_EQ(forms.size(), 2u);
    // The first slot changes class between the forms, the second keeps the yoyo in both, and the
    // third goes from the thunder to the roll cage.
    EXPECT_TRUE(dynamic_cast<DovaDariBasicAttack*>(forms[0]->Skills[0].Get()));
    EXPECT_TRUE(dynamic_cast<DovaDariStaticShockAttack*>(forms[1]->Skills[0].Get()));
    for (const auto& form : forms)
        EXPECT_TRUE(dynamic_cast<DovaDariYoyoLightningAttack*>(form->Skills[1].Get()));
    auto* thunder = dynamic_cast<DovaDariThunderAttack*>(forms[0]->Skills[2].Get());
    ASSERT_TRUE(thunder);
    EXPECT_TRUE(thunder->IsSkillRangeChangeable);
    EXPECT_TRUE(engine::Instantiate(*thunder->AllyAttackParticle)
                    .GetComponent<DovaDariThunderAttackParticle>());
    auto* roll = dynamic_cast<DovaDariRollCageAttack*>(forms[1]->Skills[2].Get());
    ASSERT_TRUE(roll);
    // The roll works with its own ally and enemy objects, checked below, so the common effect
    // field has to be empty.
    EXPECT_FALSE(roll->AllyAttackParticle);
    EXPECT_EQ(roll->_pathNodeNumber, 3);
    auto* player = forms[1]->gameObject().GetComponent<engine::AnimationPlayer>();
    // Both names are resolved against the second form's player, because that is the form that
    // carries the roll.
    EXPECT_TRUE(player->FindClip(roll->SecondAnimClip));
    EXPECT_TRUE(player->FindClip(roll->ThirdAnimClip));
    ASSERT_TRUE(roll->_allyParticle && roll->_enemyParticle);
    // The object must start inactive, so that it does not show before the roll uses it.
    EXPECT_FALSE(roll->_allyParticle->activeSelf());
    // Kept last, so that it also covers errors logged while the kits and templates were registered
    // and the effects instantiated.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0) << "every class has its kit values";
}

}  // namespace
}  // namespace Glimmets::Content
