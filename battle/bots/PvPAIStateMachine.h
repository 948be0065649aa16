#pragma once

#include <cstdint>
#include <vector>

#include "battle/bots/decisions/AILevelData.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/interfaces/IBotControl.h"
#include "engine/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

class AIDecisionMaker;
class PvPAIAgentController;

// The character of every participant this client does not steer itself. On the host a bot
// (localAI) is driven by its decision maker through the bot states, walking the nav mesh;
// rivals and other clients' bots stay frozen and follow their owner's datagrams. Death is
// idempotent; calls that arrive while dead are ignored; a stun that ends while the battle is
// frozen leaves the bot frozen; a skill state still held 4 s after the use is logged and
// released. Owns its buff and rage controllers and every timer it starts. Main thread only.
class PvPAIStateMachine : public PvPCharacterStateMachine, public IBotControl {
public:
    static constexpr float kSkillStateWatchdogSeconds = 4;

    PvPAIStateMachine();
    ~PvPAIStateMachine() override;

    // The creature's bot tuning, taken with its decision maker.
    std::vector<AILevelData> AiDatas;
    engine::Ref<PvPAIAgentController> AgentController;
    engine::Ref<PvP::AIDecisionMaker> DecisionMaker;
    engine::Ref<engine::GameObject> StateCanvas;
    engine::Ref<engine::SpriteRenderer> BottomCircle;
    // Steady-clock milliseconds at the battle start; the flee threshold counts from it.
    std::int64_t BattleStartTime = 0;
    engine::Ref<engine::CapsuleCollider> HitBox;
    bool IsCharacterEvolve = false;

    void GetServices() override;
    // The base initialisation; then the creature's catalogue id, its decision maker and its
    // tuning; the bot waits frozen for the battle.
    void InitializeWithGlimmet(const engine::Prefab& glimmet, Rival& rival) override;
    void OnBattleStart(bool started) override;
    void OnEvolutionUseComplete() override { IsCharacterEvolve = false; }
    void OnEvolutionUse() override { IsCharacterEvolve = true; }
    void OnSkillUse(SkillType skillType) override;
    void OnSkillUseComplete() override { IsUsingSkill = false; }
    void SetHitbox() override;
    void OnFreezeStateChanged(bool isFrozen) override;
    void LockMovementWithStun(float stunDuration) override;
    void UnLockMovementWithStun() override;
    void SetMovementSpeed(float speed) override;
    void OnDeath() override;
    void InstantKill() override;
    void Revive(const engine::Vector3& position) override;

    bool IsBattleFrozen() const { return IsFrozen(); }
    void OnDestroy() override;

    // The battle scene's calls: through the decision maker, a new dead state, and the bottom
    // circle and health bar of a team-mate.
    void MakeDecision() override;
    void ClaimCharacterControl() override;
    void EnterDeadState() override;
    void ShowAsTeamMate(const engine::Color& groundCircle, int localTeam) override;

private:
    void SkillStateWatchdog();
    void SetBodyEnabled(bool enabled);

    engine::Tween _skillStateWatchdog;
    engine::Tween _stunTimer;
};

}  // namespace Glimmets::PvP
