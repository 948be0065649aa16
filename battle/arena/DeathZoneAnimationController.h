#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
class BattleStartEvent;
}

namespace Glimmets::PvP {

// The switch of a map's death-zone shrink (a bool of the zone's animator) and its one-time hint.
// With StartOnBattleStart the shrink starts with the battle; otherwise the mode starts it.
// Starting the shrink shows the hint once per device, for InfoSeconds. Its listener and timer
// die with it. Main thread only.
class DeathZoneAnimationController : public engine::Behaviour {
public:
    static constexpr const char* kInfoShownKey = "DeathZoneInfoTextShown";

    engine::Ref<engine::TextLabel> infoText;
    engine::Ref<engine::Animator> _deathZoneAnimator;
    std::string _active = "Active";
    bool StartOnBattleStart = false;
    float InfoSeconds = 3;

    void Start() override;
    void OnDestroy() override;

    void StartDeathZone();
    void StopDeathZone();
    // Nothing once the hint has been shown on this device or without a label; otherwise hides a
    // showing label, or shows it and remembers that it was shown.
    void ShowInfo();

private:
    void SetActive(bool active);

    engine::Ref<BattleStartEvent> _battleStartEvent;
    engine::ListenerToken _battleStartToken = 0;
    engine::Tween _hideInfo;
};

}  // namespace Glimmets::PvP
