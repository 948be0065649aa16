#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "battle/characters/buffs/BonusBuffs.h"
#include "battle/characters/rage/RageBarGUI.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

struct RageData {
    static inline const std::string RageBuffInfo = "50% STRONGER";
};

// A character's rage meter (0..5000). Nothing adds rage, so only the reset runs: at death, at the
// end-game message and at team spawns it refreshes the bar. A full meter would give +50 % health
// and damage for 10 s. Owned by its character; its tweens are bound to it. Main thread only.
class PvpCharacterRageController {
public:
    static constexpr float kMaxRage = 5000;

    explicit PvpCharacterRageController(PvPCharacterStateMachine& owner);
    virtual ~PvpCharacterRageController();
    PvpCharacterRageController(const PvpCharacterRageController&) = delete;
    PvpCharacterRageController& operator=(const PvpCharacterRageController&) = delete;

    PvPCharacterStateMachine& CharacterStateMachine;
    PvP::RageBarGUI RageBar;
    float Rage = 0;
    std::chrono::steady_clock::time_point RageStartTime{};
    bool HasRage = false;

    // Rage 0, bar refreshed, activation checked, gain lock released.
    void ResetRage();
    // Every frame after the state's tick: an active rage ends 10 s after it began.
    void Tick();

protected:
    virtual void ActivateRage();
    virtual void DeactivateRage();
    virtual void UpdateRageBar();
    // Seconds on the steady clock.
    static std::chrono::steady_clock::time_point Now();

private:
    void CheckRageActivation();

    std::shared_ptr<Buffs::HealthBuff> _healthBuff;
    std::shared_ptr<Buffs::DamageBuff> _damageBuff;
    engine::Tween _fillTween;
    bool _rageGainLock = false;
    std::chrono::steady_clock::time_point _rageResetTime{};
};

// The local player's rage: the bar's sound on every refresh, the HUD's notice on activation and,
// at each deactivation, the seconds of that rage added to the battle totals' TotalRageTime.
class PvpPlayerRageController : public PvpCharacterRageController {
public:
    using PvpCharacterRageController::PvpCharacterRageController;
    ~PvpPlayerRageController() override;

protected:
    void ActivateRage() override;
    void DeactivateRage() override;
    void UpdateRageBar() override;

private:
    void StopBarSound();

    engine::Sequence _noticeSeq;
};

}  // namespace Glimmets::PvP
