#pragma once

#include <memory>

#include "battle/bots/decisions/PvPAICombatState.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

class PvPCombatController;

// A bot's or rival's combat controller: the bots' scan of what is around them, and the
// user-info datagrams of characters another client drives. A datagram with a value that is not
// finite or a rotation that cannot be normalised is dropped with an error line; its position is
// kept inside the map. Its move tween dies with it. Main thread, except ProcessUserInfo.
class PvPAICombatController : public PvPCharacterCombatController {
public:
    // At this ground distance or more a datagram places the character at once.
    static constexpr float kTeleportDistance = 3;

    engine::Ref<PvPCombatController> _pvpCombatController;
    bool VisionEnabled = false;
    std::shared_ptr<const engine::Prefab> debugVision;
    bool DirIndicatorEnabled = false;
    engine::Ref<engine::Transform> directionIndicator;

    void Awake() override;
    void Update() override;

    // The snapshot of a box centred on the character, x and z its half-extents along the world
    // axes.
    PvPAICombatState GetCloseTargets(float x, float z) const;
    // Posts the datagram, copied, to the main thread.
    void ProcessUserInfo(const UserInfoCommand& cmd) override;

private:
    void ApplyUserInfo(const UserInfoCommand& cmd);
    void ShowVision(float x, float z) const;

    engine::Tween _moveTween;
};

}  // namespace Glimmets::PvP
