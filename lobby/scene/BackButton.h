#pragma once

#include "engine/ListenerList.h"
#include "lobby/scene/ActionButton.h"

namespace Glimmets {

// A back button whose subscribers are called on each tap.
class BackButton : public ActionButton {
public:
    engine::ListenerList<> OnBackButtonClicked;

protected:
    void OnClick() override { OnBackButtonClicked.Fire(); }
};

}  // namespace Glimmets
