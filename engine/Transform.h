#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class TransformJournal;

// Position, rotation and scale relative to the parent, and the hierarchy seen through them.
// Changes are noted in the transform journal of the engine the transform was made in.
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { Change(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { Change(localRotation_, glm::normalize(q)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { Change(localScale_, s); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    // The world and local rotations as Euler angles in degrees, each read in [0, 360) (see
    // Quat::EulerAngles for the axis order).
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    // Turns the object so that forward points along the given direction.
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    // Rotates by a rotation applied in local space (after the current one) or world space (before).
    void Rotate(const Quaternion& q, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0)) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const;
    Transform& root();
    // Moves this object under a new parent (null: the scene root). With worldPositionStays the
    // world pose is kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A direct child by name, or a path "a/b/c" of names; null when absent.
    Transform* Find(const std::string& path) const;

private:
    friend class TransformJournal;

    // Sets a local value; a value that differs is noted in the journal.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        MarkChanged();
    }
    void MarkChanged();

    TransformJournal* journal_;
    bool changed_ = false;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
