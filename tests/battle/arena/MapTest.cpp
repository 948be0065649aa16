/*
 * Builds a small duel map and checks its registration as the current map, its spawn points and its
 * shrinking death zone. Spawn points are handed out by team and index or at random, and a randomly
 * drawn one is withheld from its list for a while. The zone starts with the battle, and characters
 * outside it lose health through messages that the fake link records. EchoHealth answers those
 * messages, and tests call it before they look for new ones. Reservations, shrinking and damage
 * run on world time, so several tests step to just before and just after a limit.
 */
#include <gtest/gtest.h>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/DeathZoneAnimationController.h"
#include "battle/arena/PlainMaps.h"
#include "content/physics/LayerRegistry.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP {
namespace {

using engine::LogLevel;
using engine::Vector3;
using Types = PvPCharacterStateMachine::PlayerTypes;

// Team list 1 holds two points, team list 2 one; the safe circle shrinks from 5 to 2 in 10 s.
constexpr const char* kMapLayout = R"({
  "name": "MapTest",
  "floor": { "center": [0, 0, 0], "size": [12, 12] },
  "spawnPoints": [ [[-4, 0, -4], [4, 0, -4]], [[0, 0, 4]] ],
  "collectablePoints": [ [2, 0, 2] ],
  "deathZone": { "center": [0, 0, 0], "radius": 5, "shrinkRadius": 2, "shrinkSeconds": 10,
                 "startWithBattle": true, "hint": "Stay inside the circle" }
})";

class MapTest : public ::testing::Test {
protected:
    MapTest() {
        EXPECT_TRUE(Content::RegisterLayers());
        auto layout = ArenaLayout::Parse(kMapLayout, "map-test.json");
        EXPECT_TRUE(layout) << layout.error;
        map = BuildArenaMap<DuelMap>(battle.world.scene(), *layout.layout, GameModeType::Duel);
        EXPECT_NE(map, nullptr);
    }

    Vector3 Position(engine::Transform* point) const {
        // A missing point becomes a position that no spawn point has, so a comparison fails
        // instead of a null pointer being followed.
        return point ? point->position() : Vector3(-99.0f);
    }

    testing::BattleWorld battle;
    DuelMap* map = nullptr;
};

TEST_F(MapTest, TheMapIsTheCurrentMapUntilItGoes) {
    EXPECT_EQ(PvpPersistentSceneData::CurrentMap.Get(), map);
    EXPECT_EQ(map->MapSize, engine::Vector2(12, 12));
    ASSERT_TRUE(map->DeathZoneRadius().has_value());
    EXPECT_FLOAT_EQ(*map->DeathZoneRadius(), 5);
    ASSERT_EQ(map->CollectableSpawnPosList.size(), 1u);

    // A newly added map takes over as the current one, although the first still exists.
    auto& other = battle.world.Create("other").AddComponent<WantedMap>();
    EXPECT_EQ(PvpPersistentSceneData::CurrentMap.Get(), &other);
    // The older map must clear the registration only if it is still its own. Clearing it
    // regardless would leave the newer map unregistered.
    engine::DestroyImmediate(&map->gameObject());
    EXPECT_EQ(PvpPersistentSceneData::CurrentMap.Get(), &other) << "only its own registration";
    engine::DestroyImmediate(&other.gameObject());
    EXPECT_EQ(PvpPersistentSceneData::CurrentMap, nullptr);
}

TEST_F(MapTest, IndexedSpawnPointsFollowTheTeamListRuleAndBadIndexesFindNone) {
    struct Case {
        int team, index;
        Vector3 expected;
    };
    // Teams 0 and 1 both read the first list, while team 2 reads the second. Indexes count from
    // zero, so index 1 is the second point.
    const Case cases[] = {{0, 1, {4, 0, -4}}, {1, 1, {4, 0, -4}}, {2, 0, {0, 0, 4}}};
    for (const Case& c : cases)
        EXPECT_EQ(Position(map->GetIndexedSpawnPoint(c.team, c.index)), c.expected) << c.team;
    EXPECT_EQ(battle.world.log().Count(LogLevel::Error), 0);
    // Index 2 lies just past the two points of the first list, and team 3 has no list. These four
    // calls and the random one below log an error each, which makes 5.
    for (auto [team, index] : {std::pair{1, 2}, {1, -1}, {3, 0}, {-1, 0}})
        EXPECT_EQ(map->GetIndexedSpawnPoint(team, index), nullptr) << team << "," << index;
    EXPECT_EQ(map->GetRandomSpawnPoint(3), nullptr);
    EXPECT_EQ(battle.world.log().Count(LogLevel::Error), 5);
}

TEST_F(MapTest, ARandomSpawnIsWithheldForFiveSecondsThenComesBackLast) {
    // The seed makes the draw repeatable, and because the other point is derived from the result,
    // either outcome suits the test.
    engine::Random::InitState(7);
    const Vector3 first = Position(map->GetRandomSpawnPoint(1));
    const Vector3 other = first == Vector3(-4, 0, -4) ? Vector3(4, 0, -4) : Vector3(-4, 0, -4);
    ASSERT_EQ(map->SpawnablePoints[0].PosList.size(), 1u);
    // Team 0 shares the list: only the other point, and the last point is never withheld.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Position(map->GetRandomSpawnPoint(0)), other);
    battle.world.Step(4.9);
    EXPECT_EQ(map->SpawnablePoints[0].PosList.size(), 1u);
    battle.world.Step(0.2);
    ASSERT_EQ(map->SpawnablePoints[0].PosList.size(), 2u);
    // The point comes back at the end of the list, so first is now at index 1 whichever of the two
    // it was.
    EXPECT_EQ(Position(map->SpawnablePoints[0].PosList[1].Point.Get()), first);

    // A one-point list always gives its point.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Position(map->GetRandomSpawnPoint(2)), Vector3(0, 0, 4));
    EXPECT_EQ(map->SpawnablePoints[1].PosList.size(), 1u);
}

TEST_F(MapTest, AReservationDiesWithItsMap) {
    map->GetRandomSpawnPoint(1);
    engine::DestroyImmediate(&map->gameObject());
    // Runs past the 5 s after which the point would have returned to the destroyed map's list.
    battle.world.Step(6);
    EXPECT_EQ(battle.world.log().Count(LogLevel::Error), 0);
}

TEST_F(MapTest, TheBattleStartShrinksTheZoneAndShowsTheHintOncePerDevice) {
    auto* zone = map->DeathZoneAnimationController.Get();
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(zone->infoText, nullptr);
    battle.world.Step(1);
    EXPECT_FLOAT_EQ(*map->DeathZoneRadius(), 5) << "nothing shrinks before the battle";

    battle.StartBattle();
    EXPECT_TRUE(zone->infoText->gameObject().activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DeathZoneAnimationController::kInfoShownKey), 1);
    battle.world.Step(2.9);
    EXPECT_TRUE(zone->infoText->gameObject().activeSelf());
    battle.world.Step(2.1);
    EXPECT_FALSE(zone->infoText->gameObject().activeSelf());
    // After 5 of the 10 s, half of the way from 5 to 2 is done: 5 - 3 * 0.5 = 3.5.
    EXPECT_NEAR(*map->DeathZoneRadius(), 3.5f, 0.05f);

    // A new round, as the mode rules see the map: stopped, then started again from full size;
    // the hint stays away.
    map->StopDeathZone();
    battle.world.Frame();
    map->StartDeathZone();
    battle.world.Frame();
    // A restart begins at the full 5 and does not go on from the 3.5 reached before. The tolerance
    // covers the little that one frame shrinks it.
    EXPECT_NEAR(*map->DeathZoneRadius(), 5, 0.05f);
    EXPECT_FALSE(zone->infoText->gameObject().activeSelf());
    // Twice the shrink time, to show that the radius stops at 2 and does not go on falling.
    battle.world.Step(20);
    EXPECT_FLOAT_EQ(*map->DeathZoneRadius(), 2);
}

TEST_F(MapTest, SwitchingTheZoneOffHurtsNobodyInsideOrOutside) {
    battle.deathZone->Damage = 10;
    battle.deathZone->DamageDelay = 1;
    auto& inside = battle.MakeCharacter({2, 0}, Types::localAI);
    auto& outside = battle.MakeCharacter({3, 0}, Types::localAI);
    outside.transform().SetPosition({0, 0, 5.5f});
    for (auto* character : {&inside, &outside})
        character->gameObject().AddComponent<engine::CapsuleCollider>();
    battle.world.Frames(2);
    EXPECT_TRUE(battle.link->HealthSent().empty());

    outside.transform().SetPosition({0, 0, 7});
    // Slightly more than one damage delay of 1 s and less than two, so exactly one hit is due, for
    // the character outside.
    battle.world.Step(1.1);
    ASSERT_EQ(battle.link->HealthSent().size(), 1u);
    EXPECT_EQ(battle.link->HealthSent()[0].u, 3);
    // Answers the recorded message, so the list checked after switching the zone off starts empty.
    battle.EchoHealth();

    map->DeathZone->SetActive(false);
    // Long enough for two more hits at a 1 s delay, had the zone still been working.
    battle.world.Step(2.5);
    EXPECT_TRUE(battle.link->HealthSent().empty()) << "the storm went on with the zone off";
}

TEST_F(MapTest, ARevivalOutsideTheSafeAreaIsHurtAsALeaveIs) {
    battle.deathZone->Damage = 10;
    battle.deathZone->DamageDelay = 1;
    struct Case {
        const char* name;
        Vector3 revivePoint;
        bool zoneOn, hurt;
    };
    // The last case repeats the revive point of the first with the zone off, so the zone alone
    // makes the difference.
    const Case cases[] = {
        {"outside", {0, 0, 7}, true, true},
        {"inside", {0, 0, 1}, true, false},
        {"zone switched off", {0, 0, 7}, false, false},
    };
    int id = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map->DeathZone->SetActive(c.zoneOn);
        auto& character = battle.MakeCharacter({id, 0}, Types::localAI);
        auto& body = character.gameObject().AddComponent<engine::CapsuleCollider>();
        battle.world.Frames(2);
        character.transform().SetPosition({0, 0, 7});  // it dies outside, in the storm
        battle.world.Frames(2);
        character.CombatController->TakeDamage(500, nullptr);
        battle.EchoHealth();
        ASSERT_TRUE(character.IsDead);
        body.SetEnabled(false);  // as a bot's or the player's body goes at death
        battle.world.Frames(2);
        // The character is moved before its body is enabled. In the other order the body would
        // appear at the place of death, in the storm, even in the inside case.
        character.Revive(c.revivePoint);
        body.SetEnabled(true);
        // Clears the messages of the revival, so the list read below holds what the next 1.1 s
        // bring.
        battle.EchoHealth();
        battle.world.Step(1.1);
        bool hurt = false;
        for (const auto& sent : battle.link->HealthSent())
            hurt = hurt || (sent.u == id && sent.hp < 100);
        EXPECT_EQ(hurt, c.hurt);
        battle.EchoHealth();
        // Removed before the next case, so a character left in the storm cannot send messages into
        // it.
        engine::DestroyImmediate(&character.gameObject());
        ++id;
    }
}

}  // namespace
}  // namespace Glimmets::PvP
