#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Glimmets::Content {

// A new root object of the scene holding a T.
template <class T>
T& PlaceComponent(engine::Scene& scene, const char* name) {
    return scene.CreateGameObject(name).AddComponent<T>();
}

}  // namespace Glimmets::Content
