#pragma once

#include "engine/ListenerList.h"
#include "lobby/scene/ActionButton.h"

namespace Glimmets {

// The mode selection's apply button.
class GameModeSelectButton : public ActionButton {
public:
    engine::ListenerList<> OnSelectButtonClick;

protected:
    void OnClick() override { OnSelectButtonClick.Fire(); }
};

}  // namespace Glimmets
