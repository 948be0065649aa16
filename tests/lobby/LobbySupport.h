#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/analytics/AnalyticsData.h"
#include "tests/lobby/LobbyWorld.h"

namespace Glimmets::testing {

// Taps a lobby button as a click (it must be interactable), then runs a frame.
inline void Click(LobbyWorld& lobby, const std::string& button) {
    auto* widget = lobby.Object(button).GetComponent<engine::Button>();
    ASSERT_NE(widget, nullptr) << button;
    ASSERT_TRUE(widget->Click()) << button << " is not interactable";
    lobby.world.Frame();
}

inline bool Interactable(LobbyWorld& lobby, const std::string& button) {
    return lobby.Object(button).GetComponent<engine::Button>()->interactable();
}

// The text of a lobby label.
inline std::string Label(LobbyWorld& lobby, const std::string& name) {
    return lobby.Object(name).GetComponent<engine::TextLabel>()->text();
}

inline bool Active(LobbyWorld& lobby, const std::string& object) {
    return lobby.Object(object).activeInHierarchy();
}

// The screen camera that is live, by type; none when no lobby camera is enabled.
inline std::optional<CameraType> LiveCamera(LobbyWorld& lobby) {
    CameraController& cameras = *lobby.Lobby().CameraController;
    const std::pair<CameraType, engine::VirtualCamera*> all[] = {
        {CameraType::MainMenu, cameras._mainMenuCam.Get()},
        {CameraType::Roster, cameras._rosterCam.Get()},
        {CameraType::DetailsPanel, cameras._detailsPanelCam.Get()},
        {CameraType::TrophyRoad, cameras._trophyRoadCam.Get()},
        {CameraType::UnlockPanel, cameras._unlockPanelCam.Get()},
    };
    std::optional<CameraType> live;
    for (const auto& [type, camera] : all)
        if (camera->enabled()) {
            EXPECT_FALSE(live) << "two lobby cameras enabled";
            live = type;
        }
    return live;
}

inline BackgroundType Backdrop(LobbyWorld& lobby) {
    EXPECT_NE(Active(lobby, "RoomBackground"), Active(lobby, "PatternedBackground"));
    return Active(lobby, "RoomBackground") ? BackgroundType::RoomBackground
                                           : BackgroundType::PatternedBackground;
}

// An event's own parameters as texts, in order: the entries after "event_name" up to the
// time and the global parameters the analytics service adds.
inline std::vector<std::pair<std::string, std::string>> Params(const AnalyticsData& event) {
    std::vector<std::pair<std::string, std::string>> params;
    for (const AnalyticsDataEntry& entry : event.Entries) {
        if (entry.Key == "passed_time_since_startup")
            break;
        if (entry.Key != "event_name")
            params.emplace_back(entry.Key, entry.GetStringValue());
    }
    return params;
}

inline std::vector<std::string> EventNames(const LobbyWorld& lobby) {
    std::vector<std::string> names;
    for (const AnalyticsData& event : lobby.analytics)
        names.push_back(event.GetEventName());
    return names;
}

}  // namespace Glimmets::testing
