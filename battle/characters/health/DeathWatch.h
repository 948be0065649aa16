#pragma once

#include <functional>
#include <utility>

#include "battle/characters/health/PvPCharacterHealthController.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

// One subscription of a state to its character's death; removed by Stop or when the watch goes.
class DeathWatch {
public:
    DeathWatch() = default;
    DeathWatch(const DeathWatch&) = delete;
    DeathWatch& operator=(const DeathWatch&) = delete;
    ~DeathWatch() { Stop(); }

    // Subscribes once; does nothing while already watching or without a health controller.
    void Start(PvPCharacterHealthController* health, std::function<void()> onDeath) {
        if (!health || token_)
            return;
        watched_ = health;
        token_ = health->OnDeath.Add(std::move(onDeath), health);
    }
    void Stop() {
        if (!token_)
            return;
        if (watched_)
            watched_->OnDeath.Remove(token_);
        watched_.Reset();
        token_ = 0;
    }

private:
    engine::Ref<PvPCharacterHealthController> watched_;
    engine::ListenerToken token_ = 0;
};

}  // namespace Glimmets::PvP
