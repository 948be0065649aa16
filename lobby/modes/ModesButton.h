#pragma once

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "lobby/scene/ActionButton.h"
#include "online/catalogue/GameModeData.h"

namespace Glimmets {

// The main menu's button that shows the applied mode and opens the mode selection.
class ModesButton : public ActionButton {
public:
    engine::ListenerList<> OnModesButtonClick;
    engine::Ref<engine::TextLabel> _nameText;
    engine::Ref<engine::Image> _modeImage;

    void SetGui(const GameModeData& data);

protected:
    void OnClick() override { OnModesButtonClick.Fire(); }
};

}  // namespace Glimmets
