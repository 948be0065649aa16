#pragma once

#include <string>

#include "online/protocol/Json.h"

namespace Glimmets::Content {

// The developer test scene's editor values (content/data/TestScene.json).
struct TestSceneData {
    std::string ResultsPath = "../MLResults.txt";
    int SortingOrder = 20;
    int DecisionPeriod = 5;
    float EpisodeSeconds = 120;  // the Duel's round time: an episode lasts at most one round
    float SocketDropSeconds = 3;
    float TimeScale = 1;

    static constexpr auto Fields() {
        using T = TestSceneData;
        return std::make_tuple(Json::F("ResultsPath", &T::ResultsPath),
                               Json::F("SortingOrder", &T::SortingOrder),
                               Json::F("DecisionPeriod", &T::DecisionPeriod),
                               Json::F("EpisodeSeconds", &T::EpisodeSeconds),
                               Json::F("SocketDropSeconds", &T::SocketDropSeconds),
                               Json::F("TimeScale", &T::TimeScale));
    }
};

}  // namespace Glimmets::Content
