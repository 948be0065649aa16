#pragma once

#include <string>

#include "online/protocol/Json.h"

namespace engine {
class GameObject;
}

namespace Glimmets::PvP {
class PvPCharacterHealthController;
class PvPCharacterStateMachine;
}  // namespace Glimmets::PvP

namespace Glimmets::Content {

// The layout of the widgets over every character (content/data/PlayerTemplate.json and
// BotTemplate.json). Offsets are in world units from the health bar.
struct HealthPanelData {
    int DamageNumberCount = 4;
    float Scale = 0.01f;  // world units per canvas unit
    float DamageNumberOffset = 0.4f;
    float RageBarOffset = -0.2f;
    float BuffBadgeOffset = 0.7f;  // to the right
    std::string RageBarClip;       // none when empty
    float RageBarClipSeconds = 0.5f;

    static constexpr auto Fields() {
        using H = HealthPanelData;
        return std::make_tuple(Json::F("DamageNumberCount", &H::DamageNumberCount),
                               Json::F("Scale", &H::Scale),
                               Json::F("DamageNumberOffset", &H::DamageNumberOffset),
                               Json::F("RageBarOffset", &H::RageBarOffset),
                               Json::F("BuffBadgeOffset", &H::BuffBadgeOffset),
                               Json::F("RageBarClip", &H::RageBarClip),
                               Json::F("RageBarClipSeconds", &H::RageBarClipSeconds));
    }
};

// Builds the world-space canvas over character at the given height, turned towards the battle
// camera every frame: the health panel (bars, health text, hit glow, pooled damage numbers)
// wired into the health controller, the rage bar into the character's RageBarGUI and the
// collected-buff badge into its CollectedBuffUIController.
void BuildHealthPanel(engine::GameObject& root, PvP::PvPCharacterStateMachine& character,
                      PvP::PvPCharacterHealthController& health, float height,
                      const HealthPanelData& layout);

}  // namespace Glimmets::Content
