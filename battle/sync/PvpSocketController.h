#pragma once

#include <memory>

#include "battle/sync/BattleDatagramLink.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "online/protocol/Datagrams.h"

namespace Glimmets::PvP {

class PvPControllerService;

// The in-battle sync as the characters use it: whether this client is the host, and the skill
// and health datagrams. Without a link (no transport in the scene) a health report is applied
// at once instead of being sent. Main thread, except where noted.
class PvpSocketController : public engine::Behaviour {
public:
    // Takes the transport of the running scene as its link, when there is one.
    void Awake() override;

    // Replaces the link (tests install a fake); null applies health reports at once.
    void SetLink(std::shared_ptr<BattleDatagramLink> link) { link_ = std::move(link); }

    // The local player's user id equals the battle's current host id.
    bool AmIHost() const;
    // One skill datagram: the x and z of both points.
    void SendSkillInfoUDP(int playerId, int skillIndex, const engine::Vector3& startPos,
                          const engine::Vector3& targetPos);
    // One health datagram with the character's has-rage flag.
    void SendUserHealthUDP(int playerId, float health);
    // An echoed health datagram, on the main thread: the character's health takes the value and
    // its hit in flight is over. Unknown users are ignored.
    void ApplyUserHealth(const UserHealthCommand& command);

private:
    PvPControllerService* Service() const;
    bool HasRage(int playerId) const;

    std::shared_ptr<BattleDatagramLink> link_;
};

}  // namespace Glimmets::PvP
