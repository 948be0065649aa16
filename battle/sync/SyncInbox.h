#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

class PvpSocketController;

// The receiving-thread half of the in-battle sync: reads every battle-server message (TCP
// listener thread) and datagram (UDP receive thread), stamps the user-info times and posts the
// rest, in arrival order, to the controller on the main thread. The transport's listeners hold
// it, so a fire still running when the controller goes touches only this object; posts for a
// controller that has gone are dropped. Unreadable input is dropped with an error line.
class SyncInbox {
public:
    SyncInbox(PvpSocketController& controller, engine::MainThreadQueue& mainThread);

    // Any thread.
    void OnMessageReceived(const std::string& message);
    void OnUdpMessageReceived(const std::vector<std::uint8_t>& datagram);
    // A connection authorised again after the first one (TCP listener thread).
    void OnSocketConnected();

    // Steady milliseconds of the last user-info datagram from anyone; none before the first.
    std::optional<std::int64_t> LastUserInfoTime() const;

private:
    template <class Work>
    void Post(Work work);

    engine::Ref<PvpSocketController> controller_;
    engine::MainThreadQueue* mainThread_;
    std::atomic<std::int64_t> _lastTimeMessageReceived{0};
    std::atomic<bool> _claimHostCheckStart{false};
};

}  // namespace Glimmets::PvP
