#pragma once

#include <vector>

#include "battle/characters/state/PvPStateMachine.h"
#include "battle/interfaces/SkillTypes.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Glimmets {
class FreezeBattleEvent;
}

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterCombatController;
class TutorialControllerService;
class TutorialGlimmetController;

// The tutorial's local-only battle character: the player, the bot and the practice dummy. It
// listens to FreezeBattleEvent from its services look-up until it is destroyed. Main thread only.
class TutorialCharacterStateMachine : public PvPStateMachine {
public:
    engine::Ref<TutorialCharacterCombatController> CombatController;
    engine::Ref<TutorialGlimmetController> GlimmetController;
    engine::Ref<Tutorial::TutorialControllerService> TutorialControllerService;
    bool IsDead = false;
    float MovementSpeed = 0;
    int Team = 0;  // 1: ally effect visuals, anything else: enemy ones
    std::vector<engine::Ref<engine::GameObject>> _disabledObjectsOnDeath;
    engine::Ref<engine::ParticleSystem> evolveParticle;  // may be absent
    float EvolutionDuration = 20;
    float EvolutionCoolDown = 10;

    virtual void OnBattleStart(bool /*started*/) {}
    virtual void OnSkillUse(SkillType /*skillType*/) {}
    virtual void OnSkillUseComplete() {}
    virtual void OnEvolutionUseComplete() {}
    virtual void OnEvolutionUse() {}
    virtual void SetHitbox() {}
    virtual void OnFreezeStateChanged(bool /*isFrozen*/) {}
    // Listens to FreezeBattleEvent.
    virtual void GetServices();
    // Services, the creature's forms (player: the remote start level and the evolve button;
    // bot: form 2), the creature root into the objects turned off at death, stats and hitbox.
    virtual void InitializeWithGlimmet();
    virtual void SetMovementSpeed(float speed) { MovementSpeed = speed; }
    // Objects off, the death effect, the health panel hidden, IsDead.
    virtual void OnDeath();

    // The movement speed again and every skill bound to this character with its team's visuals.
    void SetStats();
    void DisableObjectsOnDeath();
    float GetHealthPercent() const;
    template <class T>
    T* GetType() {
        return dynamic_cast<T*>(this);
    }

    void OnDestroy() override;

private:
    engine::Ref<FreezeBattleEvent> _freezeBattleEvent;
    engine::ListenerToken _freezeToken = 0;
};

}  // namespace Glimmets::PvP::Tutorial
