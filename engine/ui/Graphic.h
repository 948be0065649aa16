#pragma once

#include "engine/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// A drawn UI element (image, text): its colour and whether pointers hit it. Pointer events reach
// the topmost raycast target under the pointer.
class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    // Clamped into [0, 1].
    void SetAlpha(float alpha);

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform& rectTransform();
    // The nearest canvas on this object or above it; null outside any canvas.
    Canvas* canvas() const;

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    friend class CanvasCache;

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    bool inEventSystem_ = false;  // between its enable and disable hooks
};

}  // namespace engine
