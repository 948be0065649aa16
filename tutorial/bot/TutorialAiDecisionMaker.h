#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP::Tutorial {

class TutorialAiStateMachine;
class TutorialCharacterStateMachine;
class TutorialControllerService;
class TutorialGlimmetController;
class TutorialSkill;

// The tutorial bot's brain: a decision at once and then 0.75 to 1.25 s after each decision
// applies (a skill decision applies when its clip ends). Peace for the first 3 s, attacks at
// most every 3 s. The combat choice is the creature's own. Its delayed call dies with it.
class TutorialAiDecisionMaker : public engine::Behaviour {
public:
    static constexpr float kPeaceSeconds = 3.0f;
    static constexpr float kAttackGap = 3.0f;
    static constexpr float kBoxX = 10.0f;
    static constexpr float kBoxZ = 20.0f;

    bool IsInitialized = false;
    engine::Ref<TutorialControllerService> pvpControllerService;
    engine::Ref<Tutorial::TutorialAiStateMachine> TutorialAiStateMachine;
    engine::Ref<TutorialCharacterStateMachine> TargetCharacterStateMachine;
    float _nextAttackAt = 0;
    float _peaceTime = 0;
    engine::Tween DecisionMakeTween;

    // The skill used, or -1 when none is ready and in range.
    virtual int Attack(const std::vector<int>& skillOrder, TutorialCharacterStateMachine* enemy);
    virtual void Combat(TutorialCharacterStateMachine* enemy);
    virtual void CombatPositioning(TutorialCharacterStateMachine* enemy);
    // The range of the first ready skill (else of the one closest to ready) plus -4..3.
    virtual float NextSkillRange(const std::vector<int>& skillOrder);
    virtual void ChaseEnemy(TutorialCharacterStateMachine* enemy, float distance,
                            const std::string& tooltip);

    void Init(Tutorial::TutorialAiStateMachine* bot);
    void MakeDecision();
    bool IsInCombat() const;
    bool IsTimeToAttack() const;
    bool IsHPBelow(float ratio) const;
    bool IsHealing() const;
    bool IsSkillReady(int id) const;
    bool IsEnemyInSkillRange(int id, TutorialCharacterStateMachine* enemy);
    void RunAway(TutorialCharacterStateMachine* enemy);
    void UseSkill(int id);
    void RandomRoam(const std::string& tooltip);
    void OnDecisionApplied();
    void StopMakingDecisions();
    void StopListeningAppliedDecisions();
    void OnDisable() override { StopListeningAppliedDecisions(); }

protected:
    TutorialSkill* SkillAt(int id) const;

private:
    // The creature whose skills (the active form's) the brain uses.
    engine::Ref<TutorialGlimmetController> _skills;
};

// ZovezoDuve's brain, the only one the tutorial uses: attacks with the second skill, then the
// first, then the basic attack, and keeps to the first skill's range.
class TutorialZovezoDuveDecisionMaker : public TutorialAiDecisionMaker {
public:
    std::vector<int> _attackingSkillUseOrder{2, 1, 0};
    std::vector<int> _positioningSkillUseOrder{1};

    void Combat(TutorialCharacterStateMachine* enemy) override;
    void CombatPositioning(TutorialCharacterStateMachine* enemy) override;
};

}  // namespace Glimmets::PvP::Tutorial
