#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/input/Finger.h"
#include "engine/math/Plane.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP::UI {

// A horizontal swipe carousel of 3D children under one parent, with snapping to a child and
// flicks to the next one; no scene binds it. It follows the finger that went down while it was
// listening, from its press to its release, and ignores every other finger. Main thread only;
// owns its gesture listeners (from Activate to Dispose) and its snap tween.
class SwipeGUI : public engine::Behaviour {
public:
    std::function<void(int)> OnItemSelected;
    float _distanceBetweenChildren = 4;
    bool _isSnapActive = true;
    float _overshoot = 2;
    engine::Ref<engine::Transform> _swipeParent;
    float _swipeThresholdDuration = 0.15f;
    float _swipeThresholdScreenDelta = 0.1f;
    engine::Ref<engine::Transform> _debugPoint;

    void Init(const std::vector<engine::Transform*>& children);
    void SetChildrenPositions();
    void SetDistanceFromCamera();
    void Activate();
    void Dispose();
    void OnDestroy() override;

    engine::Vector3 GetPositionOnPlane(const engine::Finger& finger) const;
    // The parent's x moves by amount, kept within the overshoot limits.
    void Drag(float amount);
    engine::Vector3 SetSwipeTargetInBounds(engine::Vector3 target) const;
    float GetXValueWithIndex(int index) const { return -(_distanceBetweenChildren * index); }
    void SnapToIndex(int index, std::function<void()> callback = nullptr);
    void Snap();
    // The child position nearest the parent's x, within the row.
    float GetClosestSnapX() const;

    int CurrentIndex() const { return _currentIndex; }
    engine::Vector2 OvershootLimits() const { return _overshootLimits; }

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void Flick(float screenDeltaX);
    void MoveParentX(float x, std::function<void()> onComplete);
    float ParentX() const;
    int LastIndex() const;
    void ShowDebugPoint(bool shown);

    std::vector<engine::Ref<engine::Transform>> _children;
    std::optional<int> _trackedFinger;  // the finger pressed while listening
    bool _isFingerDownTriggered = false;
    engine::Tween _snapTween;
    int _currentIndex = 0;
    engine::Vector2 _overshootLimits{0.0f};
    engine::Plane _plane{engine::Vector3(0, 0, -1), engine::Vector3(0.0f)};
    engine::Vector3 _lastPointOnPlane{0.0f};
};

}  // namespace Glimmets::PvP::UI
