/*
 * Builds the shared world for the mode tests: event components, a fake map with spawn points, an
 * indicator canvas, and characters with predictable names and sprites. Its helpers turn a death, a
 * revival or a server message into the state changes and events that the HUDs listen for.
 * FakeRoundCountdown and FakeBattleMap stand in for the game's own countdown and map.
 */
#include "tests/modes/support/ModesWorld.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/ui/SpriteRegistry.h"

namespace Glimmets::PvP::testing {

void FakeRoundCountdown::StartCountdown(int seconds) {
    ++starts;
    endsAt_ = engine::Time::realtimeSinceStartup() + seconds;
    running_ = true;
    // The finish is not fired by Update. It comes when the last-seconds counter reports that it is
    // done, so OnCountdownFinish waits for that second stage.
    if (LastSeconds)
        LastSeconds->OnLastSecondCountDownDone.Add(
            [this] {
                running_ = false;
                OnCountdownFinish.Fire();
            },
            this);
}

void FakeRoundCountdown::Update() {
    if (!running_)
        return;
    // Truncates toward zero, so 5.9 seconds left count as 5.
    int left = static_cast<int>(std::trunc(endsAt_ - engine::Time::realtimeSinceStartup()));
    if (TimerText)
        TimerText->SetText(static_cast<float>(left));
    // If CountDownBeginNumber were 3, the handover would come once less than 4 seconds are left.
    // Clearing running_ makes it happen once for each start.
    if (LastSeconds && left <= LastSeconds->CountDownBeginNumber) {
        running_ = false;
        if (TimerText)
            TimerText->gameObject().SetActive(false);
        LastSeconds->gameObject().SetActive(true);
    }
}

engine::Transform* FakeBattleMap::GetIndexedSpawnPoint(int team, int index) const {
    // Teams count from 1, so team 2 reads list 1; team 0 and negative teams share the first list.
    int list = team > 0 ? team - 1 : 0;
    // The list is checked before the index because the last test reads points[list].
    if (list >= static_cast<int>(points.size()) || index < 0 ||
        index >= static_cast<int>(points[list].size()))
        return nullptr;
    return points[list][index].Get();
}

ModesWorld::ModesWorld() {
    {
        engine::BuildScope build;
        auto& events = battle.world.Create("mode events");
        messages = &events.AddComponent<SocketMessageReceivedEvent>();
        revives = &events.AddComponent<GlimmetReviveEvent>();
        caseBreaks = &events.AddComponent<TreasureCaseBreakEvent>();
        carrierChanges = &events.AddComponent<TreasureCarrierCharacterChangeEvent>();
        map = &battle.world.Create("map").AddComponent<FakeBattleMap>();
        for (int team = 1; team <= 2; ++team) {
            map->points.emplace_back();
            for (int i = 0; i < 3; ++i) {
                auto& point = battle.world.Create("spawn", &map->gameObject());
                // Gives every point its own x: 10, 11 and 12 for team 1, and 20, 21 and 22 for
                // team 2.
                point.transform().SetPosition(engine::Vector3(10.0f * team + i, 0, 5));
                map->points.back().emplace_back(&point.transform());
            }
        }
        auto& canvas = battle.world.Create("indicators");
        indicators = &canvas.AddComponent<engine::IndicatorRenderer>();
        indicators->SetCamera(battle.camera);
    }
    battle.service->CurrentMap = map;
    // Runs after the components above exist and the map is set on the service.
    battle.locator->Resolve();
    // Records each announced carrier in order, for tests to compare. The callback captures this,
    // so the world must stay at its address.
    carrierChanges->Subscribe([this](PvPCharacterStateMachine* c) { carriers.push_back(c); });
}

engine::GameObject& ModesWorld::Object(const std::string& name, bool active) {
    auto& object = battle.world.Create(name);
    object.SetActive(active);
    return object;
}

engine::TextLabel& ModesWorld::Label(const std::string& name) {
    return Widget<engine::TextLabel>(name);
}

engine::Image& ModesWorld::Image(const std::string& name) {
    return Widget<engine::Image>(name);
}

namespace {
// Derives every name from the id, so character 2 gets "target2" and "glimmet2", the texts the
// tests expect on the HUD.
void Sprites(PvPCharacterStateMachine& character) {
    auto& ui = character.GlimmetController->PersistentData.UIData;
    std::string id = std::to_string(character.Id);
    ui.ProfileSprite = "profile" + id;
    ui.DeadProfileSprite = "dead" + id;
    ui.TargetModeIndicatorSprite = "target" + id;
    for (const auto* sprite :
         {&ui.ProfileSprite, &ui.DeadProfileSprite, &ui.TargetModeIndicatorSprite})
        engine::SpriteRegistry::current().Register(*sprite);
    character.GlimmetController->PersistentData.GlimmetName = "glimmet" + id;
}
}  // namespace

PvPPlayerStateMachine& ModesWorld::Player(int team) {
    auto& player = battle.MakePlayer({1, team, 100, 600, 1.5f});
    Sprites(player);
    return player;
}

TestCharacter& ModesWorld::Character(int id, int team, PvPCharacterStateMachine::PlayerTypes type) {
    auto& character = battle.MakeCharacter({id, team, 100, 600, 1.5f}, type);
    Sprites(character);
    return character;
}

void ModesWorld::Kill(PvPCharacterStateMachine& victim, PvPCharacterStateMachine& killer) {
    // Set before the event fires, so a listener looking for a living character already passes over
    // the victim.
    victim.IsDead = true;
    battle.deadEvent->Fire({&victim, &killer});
}

void ModesWorld::Revive(PvPCharacterStateMachine& character) {
    // Revives the character where it stands, before listeners hear of it.
    character.Revive(character.transform().position());
    revives->Fire(&character);
}

void ModesWorld::Deliver(const std::string& message) {
    messages->Fire(message);
    // Firing only posts the message; this frame lets the HUD handle it. A test that needs the gap
    // between the two fires the event itself.
    battle.world.Frame();
}

}  // namespace Glimmets::PvP::testing
