#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace Glimmets::PvP::Test {

// A mock roster carousel: the card row slides by one card per move and the shown creature's
// picture, name and random level figures follow. Moves past either end are refused.
class FakeRoster : public engine::Behaviour {
public:
    static constexpr float kCardStep = 6;
    static constexpr float kSlideSeconds = 0.6f;

    engine::Ref<engine::GameObject> Glimmets;
    std::vector<std::string> GlimmetImages;
    std::vector<std::string> GlimmetNames;
    engine::Ref<engine::Image> GlimmetXP;
    engine::Ref<engine::Image> GlimmetPP;
    engine::Ref<engine::TextLabel> GlimmetName;
    engine::Ref<engine::TextLabel> LevelText;
    int GlimmetNo = 0;

    void Start() override { GlimmetNo = 3; }
    void MoveLeft() { Move(-kCardStep, 1); }
    void MoveRight() { Move(kCardStep, -1); }
    void GlimmetData();

private:
    void Move(float dx, int step);
    void RandomLevelFigures();
};

}  // namespace Glimmets::PvP::Test
