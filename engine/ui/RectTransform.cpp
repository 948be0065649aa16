/*
 * Computes a UI rect from its anchors, size delta and pivot, asking the parent's rect recursively
 * on each call, with nothing cached. Position is stored only in the Transform, and AnchorReference
 * converts between local and anchored positions. The layout setters all go through ChangeLayout,
 * which notes the anchored positions before an edit and writes them back after it. Screen bounds
 * come from the world corners, projected through the canvas's event camera.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

struct Placement {
    RectTransform* rect;
    Vector2 anchoredPosition;
};

// Every rect below an object, parents before children, with its anchored position.
void CollectPlacements(const GameObject& object, std::vector<Placement>& out) {
    // A child without a RectTransform ends its branch. Rects below it find no parent rect, so
    // their anchor references don't depend on the layout being changed.
    for (const auto& child : object.children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) {
            out.push_back({rect, rect->anchoredPosition()});
            CollectPlacements(*child, out);
        }
    }
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>())
        return *rect;
    return object.AddComponent<RectTransform>();
}

void RectTransform::ChangeLayout(Vector2& field, const Vector2& value) {
    if (field == value)
        return;
    // Anchored positions must be read before the field changes, because they are computed from the
    // current layout. Take a parent spanning -100 to 100, pivot 0.5, both anchors 0.5 and local x
    // 10: the reference is 0 and the anchored x is 10. Setting the anchor minimum to 0 moves the
    // reference to -50, so the write-back makes local x -40.
    std::vector<Placement> placements{{this, anchoredPosition()}};
    CollectPlacements(gameObject(), placements);
    field = value;
    for (const Placement& placement : placements)
        placement.rect->SetAnchoredPosition(placement.anchoredPosition);
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    ChangeLayout(anchorMin_, anchor);
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    ChangeLayout(anchorMax_, anchor);
}

void RectTransform::SetPivot(const Vector2& pivot) {
    ChangeLayout(pivot_, pivot);
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    ChangeLayout(sizeDelta_, size);
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    // Only x and y are laid out; the depth in z is carried over.
    Vector3 local = transform().localPosition();
    Vector2 placed = AnchorReference() + position;
    transform().SetLocalPosition({placed, local.z});
}

Rect RectTransform::rect() const {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2(0.0f);
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; a pivot
    // of 0.5 then puts the left edge at -90.
    Vector2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    return {-pivot_ * size, size};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    RectTransform* parent = parentRect();
    float parentSize = parent ? parent->rect().size()[i] : 0.0f;
    Vector2 delta = sizeDelta_;
    // Solves the size formula of rect() for the delta: width 150 with anchors spanning half of a
    // 200 wide parent needs 150 - 100 = 50.
    delta[i] = size - (anchorMax_[i] - anchorMin_[i]) * parentSize;
    SetSizeDelta(delta);
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    Rect area = parent ? parent->rect() : Rect();
    Vector2 low = area.position() + anchorMin_ * area.size();
    Vector2 high = area.position() + anchorMax_ * area.size();
    return low + (high - low) * pivot_;
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return GetComponentInParent<Canvas>();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {
        t.TransformPoint({r.xMin(), r.yMin(), 0.0f}), t.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
        t.TransformPoint({r.xMax(), r.yMax(), 0.0f}), t.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::screenRect() const {
    Canvas* owner = canvas();
    const Camera* camera = owner ? owner->eventCamera() : nullptr;
    Vector2 low(0.0f);
    Vector2 high(0.0f);
    // The first corner seeds both bounds; starting from zero would stretch the rect to the screen
    // origin.
    bool first = true;
    for (const Vector3& corner : GetWorldCorners()) {
        Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = first ? point : glm::min(low, point);
        high = first ? point : glm::max(high, point);
        first = false;
    }
    return {low, high - low};
}

}  // namespace engine
