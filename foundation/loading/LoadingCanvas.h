#pragma once

#include "engine/Behaviour.h"

namespace Glimmets {

// The canvas of the splash and loading screens.
class LoadingCanvas : public engine::Behaviour {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};

}  // namespace Glimmets
