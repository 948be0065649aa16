#pragma once

#include <memory>
#include <utility>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that the object's MeshRenderer draws; meshes may be shared between filters.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
