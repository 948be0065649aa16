#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "lobby/modes/GameModeInfo.h"

namespace Glimmets {

// The first-time mode description popup: Show displays a mode's description once per device,
// ForceShow at any time. Opened only by the scene authoring.
class ModeDescriptionCanvasController : public engine::Behaviour {
public:
    std::vector<GameModeInfo> GameModeInfos;
    engine::Ref<engine::GameObject> baseObje;
    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::Image> modeImage;
    engine::Ref<engine::TextLabel> modeName;
    engine::Ref<engine::TextLabel> modeDescription;

    // Without an entry for the mode, or once it was shown, hides the popup and reports false.
    void Show(GameModeType type, bool& isShowable);
    void ForceShow(GameModeType type);
    void Hide();

    void OnDisable() override { Hide(); }

private:
    const GameModeInfo* Find(GameModeType type) const;
    void Fill(const GameModeInfo& info);
    void SetShown(bool shown);
};

}  // namespace Glimmets
