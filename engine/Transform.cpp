/*
 * Stores a pose relative to the parent and works out world values on demand by walking up the
 * parents, with nothing cached. World setters convert into the parent's space and store local
 * values through Change, which notes real differences in the journal. The hierarchy itself lives
 * in GameObject's parent_ and children_ and in the scene's roots; SetParent and SetSiblingIndex
 * move the owning pointer between those lists and tell the journal's observers beforehand.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TransformJournal.h"
#include "engine/math/Quaternions.h"

namespace engine {
namespace {
// Divides per axis, giving 0 where the divisor is 0 so that a flattened axis doesn't bring
// infinities into a pose: (6, 4, 5) by (2, 0, 5) is (3, 0, 1).
Vector3 Divide(const Vector3& v, const Vector3& s) {
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}
}  // namespace

// The journal is picked once, from the engine current at construction, and kept even if another
// engine becomes current.
Transform::Transform() : journal_(&Engine::Current().Module<TransformJournal>()) {}

Transform::~Transform() {
    // The journal holds a bare pointer while the flag is set, so it has to be dropped before this
    // object goes.
    if (changed_)
        journal_->Forget(*this);
}

void Transform::MarkChanged() {
    // The flag keeps a transform in the journal's list once, however often it changes; TakeChanged
    // clears it.
    if (changed_)
        return;
    changed_ = true;
    journal_->Note(*this);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent_;
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    // The local position is expressed in the parent's space, so it goes through the parent's
    // TransformPoint, which carries on up to the root.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* p = parent();
    Change(localPosition_, p ? p->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    const Transform* p = parent();
    // World rotation is parent * local, so the local one is inverse(parent) * q. Normalising keeps
    // rounding errors from building up over repeated turns.
    Change(localRotation_, glm::normalize(p ? glm::inverse(p->rotation()) * q : q));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::eulerAngles() const {
    return Quat::EulerAngles(rotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quat::Euler(degrees));
}

Vector3 Transform::localEulerAngles() const {
    return Quat::EulerAngles(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quat::Euler(degrees));
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Scales are multiplied axis by axis without regard to rotations in between. Under a parent
    // scaled (2, 1, 1), a child turned 90 degrees about z still reports (2, 1, 1), although its
    // own y axis is the one stretched.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetForward(const Vector3& direction) {
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    Vector3 up(0, 1, 0);
    Vector3 d = glm::normalize(direction);
    // An up vector parallel to the direction leaves the roll undefined, so looking straight up or
    // down takes a z axis as up instead.
    if (std::abs(glm::dot(d, up)) > 0.9999f)
        up = Vector3(0, 0, d.y > 0 ? -1 : 1);
    SetRotation(glm::quatLookAtLH(d, up));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Scale applies first, then rotation, then translation, the same order as TransformPoint. The
    // two have to stay in step.
    Matrix4x4 local = glm::translate(Matrix4x4(1), localPosition_) * glm::toMat4(localRotation_) *
                      glm::scale(Matrix4x4(1), localScale_);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localRotation_ * (localScale_ * p) + localPosition_;
    const Transform* parentTransform = parent();
    return parentTransform ? parentTransform->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Transform* parentTransform = parent();
    // Undoes TransformPoint from the outside in: first the ancestors, then this object's
    // translation, rotation and scale.
    Vector3 inParent = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
    return Divide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // Subtracting the transformed origin cancels the translations and keeps rotation and scale,
    // whereas TransformDirection only rotates.
    return TransformPoint(v) - TransformPoint(Vector3(0));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Quaternion& q, bool worldSpace) {
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    if (glm::dot(axis, axis) < 1e-10f)
        return;
    Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point and adds it back: from (3, 0, 0) around (1, 0, 0), 180
    // degrees about y turns the offset (2, 0, 0) into (-2, 0, 0) and gives (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 direction = target - position();
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    Vector3 d = glm::normalize(direction);
    Vector3 up = worldUp;
    // Catches a worldUp parallel to the view direction, and a zero one too, before it is
    // normalised below.
    if (glm::length(glm::cross(d, up)) < 1e-6f)
        up = Vector3(0, 0, d.y > 0 ? -1 : 1);
    SetRotation(glm::quatLookAtLH(d, glm::normalize(up)));
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* oldParent = self.parent_;
    // Asking for the present parent changes nothing, not even the place among the siblings.
    if (newParent && &newParent->gameObject() == oldParent)
        return;
    if (!newParent && !oldParent)
        return;
    // IsChildOf counts the object itself, so parenting to itself throws as well. This comes before
    // observers are told or a list is touched.
    if (newParent && newParent->IsChildOf(*this))
        throw std::logic_error("SetParent would make a cycle");
    journal_->HierarchyChanging(*this, newParent);

    // World values depend on the parent chain, so they are read before the links change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    // Owns the object while it is in neither list. Only the pointer moves, so self stays valid
    // throughout.
    std::unique_ptr<GameObject> owned;
    if (oldParent) {
        auto& siblings = oldParent->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == &self) {
                owned = std::move(*it);
                siblings.erase(it);
                break;
            }
        }
    } else {
        owned = self.scene_->ReleaseRoot(self);
    }

    if (newParent) {
        GameObject& p = newParent->gameObject();
        self.parent_ = &p;
        self.SetScene(p.scene_);
        p.children_.push_back(std::move(owned));
    } else {
        // Without a parent the object becomes the last root of the scene it is already in; under a
        // parent it takes on that parent's scene.
        Scene* scene = self.scene_;
        self.parent_ = nullptr;
        scene->AdoptRoot(std::move(owned));
    }

    if (worldPositionStays) {
        // parent() is the new one by now, so these setters solve for new local values. A world
        // scale of (2, 2, 2) under a parent scaled (4, 1, 2) becomes a local (0.5, 2, 1).
        SetPosition(worldPos);
        SetRotation(worldRot);
        Transform* p = parent();
        Change(localScale_, p ? Divide(worldScale, p->lossyScale()) : worldScale);
    }
    // Needed even if no local value differs, because the same local pose under another parent is a
    // different world pose.
    MarkChanged();
    self.RefreshActive(self.parent_ ? self.parent_->activeInHierarchy() : true);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children_.size());
}

Transform& Transform::GetChild(int index) const {
    const auto& children = gameObject().children_;
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw std::out_of_range("Transform::GetChild index out of range");
    return children[index]->transform();
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = gameObject();
    if (!self.parent_)
        return self.scene_ ? self.scene_->RootIndex(self) : 0;
    const auto& siblings = self.parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self)
            return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    // Passing the present parent tells observers that only the order changes. The pose is
    // unaffected, so MarkChanged is not called.
    journal_->HierarchyChanging(*this, parent());
    if (!self.parent_) {
        Scene* scene = self.scene_;
        auto owned = scene->ReleaseRoot(self);
        scene->AdoptRoot(std::move(owned), index);
        return;
    }
    auto& siblings = self.parent_->children_;
    int from = GetSiblingIndex();
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The index counts places after the removal: moving A to 1 in [A, B, C] leaves [B, C] and then
    // gives [B, A, C].
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor)
            return true;
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    // Each pass goes one level down. With <=, a trailing slash still yields a last, empty name to
    // look up, so "a/" is not the same as "a".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string part =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const Transform* next = nullptr;
        // The first child with the name is taken and there is no going back: if two children are
        // called "Body" and just the second has a "Ring", "Body/Ring" gives null.
        for (const auto& child : current->gameObject().children_)
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
