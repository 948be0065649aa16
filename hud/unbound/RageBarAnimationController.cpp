/*
 * Builds three tween sequences, each kept in its own member: a pulse on a gain, a timed label and
 * a scale pulse around a level switch. A gain or label call kills its earlier sequence before
 * building a new one, so a quick repeat restarts the effect.
 */
#include "hud/unbound/RageBarAnimationController.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::Rage {
void RageBarAnimationController::AnimateRageGain(engine::Image& rageLevelImage) {
    engine::Transform& level = rageLevelImage.transform();
    // Scale and glow are set back first, as an earlier pulse may still be part-way through.
    level.SetLocalScale(engine::Vector3(1.0f));
    engine::Image* glow = _fillGlow.Get();
    if (glow) {
        glow->gameObject().SetActive(true);
        glow->transform().SetLocalScale(engine::Vector3(1.0f));
        glow->SetColor(engine::Color::white);
    }
    _rageGainAnimateSeq.Kill();
    _rageGainAnimateSeq = engine::Tweens::Sequence(*this);
    _rageGainAnimateSeq.Append(engine::Tweens::Scale(level, 0.7f, 0.25f))
        .Join(engine::Tweens::Tint(rageLevelImage, _rageLevelImagePressedColor, 0.25f));
    if (glow)
        _rageGainAnimateSeq.Join(engine::Tweens::Scale(glow->transform(), 1.5f, 0.5f))
            .Join(engine::Tweens::Fade(*glow, 0, 0.5f));
    engine::Ref<engine::Image> glowRef = glow;
    // The way back overlaps the press: shrinking and tinting run from 0 to 0.25 s, the return from
    // 0.08 to 0.33 s, and its end hides the glow.
    _rageGainAnimateSeq.Insert(0.08f, engine::Tweens::Scale(level, 1.0f, 0.25f))
        .Insert(
            0.08f,
            engine::Tweens::Tint(rageLevelImage, engine::Color::white, 0.25f).OnComplete([glowRef] {
                if (glowRef)
                    glowRef->gameObject().SetActive(false);
            }));
}

void RageBarAnimationController::AnimateRageBuffInfoText(engine::TextLabel& label) {
    engine::Transform& t = label.transform();
    _rageBuffInfoTextAnimateSeq.Kill();
    _rageBuffInfoTextAnimateSeq = engine::Tweens::Sequence(*this);
    // The label grows from its present scale in 0.2 s, holds for 1 s and shrinks to zero in 0.2 s,
    // 1.4 s in all.
    _rageBuffInfoTextAnimateSeq
        .Append(engine::Tweens::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutBack))
        .AppendInterval(1.0f)
        .Append(engine::Tweens::Scale(t, 0.0f, 0.2f).SetEase(engine::Ease::InBack));
}

void RageBarAnimationController::AnimateRageSwitch(int index, bool isResetToMin,
                                                   std::function<void(int, bool)> switchCallback,
                                                   std::function<void()> callback) {
    _rageSwitchAnimateSeq = engine::Tweens::Sequence(*this);
    // switchCallback runs at the peak, 0.08 s in, and callback at 0.16 s; either may be empty.
    _rageSwitchAnimateSeq.Append(engine::Tweens::Scale(transform(), 1.1f, 0.08f))
        .AppendCallback([switchCallback, index, isResetToMin] {
            if (switchCallback)
                switchCallback(index, isResetToMin);
        })
        .Append(engine::Tweens::Scale(transform(), 1.0f, 0.08f))
        .AppendCallback([callback] {
            if (callback)
                callback();
        });
}

}  // namespace Glimmets::PvP::Rage
