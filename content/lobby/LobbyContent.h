/*
 * Plain value types that mirror the tree of the lobby's data file, with LobbyContent at the root.
 * Each type lists its members in Fields(), a tuple that pairs a JSON key with a pointer to member,
 * so a new value needs both a member and an entry there. The member initialisers are what
 * ReadLobbyContent returns when it has no data to read. The scene builder and the model templates
 * copy the values into components.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/MathTypes.h"
#include "online/protocol/GameModeType.h"
#include "online/protocol/Json.h"

namespace Glimmets::Content {

// The lobby's editor values, read from data/Lobby.json.

struct LobbyCameraContent {
    std::string name;  // a CameraType name
    // Must hold three numbers, as must the rotation; the scene builder turns any other length into
    // the zero vector.
    std::vector<float> position;
    std::vector<float> rotation;  // Euler degrees

    static constexpr auto Fields() {
        using C = LobbyCameraContent;
        return std::make_tuple(Json::F("name", &C::name), Json::F("position", &C::position),
                               Json::F("rotation", &C::rotation));
    }
};

// Settings for the row of models. BuildRow copies them one by one into the ScrollView3D, so a
// value added here must be assigned there too before it has an effect.
struct ScrollViewContent {
    float defaultSpeed = 10.0f;
    float backFromOvershootSpeed = 8.0f;
    bool snap = true;
    float distanceBetweenChildren = 3.0f;
    int shownChildrenCountAtMaxLimit = 0;
    float diffToCenter = 0.0f;
    float overshoot = 2.0f;
    float swipeOvershoot = 1.0f;
    float swipeMultiplier = 5.0f;
    float swipeDurationThreshold = 0.2f;
    float swipeDistanceThreshold = 0.2f;

    static constexpr auto Fields() {
        using S = ScrollViewContent;
        return std::make_tuple(
            Json::F("defaultSpeed", &S::defaultSpeed),
            Json::F("backFromOvershootSpeed", &S::backFromOvershootSpeed),
            Json::F("snap", &S::snap),
            Json::F("distanceBetweenChildren", &S::distanceBetweenChildren),
            Json::F("shownChildrenCountAtMaxLimit", &S::shownChildrenCountAtMaxLimit),
            Json::F("diffToCenter", &S::diffToCenter), Json::F("overshoot", &S::overshoot),
            Json::F("swipeOvershoot", &S::swipeOvershoot),
            Json::F("swipeMultiplier", &S::swipeMultiplier),
            Json::F("swipeDurationThreshold", &S::swipeDurationThreshold),
            Json::F("swipeDistanceThreshold", &S::swipeDistanceThreshold));
    }
};

// The two ends of a stat bar's range. Attack, health and speed each have their own in
// LobbyContent, so the bars can use different scales.
struct StatBarContent {
    float MinValue = 0.0f;
    float MaxValue = 1.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("MinValue", &StatBarContent::MinValue),
                               Json::F("MaxValue", &StatBarContent::MaxValue));
    }
};

struct HintContent {
    std::string Identifier;
    std::string Description;
    bool CheckSelfShow = false;
    bool ListenSwipeForHide = false;

    static constexpr auto Fields() {
        using H = HintContent;
        return std::make_tuple(Json::F("Identifier", &H::Identifier),
                               Json::F("Description", &H::Description),
                               Json::F("CheckSelfShow", &H::CheckSelfShow),
                               Json::F("ListenSwipeForHide", &H::ListenSwipeForHide));
    }
};

struct LobbyHintsContent {
    std::vector<HintContent> mainMenu;
    std::vector<HintContent> gameMode;
    std::vector<HintContent> roster;
    // Optional because it is a single hint: a list can say "none" by being empty, a lone
    // HintContent cannot.
    std::optional<HintContent> rosterSwipe;
    std::vector<HintContent> details;

    static constexpr auto Fields() {
        using H = LobbyHintsContent;
        return std::make_tuple(Json::F("mainMenu", &H::mainMenu), Json::F("gameMode", &H::gameMode),
                               Json::F("roster", &H::roster),
                               Json::F("rosterSwipe", &H::rosterSwipe),
                               Json::F("details", &H::details));
    }
};

struct ModeInfoContent {
    // The member has the same name as its type, so the type is written with its namespace to keep
    // the two apart.
    Glimmets::GameModeType GameModeType = Glimmets::GameModeType::Duel;
    std::string GameModeIdentifier;
    std::string GameModeName;
    std::string GameModeDescription;
    std::string ModeSprite;

    static constexpr auto Fields() {
        using M = ModeInfoContent;
        return std::make_tuple(Json::F("GameModeType", &M::GameModeType),
                               Json::F("GameModeIdentifier", &M::GameModeIdentifier),
                               Json::F("GameModeName", &M::GameModeName),
                               Json::F("GameModeDescription", &M::GameModeDescription),
                               Json::F("ModeSprite", &M::ModeSprite));
    }
};

// One animation clip for the models' player. The name has to equal one that BuildModel gives the
// model, such as "Idle" or "BasicAttack", for the two to meet.
struct ClipContent {
    std::string name;
    float length = 1.0f;
    bool loop = false;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("name", &ClipContent::name),
                               Json::F("length", &ClipContent::length),
                               Json::F("loop", &ClipContent::loop));
    }
};

// What every lobby model template carries.
struct LobbyModelContent {
    // Every template gets this same list; it is not set per creature.
    std::vector<ClipContent> clips;
    // The length registered for each of a creature's three skill sounds.
    float skillSoundSeconds = 1.0f;
    float audioDelay = 0.0f;
    float evolutionAnimSpeed = 1.0f;
    float loseIdlePlayDuration = 0.8f;
    float loseIdleFadeDuration = 0.1f;
    // Also the height of the collider's centre: a radius of 1.5 puts the centre at y = 1.5, so the
    // sphere spans y from 0 to 3 and rests on the model's origin.
    float colliderRadius = 1.0f;
    // Serves as both the duration of each particle effect and the lifetime of its particles.
    float particleSeconds = 1.0f;

    static constexpr auto Fields() {
        using M = LobbyModelContent;
        return std::make_tuple(Json::F("clips", &M::clips),
                               Json::F("skillSoundSeconds", &M::skillSoundSeconds),
                               Json::F("audioDelay", &M::audioDelay),
                               Json::F("evolutionAnimSpeed", &M::evolutionAnimSpeed),
                               Json::F("loseIdlePlayDuration", &M::loseIdlePlayDuration),
                               Json::F("loseIdleFadeDuration", &M::loseIdleFadeDuration),
                               Json::F("colliderRadius", &M::colliderRadius),
                               Json::F("particleSeconds", &M::particleSeconds));
    }
};

struct LinksContent {
    std::string support, privacyPolicy, home, discord, twitter;

    static constexpr auto Fields() {
        using L = LinksContent;
        return std::make_tuple(Json::F("support", &L::support),
                               Json::F("privacyPolicy", &L::privacyPolicy),
                               Json::F("home", &L::home), Json::F("discord", &L::discord),
                               Json::F("twitter", &L::twitter));
    }
};

// A widget's place on its canvas: its centre from the canvas centre and its size, in canvas
// units.
struct WidgetRectContent {
    // The key that RectOf compares; it must match exactly, case included.
    std::string name;
    std::vector<float> rect;  // x, y, width, height

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("name", &WidgetRectContent::name),
                               Json::F("rect", &WidgetRectContent::rect));
    }
};

// The root of the file. ReadLobbyContent returns it by value; BuildBaseScene keeps that one object
// and shares it with the screen builders by reference.
struct LobbyContent {
    std::vector<LobbyCameraContent> cameras;
    // One default blend time for the camera brain, not one for each camera.
    float cameraBlendSeconds = 0.5f;
    ScrollViewContent scrollView;
    // This and the reset interval are handed to the GlimmetRotateController.
    float rotationSpeed = 20.0f;
    float rotationResetInterval = 2.0f;
    StatBarContent attackBar, healthBar, speedBar;
    int soundOnVolume = 0;
    LinksContent links;
    std::vector<ModeInfoContent> modeInfos;
    LobbyHintsContent hints;
    LobbyModelContent model;
    std::string unknownGlimmetSprite;
    // Kept as a list, so a name can occur twice; RectOf returns the first entry of that name that
    // has four numbers.
    std::vector<WidgetRectContent> layout;

    static constexpr auto Fields() {
        using L = LobbyContent;
        return std::make_tuple(
            Json::F("cameras", &L::cameras), Json::F("cameraBlendSeconds", &L::cameraBlendSeconds),
            Json::F("scrollView", &L::scrollView), Json::F("rotationSpeed", &L::rotationSpeed),
            Json::F("rotationResetInterval", &L::rotationResetInterval),
            Json::F("attackBar", &L::attackBar), Json::F("healthBar", &L::healthBar),
            Json::F("speedBar", &L::speedBar), Json::F("soundOnVolume", &L::soundOnVolume),
            Json::F("links", &L::links), Json::F("modeInfos", &L::modeInfos),
            Json::F("hints", &L::hints), Json::F("model", &L::model),
            Json::F("unknownGlimmetSprite", &L::unknownGlimmetSprite),
            Json::F("layout", &L::layout));
    }

    // The layout entry of a widget: x, y, width, height; none when the file names none.
    std::optional<engine::Vector4> RectOf(const std::string& widget) const;
};

// The lobby's values from the asset catalogue; defaults (and an error line) when the file is
// missing or unreadable.
LobbyContent ReadLobbyContent();

}  // namespace Glimmets::Content
