#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "online/protocol/Json.h"

namespace Glimmets::Content {

// The editor values of one reward flow and its icons.
struct RewardFlowContent {
    std::string icon;
    std::vector<float> randomness{40.0f, 40.0f};
    std::vector<float> initialTargetMoveTime{0.15f, 0.3f};
    std::vector<float> moveCompleteTime{0.45f, 0.75f};
    float scaleCompleteTime = 0.1f;
    std::vector<float> iconSize{64.0f, 64.0f};

    static constexpr auto Fields() {
        using R = RewardFlowContent;
        return std::make_tuple(Json::F("icon", &R::icon), Json::F("randomness", &R::randomness),
                               Json::F("initialTargetMoveTime", &R::initialTargetMoveTime),
                               Json::F("moveCompleteTime", &R::moveCompleteTime),
                               Json::F("scaleCompleteTime", &R::scaleCompleteTime),
                               Json::F("iconSize", &R::iconSize));
    }
};

// One counter of the currency panel.
struct CurrencyCounterContent {
    int CountPerParticle = 1;
    RewardFlowContent flow;

    static constexpr auto Fields() {
        using C = CurrencyCounterContent;
        return std::make_tuple(Json::F("CountPerParticle", &C::CountPerParticle),
                               Json::F("flow", &C::flow));
    }
};

// The lobby's reward flows and currency counters, read from data/LobbyRewards.json.
struct RewardsContent {
    CurrencyCounterContent coin;
    CurrencyCounterContent dna;

    static constexpr auto Fields() {
        using R = RewardsContent;
        return std::make_tuple(Json::F("coin", &R::coin), Json::F("dna", &R::dna));
    }
};

// Defaults (and an error line) when the file is missing or unreadable.
RewardsContent ReadRewardsContent();

}  // namespace Glimmets::Content
