#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Glimmets::PvP::Test {

// Shows one object of a list at a time, stepping through it on each Next.
class ChangeActiveObject : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    int currentIndex = 0;

    void Next();
};

}  // namespace Glimmets::PvP::Test
