#pragma once

#include "content/creatures/HealthPanelBuilder.h"
#include "online/protocol/Json.h"

namespace engine {
class GameObject;
}

namespace Glimmets::Content {

// The bot and rival character template's settings (content/data/BotTemplate.json).
struct BotTemplateData {
    float ReachDistance = 1;
    float AgentRadius = 0.5f;
    float AgentHeight = 2;
    float AgentAcceleration = 8;
    float AgentAngularSpeed = 1000;
    float HitboxHeight = 2;
    float HealthPanelHeight = 2.2f;
    std::string AllyHealthBar;
    std::string EnemyHealthBar;
    HealthPanelData HealthPanel;

    static constexpr auto Fields() {
        using B = BotTemplateData;
        return std::make_tuple(
            Json::F("ReachDistance", &B::ReachDistance), Json::F("AgentRadius", &B::AgentRadius),
            Json::F("AgentHeight", &B::AgentHeight),
            Json::F("AgentAcceleration", &B::AgentAcceleration),
            Json::F("AgentAngularSpeed", &B::AgentAngularSpeed),
            Json::F("HitboxHeight", &B::HitboxHeight),
            Json::F("HealthPanelHeight", &B::HealthPanelHeight),
            Json::F("AllyHealthBar", &B::AllyHealthBar),
            Json::F("EnemyHealthBar", &B::EnemyHealthBar), Json::F("HealthPanel", &B::HealthPanel));
    }
};

// The catalogue key of the bot template.
inline constexpr const char* kBotTemplate = "PvPBot";

// Builds the bot template into root, a character on "Enemy": the bot machine with its hit box,
// nav agent and agent controller, combat controller (its skills hit "Player" and "Enemy" and
// break "Breakable"), health controller with its panel, evolution controller, name and debug
// labels and ground circle.
void BuildBotTemplate(engine::GameObject& root, const BotTemplateData& data);

// Registers the bot template under kBotTemplate with its settings from the content, and its
// health-bar sprites; false (logged) when the settings cannot be read.
bool RegisterBotTemplate();

}  // namespace Glimmets::Content
