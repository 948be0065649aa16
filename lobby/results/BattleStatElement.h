#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::BattleEnd {

// One figure of the statistics panel, popping in after its delay. Main thread; its tween dies
// with it.
class BattleStatElement : public engine::Behaviour {
public:
    engine::Ref<engine::TextLabel> _text;

    // Sets the text and hides the element at scale zero.
    void Init(const std::string& text);
    void Begin(float delay);

    void OnDestroy() override { _scaleTween.Kill(); }

private:
    engine::Tween _scaleTween;
};

}  // namespace Glimmets::BattleEnd
