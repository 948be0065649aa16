#pragma once

#include "online/protocol/Json.h"

namespace engine {
class GameObject;
}

namespace Glimmets::PvP {
class PvPCharacterHealthController;
}

namespace Glimmets::Content {

// The layout of the health panel over every character (content/data/HealthPanel.json).
struct HealthPanelData {
    int DamageNumberCount = 4;
    float Scale = 0.01f;
    float DamageNumberOffset = 0.4f;  // above the bar

    static constexpr auto Fields() {
        using H = HealthPanelData;
        return std::make_tuple(Json::F("DamageNumberCount", &H::DamageNumberCount),
                               Json::F("Scale", &H::Scale),
                               Json::F("DamageNumberOffset", &H::DamageNumberOffset));
    }
};

// Builds the panel (bars, health text, hit glow, pooled damage numbers) under character at the
// given height and wires it into the health controller.
void BuildHealthPanel(engine::GameObject& character, PvP::PvPCharacterHealthController& health,
                      float height, const HealthPanelData& layout);

}  // namespace Glimmets::Content
