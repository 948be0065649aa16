#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/interfaces/IBattleMap.h"
#include "battle/interfaces/IRoundCountdown.h"
#include "battle/interfaces/KillInfoPanelController.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/TextLabel.h"
#include "modes/duel/DuelLastSecondCountDown.h"
#include "modes/framework/ModeTransport.h"
#include "online/transport/TransportEvents.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {

// Records what the rules send; holds the start message they read.
class FakeModeTransport : public UI::ModeTransport {
public:
    StartCommand start;
    bool hasStart = true;
    bool connected = true;
    std::vector<std::string> sent;

    bool Send(const std::string& message) override {
        if (!connected)
            return false;
        sent.push_back(message);
        return true;
    }
    const StartCommand* LatestStartCommand() const override { return hasStart ? &start : nullptr; }
};

// The battle's round countdown as the Duel rules see it: shows the whole seconds left every frame
// and hands the last seconds to the last-seconds countdown, whose end finishes the round.
class FakeRoundCountdown : public IRoundCountdown {
public:
    engine::Ref<PvP::DuelLastSecondCountDown> LastSeconds;
    int starts = 0;
    int stops = 0;

    void StartCountdown(int seconds) override;
    void StopCountdown() override {
        running_ = false;
        ++stops;
    }
    void Update() override;

private:
    double endsAt_ = 0;
    bool running_ = false;
};

// A map with three spawn points per team (team t's point i at x = 10 t + i) and a death zone.
class FakeBattleMap : public IBattleMap {
public:
    std::vector<std::string> calls;

    engine::Transform* GetIndexedSpawnPoint(int team, int index) const override;
    void StartDeathZone() override { calls.push_back("start"); }
    void StopDeathZone() override { calls.push_back("stop"); }

    std::vector<std::vector<engine::Ref<engine::Transform>>> points;
};

class FakeKillFeed : public KillInfoPanelController {
public:
    std::vector<GlimmetDeathInfo> shown;
    void AddKillInfo(const GlimmetDeathInfo& info) override { shown.push_back(info); }
};

// The battle scene as the mode rules see it: the battle's fixture with the events the modes
// hear, a fake transport, a map, and helpers that build a HUD and drive it with deaths and
// battle-server messages.
class ModesWorld {
public:
    ModesWorld();

    // A HUD component on a new inactive object, on the fake transport.
    template <class T>
    T& MakeHud(const std::string& name = "hud") {
        auto& object = battle.world.Create(name);
        object.SetActive(false);
        auto& hud = object.AddComponent<T>();
        hud.SetTransport(transport);
        return hud;
    }
    engine::TextLabel& Label(const std::string& name);
    engine::Image& Image(const std::string& name);
    engine::GameObject& Object(const std::string& name, bool active = true);
    template <class T>
    T& Widget(const std::string& name) {
        return Object(name).AddComponent<T>();
    }

    // The local player (id 1) and others, each with sprites named after its id.
    PvPPlayerStateMachine& Player(int team = 0);
    TestCharacter& Character(
        int id, int team = 0,
        PvPCharacterStateMachine::PlayerTypes type = PvPCharacterStateMachine::PlayerTypes::rival);

    // A death as the battle reports it: the victim dead, then GlimmetDeadEvent.
    void Kill(PvPCharacterStateMachine& victim, PvPCharacterStateMachine& killer);
    void Revive(PvPCharacterStateMachine& character);
    // A message from the battle server, handled before this returns.
    void Deliver(const std::string& message);
    void Step(double seconds) { battle.world.Step(seconds); }
    void Frame() { battle.world.Frame(); }
    engine::LogCapture& log() { return battle.world.log(); }

    BattleWorld battle;
    std::shared_ptr<FakeModeTransport> transport = std::make_shared<FakeModeTransport>();
    SocketMessageReceivedEvent* messages = nullptr;
    GlimmetReviveEvent* revives = nullptr;
    TreasureCaseBreakEvent* caseBreaks = nullptr;
    TreasureCarrierCharacterChangeEvent* carrierChanges = nullptr;
    FakeBattleMap* map = nullptr;
    engine::IndicatorRenderer* indicators = nullptr;
    std::vector<PvPCharacterStateMachine*> carriers;
};

}  // namespace Glimmets::PvP::testing
