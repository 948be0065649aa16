/*
 * Defines the data shapes behind the progression screens, from a single reward flow up to the
 * whole file. Each struct has a Fields function that pairs JSON keys with member pointers, and
 * most carry their defaults as member initialisers. ProgressionContent nests the other structs, so
 * its JSON nests in the same way: the coin counter's icon lies under coin, flow, icon. A new
 * member also needs an entry in Fields, or the JSON mapping does not know it.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "online/protocol/Json.h"

namespace Glimmets::Content {

// The editor values of one reward flow and its icons.
struct RewardFlowContent {
    std::string icon;
    // The vectors hold two values by default, but the type does not fix their length, so code that
    // reads the second value depends on the data keeping both.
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

// The quest card's sprites.
struct QuestCardContent {
    // These are sprite names and not pictures; the quest card templates register them with the
    // engine, so a changed name needs no further registration code.
    std::string background = "QuestCardBackground";
    std::string fill = "QuestCardFill";
    std::string completedFill = "QuestCardCompletedFill";
    std::string completedBackground = "QuestCardCompletedBackground";
    std::string completedQuest = "QuestCompleted";
    std::string placeholder = "QuestCardEmpty";

    static constexpr auto Fields() {
        using Q = QuestCardContent;
        return std::make_tuple(Json::F("background", &Q::background), Json::F("fill", &Q::fill),
                               Json::F("completedFill", &Q::completedFill),
                               Json::F("completedBackground", &Q::completedBackground),
                               Json::F("completedQuest", &Q::completedQuest),
                               Json::F("placeholder", &Q::placeholder));
    }
};

// The editor values of the lobby's progression screens, read from data/LobbyProgression.json.
struct ProgressionContent {
    CurrencyCounterContent coin;
    CurrencyCounterContent dna;
    QuestCardContent questCard;

    static constexpr auto Fields() {
        using R = ProgressionContent;
        return std::make_tuple(Json::F("coin", &R::coin), Json::F("dna", &R::dna),
                               Json::F("questCard", &R::questCard));
    }
};

// Defaults (and an error line) when the file is missing or unreadable.
ProgressionContent ReadProgressionContent();

}  // namespace Glimmets::Content
