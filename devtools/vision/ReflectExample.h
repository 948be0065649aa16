#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"

namespace Glimmets {

// A bouncing aim line along the object's forward, redrawn every frame: it bounces off surfaces
// tagged "Bush" and ends at the first other surface it meets, for up to `reflections` casts
// within maxLength in all.
class ReflectExample : public engine::Behaviour {
public:
    static constexpr const char* kBounceTag = "Bush";

    engine::LayerMask sek;
    int reflections = 0;
    float maxLength = 0;
    engine::Ref<engine::LineRenderer> lineRenderer;

    // Takes the object's line renderer when none is set.
    void Awake() override;
    void Update() override;
};

}  // namespace Glimmets
