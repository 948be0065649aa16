/*
 * Scrolls a row of elements by moving their common parent. Init lays out the row and sets the
 * limits; Activate then subscribes to the finger events, whose handlers steer through _targetPos
 * and _speed instead of moving the parent. LateUpdate eases the parent towards the target and
 * derives weights and selection from where it actually stands. The parent's x runs opposite to the
 * index: with a spacing of 1, element 3 has full weight at x = -3. Code that places the parent
 * directly must set _targetPos too, or Follow pulls it back.
 */
#include "lobby/scroll/ScrollView3D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/input/Finger.h"
#include "engine/input/GestureSystem.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace Omber::Common::UI {

using engine::Vector2;
using engine::Vector3;

void ScrollView3D::Init(const std::vector<IScroll3DElement*>& children) {
    _children.clear();
    // The negated test also catches NaN. CalculateSides and SetWeights divide by this spacing, so
    // no elements may be held without a usable one.
    if (!(_distanceBetweenChildren > 0.0f) || !std::isfinite(_distanceBetweenChildren)) {
        engine::Log::Error("ScrollView3D: the distance between children must be above 0, not " +
                           std::to_string(_distanceBetweenChildren));
    } else {
        for (IScroll3DElement* child : children)
            if (child)
                _children.push_back({engine::Ref<engine::Transform>(child->Transform()), child});
    }
    SetChildrenPositions();
    CreatePlane();
}

// Lays the row out again without the elements destroyed since the last Init. They are copied out
// first because Init empties _children.
void ScrollView3D::ForceInit() {
    std::vector<IScroll3DElement*> copy;
    for (const Child& child : _children)
        if (child.transform)
            copy.push_back(child.element);
    Init(copy);
}

void ScrollView3D::SetChildrenPositions() {
    _overshootLimits.y = _overshoot;
    _swipeLimits.y = _swipeOvershoot;
    const float d = _distanceBetweenChildren;
    const int n = ChildCount();
    for (int i = 0; i < n; ++i) {
        engine::Transform& transform = *_children[i].transform;
        if (_swipeParent)
            transform.SetParent(_swipeParent.Get(), true);
        // Read after the reparenting, so the y and z that are kept are relative to the swipe
        // parent.
        Vector3 local = transform.localPosition();
        transform.SetLocalPosition({d * static_cast<float>(i), local.y, local.z});
        // The last index to pass this test sets the far limit. With 5 elements, spacing 1,
        // overshoot 2 and 2 shown at the limit, that is index 2: the limit is -4 and FarEnd() is
        // -2.
        if (i < n - _shownChildrenCountAtMaxLimit) {
            _overshootLimits.x = -d * static_cast<float>(i) - _overshoot;
            _swipeLimits.x = -d * static_cast<float>(i) - _swipeOvershoot;
        }
    }
}

void ScrollView3D::CreatePlane() {
    const Vector3 normal(0.0f, 0.0f, -1.0f);
    if (!_children.empty()) {
        _plane = engine::Plane(normal, _children.front().transform->position());
        return;
    }
    engine::Log::Error("ScrollView3D: no element to lay the drag plane through");
    _plane = engine::Plane(normal, _swipeParent ? _swipeParent->position() : Vector3(0.0f));
}

void ScrollView3D::Activate() {
    auto& gestures = engine::GestureSystem::current();
    // Each handler is kept once per owner, so adding again replaces rather than repeats.
    gestures.onFingerDown.Add(*this, [this](const engine::Finger& f) { OnFingerDown(f); });
    gestures.onFingerUpdate.Add(*this, [this](const engine::Finger& f) { OnFingerUpdate(f); });
    gestures.onFingerUp.Add(*this, [this](const engine::Finger& f) { OnFingerUp(f); });
    _isFingerDownTriggered = false;
    // Starting from the parent's present position leaves Follow nothing to catch up on.
    _targetPos = _swipeParent ? _swipeParent->position() : Vector3(0.0f);
    _activated = true;
    _isSwipe = false;
}

void ScrollView3D::Dispose() {
    // Looked up this way because Dispose also runs from OnDestroy, when there may be no current
    // engine or gesture module.
    if (auto* gestures = engine::Engine::HasCurrent()
                             ? engine::Engine::Current().FindModule<engine::GestureSystem>()
                             : nullptr) {
        gestures->onFingerDown.Remove(*this);
        gestures->onFingerUpdate.Remove(*this);
        gestures->onFingerUp.Remove(*this);
    }
    _activated = false;
    _moveToPosByRatioTween.Kill(false);
    // Follow stops with _activated, so a glide under way is finished here at once.
    if (_snap)
        SnapToIndexImmediate(_currentIndex);
}

void ScrollView3D::OnDestroy() {
    Dispose();
}

float ScrollView3D::ParentX() const {
    return _swipeParent ? _swipeParent->position().x : 0.0f;
}

void ScrollView3D::SetParentX(float x) {
    if (!_swipeParent)
        return;
    Vector3 position = _swipeParent->position();
    position.x = x;
    _swipeParent->SetPosition(position);
}

// Gives the world point under the finger, or the origin when there is no ray or it misses the
// plane.
Vector3 ScrollView3D::PointOnPlane(const engine::Finger& finger) const {
    auto ray = finger.GetRay(engine::Camera::main());
    float enter = 0.0f;
    if (!ray || !_plane.Raycast(*ray, enter))
        return Vector3(0.0f);
    return ray->GetPoint(enter);
}

void ScrollView3D::OnFingerDown(const engine::Finger& finger) {
    // A touch takes over from a running MoveToPositionByRatio, and resetting the target below
    // stops any remaining glide.
    _moveToPosByRatioTween.Kill(false);
    _isFingerDownTriggered = true;
    _speed = _defaultSpeed;
    _lastPointOnPlane = PointOnPlane(finger);
    _targetPos = _swipeParent ? _swipeParent->position() : Vector3(0.0f);
}

void ScrollView3D::OnFingerUpdate(const engine::Finger& finger) {
    if (_isFingerDownTriggered)
        CalculateDragFromScreen(PointOnPlane(finger));
}

void ScrollView3D::CalculateDragFromScreen(const Vector3& positionOnPlane) {
    // Movement since the previous event. It is kept in a field because Swipe extends the last one
    // after the finger lifts.
    _lastDragAmount = positionOnPlane.x - _lastPointOnPlane.x;
    _lastPointOnPlane = positionOnPlane;
    Drag(_lastDragAmount);
}

// With a default speed of 10 and an overshoot of 2, an excess of 0.5 gives 7.5 and an excess of 2
// gives 0. Without an overshoot zone the result is 0, which also avoids dividing by zero.
float ScrollView3D::OvershootSpeed(float excess) const {
    if (!(_overshoot > 0.0f))
        return 0.0f;
    return std::max(0.0f, _defaultSpeed - _defaultSpeed * excess / _overshoot);
}

void ScrollView3D::Drag(float amount) {
    _targetPos.x = std::clamp(_targetPos.x + amount, _overshootLimits.x, _overshootLimits.y);
    const float p = ParentX();
    const float start = _overshootLimits.y - _overshoot;
    // Only a drag further outwards is slowed; dragging back towards the row runs at full speed. A
    // zero amount keeps the previous speed.
    if (amount > 0.0f)
        _speed = p > start ? OvershootSpeed(std::abs(p - start)) : _defaultSpeed;
    else if (amount < 0.0f)
        _speed = p < FarEnd() ? OvershootSpeed(std::abs(p - FarEnd())) : _defaultSpeed;
}

void ScrollView3D::OnFingerUp(const engine::Finger& finger) {
    if (!_isFingerDownTriggered)
        return;
    // A flick is both short and quick: the touch is younger than the duration threshold and its
    // last screen movement exceeds the distance threshold.
    bool flick = finger.age < _swipeDurationThreshold &&
                 std::abs(finger.screenDelta().x) > _swipeDistanceThreshold;
    if (flick)
        Swipe();
    else
        Settle();
    // Runs last because it rounds the target that Swipe or Settle has just chosen.
    if (_snap)
        Snap();
    _lastPointOnPlane = Vector3(0.0f);
    if (finger.isOverGui)
        _isFingerDownTriggered = false;
}

// Throws the target on by a multiple of the last drag. From -1, a last drag of -0.36 times 5 gives
// -2.8, which Snap then rounds to -3 at spacing 1. _isSwipe makes Follow call Settle on arrival,
// to return from the swipe overshoot.
void ScrollView3D::Swipe() {
    _isSwipe = true;
    _targetPos.x = std::clamp(_targetPos.x + _lastDragAmount * _swipeMultiplier, _swipeLimits.x,
                              _swipeLimits.y);
}

// Sends a parent beyond either end back to that end; within the row the target stays and only the
// speed changes.
void ScrollView3D::Settle() {
    const float p = ParentX();
    if (p > 0.0f)
        _targetPos.x = 0.0f;
    else if (p < FarEnd())
        _targetPos.x = FarEnd();
    _speed = _backFromOvershootSpeed;
}

void ScrollView3D::Snap() {
    _targetPos.x = GetClosestSnapX();
}

Vector2 ScrollView3D::CalculateSides(float posX) const {
    const float d = _distanceBetweenChildren;
    // fmod keeps the sign of posX. At spacing 1, -2.3 leaves -0.3 and gives (-3, -2), while 0.4
    // gives (1, 0). An exact -2 gives (-3, -2), so the second point is then posX itself.
    const float r = std::fmod(posX, d);
    if (r > 0.0f)
        return {posX - r + d, posX - r};
    return {posX - r - d, posX - r};
}

float ScrollView3D::GetClosestSnapX() const {
    const float t = _targetPos.x;
    const Vector2 sides = CalculateSides(t);
    // A tie goes to the point nearer zero.
    float closest = std::abs(sides.x - t) < std::abs(sides.y - t) ? sides.x : sides.y;
    const float last =
        -_distanceBetweenChildren * static_cast<float>(std::max(ChildCount() - 1, 0));
    return std::clamp(closest, last, 0.0f);
}

void ScrollView3D::LateUpdate() {
    if (!_activated)
        return;
    // Moves first, so the weights and the reported index match this frame's position.
    Follow();
    SetWeights();
}

void ScrollView3D::Follow() {
    const float p = ParentX();
    if (std::abs(static_cast<double>(_targetPos.x) - static_cast<double>(p)) >= 0.001) {
        // Covers a share of the remaining gap: 0.02 s at speed 10 closes a fifth of it. The cap at
        // 1 keeps a long frame from shooting past the target.
        float step = std::clamp(engine::Time::deltaTime() * _speed, 0.0f, 1.0f);
        SetParentX(p + (_targetPos.x - p) * step);
    } else if (_isSwipe) {
        _isSwipe = false;
        Settle();
    }
}

// Accepts the -1 that SetWeights uses for "no element", and skips elements whose object is gone.
void ScrollView3D::SetWeight(int index, float weight) {
    if (index < 0 || index >= ChildCount())
        return;
    const Child& child = _children[index];
    if (child.transform)
        child.element->SetWeight(weight);
}

void ScrollView3D::SetWeights() {
    const int n = ChildCount();
    if (n == 0)
        return;
    const float d = _distanceBetweenChildren;
    const float p = ParentX();
    // At spacing 1 and p = -2.3 the sides are (-3, -2), so element 3 gets 0.3, element 2 gets 0.7,
    // and 2 is selected.
    const Vector2 sides = CalculateSides(p);
    int ia = static_cast<int>(-sides.x / d);
    int ib = static_cast<int>(-sides.y / d);
    float wa = 0.0f, wb = 0.0f;
    // At or past the last element it alone gets full weight. The weight of -1 on the unused side
    // makes it lose the comparison below.
    if (ib >= n - 1) {
        ia = -1, wa = -1.0f;
        ib = n - 1, wb = 1.0f;
    } else if (ia <= 0) {
        ia = 0, wa = 1.0f;
        ib = -1, wb = -1.0f;
    } else {
        wa = 1.0f - std::abs(sides.x - p) / d;
        wb = 1.0f - std::abs(sides.y - p) / d;
        SetWeight(ia, wa);
        SetWeight(ib, wb);
    }
    for (int i = 0; i < n; ++i)
        SetWeight(i, i == ia ? wa : i == ib ? wb : 0.0f);
    // Equal weights select ib, the lower index.
    const int selected = wa > wb ? ia : ib;
    if (selected != _currentIndex) {
        _currentIndex = selected;
        OnItemSelected.Fire(selected);
    }
}

// Sets only the target; Follow glides there at the _speed last set. The index is not checked, so
// it must be that of an element.
void ScrollView3D::SnapToIndex(int index) {
    _currentIndex = index;
    _targetPos.x = -_distanceBetweenChildren * static_cast<float>(index);
}

void ScrollView3D::SnapToIndexImmediate(int index) {
    _targetPos.x = -_distanceBetweenChildren * static_cast<float>(index);
    SetParentX(_targetPos.x);
    _currentIndex = index;
}

void ScrollView3D::SetSwipeParentPositionImmediate(float targetPos) {
    SetParentX(targetPos);
    _targetPos.x = targetPos;
}

// Ratio 0 stands for the first element and 1 for the last, shifted by _diffToCenter. With the last
// element at 4 and no shift, 0.5 puts the parent at -2.
void ScrollView3D::SetPositionToRatio(float ratio) {
    if (_children.empty() || !_children.back().transform)
        return;
    float x = _diffToCenter - _children.back().transform->localPosition().x * ratio;
    SetSwipeParentPositionImmediate(x);
    _targetPos = _swipeParent ? _swipeParent->position() : Vector3(0.0f);
}

void ScrollView3D::MoveToPositionByRatio(float ratio) {
    if (_children.empty() || !_children.back().transform || !_swipeParent)
        return;
    float x = _diffToCenter - _children.back().transform->localPosition().x * ratio;
    // A positive x would lie right of the row's start, so such a move is dropped.
    if (x > 0.0f)
        return;
    _moveToPosByRatioTween = engine::Tweens::MoveX(*_swipeParent, x, 0.5f)
                                 .SetEase(engine::Ease::OutCubic)
                                 .OnUpdate([this] { _targetPos.x = ParentX(); });
}

}  // namespace Omber::Common::UI
