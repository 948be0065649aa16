#pragma once

#include "online/protocol/Json.h"

namespace Glimmets::PvP {

// One level of a creature's bot tuning. No decision reads these values: every timing of the
// decisions is fixed.
struct AILevelData {
    float DecisionInterval = 1;
    float SearchRange = 10;
    float AttackInterval = 3;
    float ChaseRedirectInterval = 1;
    float BraveryFactor = 0.5f;

    static constexpr auto Fields() {
        using A = AILevelData;
        return std::make_tuple(Json::F("DecisionInterval", &A::DecisionInterval),
                               Json::F("SearchRange", &A::SearchRange),
                               Json::F("AttackInterval", &A::AttackInterval),
                               Json::F("ChaseRedirectInterval", &A::ChaseRedirectInterval),
                               Json::F("BraveryFactor", &A::BraveryFactor));
    }
};

}  // namespace Glimmets::PvP
