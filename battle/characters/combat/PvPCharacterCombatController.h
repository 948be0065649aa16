#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/interfaces/IDamageable.h"
#include "battle/interfaces/SkillTypes.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "online/protocol/Datagrams.h"

namespace Glimmets::PvP {

namespace Buffs {
class Buff;
}
class DamageDoneEvent;
class PvPCharacterHealthController;
class PvPCharacterStateMachine;
class PvPControllerService;
class Skill;

// The damage gate of a character and the dealer of its skills. On the client that owns the
// character at most one hit is in flight until the echoed health clears it; a waiting hit is
// retried every 0.05 s. A hit whose echo has not come after 1 s was lost on its way back or out:
// the owner applies its own report and the gate opens. Also the out-of-combat
// heal timer, immunity, kill count and streak, the debuff effects and the launch of echoed skill
// uses. Every timer and listener it starts dies with it. Main thread, except ProcessSkillInfo.
class PvPCharacterCombatController : public engine::Behaviour, public IDamageable {
public:
    static constexpr float kRetryDelay = 0.05f;
    // How long a hit in flight may hold the gate without an echo.
    static constexpr float kInFlightTimeout = 1.0f;

    bool IsTakingDamage = false;
    engine::Ref<engine::GameObject> BurnDebuffEffect;
    engine::Ref<engine::GameObject> PoisonDebuffEffect;
    engine::Ref<engine::GameObject> StunDebuffEffect;
    engine::Ref<engine::GameObject> _currentDebuffEffect;
    // Steady milliseconds of the last user-info datagram about this character; none before it.
    std::optional<std::int64_t> RivalLastMessageReceivedTime;
    // The dead flag of the last user-info datagram about this character: its owner's word.
    bool OwnerReportsDead = false;
    // Revived here on this client's clock while another client owns it: until its owner reports
    // it alive, the owner's word that it is dead or hurt (user info, kill message, health) is
    // late news from before the revive.
    bool AwaitingOwnerRevive = false;
    // Raised with the dealer after every accepted hit.
    engine::ListenerList<PvPCharacterStateMachine*> OnDamageTaken;
    engine::Ref<PvPCharacterHealthController> CharacterHealthController;
    engine::Ref<PvPCharacterStateMachine> CharacterStateMachine;
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask BreakableLayerMask;
    bool MovementActiveOnSkillUse = false;
    bool IsTutorialInvulnerableState = false;
    int KillCount = 0;
    float DamageTaken = 0;
    int HighestKillStreak = 0;
    int _killStreak = 0;
    engine::Ref<PvP::PvPControllerService> PvpControllerService;
    bool IsInmunityActive = false;
    bool IsWantedCharacter = false;

    // Looks up the battle service and the damage event.
    void Awake() override;
    // Listens to the owner's continuous debuffs.
    void Start() override;
    void OnDestroy() override;

    // Bots' controllers handle user-info datagrams; every other one logs the stray datagram.
    virtual void ProcessUserInfo(const UserInfoCommand& cmd);
    void TakeDamage(float damage, PvPCharacterStateMachine* damageDealer) override;
    // The creature's hit feedback.
    virtual void TakeDamageAnimations();
    // A skill's hit on a list of targets (characters and breakables); info may be null.
    virtual void GiveDamage(Skill& skill, const std::vector<IDamageable*>& targetList, float damage,
                            const ContinuousDamageInfo* continuousDamageInfo);
    // A hit taken or a skill used: heal over time stops and restarts 3 s later.
    virtual void OnCombatEnter();
    // The combat part of a death: the killer's kill count and the heal timer.
    virtual void OnDeath();

    // An echoed skill use; may be called on a receiving thread (the work is posted).
    void ProcessSkillInfo(const SkillInfoCommand& cmd);
    void OpenDeBuffEffect(const std::shared_ptr<Buffs::Buff>& buff);
    void CloseDeBuffEffects(const std::shared_ptr<Buffs::Buff>& buff);
    // Immune for time seconds with the particle playing; overlapping immunities end at the
    // latest expiry.
    void SetImmunity(float time, engine::ParticleSystem* particle);
    void IncreaseKillStreak();
    void ResetKillStreak() { _killStreak = 0; }

    template <class T>
    T* GetType() {
        return dynamic_cast<T*>(this);
    }

private:
    void TryTakeDamage(float damage, engine::Ref<PvPCharacterStateMachine> dealer);
    void ReleaseUnechoedHit();
    bool IsFriendlyHit(const PvPCharacterStateMachine* dealer) const;
    void SendDamageEvent(Skill& skill, IDamageable& target, float damage);
    void AddDebuff(PvPCharacterStateMachine& target, float damage,
                   const ContinuousDamageInfo& info);
    void ShowDebuffEffect(ContinuousDamageTypes type);
    void LaunchSkill(int skillIndex, const engine::Vector3& target);

    engine::Tween _healTween;
    engine::Tween _immunityTween;
    float _immunityUntil = 0;
    engine::Tween _inFlightTimer;
    engine::Ref<PvP::DamageDoneEvent> _damageDoneEvent;
    engine::ListenerToken _debuffAddedToken = 0;
    engine::ListenerToken _debuffRemovedToken = 0;
    engine::MainThreadQueue* _mainThread = nullptr;
};

}  // namespace Glimmets::PvP
