/*
 * Plays Videv's three tutorial skills in the simulated scene and checks where their shots start,
 * what they hit and how they end. The fixture builds the player, and each test takes a skill from
 * its slot with Ready, places enemies and walls along a shoot point with Ahead, uses the skill and
 * runs frames. Results are read from the enemies' hit counters, the recorded damage and the play
 * counts of the shots' particles. Those shots are pooled, so a test may read one after it has
 * ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/tutorial/TutorialScene.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/math/Vectors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/kits/videv/TutorialShredCrawlAttack.h"
#include "tutorial/kits/videv/TutorialShredGetWildAttack.h"
#include "tutorial/kits/videv/TutorialShredShredderAttack.h"

namespace Glimmets::PvP::Tutorial {
namespace {

using engine::Vector3;

// Videv's tutorial player beside the tutorial scene's own, set up as a player is; the dummy out
// of the way and every damage recorded.
class TutorialVidevTest : public TutorialFixture {
protected:
    // The player is built first, then a frame runs, and only then is it initialised. The dummy is
    // switched off so that only enemies added by a test can be hit.
    TutorialVidevTest() {
        videv = Content::BuildTutorialVidev(*service->gameObject().scene(), *service);
        world.Frames(1);
        videv->InitializeWithGlimmet();
        Dummy().gameObject().SetActive(false);
        locator().Get<TutorialDamageDoneEvent>()->Subscribe(
            [this](TutorialDamageData hit) { damage.push_back(hit); });
    }

    // The tutorial scene must already be loaded, since the result of the lookup is dereferenced at
    // once.
    engine::Scene& TutorialScene() {
        return *scenes().GetSceneByName(SceneName(SceneTypes::PvPTutorial));
    }
    // An enemy the size of a small ball.
    HitCounter& AddEnemy(const Vector3& at) {
        engine::GameObject& enemy = TutorialScene().CreateGameObject("Enemy");
        enemy.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        enemy.transform().SetPosition(at);
        enemy.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        return enemy.AddComponent<HitCounter>();
    }
    // The box is 6 wide along x and 0.4 thick along z, so its faces lie 0.2 before and behind the
    // given point.
    void AddWall(const Vector3& at) {
        engine::GameObject& wall = TutorialScene().CreateGameObject("Wall");
        wall.SetLayer(engine::LayerMask::NameToLayer("Wall"));
        wall.transform().SetPosition(at);
        wall.AddComponent<engine::BoxCollider>().SetSize({6, 2, 0.4f});
    }
    // Effects also returns shots that are back in their pool; the filter keeps those that can
    // still do damage.
    template <class Effect>
    std::vector<Effect*> Flying() {
        auto effects = Effects<Effect>();
        std::erase_if(effects, [](Effect* effect) { return !effect->CanHitDamage; });
        return effects;
    }
    // The cast to a reference throws if the slot holds another skill, which fails the test right
    // away.
    template <class Skill>
    Skill& Ready(int slot) {
        auto& skill = dynamic_cast<Skill&>(*videv->GlimmetController->Skills[slot]);
        skill.AutoUseLock = false;
        return skill;
    }
    // Flattening comes before normalising, so a tilted shoot point still gives the full distance
    // along the ground.
    static Vector3 Ahead(const engine::Transform& point, float distance) {
        return point.position() +
               engine::Vec::Normalized(engine::Vec::Flatten(point.forward())) * distance;
    }
    // A missing particle gives -1, so it fails a check for 0 plays instead of passing as one that
    // never played.
    static int Plays(const engine::Ref<engine::ParticleSystem>& particle) {
        return particle ? particle->playCount() : -1;
    }

    TutorialPlayerStateMachine* videv = nullptr;
    std::vector<TutorialDamageData> damage;
};

TEST_F(TutorialVidevTest,
       ACrawlFiresThreeShotsInOneFrameEachAlongItsShootPointAndEachStopsAtItsFirstHit) {
    auto& crawl = Ready<TutorialShredCrawlAttack>(0);
    ASSERT_EQ(crawl.SkillShootPoints.size(), 3u);
    std::vector<HitCounter*> first;
    std::vector<HitCounter*> behind;
    // The balls have a radius of 0.3, so along each path the first fills 5.2 to 5.8 and the second
    // 6.3 to 6.9. They do not overlap, and a shot has to get past the first to touch the second.
    for (const auto& point : crawl.SkillShootPoints) {
        first.push_back(&AddEnemy(Ahead(*point, 5.5f)));
        behind.push_back(&AddEnemy(Ahead(*point, 6.6f)));
    }
    crawl.Use();
    std::vector<TutorialShredCrawlAttackParticle*> shots;
    // Stops at the first frame with a shot in flight, so the start positions can be checked before
    // the shots move off. Had they left one by one, fewer than three would be found here.
    for (int frame = 0; frame < 120 && shots.empty(); ++frame) {
        world.Frames(1);
        shots = Flying<TutorialShredCrawlAttackParticle>();
    }
    ASSERT_EQ(shots.size(), 3u) << "the three leave in the same frame";
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const engine::Transform& point = *crawl.SkillShootPoints[i];
        EXPECT_LT(engine::Vec::Distance(shots[i]->transform().position(), point.position()), 1e-3f);
        // A dot product of 0.9999 allows a turn of about 0.8 degrees.
        EXPECT_GT(engine::Vec::Dot(shots[i]->transform().forward(), point.forward()), 0.9999f)
            << "shot " << i << " faces its own shoot point's way";
    }
    world.Step(1.0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i]->hits, 1) << "shot " << i;
        EXPECT_EQ(behind[i]->hits, 0) << "shot " << i << " ended at its first hit";
        EXPECT_EQ(Plays(shots[i]->HitExplodeParticle), 1);
    }
    // One record for each shot, so a hit reported twice would show here.
    ASSERT_EQ(damage.size(), 3u);
    for (const auto& hit : damage)
        EXPECT_EQ(hit.SkillType, SkillType::Basic);
}

TEST_F(TutorialVidevTest, TheCrawlsAimLinesTurnAsItsShotsAndHideOnARelease) {
    auto& crawl = Ready<TutorialShredCrawlAttack>(0);
    ASSERT_EQ(crawl._straightTelemetry.size(), 3u);
    crawl.OnJoystickValueChanged({0, 1});
    world.Frames(2);
    // Ground direction from the indicator's own position to the end of its line.
    auto lineWay = [&crawl](std::size_t i) {
        const auto& line = *crawl._straightTelemetry[i];
        return engine::Vec::Flatten(line.targetPos - line.transform().position());
    };
    auto shotWay = [&crawl](std::size_t i) {
        return engine::Vec::Flatten(crawl.SkillShootPoints[i]->forward());
    };
    const Vector3 up{0, 1, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(crawl._straightTelemetry[i]->IsActivated);
        // Lines follow the stick and shoot points follow the player, so their directions cannot be
        // compared directly. Measuring both fans from their middle member, index 1, takes out that
        // common turn and leaves only the spread.
        EXPECT_NEAR(engine::Vec::SignedAngle(lineWay(1), lineWay(i), up),
                    engine::Vec::SignedAngle(shotWay(1), shotWay(i), up), 0.01f)
            << "line " << i;
    }
    // The stick goes back to the centre before the release, and the release itself is at the
    // centre too.
    crawl.OnJoystickValueChanged({0, 0});
    crawl.OnJoystickValueSet({0, 0});
    for (const auto& line : crawl._straightTelemetry)
        EXPECT_FALSE(line->IsActivated);
    EXPECT_EQ(crawl.SkillUsageData.UsageCount, 0) << "a drag back to the centre cancels";
}

TEST_F(TutorialVidevTest, AShredderUseSlashesFromPointsZeroOneZeroOneTheLastTwoInOneFrame) {
    auto& shredder = Ready<TutorialShredShredderAttack>(2);
    ASSERT_EQ(shredder.SkillShootPoints.size(), 2u);
    struct Release {
        int frame;
        Vector3 at;
    };
    std::vector<Release> releases;
    std::vector<TutorialShredShredderAttackParticle*> seen;
    shredder.Use();
    // Notes each slash in the first frame it is seen, with its position at that moment. The seen
    // list keeps a slash that flies for many frames from being counted again, so the test needs
    // four separate objects: one reused within the 90 frames would be missed.
    for (int frame = 0; frame < 90; ++frame) {
        world.Frames(1);
        for (auto* slash : Flying<TutorialShredShredderAttackParticle>())
            if (std::find(seen.begin(), seen.end(), slash) == seen.end()) {
                seen.push_back(slash);
                releases.push_back({frame, slash->transform().position()});
            }
    }
    ASSERT_EQ(releases.size(), 4u);
    // The shoot point expected for each release, in the order the slashes were found; the last two
    // share a frame, so there the order is that of Effects.
    const std::size_t points[] = {0, 1, 0, 1};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_LT(
            engine::Vec::Distance(releases[i].at, shredder.SkillShootPoints[points[i]]->position()),
            1e-3f)
            << "slash " << i;
    EXPECT_LT(releases[0].frame, releases[1].frame);
    EXPECT_LT(releases[1].frame, releases[2].frame);
    EXPECT_EQ(releases[2].frame, releases[3].frame);
}

TEST_F(TutorialVidevTest,
       AGetWildShotPloughsThroughAWallAndThreeEnemiesDamagingEachOnceWithOneHitBurstInHalfASecond) {
    auto& wild = Ready<TutorialShredGetWildAttack>(1);
    wild.Use();
    world.Step(1.5);  // a first throw through no one: the burst timer runs its whole flight
    // The finished shot is still listed, and its pointer is kept to follow the same object through
    // the second throw.
    const auto shots = Effects<TutorialShredGetWildAttackParticle>();
    ASSERT_EQ(shots.size(), 1u);
    TutorialShredGetWildAttackParticle& shot = *shots[0];
    ASSERT_FALSE(shot.gameObject().activeSelf()) << "back in its pool";
    EXPECT_EQ(Plays(shot.HitExplodeParticle), 0);
    EXPECT_EQ(Plays(shot.EndExplodeParticle), 1);
    shot.HitExplodeParticle->SetDuration(0.05f);  // over before the next hit: each burst counts

    std::vector<HitCounter*> row;
    for (float distance : {1.5f, 3.5f, 5.5f})
        row.push_back(&AddEnemy(Ahead(*wild.SkillShootPoints[0], distance)));
    // At 2.5 the wall fills 2.3 to 2.7, clear of the enemies that end at 1.8 and begin at 3.2.
    AddWall(Ahead(*wild.SkillShootPoints[0], 2.5f));  // no stop there either
    wild.Use();
    world.Step(1.5);
    // With the pooled shot reused, its play counts run on from the first throw: hit bursts go from
    // 0 to 1 and end bursts from 1 to 2.
    ASSERT_EQ(Effects<TutorialShredGetWildAttackParticle>().size(), 1u) << "the same shot again";
    for (HitCounter* enemy : row)
        EXPECT_EQ(enemy->hits, 1);
    EXPECT_EQ(damage.size(), 3u);
    EXPECT_EQ(Plays(shot.HitExplodeParticle), 1)
        << "the first hit bursts; the two after it come within 0.5 s";
    EXPECT_EQ(Plays(shot.EndExplodeParticle), 2) << "it ran to its end again";
}

TEST_F(TutorialVidevTest, ACrawlShotOrASlashTouchingAWallEndsThereWithTheEndBurstAndNoDamage) {
    auto& crawl = Ready<TutorialShredCrawlAttack>(0);
    auto& shredder = Ready<TutorialShredShredderAttack>(2);
    const engine::Transform& point = *crawl.SkillShootPoints[1];
    AddWall(Ahead(point, 2));
    HitCounter& enemy = AddEnemy(Ahead(point, 3.5f));
    // The shots fly towards +z, so one that stopped at the wall has a z below that of the wall's
    // centre.
    const float wallZ = Ahead(point, 2).z;
    // Generic over the effect type so that shots and slashes share the checks. A failed ASSERT
    // leaves only this lambda, not the test.
    auto check = [&](auto effects, const char* kind) {
        ASSERT_FALSE(effects.empty()) << kind;
        for (auto* effect : effects) {
            EXPECT_EQ(Plays(effect->EndExplodeParticle), 1) << kind;
            EXPECT_EQ(Plays(effect->HitExplodeParticle), 0) << kind;
            EXPECT_LT(effect->transform().position().z, wallZ) << kind;
        }
    };
    crawl.Use();
    world.Step(0.8);
    check(Effects<TutorialShredCrawlAttackParticle>(), "crawl shot");
    shredder.Use();
    world.Step(0.8);
    check(Effects<TutorialShredShredderAttackParticle>(), "slash");
    // Checked after both skills, so neither a shot nor a slash reached the enemy 1.5 behind the
    // wall's centre.
    EXPECT_EQ(enemy.hits, 0);
    EXPECT_TRUE(damage.empty());
}

}  // namespace
}  // namespace Glimmets::PvP::Tutorial
