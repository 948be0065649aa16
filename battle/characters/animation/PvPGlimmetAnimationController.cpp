/*
 * Adds hit feedback to the base animation controller: a shake of the root's scale and a colour
 * flash on the listed renderers. Awake records the colour of each usable renderer,
 * PlayTakeDamageAnimations restarts the tweens on every call, and OnDestroy kills them.
 */
#include "battle/characters/animation/PvPGlimmetAnimationController.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {
namespace {

const engine::Color kHitColor(1.0f, 0.38f, 0.38f, 1.0f);

engine::Tween ColorTo(engine::Renderer& renderer, const engine::Color& end, float duration) {
    return engine::Tweens::Tint(renderer.GetMaterial(0), engine::Material::kColor, end, duration);
}

}  // namespace

void PvPGlimmetAnimationController::Awake() {
    PvPCharacterAnimationController::Awake();
    for (const auto& renderer : _takeDamageAnimatedRenderers) {
        if (!renderer || !renderer->GetMaterial(0))
            continue;
        // The colour is taken once, before a flash can tint it, so a hit that interrupts a flash
        // still fades back to the original colour.
        _animatableRenderers.push_back({renderer, renderer->GetMaterial(0)->color(), {}});
    }
}

void PvPGlimmetAnimationController::OnDestroy() {
    _rootShakeTween.Kill();
    for (auto& r : _animatableRenderers)
        r._animateSeq.Kill();
}

void PvPGlimmetAnimationController::PlayTakeDamageAnimations() {
    if (!_root)
        return;
    _rootShakeTween.Kill();
    // The callback holds its own Ref and checks it, since the root may be gone when the shake
    // ends. It sets a fixed scale of 1, so the root has to rest at that scale.
    engine::Ref<engine::Transform> root = _root;
    _rootShakeTween = engine::Tweens::ShakeScale(*_root, 0.3f, engine::Vector3(0.3f), 10, 90, true)
                          .OnComplete([root] {
                              if (root)
                                  root->SetLocalScale(engine::Vector3(1.0f));
                          });
    for (auto& r : _animatableRenderers) {
        if (!r.Renderer || !r.Renderer->GetMaterial(0))
            continue;
        r._animateSeq.Kill();
        auto seq = engine::Tweens::Sequence(*this);
        // Two steps of 0.2 s each, so the default colour is back 0.4 s after the hit.
        seq.Append(ColorTo(*r.Renderer, kHitColor, 0.2f))
            .Append(ColorTo(*r.Renderer, r.DefaultColor, 0.2f));
        r._animateSeq = seq;
    }
}

}  // namespace Glimmets::PvP
