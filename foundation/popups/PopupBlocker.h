#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Glimmets {

class PopupManager;

// The one blocker behind the newest popup: catches clicks outside it.
class PopupBlocker : public engine::Behaviour {
public:
    PopupManager* popupManager = nullptr;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;

    void Start() override;
    void SetVisible(bool visible);
    void Refresh();
    void OnClick();

private:
    engine::Color startColor_;
    float startAlpha_ = 1;
    bool started_ = false;
    bool visible_ = true;
};

}  // namespace Glimmets
