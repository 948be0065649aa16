/*
 * Describes a creature template as nested plain structs: a creature has forms, a form has clips,
 * anchors and skill slots, and a slot has its own clip and damage settings. Each struct's Fields()
 * pairs JSON keys with members, and that list is what ties the file to the struct. A member added
 * without an entry there keeps its default whatever the file says.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/interfaces/SkillTypes.h"
#include "online/protocol/Json.h"

namespace Glimmets::Content {

// Editor data of creature templates, read from content/data/creatures/<AssetCode>.json.

struct EventData {
    std::string functionName;
    // Counted in parts of the clip's length, not in seconds: 0.5 in a clip of length 2 falls at 1.
    float normalizedTime = 0;

    // The quoted names are the file format. Renaming a member is harmless, but changing its string
    // breaks the data files already written.
    static constexpr auto Fields() {
        return std::make_tuple(Json::F("functionName", &EventData::functionName),
                               Json::F("normalizedTime", &EventData::normalizedTime));
    }
};

// Shared by a form's own clips and by the clip of each skill slot, so a change here alters the
// format of both.
struct ClipData {
    std::string name;
    float length = 1;
    bool loop = false;
    // Each entry is described by EventData's own Fields(); the list is empty for a clip that fires
    // nothing.
    std::vector<EventData> events;

    static constexpr auto Fields() {
        return std::make_tuple(
            Json::F("name", &ClipData::name), Json::F("length", &ClipData::length),
            Json::F("loop", &ClipData::loop), Json::F("events", &ClipData::events));
    }
};

// Written in the file as an object with the keys x, y and z, not as an array of numbers.
struct PointData {
    float x = 0, y = 0, z = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("x", &PointData::x), Json::F("y", &PointData::y),
                               Json::F("z", &PointData::z));
    }
};

// A named point on the model where effects start or sit, turned by Yaw degrees about +y.
struct AnchorData {
    std::string Name;
    PointData Position;
    float Yaw = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Name", &AnchorData::Name),
                               Json::F("Position", &AnchorData::Position),
                               Json::F("Yaw", &AnchorData::Yaw));
    }
};

struct ContinuousDamageData {
    int TotalDamageCount = 0;
    // Starts at 1 because dividing by 1 leaves an amount as it is, while 0 would be no valid
    // divisor.
    int CurrentTotalDamageDivider = 1;
    PvP::ContinuousDamageTypes ContinuousDamageType = PvP::ContinuousDamageTypes::None;

    static constexpr auto Fields() {
        using C = ContinuousDamageData;
        return std::make_tuple(Json::F("TotalDamageCount", &C::TotalDamageCount),
                               Json::F("CurrentTotalDamageDivider", &C::CurrentTotalDamageDivider),
                               Json::F("ContinuousDamageType", &C::ContinuousDamageType));
    }
};

// One skill slot of a form: the kit's skill class and what the character side sets on it. The
// kit reads its own settings from the same JSON object.
struct SkillSlotData {
    // The class name a kit registers its factory under in CreatureSkillRegistry. The lookup there
    // is exact, so a difference in case finds nothing.
    std::string Class;
    ClipData AnimationClip;
    float AnimationDelay = 0.5f;
    bool CanMoveUsingSkill = false;
    ContinuousDamageData ContinuousDamageInfo;
    std::vector<std::string> ShootPoints;

    static constexpr auto Fields() {
        using S = SkillSlotData;
        // A kit reads its settings from this same object, so these six keys are taken: a kit
        // setting with one of these names would share its value with the character side.
        return std::make_tuple(Json::F("Class", &S::Class),
                               Json::F("AnimationClip", &S::AnimationClip),
                               Json::F("AnimationDelay", &S::AnimationDelay),
                               Json::F("CanMoveUsingSkill", &S::CanMoveUsingSkill),
                               Json::F("ContinuousDamageInfo", &S::ContinuousDamageInfo),
                               Json::F("ShootPoints", &S::ShootPoints));
    }
};

// One form (evolution stage): its model, clips, anchors, hit-flashed renderers and skills.
struct FormData {
    std::string Model;
    std::string ActionLayerMask;
    // The four clips are told apart by their keys, not by the name inside them, so that name is
    // free to be whatever the model calls the clip.
    ClipData Idle;
    ClipData Walk;  // empty name: the form has no walk clip
    ClipData Run;
    ClipData Evolution;
    std::vector<AnchorData> EffectAnchors;
    std::vector<std::string> HitRenderers;
    // Slots keep the order they have in the file, so reordering them there changes each skill's
    // index.
    std::vector<SkillSlotData> Skills;

    static constexpr auto Fields() {
        using F = FormData;
        return std::make_tuple(
            Json::F("Model", &F::Model), Json::F("ActionLayerMask", &F::ActionLayerMask),
            Json::F("Idle", &F::Idle), Json::F("Walk", &F::Walk), Json::F("Run", &F::Run),
            Json::F("Evolution", &F::Evolution), Json::F("EffectAnchors", &F::EffectAnchors),
            Json::F("HitRenderers", &F::HitRenderers), Json::F("Skills", &F::Skills));
    }
};

struct CreatureTemplateData {
    std::string AssetCode;
    float EvolutionFxDelay = 0.5f;
    float HealthPanelHeight = 2;
    // Empty by default, so code that takes the first form must check that there is one.
    std::vector<FormData> Forms;

    static constexpr auto Fields() {
        using C = CreatureTemplateData;
        // Keys at this level, and in forms, slots and anchors, begin with a capital, while those
        // of clips, events and points are lower case. JSON keys are case-sensitive, so the two
        // styles cannot be swapped.
        return std::make_tuple(
            Json::F("AssetCode", &C::AssetCode), Json::F("EvolutionFxDelay", &C::EvolutionFxDelay),
            Json::F("HealthPanelHeight", &C::HealthPanelHeight), Json::F("Forms", &C::Forms));
    }
};

}  // namespace Glimmets::Content
