/*
 * Provides two building blocks for the progression screens: a UI object with an explicit
 * rectangle, and a trophy display added to an existing button. The first bypasses the layout
 * lookup and so needs no LobbyWidgets. The second uses that lookup, with names derived from the
 * button.
 */
#include "content/lobby/ProgressionWidgets.h"

#include "content/lobby/LobbyWidgets.h"
#include "engine/ui/RectTransform.h"
#include "lobby/trophy_road/TrophyButton.h"

namespace Glimmets::Content {

engine::GameObject& PlacedUi(engine::GameObject& parent, const std::string& name,
                             const engine::Vector4& rect) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& place = engine::RectTransform::Of(object);
    place.SetSizeDelta({rect.z, rect.w});
    place.SetAnchoredPosition({rect.x, rect.y});
    return object;
}

PvPBase::TrophyRoad::TrophyButton& BuildTrophyButton(const LobbyWidgets& ui,
                                                     engine::Button& button) {
    engine::GameObject& root = button.gameObject();
    // The name prefixes the children and so their layout keys: QuestsTrophyButton gets
    // QuestsTrophyButtonBar, which lets two trophy buttons be laid out differently.
    const std::string name = root.name();
    auto& trophy = root.AddComponent<PvPBase::TrophyRoad::TrophyButton>();
    trophy.Button = button;
    trophy._fillSlider = ui.Slider(root, name + "Bar");
    trophy._medalText = ui.Label(root, name + "Fame");
    trophy._nextTrophyImage = ui.Image(root, name + "NextTrophy", "TrophyButtonNextTrophy");
    trophy._nextTrophySecondaryImage = ui.Image(root, name + "NextTrophyLevel", "LevelBadge");
    trophy._nextTrophyText =
        ui.Label(trophy._nextTrophySecondaryImage->gameObject(), name + "NextTrophyLevelText");
    for (engine::Image* image :
         {trophy._nextTrophyImage.Get(), trophy._nextTrophySecondaryImage.Get()})
        image->SetRaycastTarget(false);
    // The level text is a child of this badge, so hiding the badge hides the text too.
    trophy._nextTrophySecondaryImage->gameObject().SetActive(false);
    return trophy;
}

}  // namespace Glimmets::Content
