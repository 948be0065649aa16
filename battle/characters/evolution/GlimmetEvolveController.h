#pragma once

#include <memory>
#include <vector>

#include "battle/characters/buffs/BonusBuffs.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/animation/ClipState.h"

namespace Glimmets::PvP {

class EvolutionButton;
class GlimmetInGameData;
class PvPCharacterStateMachine;
class PvPGlimmetController;

// A creature's forms: shows one at a time and runs the timed evolution, one form up for the
// character's EvolutionDuration (the player with +50 % health and damage) and back down. Local
// to the client that drives it. Its timers and button listener die with it. Main thread only.
class GlimmetEvolveController : public engine::Behaviour {
public:
    int EvolveLevel = 1;  // 1-based
    float EvolutionFxDelay = 0;
    std::vector<engine::Ref<GlimmetInGameData>> GlimmetInGameDatas;
    bool GlimmetCanEvolve = false;

    int EvolveLevelIndex() const { return EvolveLevel - 1; }
    int FormCount() const { return static_cast<int>(GlimmetInGameDatas.size()); }
    // The remote start level, clamped to the forms that exist.
    void SetStartLevel(int level);

    // Binds the character; every form hidden but the current one.
    void Init(PvPCharacterStateMachine& character, PvPGlimmetController& glimmet);
    // The player's tap; refused at the last form or while the character is dead.
    void Evolve();
    // A bot's decision; the same refusals.
    void EvolveAI();
    // Back to the lower form; only the evolution's own timer calls it.
    void EvolveDown();
    void BindToButton(EvolutionButton& button);
    bool CanEvolve() const { return GlimmetCanEvolve; }
    bool IsEvolved() const { return evolved_; }

    void OnDestroy() override;

private:
    bool MayEvolve() const;
    void EvolveUp(bool withBonuses);
    void UpdateGlimmetData();
    GlimmetInGameData* ActiveForm() const;
    void ShowForm(GlimmetInGameData* form, bool shown);
    engine::ClipState AnimateEvolutionClip(bool shakeCamera);
    void OnEvolutionCompleted();

    engine::Ref<PvPGlimmetController> _pvpGlimmetController;
    engine::Ref<PvPCharacterStateMachine> _pvPCharacterStateMachine;
    engine::Ref<EvolutionButton> _evolutionButton;
    engine::ListenerToken _buttonToken = 0;
    std::shared_ptr<Buffs::HealthBuff> _healthBuff;
    std::shared_ptr<Buffs::DamageBuff> _damageBuff;
    engine::Tween _evolveDownTimer;
    bool evolved_ = false;
};

}  // namespace Glimmets::PvP
