#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "lobby/scroll/ScrollView3D.h"
#include "lobby/trophy_road/ItemsController.h"
#include "lobby/trophy_road/LockController.h"
#include "lobby/trophy_road/SliderController.h"
#include "lobby/trophy_road/TrophyUnlockPanel.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
class TrophyRoadService;
class UserDataService;
class UserProfileDataFetchEvent;
class UserProfileDataRequiredEvent;
}  // namespace Glimmets

namespace Glimmets::PvPBase::TrophyRoad {

// The trophy road screen: its items, fame slider and claim markers, built once per lobby entry
// from the trophy data of that moment; its way in and out of the lobby; and the lobby's profile
// refresh: each entry asks for one, and every profile fetch redraws the mode cards and the
// roster and checks the claim markers again.
class TrophyRoadController : public engine::Behaviour {
public:
    engine::Ref<TrophyRoad::ItemsController> ItemsController;
    engine::Ref<TrophyRoad::TrophyUnlockPanel> TrophyUnlockPanel;
    engine::Ref<Omber::Common::UI::ScrollView3D> _scrollView3D;
    engine::Ref<SliderController> _sliderController;
    engine::Ref<LockController> _lockController;
    // Holds the road's items and interface; active only while the screen is open.
    engine::Ref<engine::GameObject> _trophyRoadParent;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _homeButton;
    // The main menu's button that opens the road.
    engine::Ref<engine::Button> _trophyRoadButton;

    // From the lobby's start, after the roster and before the quests.
    void Init();
    void EnableTrophyRoad(bool centerMedal);
    void DisableTrophyRoad();
    void GoToMainMenu();
    // Asks for a profile refresh of the signed-in user.
    void FetchUserData();

    void OnDestroy() override;

private:
    void UserProfileDataFetchComplete(bool fetched);
    void DataLoaded();
    void CheckForUnlock();

    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
    engine::Ref<UserDataService> _userDataService;
    engine::Ref<Glimmets::TrophyRoadService> _trophyRoadService;
    engine::Ref<UserProfileDataRequiredEvent> _profileDataRequiredEvent;
    engine::Ref<UserProfileDataFetchEvent> _profileDataFetchEvent;
    engine::ListenerToken _fetchToken = 0;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
