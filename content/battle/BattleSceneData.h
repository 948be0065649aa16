/*
 * Carries the battle scene's and the waiting room's editor values from JSON to the code that
 * builds those scenes. Each struct lists its members with their JSON keys in a static Fields()
 * tuple, and a nested struct brings its own, so reading an outer type can fill the whole tree. The
 * member initialisers double as the fallback, because ReadSceneData returns a default-constructed
 * value when the file can't be read.
 */
#pragma once

#include <string>
#include <vector>

#include "online/protocol/Json.h"

namespace Glimmets::Content {

// One virtual camera of the battle: where it sits from the player it follows, and its pitch.
struct BattleCameraData {
    // Empty by default, not three zeros, so check the size before indexing.
    std::vector<float> FollowOffset;  // [x, y, z]
    float Pitch = 55;                 // degrees down

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("FollowOffset", &BattleCameraData::FollowOffset),
                               Json::F("Pitch", &BattleCameraData::Pitch));
    }
};

// Zero duration and amplitude are the defaults, so a level without data describes no shake.
struct CameraShakeLevelData {
    float Duration = 0;
    float Amplitude = 0;
    float Frequency = 0;

    static constexpr auto Fields() {
        using C = CameraShakeLevelData;
        return std::make_tuple(Json::F("Duration", &C::Duration),
                               Json::F("Amplitude", &C::Amplitude),
                               Json::F("Frequency", &C::Frequency));
    }
};

struct CameraShakeData {
    CameraShakeLevelData LightCameraShake;
    CameraShakeLevelData MediumCameraShake;
    CameraShakeLevelData StrongCameraShake;
    CameraShakeLevelData DefaultCameraShake;

    static constexpr auto Fields() {
        using C = CameraShakeData;
        return std::make_tuple(Json::F("LightCameraShake", &C::LightCameraShake),
                               Json::F("MediumCameraShake", &C::MediumCameraShake),
                               Json::F("StrongCameraShake", &C::StrongCameraShake),
                               Json::F("DefaultCameraShake", &C::DefaultCameraShake));
    }
};

// Editor values of the battle scene (data/BattleScene.json); colours are "#RRGGBB[AA]".
struct BattleSceneData {
    float IntroSeconds = 1.5f;
    float ReviveSeconds = 5;
    std::string BackgroundColor = "#000000";
    BattleCameraData DuelCamera;
    BattleCameraData ShowdownCamera;
    CameraShakeData CameraShake;
    // Also empty until the data fills it; the order of the entries matters.
    std::vector<float> NoiseRotationAmplitude;  // degrees of pitch, yaw and roll
    int OverlaySortingOrder = 60;
    std::string DisconnectedText;

    static constexpr auto Fields() {
        using B = BattleSceneData;
        // The strings are the keys used in the data file. A member can be renamed freely while its
        // string stays, but a changed string no longer matches existing files.
        return std::make_tuple(
            Json::F("IntroSeconds", &B::IntroSeconds), Json::F("ReviveSeconds", &B::ReviveSeconds),
            Json::F("BackgroundColor", &B::BackgroundColor), Json::F("DuelCamera", &B::DuelCamera),
            Json::F("ShowdownCamera", &B::ShowdownCamera), Json::F("CameraShake", &B::CameraShake),
            Json::F("NoiseRotationAmplitude", &B::NoiseRotationAmplitude),
            Json::F("OverlaySortingOrder", &B::OverlaySortingOrder),
            Json::F("DisconnectedText", &B::DisconnectedText));
    }
};

// Editor values of the waiting room (data/WaitingRoom.json).
struct WaitingRoomData {
    bool AutoReady = false;
    int SortingOrder = 10;
    // The texts have no built-in wording: without the data file all three are empty.
    std::string ReadyText;
    std::string FailedHeader;
    std::string FailedInfo;

    static constexpr auto Fields() {
        using W = WaitingRoomData;
        return std::make_tuple(
            Json::F("AutoReady", &W::AutoReady), Json::F("SortingOrder", &W::SortingOrder),
            Json::F("ReadyText", &W::ReadyText), Json::F("FailedHeader", &W::FailedHeader),
            Json::F("FailedInfo", &W::FailedInfo));
    }
};

}  // namespace Glimmets::Content
