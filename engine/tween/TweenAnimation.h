#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace engine {

// What a TweenAnimation animates, and which end value and target it reads.
enum class TweenAnimationKind {
    Move,              // world position to endVector; a transform
    LocalMove,         // local position to endVector; a transform
    Scale,             // local scale to endVector; a transform
    Rotate,            // world rotation to endVector (Euler degrees); a transform
    LocalRotate,       // local rotation to endVector (Euler degrees); a transform
    Fade,              // alpha to endFloat; a graphic (image, label) or a canvas group
    Color,             // colour to endColor; a graphic
    Fill,              // fill amount to endFloat; an image
    AnchoredPosition,  // anchored position to endVector's x and y; a rect transform
    MaterialColor,     // materialProperty of material to endColor
};

// A tween authored on an object: builders set the fields, then code plays it with the verbs.
// The tween is made when the component starts (playing at once with autoplay, paused otherwise)
// and again by a verb after it has gone (completed and auto-killed, or killed by a kill-all),
// reading the target's values at that time. It dies with this component's object and with its
// target. A kind whose target is missing logs an error and makes no tween.
class TweenAnimation : public Behaviour {
public:
    TweenAnimationKind kind = TweenAnimationKind::Scale;
    // The component animated; when unset, this object's component of the kind the animation
    // needs (its transform for the transform kinds).
    Ref<Component> target;
    std::shared_ptr<Material> material;
    std::string materialProperty = Material::kColor;

    Vector3 endVector{0.0f};
    float endFloat = 0.0f;
    engine::Color endColor = engine::Color::white;

    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    // The end value is the start, the target's value the end (see Tween::From).
    bool from = false;
    bool ignoreTimeScale = false;
    bool autoplay = true;
    // Off, the tween stays at its end so that it can be played backwards or rewound.
    bool autoKill = true;

    void Start() override;

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart();
    void Rewind();
    // Kills the tween and makes a new one, paused, from the target's values now.
    void Rebuild();

private:
    // The tween, made anew when it has gone.
    Tween& Live();
    Tween Create();
    Tween CreateForKind();
    template <class T>
    T* Target() const;

    Tween tween_;
};

}  // namespace engine
