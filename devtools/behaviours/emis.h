#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
}

namespace Glimmets::PvP::Test {

// A material test: the space key flashes the emission colour from startColor to endColor.
class emis : public engine::Behaviour {
public:
    static constexpr float kSeconds = 1;

    std::shared_ptr<engine::Material> GlimmetMat;
    engine::Color startColor = engine::Color::white;
    engine::Color endColor = engine::Color::black;

    void Update() override;
};

}  // namespace Glimmets::PvP::Test
