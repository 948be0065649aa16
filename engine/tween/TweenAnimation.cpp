/*
 * Builds a tween from the component's fields and forwards playback verbs to it. Start makes the
 * first one; the verbs go through Live, which makes another if the handle has become inactive.
 * Create picks the factory by kind through CreateForKind and then applies the shared options.
 * Field changes therefore show up in the next tween made, not in the one already running.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TweenAnimation::Start() {
    tween_ = Create();
    // Comes after creation, so with from set the start value has been written even when the tween
    // waits paused.
    if (!autoplay)
        tween_.Pause();
}

void TweenAnimation::Play() {
    Live().Play();
}

void TweenAnimation::Pause() {
    Live().Pause();
}

void TweenAnimation::PlayForward() {
    Live().PlayForward();
}

void TweenAnimation::PlayBackwards() {
    // A tween remade here is at its start already, so the manager just pauses it again at its next
    // update.
    Live().PlayBackwards();
}

void TweenAnimation::Restart() {
    Live().Restart();
}

void TweenAnimation::Rewind() {
    Live().Rewind();
}

void TweenAnimation::Rebuild() {
    // Does nothing on a handle that is no longer active; otherwise the old tween stays where it
    // is, without completing.
    tween_.Kill();
    tween_ = Create();
    tween_.Pause();
}

Tween& TweenAnimation::Live() {
    if (!tween_.IsActive()) {
        tween_ = Create();
        // A remade tween is held still so that the calling verb alone decides whether and which
        // way it plays.
        tween_.Pause();
    }
    return tween_;
}

Tween TweenAnimation::Create() {
    Tween tween = CreateForKind();
    // An inactive handle means that CreateForKind found no target of the right type.
    if (!tween.IsActive()) {
        Log::Error("Tween animation on \"" + gameObject().name() + "\" has no target to animate");
        return tween;
    }
    tween.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(relative)
        .SetUpdate(ignoreTimeScale)
        .SetAutoKill(autoKill)
        .SetLink(*this);
    // Must follow the options above: From starts the tween immediately and reads the relative flag
    // as it does so.
    if (from)
        tween.From();
    return tween;
}

template <class T>
T* TweenAnimation::Target() const {
    // A target of the wrong type gives null; it does not fall back to this object's own component.
    if (Component* set = target.Get())
        return dynamic_cast<T*>(set);
    // Liveness is set once a reference has pointed at something. A target that has since been
    // destroyed thus gives null, and just a target that was never set falls back to this object.
    return target.Liveness() ? nullptr : GetComponent<T>();
}

Tween TweenAnimation::CreateForKind() {
    const Vector2 flat(endVector.x, endVector.y);
    switch (kind) {
        case TweenAnimationKind::Move:
            if (auto* t = Target<Transform>())
                return Tweens::Move(*t, endVector, duration);
            break;
        case TweenAnimationKind::LocalMove:
            if (auto* t = Target<Transform>())
                return Tweens::LocalMove(*t, endVector, duration);
            break;
        case TweenAnimationKind::Scale:
            if (auto* t = Target<Transform>())
                return Tweens::Scale(*t, endVector, duration);
            break;
        case TweenAnimationKind::Rotate:
            if (auto* t = Target<Transform>())
                return Tweens::Rotate(*t, endVector, duration);
            break;
        case TweenAnimationKind::LocalRotate:
            if (auto* t = Target<Transform>())
                return Tweens::LocalRotate(*t, endVector, duration);
            break;
        case TweenAnimationKind::Fade:
            // A graphic wins over a canvas group when the object has both.
            if (auto* g = Target<Graphic>())
                return Tweens::Fade(*g, endFloat, duration);
            if (auto* group = Target<CanvasGroup>())
                return Tweens::Fade(*group, endFloat, duration);
            break;
        case TweenAnimationKind::Color:
            if (auto* g = Target<Graphic>())
                return Tweens::Tint(*g, endColor, duration);
            break;
        case TweenAnimationKind::Fill:
            if (auto* image = Target<Image>())
                return Tweens::FillAmount(*image, endFloat, duration);
            break;
        case TweenAnimationKind::AnchoredPosition:
            if (auto* rect = Target<RectTransform>())
                return Tweens::AnchorPosition(*rect, flat, duration);
            break;
        case TweenAnimationKind::MaterialColor:
            if (material)
                return Tweens::Tint(material, materialProperty, endColor, duration);
            break;
    }
    // A default handle is inactive, which Create reports as an error.
    return {};
}

}  // namespace engine
