/*
 * Breaks a barrel, a metal box and a treasure case from an inline layout and checks who gets the
 * drop, what is announced and what is left standing. Damage goes in through TakeDamage, which
 * lowers the health and remembers the dealer; breaking then leads to a recorded drop or, for the
 * treasure case, to an event. The fixture builds the map first and then two bots that act as
 * dealers. Health panels hide with a delay, so their state is read after a time step.
 */
#include <gtest/gtest.h>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/BreakableHealtyController.h"
#include "battle/arena/Breakables.h"
#include "battle/arena/PlainMaps.h"
#include "content/physics/LayerRegistry.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP {
namespace {

using engine::Vector3;
using Types = PvPCharacterStateMachine::PlayerTypes;

// The order of the breakables matters, because the fixture fetches them by index 0, 1 and 2. The
// treasure case has no drop entry, and its test expects none.
constexpr const char* kBreakablesLayout = R"({
  "floor": { "center": [0, 0, 0], "size": [12, 12] },
  "breakables": [
    { "kind": "barrel", "center": [2, 0.5, 0], "size": [1, 1, 1], "health": 100, "drop": "hp" },
    { "kind": "metalBox", "center": [-2, 0.5, 0], "size": [1, 1, 1], "health": 50,
      "drop": "damage_hp" },
    { "kind": "treasureCase", "center": [0, 0.5, 3], "size": [1, 1, 1], "health": 80,
      "target": true }
  ],
  "spawnPoints": [ [[-4, 0, -4]] ],
  "deathZone": { "center": [0, 0, 0], "radius": 8 }
})";

class BreakableTest : public ::testing::Test {
protected:
    BreakableTest() {
        EXPECT_TRUE(Content::RegisterLayers());
        // The treasure test gets this event through the locator, so the component has to exist in
        // the world.
        battle.world.Create("treasure events").AddComponent<TreasureCaseBreakEvent>();
        auto layout = ArenaLayout::Parse(kBreakablesLayout, "breakables.json");
        EXPECT_TRUE(layout) << layout.error;
        map = BuildArenaMap<DuelMap>(battle.world.scene(), *layout.layout, GameModeType::Duel);
        barrel = Get<BreakableBarrel>(0);
        box = Get<BreakableMetalBox>(1);
        treasure = Get<BreakableTreasureCase>(2);
        breaker = &battle.MakeCharacter({2, 0}, Types::localAI);
        other = &battle.MakeCharacter({3, 0}, Types::localAI);
    }

    template <class T>
    T* Get(int index) {
        // An index past the list throws from at, while an object of another kind becomes null and
        // is reported by the check below.
        auto* object = dynamic_cast<T*>(map->BreakableMapObjectList.at(index).Get());
        EXPECT_NE(object, nullptr);
        return object;
    }

    testing::BattleWorld battle;
    DuelMap* map = nullptr;
    BreakableBarrel* barrel = nullptr;
    BreakableMetalBox* box = nullptr;
    BreakableTreasureCase* treasure = nullptr;
    PvPCharacterStateMachine* breaker = nullptr;
    PvPCharacterStateMachine* other = nullptr;
};

TEST_F(BreakableTest, ABarrelBrokenOnceDropsOnceToTheBreakingHitsDealerAndStaysHollow) {
    auto& health = *barrel->BreakableHealtyController;
    barrel->TakeDamage(59.5f, other);
    barrel->TakeDamage(40.1f, nullptr);
    // 100 - 59.5 - 40.1 leaves 0.4. The label rounds that to 0, but breaking goes by the exact
    // value, so the barrel still stands.
    EXPECT_NEAR(health.Health, 0.4f, 1e-4f);
    EXPECT_EQ(health._healthText->text(), "0") << "shown rounded while still intact";
    EXPECT_EQ(health.LastDamageDealer.Get(), other) << "a hit without a dealer keeps the last one";
    EXPECT_FALSE(barrel->IsBroken());

    barrel->TakeDamage(500, breaker);
    barrel->TakeDamage(10, other);
    barrel->TakeDamage(10, breaker);
    ASSERT_EQ(battle.drops->drops.size(), 1u);
    EXPECT_EQ(battle.drops->drops[0].dealer, breaker);
    EXPECT_EQ(battle.drops->drops[0].type, CollectableType::hp);
    EXPECT_EQ(battle.drops->drops[0].position, Vector3(2, 0.5f, 0));
    EXPECT_TRUE(barrel->IsBroken());
    // Health is not clamped at zero: 0.4 - 500 = -499.6. The two later hits of 10 must leave that
    // number alone.
    EXPECT_NEAR(health.Health, 0.4f - 500, 1e-3f) << "a broken barrel takes no damage";
    // A barrel keeps its object active and switches off collider, obstacle and model one by one,
    // so each is checked separately. The metal box and the treasure case deactivate the whole
    // object instead.
    EXPECT_TRUE(barrel->gameObject().activeSelf());
    EXPECT_FALSE(barrel->_collider->enabled());
    EXPECT_FALSE(barrel->_navMeshObstacle->enabled()) << "no longer blocks bots' paths";
    EXPECT_FALSE(barrel->_model->activeSelf());
    EXPECT_TRUE(barrel->_breakParticle->isPlaying());
    battle.world.Step(0.5);
    EXPECT_FALSE(health.HealthPanel->gameObject().activeSelf());
}

TEST_F(BreakableTest, TheDropGoesToTheLastDealerOrLiesWhereNobodyBrokeIt) {
    box->TakeDamage(10, other);
    // The box has 50 health, so this hit breaks it. Having no dealer, it leaves the earlier one in
    // place, who gets the drop.
    box->TakeDamage(100, nullptr);
    ASSERT_EQ(battle.drops->drops.size(), 1u);
    EXPECT_EQ(battle.drops->drops[0].dealer, other);
    EXPECT_EQ(battle.drops->drops[0].type, CollectableType::damage_hp);

    // A metal box goes and leaves its break effect behind, playing.
    EXPECT_FALSE(box->gameObject().activeSelf());
    // The effect could not be active in the hierarchy if it still hung under the deactivated box.
    EXPECT_TRUE(box->_breakParticle->gameObject().activeInHierarchy());
    EXPECT_TRUE(box->_breakParticle->isPlaying());

    barrel->TakeDamage(100, nullptr);
    ASSERT_EQ(battle.drops->drops.size(), 2u);
    // Nobody with a name has hit this barrel before, so there is no earlier dealer to fall back
    // on.
    EXPECT_EQ(battle.drops->drops[1].dealer, nullptr);
}

TEST_F(BreakableTest, ATreasureCaseNamesItsBreakerAndDropsNothing) {
    std::vector<TreasureCaseBreakInfo> breaks;
    battle.locator->Get<TreasureCaseBreakEvent>()->Subscribe(
        [&](TreasureCaseBreakInfo info) { breaks.push_back(info); });
    // Exactly the full health of 80, so reaching zero is enough to break. The repeat must not
    // raise a second event.
    treasure->TakeDamage(80, breaker);
    treasure->TakeDamage(80, breaker);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].KillerGlimmet.Get(), breaker);
    EXPECT_EQ(breaks[0].TreasureCase.Get(), treasure);
    EXPECT_TRUE(treasure->IsTarget);
    EXPECT_TRUE(battle.drops->drops.empty());
    EXPECT_FALSE(treasure->gameObject().activeSelf());

    // Enabled again, it is whole and breaks again.
    treasure->gameObject().SetActive(true);
    EXPECT_FALSE(treasure->IsBroken());
    EXPECT_TRUE(treasure->_collider->enabled());
    // Enabling restores the 80 from the layout rather than keeping the broken value.
    EXPECT_FLOAT_EQ(treasure->BreakableHealtyController->Health, 80);
    treasure->TakeDamage(80, other);
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(breaks[1].KillerGlimmet.Get(), other);
}

TEST_F(BreakableTest, APanelShownAgainIsNotHiddenByTheEarlierHide) {
    auto& health = *treasure->BreakableHealtyController;
    battle.world.Step(0.2);
    treasure->TakeDamage(80, breaker);
    EXPECT_FALSE(health.IsPanelEnabled());
    treasure->gameObject().SetActive(true);  // within the hide's 0.1 s
    // Runs well past the 0.1 s of the pending hide, which would have switched the panel off by now
    // if it were still in force.
    battle.world.Step(0.5);
    EXPECT_TRUE(health.IsPanelEnabled());
    EXPECT_TRUE(health.HealthPanel->gameObject().activeSelf());
    // The scale is checked as well, so a hide stopped halfway cannot leave a shrunken panel.
    EXPECT_FLOAT_EQ(health.HealthPanel->localScale().x, 1);
}

}  // namespace
}  // namespace Glimmets::PvP
