#pragma once

#include <memory>
#include <string>

#include "foundation/events/Event.h"
#include "foundation/scenes/SceneTypes.h"

namespace engine {
class Scene;
}

namespace Glimmets {

class BasePopup;
struct BasePopupData;

// Argument records of the sign-in forms.
struct LoginUserInput {
    std::string loginID;
    std::string password;
};

struct RegisterUserInput {
    std::string userName;
    std::string email;
    std::string password;
};

// Events of the app foundation; the online, battle and later events live with their subsystems.
class UserAuthDataSetEvent : public Event<bool, UserAuthDataSetEvent> {};
class UserProfileDataFetchEvent : public Event<bool, UserProfileDataFetchEvent> {};
class UserProfileDataRequiredEvent : public Event<std::string, UserProfileDataRequiredEvent> {};
class LoadedSceneIsReadyEvent : public Event<engine::Scene*, LoadedSceneIsReadyEvent> {};
class PopupShowEvent : public Event<BasePopup*, PopupShowEvent> {};
class PopupHideEvent : public Event<std::shared_ptr<const BasePopupData>, PopupHideEvent> {};
class BattleStartEvent : public Event<bool, BattleStartEvent> {};
class BattleFinishedEvent : public Event<bool, BattleFinishedEvent> {};
class FreezeBattleEvent : public Event<bool, FreezeBattleEvent> {};
class LoadSceneEvent : public Event<SceneLoadEventData, LoadSceneEvent> {};
class LoginUserInputEnterEvent : public Event<LoginUserInput, LoginUserInputEnterEvent> {};
class RegisterUserInputEnterEvent : public Event<RegisterUserInput, RegisterUserInputEnterEvent> {};

// Fires itself with true in every frame in which the device's back key (Escape) goes down.
class BackButtonPressedEvent : public Event<bool, BackButtonPressedEvent> {
public:
    void Update() override;
};

}  // namespace Glimmets
