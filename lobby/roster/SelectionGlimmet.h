#pragma once

#include "engine/Ref.h"

namespace Glimmets {

class BaseSceneGlimmet;

// A lobby model and its place in the row (0-based, in creation order).
struct SelectionGlimmet {
    int Index = 0;
    engine::Ref<Glimmets::BaseSceneGlimmet> BaseSceneGlimmet;
};

}  // namespace Glimmets
