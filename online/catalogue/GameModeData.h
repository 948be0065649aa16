/*
 * Holds game-mode records as they are read from JSON. The inner record carries the mode's code,
 * names and player count; the outer one wraps it with descriptive text and sprite names. Each
 * struct lists its keys in Fields(), and the outer list names the inner record as a nested object.
 */
#pragma once

#include <string>

#include "online/protocol/GameModeType.h"
#include "online/protocol/Json.h"

namespace Glimmets {

// A game mode's record.
struct GameMode {
    // The type is qualified because the member takes the same name, which hides the unqualified
    // type inside the struct.
    Glimmets::GameModeType GameModeType = Glimmets::GameModeType::Duel;
    std::string GameModeIdentifier;
    std::string GameModeName;  // display name
    int TotalPlayerCount = 0;  // participants of a room of this mode

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("GameModeType", &GameMode::GameModeType),
                               Json::F("GameModeIdentifier", &GameMode::GameModeIdentifier),
                               Json::F("GameModeName", &GameMode::GameModeName),
                               Json::F("TotalPlayerCount", &GameMode::TotalPlayerCount));
    }
};

// A game mode's editor data; the images are sprite names.
struct GameModeData {
    Glimmets::GameMode GameMode;
    std::string Description;
    std::string Icon;
    std::string Sprite;
    std::string DisabledSprite;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("GameMode", &GameModeData::GameMode),
                               Json::F("Description", &GameModeData::Description),
                               Json::F("Icon", &GameModeData::Icon),
                               Json::F("Sprite", &GameModeData::Sprite),
                               Json::F("DisabledSprite", &GameModeData::DisabledSprite));
    }
};

}  // namespace Glimmets
