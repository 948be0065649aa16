#pragma once

#include <functional>

#include "battle/interfaces/Skill.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace Glimmets::PvP::UI {

// A skill button that opens a targeting joystick after a 0.2 s hold and mirrors the skill's
// cooldown on its overlay; no scene binds it. Main thread only; owns its delayed call, tweens
// and its listeners on the skill (removed when disabled).
class SkillButton : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IDragHandler {
public:
    std::function<void(Skill&)> OnTap;
    std::function<void()> OnActivateTelemetry;
    std::function<void(engine::Vector2, float)> OnDragUpdate;
    std::function<void()> OnDeactivateTelemetry;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Button> _exitButton;
    engine::Ref<engine::Image> _cooldownImage;
    engine::Ref<engine::Image> _skillImage;
    engine::Ref<TargetingJoystick> _targetingJoystick;

    void Init(Skill& skill, int skillIndex);
    void EnableButton();
    void DisableButton();

    void OnCooldownStart();
    // The overlay shows the remaining share of the skill's cooldown after buffs (0 when that
    // cooldown is not positive).
    void OnCooldownSet(float remainingCooldown);
    void OnCooldownComplete();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData&) override {}
    void OnDisable() override;

    bool IsOnCooldown() const { return _isOnCooldown; }
    bool IsTargetingActivated() const { return _isTargetingActivated; }

private:
    void RemoveSkillListeners();

    bool _isOnCooldown = false;
    bool _isTargetingActivated = false;
    engine::Tween _targeterUIOpener;
    engine::Ref<Skill> _skill;
    engine::ListenerToken _startToken = 0;
    engine::ListenerToken _remainingToken = 0;
    engine::ListenerToken _completeToken = 0;
};

}  // namespace Glimmets::PvP::UI
