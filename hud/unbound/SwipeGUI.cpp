/*
 * Lays children out in a row and slides their common parent along x, so that child i is the chosen
 * one when the parent stands at minus i times the spacing. Init lays out the row and sets the
 * plane; Activate then starts the finger events. A press records a point on that plane, updates
 * move the parent by the change in x, and a release can flick to a neighbour or snap to the
 * nearest child. OnItemSelected is called once that move has ended.
 */
#include "hud/unbound/SwipeGUI.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/input/GestureSystem.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::UI {

void SwipeGUI::Init(const std::vector<engine::Transform*>& children) {
    for (engine::Transform* child : children)
        _children.emplace_back(child);
    // The order matters: the plane goes through the first child's world position, which the layout
    // may change.
    SetChildrenPositions();
    SetDistanceFromCamera();
}

void SwipeGUI::SetChildrenPositions() {
    _overshootLimits.y = _overshoot;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        engine::Transform* child = _children[i].Get();
        // A missing child still uses up its index, so the others keep their places.
        if (!child)
            continue;
        if (_swipeParent)
            child->SetParent(_swipeParent.Get());
        engine::Vector3 local = child->localPosition();
        local.x = _distanceBetweenChildren * static_cast<float>(i);
        child->SetLocalPosition(local);
    }
    // With three children 4 apart and an overshoot of 2, the parent may move between -10 and 2.
    _overshootLimits.x = -(_distanceBetweenChildren * static_cast<float>(LastIndex())) - _overshoot;
}

void SwipeGUI::SetDistanceFromCamera() {
    if (!_children.empty() && _children.front())
        _plane = engine::Plane(engine::Vector3(0, 0, -1), _children.front()->position());
}

void SwipeGUI::Activate() {
    auto& gestures = engine::GestureSystem::current();
    gestures.onFingerDown.Add(*this, [this](const engine::Finger& f) { OnFingerDown(f); });
    gestures.onFingerUpdate.Add(*this, [this](const engine::Finger& f) { OnFingerUpdate(f); });
    gestures.onFingerUp.Add(*this, [this](const engine::Finger& f) { OnFingerUp(f); });
    _isFingerDownTriggered = false;
    _trackedFinger.reset();
}

void SwipeGUI::Dispose() {
    // OnDestroy also comes here, possibly with no engine left, so the gesture system is looked up
    // rather than assumed.
    auto* engine = engine::Engine::HasCurrent() ? &engine::Engine::Current() : nullptr;
    auto* gestures = engine ? engine->FindModule<engine::GestureSystem>() : nullptr;
    if (!gestures)
        return;
    gestures->onFingerDown.Remove(*this);
    gestures->onFingerUpdate.Remove(*this);
    gestures->onFingerUp.Remove(*this);
}

void SwipeGUI::OnDestroy() {
    Dispose();
    _snapTween.Kill();  // it moves the parent, which may outlive the carousel
}

engine::Vector3 SwipeGUI::GetPositionOnPlane(const engine::Finger& finger) const {
    auto ray = finger.GetRay();
    float enter = 0;
    if (!ray || !_plane.Raycast(*ray, enter))
        return engine::Vector3(0.0f);
    return ray->GetPoint(enter);
}

float SwipeGUI::ParentX() const {
    return _swipeParent ? _swipeParent->localPosition().x : 0.0f;
}

int SwipeGUI::LastIndex() const {
    return std::max(static_cast<int>(_children.size()) - 1, 0);
}

void SwipeGUI::Drag(float amount) {
    if (!_swipeParent)
        return;
    engine::Vector3 local = _swipeParent->localPosition();
    local.x = std::clamp(local.x + amount, _overshootLimits.x, _overshootLimits.y);
    _swipeParent->SetLocalPosition(local);
}

engine::Vector3 SwipeGUI::SetSwipeTargetInBounds(engine::Vector3 target) const {
    target.x = std::clamp(target.x, _overshootLimits.x, _overshootLimits.y);
    return target;
}

void SwipeGUI::MoveParentX(float x, std::function<void()> onComplete) {
    _snapTween.Kill();
    if (!_swipeParent) {
        if (onComplete)
            onComplete();
        return;
    }
    _snapTween = engine::Tweens::LocalMoveX(*_swipeParent, x, 0.2f);
    if (onComplete)
        _snapTween.OnComplete(std::move(onComplete));
}

void SwipeGUI::SnapToIndex(int index, std::function<void()> callback) {
    // The index changes at once here, whereas Snap changes it only after the move.
    _currentIndex = index;
    MoveParentX(GetXValueWithIndex(index), std::move(callback));
}

void SwipeGUI::Snap() {
    MoveParentX(GetClosestSnapX(), [this] {
        const float d = _distanceBetweenChildren;
        // The parent has landed on a multiple of the spacing: at x = -8 with spacing 4 the index
        // is 2. The listener runs before _currentIndex takes the new value.
        const int index = d != 0 ? static_cast<int>(std::trunc(std::abs(ParentX() / d))) : 0;
        if (OnItemSelected)
            OnItemSelected(index);
        _currentIndex = index;
    });
}

float SwipeGUI::GetClosestSnapX() const {
    const float x = ParentX();
    const float d = _distanceBetweenChildren;
    if (d == 0)
        return 0;
    // fmod keeps the sign of x, so low is the multiple nearer zero and high the next one outwards.
    // At x = -5 with spacing 4, r is -1, low -4 and high -8, so -4 wins; a tie goes to high.
    const float r = std::fmod(x, d);
    const float low = x - r;
    const float high = r < 0 ? x - r - d : x - r + d;
    float closest = std::abs(x - low) < std::abs(x - high) ? low : high;
    const float lowest = -(d * static_cast<float>(LastIndex()));
    // Overshoot can lead past the row's ends: with three children 4 apart, x = -10 ties between -8
    // and -12, picks -12 and is brought back to -8.
    if (closest > 0)
        closest = 0;
    else if (closest < lowest)
        closest = lowest;
    return closest;
}

void SwipeGUI::OnFingerDown(const engine::Finger& finger) {
    if (_trackedFinger)
        return;
    _snapTween.Kill();
    _trackedFinger = finger.id;
    _isFingerDownTriggered = true;
    _lastPointOnPlane = GetPositionOnPlane(finger);
    ShowDebugPoint(true);
}

void SwipeGUI::OnFingerUpdate(const engine::Finger& finger) {
    // An empty _trackedFinger differs from any id, so updates without a tracked press are dropped
    // too.
    if (_trackedFinger != finger.id || finger.down)
        return;
    const engine::Vector3 point = GetPositionOnPlane(finger);
    if (_debugPoint)
        _debugPoint->SetPosition(point);
    Drag(point.x - _lastPointOnPlane.x);
    _lastPointOnPlane = point;
}

void SwipeGUI::OnFingerUp(const engine::Finger& finger) {
    if (_trackedFinger != finger.id)
        return;
    _trackedFinger.reset();
    if (!_isFingerDownTriggered)
        return;
    _lastPointOnPlane = engine::Vector3(0.0f);
    if (finger.isOverGui) {
        _isFingerDownTriggered = false;
        return;
    }
    if (_isSnapActive) {
        const float deltaX = finger.screenDelta().x;
        // A flick must be both quick and far enough: with the defaults, an age under 0.15 and a
        // screen delta above 0.1 either way.
        if (finger.age < _swipeThresholdDuration && std::abs(deltaX) > _swipeThresholdScreenDelta)
            Flick(deltaX);
        else
            Snap();
    }
    ShowDebugPoint(true);
}

void SwipeGUI::Flick(float screenDeltaX) {
    // A swipe to the left goes to the next child; at either end the index stays and the parent
    // returns to it.
    const int target = screenDeltaX < 0 ? std::min(_currentIndex + 1, LastIndex())
                                        : std::max(_currentIndex - 1, 0);
    SnapToIndex(target, [this, target] {
        if (OnItemSelected)
            OnItemSelected(target);
    });
}

void SwipeGUI::ShowDebugPoint(bool shown) {
    if (_debugPoint)
        _debugPoint->gameObject().SetActive(shown);
}

}  // namespace Glimmets::PvP::UI
