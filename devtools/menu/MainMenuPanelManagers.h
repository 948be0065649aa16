#pragma once

#include "foundation/services/UIPanelService.h"

namespace Glimmets {

// A panel service of the older main menu that is ready as soon as it begins.
template <class T>
class MainMenuPanelService : public UIPanelService<T> {
public:
    void Begin() override { this->SetReady(); }
};

class MainMenuBotPanelManager : public MainMenuPanelService<MainMenuBotPanelManager> {};
class MainMenuLeftPanelManager : public MainMenuPanelService<MainMenuLeftPanelManager> {};
class MainMenuRightPanelManager : public MainMenuPanelService<MainMenuRightPanelManager> {};
class MainMenuTopPanelManager : public MainMenuPanelService<MainMenuTopPanelManager> {};
class ProfilePicturePanelManager : public MainMenuPanelService<ProfilePicturePanelManager> {};

}  // namespace Glimmets
