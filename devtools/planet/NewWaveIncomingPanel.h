#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class TextLabel;
}

namespace Glimmets {

// The wave countdown panel: pops in and out with a scale tween and shows whole seconds left.
class NewWaveIncomingPanel : public engine::Behaviour {
public:
    static constexpr float kPopSeconds = 0.2f;

    engine::Ref<engine::TextLabel> _countdownText;

    void Activate();
    // The remaining time rounded up to whole seconds.
    void SetCountdownText(float remainingTime);
    void SetCountdownText(const std::string& text);
    void Deactivate();
};

}  // namespace Glimmets
