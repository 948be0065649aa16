#pragma once

#include "engine/ui/TargetIndicator.h"

namespace engine {

// The marker over a target while the target is on screen.
class OnScreenIndicator : public TargetIndicator {
public:
    bool IsDrawn() const override { return IsLive() && IsTargetOnScreen(); }
};

}  // namespace engine
