#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"
#include "tutorial/events/TutorialEvents.h"

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterHealthController;
class TutorialCharacterSkillController;
class TutorialCharacterStateMachine;
class TutorialControllerService;
class TutorialSkill;

// A tutorial character's combat: hits applied at once (no server, no gate), the damage reports
// of its own skills and the 3-second wait before heal over time. Main thread only.
class TutorialCharacterCombatController : public engine::Behaviour, public ITutorialDamageable {
public:
    static constexpr float kHealWait = 3.0f;

    engine::Ref<TutorialCharacterHealthController> CharacterHealthController;
    engine::Ref<TutorialCharacterSkillController> CharacterSkillController;
    engine::Ref<TutorialCharacterStateMachine> CharacterStateMachine;
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask BreakableLayerMask;
    bool MovementActiveOnSkillUse = false;
    bool IsTutorialInvulnerableState = false;
    float DamageTaken = 0;
    engine::Ref<TutorialControllerService> PvpControllerService;

    void Awake() override;
    // No tutorial path calls it: logs the bug it would be.
    virtual void ProcessUserInfo(const std::string* command);
    void TakeDamage(float damage, TutorialCharacterStateMachine* damageDealer) override;
    // The creature's hit shake in the base.
    virtual void TakeDamageAnimations();
    // Every target takes the skill's Damage; each hit is reported and charges the evolve bar.
    virtual void GiveDamage(TutorialSkill& skill, const std::vector<ITutorialDamageable*>& targets);
    // Restarts the wait before healing and stops healing that runs.
    virtual void OnCombatEnter();
    virtual void OnDeath();
    template <class T>
    T* GetType() {
        return dynamic_cast<T*>(this);
    }

protected:
    bool _isFirstDamageTaken = false;

private:
    engine::Tween _healTween;
    engine::Ref<TutorialDamageDoneEvent> _damageDoneEvent;
};

}  // namespace Glimmets::PvP::Tutorial
