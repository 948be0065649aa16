#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter with its materials.
class MeshRenderer : public Renderer {};

}  // namespace engine
