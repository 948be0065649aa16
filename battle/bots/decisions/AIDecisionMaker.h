#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/bots/decisions/AILevelData.h"
#include "battle/bots/decisions/PvPAICombatState.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

class AIDecisionMakerGameModeHandler;
class PvPAIStateMachine;
class PvPCharacterStateMachine;
class Skill;

// A bot's brain, on the creature's template (a creature subclass sets its skill preferences):
// on the host it decides, one decision at a time, what its bot does (evolve, attack, chase to a
// skill's range, flee, break an object, roam) and switches the bot's states; the decision tree
// is the selected mode's handler, the rhythm a timer that quickens with the host's fame (capped
// at 1000). Stopped decisions (death, stun, freeze) stop the timers, the handler's listeners
// and the pending skill's completion listener; the next decision resumes them. Its timers and
// listeners die with it. Main thread only.
class AIDecisionMaker : public engine::Behaviour {
public:
    static constexpr int kMaxFame = 1000;
    static constexpr float kPeaceSeconds = 2;
    static constexpr float kSkillRetrySeconds = 0.1f;

    engine::Ref<PvP::PvPAIStateMachine> PvPAIStateMachine;
    bool IsInitialized = false;
    bool IsEvolutionActive = false;
    // The creature's bot tuning, which the bot takes as its AiDatas.
    std::vector<AILevelData> AiDatas;
    float ChangeEscapePointInterval = 1;
    float _skillRangeOutOfDistanceOffsetValue = 2;
    float _maxSkillUseRange = 10;
    bool MoveAnotherTargetOnUsingSkill = false;
    engine::Vector3 CurrentDesiredPosition{0.0f};
    AILevelData AIData;

    AIDecisionMaker();
    ~AIDecisionMaker() override;

    // Binds the bot and starts deciding (a new mode handler, peace time, fame); the skills are
    // taken at the first Init only.
    void Init(PvP::PvPAIStateMachine& machine);
    void MakeDecision();
    // Re-arms the decision timer.
    void OnDecisionApplied();
    void StopMakingDecisions();
    // Another client drives the character now: the bot is frozen.
    void ClaimCharacterControl();
    // The skill use the bot is waiting for has ended (or never will): back to roaming on the
    // same target and a decision, unless the bot is frozen. Stopped decisions (a stun, a death)
    // no longer hear the use end.
    void OnSkillUseCompleted();

    PvPAICombatState GetCombatState() const;
    // 0 below 1000 fame, 1 at 1000.
    int GetFameFactor() const;
    // The health fraction below which the bot flees: 0.75 falling to 0.15 over the battle.
    float RunAwayHealth() const;
    bool IsHealing() const;
    bool IsInCombat(const PvPAICombatState* snapshot) const;
    bool IsTimeToAttack() const;
    bool IsPeaceOver() const;
    bool IsSkillReady(int index) const;
    bool IsEnemyInSkillRange(int index, const PvPCharacterStateMachine& target);

    // The first skill of the order that is ready and reaches the target is used at it (leading
    // a character by its motion); the index, or -1.
    int Attack(const std::vector<int>& order, PvPCharacterStateMachine& enemy,
               float directionalFactor);
    int AttackToPosition(const std::vector<int>& order, engine::Transform& target);
    // Skill index used at its own target; refused while another such use plays.
    bool AttackWithSelectedSkill(int index, float delay, bool useDataDelay);
    // The first ready skill of the order, else the one closest to ready, else 0.
    int NextSkill(const std::vector<int>& order) const;
    // The skill of a slot; null outside 0..2 or for an empty slot.
    Skill* SkillAt(int index) const;

    // The actions of a decision; each re-arms the decision timer first.
    void ChaseEnemy(PvPCharacterStateMachine& enemy, float distance, const std::string& label);
    void RandomRoam(const std::string& label);
    void RunAway(const std::string& label);
    virtual void AttackToItem(engine::Transform& item);
    // Evolves the bot when evolution is active and its creature may; true when it did.
    bool TryEvolve();

    // What a creature does with an enemy in sight; the base only logs.
    virtual void Combat(PvPCharacterStateMachine& target, const PvPAICombatState& enemies);
    virtual void CombatPositioning(PvPCharacterStateMachine& enemy);

    void OnDestroy() override;

protected:
    // Seconds until the next attack may start: 3, or 0.5 at 1000 fame.
    float AttackInterval() const;

private:
    // The skill reaches the target: no skill-stopping wall on the way and within its range
    // (plus the slack, at most the cap); the target becomes the skill's.
    bool IsInSkillRange(int index, engine::Transform& target);
    void UseSkillAt(int index, const engine::Vector3& point);
    void HookSkillCompletion(int index);
    void UnhookSkillCompletion();
    void PickLevelData();
    std::unique_ptr<AIDecisionMakerGameModeHandler> MakeHandler();

    std::array<engine::Ref<Skill>, 3> _skills;
    bool _skillsTaken = false;
    int _fame = 0;
    float _peaceTime = 0;
    float _nextAttackAt = 0;
    int _currentlyUsedSkillIndex = 0;
    bool _atCharacterAnySkillState = false;
    bool _decisionsStopped = false;
    engine::Tween DecisionMakeTween;
    engine::Tween _reMakeDecisionTween;
    engine::Ref<Skill> _hookedSkill;
    engine::ListenerToken _completionToken = 0;
    std::unique_ptr<AIDecisionMakerGameModeHandler> currentGameModeDecisionMaker;
};

}  // namespace Glimmets::PvP
