#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace Glimmets {
class SocketConnectionService;
}

namespace Glimmets::PvP {

class GlimmetDeadEvent;
class GlimmetReviveEvent;
class PvPCharacterStateMachine;
class PvPControllerService;
struct GlimmetDeathInfo;

// Revives every character that dies, on every client, a fixed time after its death at a random
// spawn point of its team (Duel, Wanted, TreasureHunt); a character owned elsewhere also waits
// for its owner's user info to say it is alive. The wait is game time that holds while
// the battle is frozen; while the connection is lost nothing revives and the deadlines wait, so
// revives that came due meanwhile happen once it is back. Main thread only; owns its listener.
class PvPGlimmetReviveController : public engine::Behaviour {
public:
    struct GlimmetToRevive {
        engine::Ref<PvPCharacterStateMachine> DeadGlimmetStateMachine;
        float ReviveTime = 0;  // the timer value at which it revives
    };

    float _reviveTime = 5;  // editor

    void Init();
    void OnGlimmetDead(GlimmetDeathInfo info);
    void Update() override;
    void OnDestroy() override;

    const std::vector<GlimmetToRevive>& Waiting() const { return _glimmetsToRevive; }

private:
    void SetRemainingTimes();
    void ReviveGlimmet(PvPCharacterStateMachine& character);
    bool IsLocalPlayer(const PvPCharacterStateMachine& character) const;
    // A character owned elsewhere revives once its owner no longer reports it dead: a client
    // that saw the death first must not bring it back while the owner still has it dead. An
    // owner fallen silent holds it no longer.
    static bool IsHeldByItsOwner(const PvPCharacterStateMachine& character);

    bool _isInitialized = false;
    float _timer = 0;
    std::vector<GlimmetToRevive> _glimmetsToRevive;
    engine::Ref<PvPControllerService> service_;
    engine::Ref<SocketConnectionService> transport_;
    engine::Ref<GlimmetDeadEvent> glimmetDeadEvent_;
    engine::Ref<GlimmetReviveEvent> glimmetReviveEvent_;
    engine::ListenerToken deadToken_ = 0;
};

}  // namespace Glimmets::PvP
