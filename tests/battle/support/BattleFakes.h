#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "battle/interfaces/CollectedBuffUIController.h"
#include "battle/interfaces/EvolutionButton.h"
#include "battle/interfaces/ICollectableGenerator.h"
#include "battle/interfaces/IDeathZone.h"
#include "battle/interfaces/PlayerDeadPanel.h"
#include "battle/interfaces/Skill.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "battle/interfaces/VariableJoystick.h"
#include "battle/sync/BattleDatagramLink.h"
#include "online/protocol/Datagrams.h"

namespace Glimmets::PvP::testing {

// A movement stick whose input the test sets.
class FakeVariableJoystick : public VariableJoystick {
public:
    float horizontal = 0;
    float vertical = 0;
    int resets = 0;

    float Horizontal() const override { return horizontal; }
    float Vertical() const override { return vertical; }
    // Centres the stick as well as counting, so input set before a reset is gone and has to be set
    // again.
    void Reset() override {
        ++resets;
        horizontal = vertical = 0;
    }
};

// An aim joystick that records what the skill and the HUD did to it.
class FakeTargetingJoystick : public TargetingJoystick {
public:
    std::string sprite;
    // -1 means no cooldown is showing, both at the start and after OnCooldownComplete, so a
    // fraction of 0 stays distinct from none.
    float cooldown = -1;
    int resets = 0;

    // The type is written PvP::Skill because the inherited Skill member hides the class name here.
    void Init(PvP::Skill& skill) override {
        Skill = &skill;
        IsDeactivated = false;
    }
    void SetSprite(const std::string& s) override { sprite = s; }
    void SetCooldown(float fraction) override { cooldown = fraction; }
    void OnCooldownComplete() override { cooldown = -1; }
    void Reset() override { ++resets; }
};

// An evolve button that records the calls of the evolution driver.
class FakeEvolutionButton : public EvolutionButton {
public:
    std::vector<std::string> calls;
    // Shared by SetCoolDown and SetEvolutionDuration; the last entry in calls that names one of
    // them tells which set it.
    float lastDuration = 0;

    void SetCoolDown(float duration) override {
        calls.push_back("SetCoolDown");
        lastDuration = duration;
    }
    void SetAttackBar() override {
        calls.push_back("SetAttackBar");
        HasEvolve = false;
        EvolvePoint = 0;
    }
    void SetEvolutionDuration(float duration) override {
        calls.push_back("SetEvolutionDuration");
        lastDuration = duration;
    }
    // The call is logged even when the amount is ignored. With HasEvolve false, fills of 10 and 15
    // give 25 points; once it is true, a further 5 leaves 25. Filling does not raise HasEvolve.
    void FillEvolutionBar(float amount) override {
        calls.push_back("FillEvolutionBar");
        if (!HasEvolve)
            EvolvePoint += amount;
    }
    // A tap as the real button reports it.
    void Tap() { OnClickEvolution.Fire(); }
};

class FakeDeadPanel : public UI::PlayerDeadPanel {
public:
    // -1 until the first timer text arrives, so a shown 0 can be told from no call.
    float shown = -1;
    void SetReviveTimerText(float seconds) override { shown = seconds; }
};

class FakeCollectedBuffUI : public CollectedBuffUIController {
public:
    void IncreaseCount() override { ++Count; }
};

// A skill that records what the character asked of it.
class FakeSkill : public PvP::Skill {
public:
    int inits = 0;
    int skillInfos = 0;
    int resets = 0;
    int binds = 0;
    int unbinds = 0;
    bool available = true;
    SkillTeam team = SkillTeam::ally;
    std::vector<engine::Vector3> projectiles;
    // The last joystick bound. Unbinding only counts, so this stays set afterwards.
    engine::Ref<TargetingJoystick> joystick;

    // Clears usage data left from an earlier use, but the counters run on across repeated calls.
    void Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData&, SkillTeam t) override {
        ++inits;
        CharacterStateMachine = &owner;
        team = t;
        SkillUsageData = {};
    }
    void SetSkillInfo() override { ++skillInfos; }
    void Use() override {}
    // The joystick index is the numeric value of SkillType, so the type must be set before
    // binding.
    void BindToTargetingJoystick(TargetingJoystick& j, bool) override {
        ++binds;
        joystick = &j;
        j.Init(*this);
        j.SkillIndex = static_cast<int>(SkillType);
    }
    void UnBindToTargetingJoystick() override { ++unbinds; }
    void ResetSkill() override { ++resets; }
    void AvailableSkillVisual() override { available = true; }
    void NonAvailableSkillVisual() override { available = false; }
    void SendProjectile(const engine::Vector3& target) override { projectiles.push_back(target); }
};

class FakeCollectableGenerator : public ICollectableGenerator {
public:
    struct Drop {
        engine::Vector3 position;
        CollectableType type;
        // Null when the drop came through the overload without a dealer.
        PvPCharacterStateMachine* dealer;
    };
    std::vector<Drop> drops;

    void GenerateBuffCollectable(const engine::Vector3& position, CollectableType type,
                                 PvPCharacterStateMachine& dealer) override {
        drops.push_back({position, type, &dealer});
    }
    void GenerateBuffCollectable(const engine::Vector3& position, CollectableType type) override {
        drops.push_back({position, type, nullptr});
    }
};

class FakeDeathZone : public IDeathZone {};

// Records the datagrams the battle sends.
class FakeDatagramLink : public BattleDatagramLink {
public:
    int room = 42;

    // Copies the bytes, since a span does not own them. It reports success each time, so callers
    // see no failed send.
    bool SendUDP(std::span<const std::uint8_t> bytes) override {
        std::lock_guard lock(mutex_);
        sent_.emplace_back(bytes.begin(), bytes.end());
        return true;
    }
    int RoomId() const override { return room; }

    // The health datagrams sent so far, decoded.
    std::vector<UserHealthCommand> HealthSent() const {
        std::vector<UserHealthCommand> health;
        // Sent() takes the lock and returns a copy. Holding mutex_ here as well would deadlock,
        // because std::mutex is not recursive.
        for (const auto& bytes : Sent()) {
            auto decoded = Datagrams::Decode(bytes);
            // Bytes that do not decode and datagrams of other kinds are skipped; the order of
            // sending is kept.
            if (decoded.datagram)
                if (auto* h = std::get_if<UserHealthCommand>(&*decoded.datagram))
                    health.push_back(*h);
        }
        return health;
    }
    std::vector<std::vector<std::uint8_t>> Sent() const {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    // Drops datagrams of every kind, not just health.
    void Clear() {
        std::lock_guard lock(mutex_);
        sent_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> sent_;
};

}  // namespace Glimmets::PvP::testing
