/*
 * Switches the zone's animator bool and shows the hint that goes with it. The shrink starts by a
 * direct call or, with StartOnBattleStart, from the battle start event, which is listened to from
 * Start to OnDestroy. A stored preference keeps the hint from being shown again.
 */
#include "battle/arena/DeathZoneAnimationController.h"

#include "battle/characters/BattleTimers.h"
#include "engine/Preferences.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void DeathZoneAnimationController::Start() {
    if (!StartOnBattleStart)
        return;
    auto* locator = ServiceLocator::Instance();
    _battleStartEvent = locator ? locator->Get<BattleStartEvent>() : nullptr;
    if (_battleStartEvent)
        _battleStartToken = _battleStartEvent->Subscribe(
            [this](bool started) {
                // The event also carries false, which leaves the zone as it is.
                if (started)
                    StartDeathZone();
            },
            this);
}

void DeathZoneAnimationController::OnDestroy() {
    if (_battleStartEvent && _battleStartToken)
        _battleStartEvent->UnSubscribe(_battleStartToken);
    _battleStartToken = 0;
}

void DeathZoneAnimationController::SetActive(bool active) {
    if (_deathZoneAnimator)
        _deathZoneAnimator->SetBool(_active, active);
}

void DeathZoneAnimationController::StartDeathZone() {
    SetActive(true);
    // Read before ShowInfo, which can turn the label either on or off. The hide timer is set just
    // when this call turned it on, so a label that was already up gets no timer.
    const bool wasShowing = infoText && infoText->gameObject().activeSelf();
    ShowInfo();
    if (!wasShowing && infoText && infoText->gameObject().activeSelf()) {
        _hideInfo.Kill();
        _hideInfo = BattleTimers::After(*this, InfoSeconds, [this] {
            if (infoText)
                infoText->gameObject().SetActive(false);
        });
    }
}

void DeathZoneAnimationController::StopDeathZone() {
    SetActive(false);
}

void DeathZoneAnimationController::ShowInfo() {
    if (engine::PlayerPrefs::GetInt(kInfoShownKey) != 0 || !infoText)
        return;
    engine::GameObject& label = infoText->gameObject();
    // Hiding does not store the key, so a later call can still show the hint.
    if (label.activeSelf()) {
        label.SetActive(false);
        return;
    }
    label.SetActive(true);
    engine::PlayerPrefs::SetInt(kInfoShownKey, 1);
}

}  // namespace Glimmets::PvP
