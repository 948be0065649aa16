#pragma once

#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {

// One pooled damage-number label: free while Available; its running animation in Sequence.
struct TextPool {
    bool Available = true;
    engine::Ref<engine::TextLabel> Text;
    engine::Sequence Sequence;
};

}  // namespace Glimmets
