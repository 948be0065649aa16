/*
 * Works out a facing rotation once in Start, then blends to it from the rotation found there. The
 * transform's position is read at that moment, so later movement does not change the end.
 */
#include "engine/tween/LookAtDriver.h"

#include "engine/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

LookAtDriver::LookAtDriver(Transform& transform, const Vector3& point, AxisConstraint axis,
                           const Vector3& up)
    : transform_(transform), point_(point), axis_(axis), up_(up) {}

void LookAtDriver::Start(bool) {
    start_ = transform_.rotation();
    const Vector3 direction = point_ - transform_.position();
    // Both sides are squared, which spares a square root.
    if (Vec::SqrMagnitude(direction) <= Vec::NormalizeEpsilon * Vec::NormalizeEpsilon) {
        end_ = start_;  // already at the point: nothing to face
        return;
    }
    const Quaternion look = Quat::LookRotation(direction, up_);
    // Keeps the x and z angles the transform had at start and takes just the y angle from the look
    // rotation.
    if (axis_ == AxisConstraint::Y) {
        const Vector3 current = Quat::EulerAngles(start_);
        end_ = Quat::Euler(current.x, Quat::EulerAngles(look).y, current.z);
    } else {
        end_ = look;
    }
}

void LookAtDriver::Apply(float t) {
    transform_.SetRotation(TweenValue<Quaternion>::Lerp(start_, end_, t));
}

float LookAtDriver::Distance() const {
    return TweenValue<Quaternion>::Distance(start_, end_);
}

}  // namespace engine::detail
