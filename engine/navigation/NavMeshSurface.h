#pragma once

#include "engine/Component.h"
#include "engine/navigation/NavMeshSource.h"

namespace engine {

// Holds what a map's nav mesh is built from. While it is active and enabled its mesh is the
// engine's nav mesh; disabling or destroying it (unloading the map) takes the mesh away.
class NavMeshSurface : public Component {
public:
    explicit NavMeshSurface(NavMeshSource source) : source_(std::move(source)) {}

    const NavMeshSource& source() const { return source_; }

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    NavMeshSource source_;
};

}  // namespace engine
