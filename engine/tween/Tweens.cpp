/*
 * Turns calls such as Move, Fade or PunchScale into tweens that the current engine's TweenManager
 * runs. Most of them wrap a property in a getter and a setter, put these with the end value into a
 * TweenDriver, and pass that to Animate, which registers it with the component as target and its
 * game object as link. Nothing moves here: the driver does its work later, when the manager
 * updates. Delayed calls, sequences and material tints go to the manager directly, because they
 * have no component to write to. The drivers hold raw pointers, which relies on the manager ending
 * a tween once its target is gone.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Material.h"
#include "engine/tween/JumpDriver.h"
#include "engine/tween/LookAtDriver.h"
#include "engine/tween/PathDriver.h"
#include "engine/tween/PunchDriver.h"
#include "engine/tween/ShakeDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Member pointers do not convert between signatures, so a property fits here only if its getter is
// const and returns by value and its setter takes a const reference.
template <class T>
using Getter = T (Transform::*)() const;
template <class T>
using Setter = void (Transform::*)(const T&);

// A whole transform property.
template <class T>
std::unique_ptr<detail::TweenDriver> Property(Transform& transform, Getter<T> get, Setter<T> set,
                                              const T& end) {
    // T is deduced from the getter, the setter and the end value together, so mixing types, such
    // as a Vector2 end for a position, does not compile. The lambdas keep a plain pointer, which
    // does not keep the transform alive.
    Transform* t = &transform;
    return std::make_unique<detail::ValueDriver<T>>([t, get] { return (t->*get)(); },
                                                    [t, set](T value) { (t->*set)(value); }, end);
}

// One axis (0 x, 1 y, 2 z) of a vector property.
std::unique_ptr<detail::TweenDriver> Axis(Transform& transform, Getter<Vector3> get,
                                          Setter<Vector3> set, int axis, float end) {
    Transform* t = &transform;
    return std::make_unique<detail::ValueDriver<float>>(
        [t, get, axis] { return (t->*get)()[axis]; },
        [t, get, set, axis](float value) {
            // Reads the whole vector again on every write, so changes made to the other two axes
            // in the meantime survive. With axis 0 and value 5, a current (1, 2, 3) becomes (5, 2,
            // 3). This lets an X tween and a Y tween run on the same property together.
            Vector3 v = (t->*get)();
            v[axis] = value;
            (t->*set)(v);
        },
        end);
}

// A vector property, or the local rotation as Euler degrees, for punches and shakes.
struct Channel {
    // Type-erased, so that Punch and Shake can take a plain vector property and the converted
    // Euler rotation alike.
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

Channel VectorChannel(Transform& transform, Getter<Vector3> get, Setter<Vector3> set) {
    Transform* t = &transform;
    return {[t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }};
}

Channel EulerChannel(Transform& transform) {
    // Rotation is stored as a quaternion, so each read converts back to degrees. The triple read
    // can differ from the one last written, though both describe the same rotation.
    Transform* t = &transform;
    return {[t] { return Quat::EulerAngles(t->localRotation()); },
            [t](Vector3 degrees) { t->SetLocalRotation(Quat::Euler(degrees)); }};
}

std::unique_ptr<detail::TweenDriver> Punch(Channel channel, const Vector3& punch, float duration,
                                           int vibrato, float elasticity) {
    // The swing count is worked out once, from the duration given at creation. The caller must
    // pass the same duration to Animate, or the number of swings no longer matches the time they
    // play in.
    return std::make_unique<detail::PunchDriver>(std::move(channel.get), std::move(channel.set),
                                                 punch, detail::SwingCount(vibrato, duration),
                                                 elasticity);
}

std::unique_ptr<detail::TweenDriver> Shake(Channel channel, float duration, const Vector3& strength,
                                           int vibrato, float randomness, bool fadeOut) {
    // Takes duration before strength, unlike Punch, which takes the vector first.
    return std::make_unique<detail::ShakeDriver>(std::move(channel.get), std::move(channel.set),
                                                 strength, detail::SwingCount(vibrato, duration),
                                                 randomness, fadeOut);
}

}  // namespace

TweenManager& Tweens::Manager() {
    // Looked up afresh on every call, so creating, killing and reserving apply to whichever engine
    // is current at that moment.
    return Engine::Current().Module<TweenManager>();
}

Tween Tweens::DelayedCall(Object& owner, float seconds, std::function<void()> callback,
                          bool ignoreTimeScale) {
    // The link makes the pending call end with its owner: if the owner is destroyed first, the
    // callback does not run.
    return DelayedCallUnowned(seconds, std::move(callback), ignoreTimeScale).SetLink(owner);
}

Tween Tweens::DelayedCallUnowned(float seconds, std::function<void()> callback,
                                 bool ignoreTimeScale) {
    // The wait is the duration of a tween without a driver, not its delay. The callback hangs on
    // the end of a loop, so giving the returned tween more loops repeats the call, and OnComplete
    // stays free for the caller. With no owner, whatever the callback captures must stay valid
    // until it runs.
    Tween tween = Manager().Add(nullptr, seconds, nullptr, nullptr);
    return tween.SetEase(Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .OnStepComplete(std::move(callback));
}

// The return type needs its namespace, because inside Tweens the plain name Sequence means this
// function.
engine::Sequence Tweens::Sequence(Object& owner) {
    engine::Sequence sequence = SequenceUnowned();
    sequence.SetLink(owner);
    return sequence;
}

engine::Sequence Tweens::SequenceUnowned() {
    return Manager().AddSequence();
}

int Tweens::Kill(const Object& target, bool complete) {
    return Manager().Kill(target, complete);
}

int Tweens::Kill(const Material& material, bool complete) {
    // Matches by address against the asset that the material Tint registers. Those tweens start
    // with no target or link, so killing by object does not find them.
    return Manager().KillAsset(&material, complete);
}

int Tweens::KillAll(bool complete) {
    return Manager().KillAll(complete);
}

void Tweens::SetCapacity(int tweens, int sequences) {
    Manager().SetCapacity(tweens, sequences);
}

Tween Tweens::Animate(Component& target, std::unique_ptr<detail::TweenDriver> driver,
                      float duration) {
    // The target is the component written to and the link is its game object, so Kill finds the
    // tween through either one, and destroying either one ends it.
    return Manager().Add(std::move(driver), duration, &target, &target.gameObject());
}

Tween Tweens::Move(Transform& transform, const Vector3& end, float duration) {
    // The end is in world space, so a parent that moves meanwhile does not shift the destination.
    // With LocalMove the destination travels with the parent.
    return Animate(transform,
                   Property(transform, &Transform::position, &Transform::SetPosition, end),
                   duration);
}

Tween Tweens::MoveX(Transform& transform, float end, float duration) {
    return Animate(transform,
                   Axis(transform, &Transform::position, &Transform::SetPosition, 0, end),
                   duration);
}

Tween Tweens::LocalMove(Transform& transform, const Vector3& end, float duration) {
    return Animate(
        transform,
        Property(transform, &Transform::localPosition, &Transform::SetLocalPosition, end),
        duration);
}

Tween Tweens::LocalMoveX(Transform& transform, float end, float duration) {
    return Animate(transform,
                   Axis(transform, &Transform::localPosition, &Transform::SetLocalPosition, 0, end),
                   duration);
}

Tween Tweens::LocalMoveY(Transform& transform, float end, float duration) {
    return Animate(transform,
                   Axis(transform, &Transform::localPosition, &Transform::SetLocalPosition, 1, end),
                   duration);
}

Tween Tweens::Scale(Transform& transform, const Vector3& end, float duration) {
    return Animate(transform,
                   Property(transform, &Transform::localScale, &Transform::SetLocalScale, end),
                   duration);
}

Tween Tweens::Scale(Transform& transform, float end, float duration) {
    // Fills the three axes with the same value, so a non-uniform scale ends up uniform.
    return Scale(transform, Vector3(end), duration);
}

Tween Tweens::ScaleX(Transform& transform, float end, float duration) {
    return Animate(transform,
                   Axis(transform, &Transform::localScale, &Transform::SetLocalScale, 0, end),
                   duration);
}

Tween Tweens::Rotate(Transform& transform, const Vector3& eulerDegrees, float duration) {
    // The angles become a quaternion before the tween starts, so the turn follows the shorter arc
    // rather than the numbers. From no rotation, 270 degrees about Y turns 90 degrees the other
    // way, and 360 ends where it began.
    return Rotate(transform, Quat::Euler(eulerDegrees), duration);
}

Tween Tweens::Rotate(Transform& transform, const Quaternion& end, float duration) {
    return Animate(transform,
                   Property(transform, &Transform::rotation, &Transform::SetRotation, end),
                   duration);
}

Tween Tweens::LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration) {
    return LocalRotate(transform, Quat::Euler(eulerDegrees), duration);
}

Tween Tweens::LocalRotate(Transform& transform, const Quaternion& end, float duration) {
    return Animate(
        transform,
        Property(transform, &Transform::localRotation, &Transform::SetLocalRotation, end),
        duration);
}

Tween Tweens::LookAt(Transform& transform, const Vector3& point, float duration,
                     AxisConstraint axis, const Vector3& up) {
    return Animate(transform, std::make_unique<detail::LookAtDriver>(transform, point, axis, up),
                   duration);
}

Tween Tweens::Jump(Transform& transform, const Vector3& end, float power, int jumps,
                   float duration) {
    // Jumps work on the world position, while the position punch and shake work on the local one.
    Channel channel = VectorChannel(transform, &Transform::position, &Transform::SetPosition);
    return Animate(transform,
                   std::make_unique<detail::JumpDriver>(std::move(channel.get),
                                                        std::move(channel.set), end, power, jumps),
                   duration);
}

Tween Tweens::PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                            float elasticity) {
    Channel channel =
        VectorChannel(transform, &Transform::localPosition, &Transform::SetLocalPosition);
    // The duration is used twice, for the swing count and for the length of the tween.
    return Animate(transform, Punch(std::move(channel), punch, duration, vibrato, elasticity),
                   duration);
}

Tween Tweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                         float elasticity) {
    Channel channel = VectorChannel(transform, &Transform::localScale, &Transform::SetLocalScale);
    return Animate(transform, Punch(std::move(channel), punch, duration, vibrato, elasticity),
                   duration);
}

Tween Tweens::PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato,
                            float elasticity) {
    // The punch is in Euler degrees of the local rotation.
    return Animate(transform, Punch(EulerChannel(transform), punch, duration, vibrato, elasticity),
                   duration);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, const Vector3& strength,
                            int vibrato, float randomness, bool fadeOut) {
    Channel channel =
        VectorChannel(transform, &Transform::localPosition, &Transform::SetLocalPosition);
    return Animate(transform,
                   Shake(std::move(channel), duration, strength, vibrato, randomness, fadeOut),
                   duration);
}

Tween Tweens::ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato,
                         float randomness, bool fadeOut) {
    Channel channel = VectorChannel(transform, &Transform::localScale, &Transform::SetLocalScale);
    return Animate(transform,
                   Shake(std::move(channel), duration, strength, vibrato, randomness, fadeOut),
                   duration);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, const Vector3& strength,
                            int vibrato, float randomness, bool fadeOut) {
    return Animate(transform,
                   Shake(EulerChannel(transform), duration, strength, vibrato, randomness, fadeOut),
                   duration);
}

Tween Tweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                   bool orientToPath, int resolution) {
    // The driver takes resolution before orientToPath, the reverse of this function's order. An
    // int and a bool convert to each other silently, so swapping them would still compile.
    return Animate(transform,
                   std::make_unique<detail::PathDriver>(transform, std::move(waypoints), resolution,
                                                        orientToPath),
                   duration);
}

Tween Tweens::FillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return Animate(image,
                   MakeValueDriver<float>([i] { return i->fillAmount(); },
                                          [i](float v) { i->SetFillAmount(v); }, end),
                   duration);
}

Tween Tweens::Fade(Graphic& graphic, float end, float duration) {
    Graphic* g = &graphic;
    return Animate(
        graphic,
        MakeValueDriver<float>([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, end),
        duration);
}

Tween Tweens::Fade(CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    return Animate(
        group,
        MakeValueDriver<float>([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, end),
        duration);
}

Tween Tweens::Tint(Graphic& graphic, const Color& end, float duration) {
    Graphic* g = &graphic;
    // Colours interpolate over four channels, alpha included, so the end colour's alpha counts:
    // tinting a half-transparent graphic to a colour with alpha 1 also makes it opaque.
    return Animate(
        graphic,
        MakeValueDriver<Color>([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end),
        duration);
}

Tween Tweens::AnchorPosition(RectTransform& rect, const Vector2& end, float duration) {
    RectTransform* r = &rect;
    return Animate(rect,
                   MakeValueDriver<Vector2>([r] { return r->anchoredPosition(); },
                                            [r](Vector2 p) { r->SetAnchoredPosition(p); }, end),
                   duration);
}

Tween Tweens::Tint(const std::shared_ptr<Material>& material, const std::string& property,
                   const Color& end, float duration) {
    // Without a material the caller gets a default Tween, and nothing is registered with the
    // manager.
    if (!material) {
        Log::Error("A material colour tween needs a material");
        return {};
    }
    // The tween layer checks the material is alive before every call.
    Material* m = material.get();
    // The property name is captured by value, since the tween outlives this call and the caller's
    // string may not. The material is captured as a raw pointer, so a running tween does not keep
    // it alive.
    Tween tween = Manager().Add(
        MakeValueDriver<Color>([m, property] { return m->GetColor(property); },
                               [m, property](Color c) { m->SetColor(property, c); }, end),
        duration, nullptr, nullptr);
    // Gives the tween the identity that Kill matches and the lifetime that the manager watches
    // through a weak pointer. Without it nothing would end the tween when the material goes, as it
    // has no target or link.
    Manager().SetAsset(tween, material);
    return tween;
}

}  // namespace engine
