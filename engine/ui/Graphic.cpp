/*
 * Clamps an alpha set on its own, looks up the rect and canvas on each call, and marks the event
 * system's cached raycast targets stale when the graphic is enabled or disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetAlpha(float alpha) {
    color_.a = Mathf::Clamp01(alpha);
}

RectTransform& Graphic::rectTransform() {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::OnEnableInternal() {
    inEventSystem_ = true;
    EventSystem::RaycastTargetsChanged();
}

void Graphic::OnDisableInternal() {
    inEventSystem_ = false;
    EventSystem::RaycastTargetsChanged();
}

}  // namespace engine
