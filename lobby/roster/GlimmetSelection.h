#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "lobby/roster/SelectionGlimmet.h"
#include "lobby/scroll/ScrollView3D.h"

namespace Glimmets {

class AnalyticsService;
class GlimmetDetails;
class PvPBaseSceneControllerService;
class RosterCanvas;
class SelectedGlimmetChangeSuccessEvent;
class SelectionAllGlimmets;
class SelectionGlimmetInfoPanel;
class UserDataService;

enum class GlimmetSelectionPanel { None = 0, Roster = 1, Details = 2 };

// The roster: the lobby models in a 3D row, the creature the player takes into battle and its
// selection on the backend. The selected creature changes only when the backend accepted the
// request, and it is the creature the request named.
class GlimmetSelection : public engine::Behaviour {
public:
    GlimmetSelectionPanel ActivePanel = GlimmetSelectionPanel::None;
    engine::Ref<Glimmets::SelectionAllGlimmets> SelectionAllGlimmets;
    engine::Ref<Omber::Common::UI::ScrollView3D> ScrollView;
    engine::Ref<Glimmets::GlimmetDetails> GlimmetDetails;
    engine::Ref<Glimmets::RosterCanvas> RosterCanvas;
    // The creature taken into battle: the profile's selected one, else the first owned model.
    std::optional<SelectionGlimmet> SelectedGlimmet;
    // The creature the roster or the details act on.
    std::optional<SelectionGlimmet> HoveringGlimmet;
    // The creature the info panel and the select-button locks describe.
    std::optional<SelectionGlimmet> ShownGlimmet;
    engine::Ref<engine::Button> _detailsButton;
    engine::Ref<engine::GameObject> _exclamationMark;
    engine::Ref<engine::GameObject> _glimmetsParent;
    engine::Ref<SelectionGlimmetInfoPanel> _selectionGlimmetInfoPanel;
    engine::Ref<engine::Transform> _backgroundTransform;

    // From the lobby's start, after the mode selection: builds the row on the selected creature.
    void Init();
    void EnableRosterPanel(bool updateHoveringGlimmet);
    void DisableRosterPanel();
    void EnableDetailsPanel();
    void DisableDetailsPanel();
    void GoToMainMenu();
    void OnBackButtonClick();
    // Sends the hovered owned creature's selection and locks the buttons until the roster
    // opens again.
    void OnGlimmetSelectButtonClick();
    // The backend's answer: a failure keeps the selection and shows the failed popup.
    void SelectedGlimmetChangeSuccess(bool isSuccessful);
    void HoveringOnItem(int index);
    void SetShownGlimmet(const SelectionGlimmet& glimmet);
    // Every profile fetch: lock states, upgrade markers, the upgrade mark, the info panel.
    void OnProfileDataReloaded();
    bool CheckUpgradeableGlimmets() const;
    void EnableSelectedGlimmet();
    void DisableSelectedGlimmet();
    std::vector<Omber::Common::UI::IScroll3DElement*> GetTransformListOfAllGlimmets() const;
    void GetSelectedGlimmet();
    void SendRosterLeftEvent();
    void SendGlimmetSelectionApplyEvent();

    void OnDestroy() override;

private:
    int DeactivateExceptSelected();

    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
    engine::Ref<UserDataService> _userDataService;
    engine::Ref<SelectedGlimmetChangeSuccessEvent> _selectedGlimmetChangeSuccessEvent;
    // The creature and catalogue id of the selection request under way.
    struct Request {
        SelectionGlimmet glimmet;
        int id = 0;
    };
    std::optional<Request> _request;
    // Back, home and select subscriptions on the roster canvas, then on the details.
    std::array<engine::ListenerToken, 6> _canvasTokens{};
    engine::ListenerToken _itemSelectedToken = 0;
};

}  // namespace Glimmets
