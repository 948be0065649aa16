#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Splines.h"
#include "engine/tween/AxisConstraint.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueDriver.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class Image;
class Material;
class Object;
class RectTransform;
class Transform;

// Creates and kills tweens of the current engine. A tween starts at the next tween update of the
// frame loop, which reads its start value (after its delay); a zero-duration tween completes at
// that update. A tween dies with its owner, silently: no callback runs once the owner is
// destroyed. Delayed calls, value tweens and sequences take their owner first; shortcuts write
// to their target (a transform, a widget, a material), can be killed by it, and die with it (and
// with a transform's or widget's game object). The Unowned forms tie a tween to no object: each
// use says why none fits.
class Tweens {
public:
    static TweenManager& Manager();

    // Calls callback after seconds. The callback is the tween's OnStepComplete, so with
    // SetLoops it runs once per repetition; OnComplete follows the last one.
    static Tween DelayedCall(Object& owner, float seconds, std::function<void()> callback,
                             bool ignoreTimeScale = false);
    static Tween DelayedCallUnowned(float seconds, std::function<void()> callback,
                                    bool ignoreTimeScale = false);
    // Tweens a value through a getter and a setter (float, int, Vector2, Vector3, Quaternion,
    // Color); neither runs once the owner is destroyed.
    template <Tweenable T>
    static Tween To(Object& owner, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Manager().Add(MakeValueDriver<T>(std::move(getter), std::move(setter), end),
                             duration, nullptr, &owner);
    }
    template <Tweenable T>
    static Tween ToUnowned(std::type_identity_t<std::function<T()>> getter,
                           std::type_identity_t<std::function<void(T)>> setter, T end,
                           float duration) {
        return Manager().Add(MakeValueDriver<T>(std::move(getter), std::move(setter), end),
                             duration, nullptr, nullptr);
    }
    static engine::Sequence Sequence(Object& owner);
    static engine::Sequence SequenceUnowned();

    static void Kill(const Tween& tween, bool complete = false) { tween.Kill(complete); }
    // Kills the tweens that write to target or are linked to it; returns how many. Tweens
    // inside sequences go with their sequence.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Material& material, bool complete = false);
    // Kills every tween not marked SetKillAllExempt; returns how many.
    static int KillAll(bool complete = false);
    static void SetCapacity(int tweens, int sequences);

    static Tween Move(Transform& transform, const Vector3& end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    // Local scale.
    static Tween Scale(Transform& transform, const Vector3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    static Tween ScaleX(Transform& transform, float end, float duration);
    // World rotation, along the shorter arc.
    static Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float duration);
    static Tween Rotate(Transform& transform, const Quaternion& end, float duration);
    static Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration);
    static Tween LocalRotate(Transform& transform, const Quaternion& end, float duration);
    // Turns the world rotation to face point (taken when the tween starts); with
    // AxisConstraint::Y only the yaw changes.
    static Tween LookAt(Transform& transform, const Vector3& point, float duration,
                        AxisConstraint axis = AxisConstraint::None,
                        const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
    // Moves the world position to end in `jumps` hops of height power.
    static Tween Jump(Transform& transform, const Vector3& end, float power, int jumps,
                      float duration);

    // Punches swing the local value out along punch and back to where it was: vibrato swings
    // per second (at least two in all); elasticity in [0, 1] is how far each swing goes back past
    // the start. Rotations are in Euler degrees.
    static Tween PunchPosition(Transform& transform, const Vector3& punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform& transform, const Vector3& punch, float duration,
                            int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform& transform, const Vector3& punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f);

    // Shakes move the local value through random offsets of up to strength per axis, vibrato
    // per second, and back to where it was. randomness (degrees, 0 to 180) is how far each
    // shake turns from the opposite of the last one; fadeOut shrinks them toward the end.
    // Offsets come from engine::Random: seed it for a repeatable shake.
    static Tween ShakePosition(Transform& transform, float duration, const Vector3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, const Vector3& strength,
                            int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, const Vector3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // Moves the world position along a Catmull-Rom path from where the transform is when the
    // tween starts through the waypoints; orientToPath turns it to face along the path.
    static Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                      bool orientToPath = false, int resolution = kCatmullRomResolution);

    // Widgets: an image's fill amount, a graphic's (image, label) alpha and colour, a canvas
    // group's alpha, a rect transform's anchored position. Fill and alpha stay in [0, 1].
    static Tween FillAmount(Image& image, float end, float duration);
    static Tween Fade(Graphic& graphic, float end, float duration);
    static Tween Fade(CanvasGroup& group, float end, float duration);
    static Tween Tint(Graphic& graphic, const Color& end, float duration);
    static Tween AnchorPosition(RectTransform& rect, const Vector2& end, float duration);
    // A colour property of a material, by name; the tween dies with the material.
    static Tween Tint(const std::shared_ptr<Material>& material, const std::string& property,
                      const Color& end, float duration);

private:
    template <Tweenable T>
    static std::unique_ptr<detail::TweenDriver> MakeValueDriver(std::function<T()> getter,
                                                                std::function<void(T)> setter,
                                                                T end) {
        return std::make_unique<detail::ValueDriver<T>>(std::move(getter), std::move(setter), end);
    }
    static Tween Animate(Component& target, std::unique_ptr<detail::TweenDriver> driver,
                         float duration);
};

}  // namespace engine
