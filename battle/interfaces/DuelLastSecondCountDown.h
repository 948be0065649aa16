#pragma once

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"

namespace Glimmets::PvP {

// The big last-seconds countdown: it counts down by itself from CountDownBeginNumber once its
// object is activated, and calls OnLastSecondCountDownDone when the count has run out. Main
// thread only.
class DuelLastSecondCountDown : public engine::Behaviour {
public:
    int CountDownBeginNumber = 20;
    engine::ListenerList<> OnLastSecondCountDownDone;
};

}  // namespace Glimmets::PvP
