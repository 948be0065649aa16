#pragma once

#include <memory>
#include <vector>

#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

// A renderer whose colour flashes on hits, and the colour it returns to.
struct AnimatableRenderer {
    engine::Ref<engine::Renderer> Renderer;
    engine::Color DefaultColor;
    engine::Sequence _animateSeq;
};

// A creature form's animation controller: the base controller plus the hit feedback, a scale
// shake of the model's root and a reddish flash of chosen renderers. Its tweens die with it.
class PvPGlimmetAnimationController : public PvPCharacterAnimationController {
public:
    std::vector<engine::Ref<engine::Renderer>> _takeDamageAnimatedRenderers;
    engine::Ref<engine::Transform> _root;  // no hit feedback without it

    // The base wake, then remembers each hit-animated renderer's colour.
    void Awake() override;
    void OnDestroy() override;

    void PlayTakeDamageAnimations();
    const std::vector<AnimatableRenderer>& AnimatableRenderers() const {
        return _animatableRenderers;
    }

private:
    engine::Tween _rootShakeTween;
    std::vector<AnimatableRenderer> _animatableRenderers;
};

}  // namespace Glimmets::PvP
