#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Plane.h"
#include "engine/tween/Tween.h"
#include "lobby/scroll/IScroll3DElement.h"

namespace engine {
struct Finger;
}

namespace Omber::Common::UI {

// A horizontal carousel of 3D elements laid along the local x axis of the swipe parent. While
// active the parent follows the finger's point on a vertical drag plane, with rubber-band
// resistance past both ends, flicks and an optional snap to elements; each frame every element
// gets its weight and the centred element's index is reported when it changes. It does not own
// its elements; ones destroyed since Init are passed over. Main thread only.
class ScrollView3D : public engine::Behaviour {
public:
    // Invoked with the newly selected index.
    engine::ListenerList<int> OnItemSelected;

    float _defaultSpeed = 10.0f;
    float _backFromOvershootSpeed = 8.0f;
    bool _snap = true;
    engine::Ref<engine::Transform> _swipeParent;
    float _overshoot = 2.0f;
    float _swipeOvershoot = 1.0f;
    float _distanceBetweenChildren = 1.0f;
    int _shownChildrenCountAtMaxLimit = 0;
    float _diffToCenter = 0.0f;
    float _swipeMultiplier = 5.0f;
    float _swipeDurationThreshold = 0.2f;
    float _swipeDistanceThreshold = 0.2f;

    // Takes the elements, lays them out and builds the drag plane. A spacing that is not above 0
    // is refused with an error line: the view then holds no elements.
    void Init(const std::vector<IScroll3DElement*>& children);
    void ForceInit();
    void Activate();
    void Dispose();
    void SnapToIndex(int index);
    void SnapToIndexImmediate(int index);
    void SetSwipeParentPositionImmediate(float targetPos);
    void SetPositionToRatio(float ratio);
    void MoveToPositionByRatio(float ratio);

    bool IsActivated() const { return _activated; }
    int CurrentIndex() const { return _currentIndex; }
    float TargetX() const { return _targetPos.x; }
    float Speed() const { return _speed; }
    // The lowest and highest x a drag may reach.
    const engine::Vector2& OvershootLimits() const { return _overshootLimits; }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Child {
        engine::Ref<engine::Transform> transform;  // liveness of the element's object
        IScroll3DElement* element = nullptr;
    };

    float ParentX() const;
    void SetParentX(float x);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    float FarEnd() const { return _overshootLimits.x + _overshoot; }
    void SetChildrenPositions();
    void CreatePlane();
    engine::Vector3 PointOnPlane(const engine::Finger& finger) const;

    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void CalculateDragFromScreen(const engine::Vector3& positionOnPlane);
    void Drag(float amount);
    void Swipe();
    void Settle();
    void Snap();
    void Follow();
    void SetWeights();
    void SetWeight(int index, float weight);
    float GetClosestSnapX() const;
    // The grid point one step further from zero (first) and the one toward zero (second).
    engine::Vector2 CalculateSides(float posX) const;
    // Speed falling from the default to 0 over excess units of the overshoot zone.
    float OvershootSpeed(float excess) const;

    std::vector<Child> _children;
    engine::Plane _plane{engine::Vector3(0.0f, 0.0f, -1.0f), engine::Vector3(0.0f)};
    engine::Vector2 _overshootLimits{0.0f};
    engine::Vector2 _swipeLimits{0.0f};
    bool _isFingerDownTriggered = false;
    engine::Vector3 _lastPointOnPlane{0.0f};
    engine::Vector3 _targetPos{0.0f};
    float _lastDragAmount = 0.0f;
    int _currentIndex = 0;
    bool _activated = false;
    bool _isSwipe = false;
    float _speed = 0.0f;
    engine::Tween _moveToPosByRatioTween;
};

}  // namespace Omber::Common::UI
