#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "lobby/trophy_road/TrophyUnlockPanelItem.h"

namespace Glimmets::PvPBase::TrophyRoad {

// The claim panel: the claimed trophy's model, name and description, and the continue button,
// hidden and without effect until the claim's data are in. Main thread; each opening starts
// with the button hidden and no listener, and a continue tap acts once.
class TrophyUnlockPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _modelParent;
    engine::Ref<engine::TextLabel> _nameText;
    engine::Ref<engine::TextLabel> _descriptionText;
    engine::Ref<engine::Button> _continueButton;

    void Init(const TrophyUnlockPanelItem& panelItem, bool reverse);
    // Shows the continue button; its first tap calls callback.
    void EnableButton(std::function<void()> callback);
    void Dispose();

    engine::GameObject* InstantiatedModel() const { return _instantiatedModel.Get(); }

private:
    void Reset();

    engine::Ref<engine::GameObject> _instantiatedModel;
    engine::Tween _buttonTween;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
