#pragma once

#include "engine/ListenerList.h"
#include "lobby/scene/ActionButton.h"

namespace Glimmets {

// The main menu's battle button: a tap turns it non-interactable, then tells its subscriber.
class BattleButton : public ActionButton {
public:
    engine::ListenerList<> OnBattleButtonClick;

protected:
    void OnClick() override;
};

}  // namespace Glimmets
