#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "online/profile/ProfileInfoPanel.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
class UserDataService;
namespace PvP::Data {
class GlimmetDataService;
}
}  // namespace Glimmets

namespace Glimmets::Profile {

// The profile panel: the player's name, most played creature and statistics, and the way to
// the rename panel. A most played creature the catalogue does not know shows the placeholder.
class ProfileInfoGUI : public ProfileInfoPanel {
public:
    engine::Ref<engine::TextLabel> _usernameText;
    engine::Ref<engine::TextLabel> _mostPlayedGlimmetName;
    engine::Ref<engine::TextLabel> _firstRankCount;
    engine::Ref<engine::TextLabel> _totalBattleCount;
    engine::Ref<engine::TextLabel> _totalKillCount;
    engine::Ref<engine::TextLabel> _highestKillStreak;
    engine::Ref<engine::TextLabel> _longestWinStreak;
    engine::Ref<engine::TextLabel> _totalFameText;
    engine::Ref<engine::Image> _mostPlayedGlimmetImage;
    engine::Ref<engine::Button> _usernameSelectionButton;
    engine::Ref<engine::Button> _exitButton;
    // Shown for a most played creature that names no catalogue creature.
    std::string _unknownGlimmetName = "-";
    std::string _unknownGlimmetSprite;

    // Binds the buttons, replacing earlier bindings.
    void Init();
    void Activate();
    void Deactivate();
    void UpdateData() override;
    void OpenNameChangePanel();

    void OnDestroy() override;

private:
    void ShowMostPlayed(int glimmyId);

    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
    engine::Ref<UserDataService> _userDataService;
    engine::Ref<PvP::Data::GlimmetDataService> _glimmetDataService;
};

}  // namespace Glimmets::Profile
