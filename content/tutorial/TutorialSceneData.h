/*
 * Holds the tunable values of the tutorial as plain structs that are filled from JSON. Each struct
 * describes itself through a static Fields(), a tuple that ties a key string to a pointer to the
 * member it belongs to. TutorialSceneData is the root and nests the other types, so one document
 * carries the texts, three characters, the skill slots and the pills. A member takes part in the
 * JSON only through its entry in Fields(), and the initialisers give the values a newly
 * constructed struct starts with.
 */
#pragma once

#include <string>
#include <vector>

#include "content/creatures/CreatureTemplateData.h"
#include "content/skills/SkillKitData.h"
#include "online/protocol/Json.h"

namespace Glimmets::Content {

// One tutorial skill slot's editor values.
struct TutorialSkillData {
    float Cooldown = 1;
    float Range = 5;
    float Speed = 10;
    float Damage = 10;
    float Radius = 1;
    float EffectDuration = 0.6f;
    float RockHeight = 3;  // the rock throw's middle point
    bool IsSkillRangeChangeable = false;
    // Both lists start empty, so a slot without indicators or without clips of its own is a normal
    // value.
    std::vector<TelemetryData> Telemetries;  // the skill's aim indicators
    std::vector<ClipData> Clips;             // clips of its own beside the slot's (a roll's)
    float _reflectOffset = 1.5f;             // a roll's bounces
    int _pathNodeNumber = 3;                 // a roll's passes
    float _secondAttackDelay = 0.5f;         // a shredder's second to fourth slash times
    float _thirdAttackDelay = 0.6f;
    float _fourthdAttackDelay = 0.6f;

    // The entries hold pointers to members, not values, so the layout is described once for the
    // type and no object is needed. A new member needs an entry here as well; the compiler does
    // not notice one left out.
    static constexpr auto Fields() {
        using S = TutorialSkillData;
        // Each key is spelled exactly like its member, leading underscore included. Renaming a key
        // here means renaming it in the data files too.
        return std::make_tuple(Json::F("Cooldown", &S::Cooldown), Json::F("Range", &S::Range),
                               Json::F("Speed", &S::Speed), Json::F("Damage", &S::Damage),
                               Json::F("Radius", &S::Radius),
                               Json::F("EffectDuration", &S::EffectDuration),
                               Json::F("RockHeight", &S::RockHeight),
                               Json::F("IsSkillRangeChangeable", &S::IsSkillRangeChangeable),
                               Json::F("Telemetries", &S::Telemetries), Json::F("Clips", &S::Clips),
                               Json::F("_reflectOffset", &S::_reflectOffset),
                               Json::F("_pathNodeNumber", &S::_pathNodeNumber),
                               Json::F("_secondAttackDelay", &S::_secondAttackDelay),
                               Json::F("_thirdAttackDelay", &S::_thirdAttackDelay),
                               Json::F("_fourthdAttackDelay", &S::_fourthdAttackDelay));
    }
};

// One tutorial character's editor values.
struct TutorialCharacterData {
    // Starts empty, and the type does not enforce three numbers, so the length has to be known
    // before an index is used.
    std::vector<float> Position;  // [x, y, z]
    float Yaw = 0;
    float StartingHealth = 100;
    float MovementSpeed = 5;
    int Team = 0;
    bool IsTutorialInvulnerableState = false;
    float BodyHeight = 2;

    static constexpr auto Fields() {
        using C = TutorialCharacterData;
        return std::make_tuple(
            Json::F("Position", &C::Position), Json::F("Yaw", &C::Yaw),
            Json::F("StartingHealth", &C::StartingHealth),
            Json::F("MovementSpeed", &C::MovementSpeed), Json::F("Team", &C::Team),
            Json::F("IsTutorialInvulnerableState", &C::IsTutorialInvulnerableState),
            Json::F("BodyHeight", &C::BodyHeight));
    }
};

// The wording shown to the player comes entirely from the data: every string starts empty, with no
// fallback text here.
struct TutorialTextsData {
    std::string Move;
    std::string AutoAttack;
    std::string PrimarySkill;
    std::string SecondarySkill;
    std::string EvolveWithCooldown;
    std::string EvolveWithPoints;
    std::string DummyFight;
    std::string BotFight;
    std::string EndPanel;
    std::string AdvanceButton;

    static constexpr auto Fields() {
        using T = TutorialTextsData;
        return std::make_tuple(Json::F("Move", &T::Move), Json::F("AutoAttack", &T::AutoAttack),
                               Json::F("PrimarySkill", &T::PrimarySkill),
                               Json::F("SecondarySkill", &T::SecondarySkill),
                               Json::F("EvolveWithCooldown", &T::EvolveWithCooldown),
                               Json::F("EvolveWithPoints", &T::EvolveWithPoints),
                               Json::F("DummyFight", &T::DummyFight),
                               Json::F("BotFight", &T::BotFight), Json::F("EndPanel", &T::EndPanel),
                               Json::F("AdvanceButton", &T::AdvanceButton));
    }
};

// Editor values of the tutorial scene (data/TutorialScene.json), and of a tutorial creature no
// scene places (data/TutorialDovaDari.json, data/TutorialVidev.json: its creature, player
// and skills only).
struct TutorialSceneData {
    std::string Map = "tutorial.json";    // under maps/
    // One name serves both characters, so this data cannot give the player and the bot different
    // creatures.
    std::string Creature = "ZovezoDuve";  // the player's and the bot's
    int GameMode = 6;                     // the first real battle's mode
    TutorialTextsData Texts;
    // The three characters share one type and so the same defaults: Team 0 and not invulnerable.
    // Whatever sets them apart, such as opposing teams, has to come from the data.
    TutorialCharacterData Player;
    TutorialCharacterData Bot;
    TutorialCharacterData Dummy;
    // The index is the slot number, so the order in the data matters. The list starts empty.
    std::vector<TutorialSkillData> Skills;  // slots 0, 1, 2
    // One inner list for each pill: [[1, 0, 2], [3, 0, 4]] describes two pills.
    std::vector<std::vector<float>> Pills;  // positions
    // The amount and the radius are single values for all pills; a pill has only its position to
    // itself.
    float PillHealAmount = 20;
    float PillRadius = 0.6f;
    float BotReachDistance = 1;
    float EvolutionDuration = 20;
    float EvolutionCoolDown = 10;

    // Nested structs and lists appear here only by name, since each nested type lists its own keys
    // in its own Fields().
    static constexpr auto Fields() {
        using D = TutorialSceneData;
        return std::make_tuple(
            Json::F("Map", &D::Map), Json::F("Creature", &D::Creature),
            Json::F("GameMode", &D::GameMode), Json::F("Texts", &D::Texts),
            Json::F("Player", &D::Player), Json::F("Bot", &D::Bot), Json::F("Dummy", &D::Dummy),
            Json::F("Skills", &D::Skills), Json::F("Pills", &D::Pills),
            Json::F("PillHealAmount", &D::PillHealAmount), Json::F("PillRadius", &D::PillRadius),
            Json::F("BotReachDistance", &D::BotReachDistance),
            Json::F("EvolutionDuration", &D::EvolutionDuration),
            Json::F("EvolutionCoolDown", &D::EvolutionCoolDown));
    }
};

}  // namespace Glimmets::Content
