#pragma once

namespace engine {
class Transform;
}

namespace Omber::Common::UI {

// An element of the 3D scroll view: a scene object the view moves, told every frame how close
// it stands to the centre.
class IScroll3DElement {
public:
    virtual ~IScroll3DElement() = default;
    virtual engine::Transform& Transform() = 0;
    // 1 on the centre, falling towards 0 for its neighbours, 0 for the rest.
    virtual void SetWeight(float weight) = 0;
};

}  // namespace Omber::Common::UI
