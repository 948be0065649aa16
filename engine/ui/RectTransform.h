#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class GameObject;

enum class RectAxis { Horizontal, Vertical };

// The rectangle of a UI element, a component beside its Transform. The anchors (fractions of
// the parent's rect), the size delta and the pivot give the rect; the anchored position is the
// pivot's offset from the anchor reference point (the pivot's place within the anchors) and is
// read from and written to the Transform's local position, so moving the Transform moves the
// element. Changing anchors, pivot or size keeps the anchored positions of this element and of
// every element below it. An element whose parent has no rect is placed as if the parent's rect
// were an empty one at the parent's origin.
class RectTransform : public Component {
public:
    // The rect transform of an object, added when it has none.
    static RectTransform& Of(GameObject& object);

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);

    // The rect in local space, the pivot at the origin.
    Rect rect() const;
    // Sets the rect's width or height, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The screen pixels the rect covers (the bounds of its projected corners), seen through its
    // canvas's event camera.
    Rect screenRect() const;

private:
    Vector2 AnchorReference() const;
    // Sets a layout value; a value that differs keeps the anchored positions at and below here.
    void ChangeLayout(Vector2& field, const Vector2& value);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
