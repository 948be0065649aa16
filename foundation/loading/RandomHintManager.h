#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {

// Shows one randomly chosen hint on the loading screen.
class RandomHintManager : public engine::Behaviour {
public:
    std::vector<std::string> hints;
    engine::Ref<engine::TextLabel> hintText;

    void SetText();
};

}  // namespace Glimmets
