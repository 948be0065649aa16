#pragma once

#include "content/creatures/HealthPanelBuilder.h"
#include "online/protocol/Json.h"

namespace engine {
class GameObject;
}

namespace Glimmets::Content {

// The local player's character template's settings (content/data/PlayerTemplate.json).
struct PlayerTemplateData {
    float BodyHeight = 2;
    float HealthPanelHeight = 2.2f;
    HealthPanelData HealthPanel;

    static constexpr auto Fields() {
        using P = PlayerTemplateData;
        return std::make_tuple(Json::F("BodyHeight", &P::BodyHeight),
                               Json::F("HealthPanelHeight", &P::HealthPanelHeight),
                               Json::F("HealthPanel", &P::HealthPanel));
    }
};

// The catalogue key of the local player's character template.
inline constexpr const char* kPlayerTemplate = "PvPPlayer";

// Builds the local player's character into root, on "Player": the player machine with its
// character controller and nav obstacle, skill controller, combat controller (its skills hit
// "Player" and "Enemy" and break "Breakable") with its audio listener and ground circle, health
// controller with its panel, evolution controller and name label.
void BuildPlayerTemplate(engine::GameObject& root, const PlayerTemplateData& data);

// Registers the template under kPlayerTemplate with its settings from the content; false
// (logged) when the settings cannot be read.
bool RegisterPlayerTemplate();

}  // namespace Glimmets::Content
