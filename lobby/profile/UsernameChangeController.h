#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
class UserDataService;
}  // namespace Glimmets

namespace Glimmets::Profile {

// The rename panel: it closes only after the backend accepted a name of 1 to 8 characters that
// is not all blanks. A refused name shows the failed popup and the panel stays open.
class UsernameChangeController : public engine::Behaviour {
public:
    static constexpr std::size_t kMaxUsernameLength = 8;

    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::TextInput> _inputField;
    engine::Ref<engine::Button> _submitButton;
    engine::Ref<engine::GameObject> _usernameChangeFailFeedback;
    engine::Ref<engine::GameObject> _usernameRuleFailFeedback;

    void Init();
    void Activate(bool comingFromMainMenu);
    void Deactivate();
    void OnSubmitButtonClick();
    bool CheckRules();
    void UsernameChangeSuccess();
    void UsernameChangeFail();
    void OpenUsernameRuleFailFeedback();
    void OpenUsernameChangeFailFeedback();

    void OnDestroy() override;

private:
    void PlayFeedback(engine::Sequence& sequence, const engine::Ref<engine::GameObject>& feedback);

    engine::Ref<UserDataService> _userDataService;
    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
    std::string _username;
    engine::Sequence _usernameChangeFailSeq;
    engine::Sequence _usernameRuleFailSeq;
    bool _isComingFromMainMenu = false;
};

}  // namespace Glimmets::Profile
