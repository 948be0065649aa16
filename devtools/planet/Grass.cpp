/*
 * Animates grass as something passes through it and repeats the breakable's destruction as its own
 * event. Awake subscribes to the breakable, and the subscription ends on disable or after the
 * first destruction. Entering fades the sprites, leaving brings them back to full alpha.
 */
#include "devtools/planet/Grass.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Glimmets {

void Grass::Awake() {
    if (_breakable)
        breakableToken_ = _breakable->OnDestroyed.Add([this] { Destroyed(); }, this);
}

void Grass::OnDisable() {
    StopFollowing();
}

void Grass::StopFollowing() {
    if (_breakable)
        _breakable->OnDestroyed.Remove(breakableToken_);
    breakableToken_ = 0;
}

void Grass::OnEnter() {
    // The particle plays on every entry, even while a punch is still running.
    if (_enteredParticle)
        _enteredParticle->Play();
    if (_isTweening)
        return;
    _isTweening = true;
    _grassScalerTween =
        engine::Tweens::PunchScale(transform(), {0.1f, 0.2f, 0.1f}, kPunchSeconds, 6, 0.8f)
            .SetEase(engine::Ease::InOutElastic)
            .OnComplete([this] { _isTweening = false; });
    FadeTo(kFadedAlpha);
}

void Grass::OnExit() {
    FadeTo(1);
}

void Grass::FadeTo(float alpha) {
    for (const auto& sprite : _grassSprites) {
        if (!sprite)
            continue;
        // Each tween holds its own reference to its sprite and checks it, since a sprite may go
        // away before the fade ends.
        engine::Ref<engine::SpriteRenderer> target = sprite;
        // Starts from the sprite's current colour and ends at white with the given alpha, so a
        // tint fades out too.
        engine::Tweens::To<engine::Color>(
            *this, [target] { return target ? target->color() : engine::Color::white; },
            [target](engine::Color color) {
                if (target)
                    target->SetColor(color);
            },
            engine::Color(1, 1, 1, alpha), kFadeSeconds);
    }
}

void Grass::Destroyed() {
    OnDestroyed.Fire();
    StopFollowing();
}

}  // namespace Glimmets
