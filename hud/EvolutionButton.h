#pragma once

#include "battle/interfaces/EvolutionButton.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::Hud {

// The evolve button in place of the second skill's joystick. It charges by a timer
// (SetCoolDown) or by evolve points (FillEvolutionBar, 5000 for a full charge), is tappable once
// charged, and counts a running evolution down in whole seconds. It keeps one handle per timer:
// a new timer of a kind replaces the running one, and both die with the button. While the HUD
// locks it (death, freeze) it is not tappable and taps do nothing; the charge goes on. Main
// thread only.
class EvolutionButton : public PvP::EvolutionButton {
public:
    static constexpr float FullCharge = 5000;

    engine::Ref<engine::Image> _coolDownImage;   // the charge overlay
    engine::Ref<engine::Image> _evolutionImage;  // the button's picture
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::TextLabel> _cdText;  // the countdown of a running evolution

    void SetCoolDown(float coolDownDuration) override;
    void SetAttackBar() override;
    void SetEvolutionDuration(float evolutionDuration) override;
    void FillEvolutionBar(float evolvePointAmount) override;
    void SetDeactivated(bool deactivated) override;

    // A tap: the listeners of OnClickEvolution, then not tappable. Nothing while locked.
    void OnClickEvolutionButton();
    void DeactivateButton();
    // Tappable, overlay empty (its tweens killed), countdown text empty.
    void ActivateButton();
    void DeactivateEvolve();
    void ActivateEvolve();
    // Charged and not yet spent: HasEvolve and tappable.
    void CheckEvolveActivation();
    void SetRageInBounds();
    // The overlay's fill to EvolvePoint / FullCharge in 1.2 s.
    void UpdateRageBar();

    void Start() override;

private:
    void SetReady(bool ready);
    void SetFill(float fill);
    void KillOverlayTweens();
    void SetCountdownText(const std::string& text);

    bool _ready = false;  // the charge allows a tap
    float _coolDownRemaining = 0;
    float _evolutionRemaining = 0;
    engine::Tween _coolDownTimer;
    engine::Tween _evolutionTimer;
    engine::Tween _fillTween;
};

}  // namespace Glimmets::Hud
