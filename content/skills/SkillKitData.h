#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "battle/interfaces/SkillTypes.h"
#include "content/creatures/CreatureTemplateData.h"
#include "online/protocol/Json.h"

namespace Glimmets::Content {

// One aim indicator of a skill: its kind (the indicator's class name) and editor values.
struct TelemetryData {
    std::string Kind;
    float DistanceFromPlayer = 0;
    float TelemetryHeight = 0.1f;
    float _offset = 0;
    bool _isHaveAngle = false;
    int _reflections = 3;
    float _reflectOffset = 1;
    float vertexCount = 50;
    float midPositionY = 5;
    float _fovAngle = 30;
    int _precision = 60;
    float _refresh_rate = 0;

    static constexpr auto Fields() {
        using T = TelemetryData;
        return std::make_tuple(
            Json::F("Kind", &T::Kind), Json::F("DistanceFromPlayer", &T::DistanceFromPlayer),
            Json::F("TelemetryHeight", &T::TelemetryHeight), Json::F("_offset", &T::_offset),
            Json::F("_isHaveAngle", &T::_isHaveAngle), Json::F("_reflections", &T::_reflections),
            Json::F("_reflectOffset", &T::_reflectOffset), Json::F("vertexCount", &T::vertexCount),
            Json::F("midPositionY", &T::midPositionY), Json::F("_fovAngle", &T::_fovAngle),
            Json::F("_precision", &T::_precision), Json::F("_refresh_rate", &T::_refresh_rate));
    }
};

// One of a skill class's own editor values, under its field name.
struct KitValue {
    std::string Name;
    float Value = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Name", &KitValue::Name),
                               Json::F("Value", &KitValue::Value));
    }
};

// The value named name in values, or fallback when there is none.
inline float FindKitValue(const std::vector<KitValue>& values, const std::string& name,
                          float fallback) {
    for (const auto& v : values)
        if (v.Name == name)
            return v.Value;
    return fallback;
}

// A skill's attack effect: its editor values and, for lobbed effects, the arc.
struct AttackEffectData {
    float EffectDuration = 1;
    bool EndAttackPosYToZero = false;
    float HitParticlePlayInterval = 0.5f;
    float ParticleDuration = 0.5f;  // each of its four particle systems
    PvP::ContinuousDamageInfo ContinuousDamageInfo;
    float _height = 3;
    float ThrowTime = 0;
    std::vector<KitValue> Values;  // the effect class's own fields

    float Value(const std::string& name, float fallback) const {
        return FindKitValue(Values, name, fallback);
    }

    static constexpr auto Fields() {
        using E = AttackEffectData;
        return std::make_tuple(Json::F("EffectDuration", &E::EffectDuration),
                               Json::F("EndAttackPosYToZero", &E::EndAttackPosYToZero),
                               Json::F("HitParticlePlayInterval", &E::HitParticlePlayInterval),
                               Json::F("ParticleDuration", &E::ParticleDuration),
                               Json::F("ContinuousDamageInfo", &E::ContinuousDamageInfo),
                               Json::F("_height", &E::_height), Json::F("ThrowTime", &E::ThrowTime),
                               Json::F("Values", &E::Values));
    }
};

// A kit's own editor values for one of its skill classes (the creature file gives the clip, the
// launch time, the shoot points, movement and the lasting effect of each slot).
struct KitSkillData {
    std::string Class;
    float _animationSpeed = 2;
    int CameraShakeTypeToDamage = 0;
    int CameraShakeTypeToSendProjectile = 0;
    int CameraShakeTypeToExplode = 0;
    float _sendProjectileCameraShakeDelay = 0;
    bool IsSkillRangeChangeable = false;
    std::string AudioClip;  // none when empty
    float AudioClipSeconds = 0.5f;
    float _audioDelay = 0;
    std::vector<TelemetryData> Telemetries;
    AttackEffectData Effect;
    std::vector<KitValue> Values;  // the class's own fields
    std::vector<ClipData> Clips;   // the class's own clips, added to the form's player
    std::vector<std::string> SkillBreakerLayers;  // the layers that stop its effects and aim

    // The own value named name, or fallback when the file has none.
    float Value(const std::string& name, float fallback) const {
        return FindKitValue(Values, name, fallback);
    }

    static constexpr auto Fields() {
        using S = KitSkillData;
        return std::make_tuple(
            Json::F("Class", &S::Class), Json::F("_animationSpeed", &S::_animationSpeed),
            Json::F("CameraShakeTypeToDamage", &S::CameraShakeTypeToDamage),
            Json::F("CameraShakeTypeToSendProjectile", &S::CameraShakeTypeToSendProjectile),
            Json::F("CameraShakeTypeToExplode", &S::CameraShakeTypeToExplode),
            Json::F("_sendProjectileCameraShakeDelay", &S::_sendProjectileCameraShakeDelay),
            Json::F("IsSkillRangeChangeable", &S::IsSkillRangeChangeable),
            Json::F("AudioClip", &S::AudioClip), Json::F("AudioClipSeconds", &S::AudioClipSeconds),
            Json::F("_audioDelay", &S::_audioDelay), Json::F("Telemetries", &S::Telemetries),
            Json::F("Effect", &S::Effect), Json::F("Values", &S::Values),
            Json::F("Clips", &S::Clips), Json::F("SkillBreakerLayers", &S::SkillBreakerLayers));
    }
};

// content/data/skills/<AssetCode>.json: a creature kit's values, one entry per skill class.
struct SkillKitData {
    std::string AssetCode;
    std::vector<KitSkillData> Skills;

    static constexpr auto Fields() {
        using K = SkillKitData;
        return std::make_tuple(Json::F("AssetCode", &K::AssetCode), Json::F("Skills", &K::Skills));
    }
};

}  // namespace Glimmets::Content
