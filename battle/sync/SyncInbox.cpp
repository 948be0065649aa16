/*
 * Sorts incoming battle-server traffic by kind and turns what it can read into work for the main
 * thread. A text message is read first for its code and then, where the handler needs more fields,
 * again as the full record; a datagram is decoded once and dispatched on its type. Both paths end
 * in Post, which queues a call to the controller. Only the user-info time bypasses the queue: the
 * datagram path writes it to atomics, and LastUserInfoTime reads it from there.
 */
#include "battle/sync/SyncInbox.h"

#include "battle/sync/PvpSocketController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "online/protocol/Datagrams.h"
#include "online/protocol/Json.h"

namespace Glimmets::PvP {
namespace {

// The record of a message; none (logged) when it cannot be read.
template <class T>
std::optional<T> Read(const std::string& message) {
    // Parsing can fail by throwing or by returning nothing. Each case logs its own line, and the
    // caller gets an empty result for both.
    try {
        if (auto record = Json::Parse<T>(message))
            return record;
    } catch (const Json::ParseError& e) {
        engine::Log::Error(std::string("Battle message unreadable: ") + e.what() + ": " + message);
        return std::nullopt;
    }
    engine::Log::Error("Battle message without a record: " + message);
    return std::nullopt;
}

}  // namespace

SyncInbox::SyncInbox(PvpSocketController& controller, engine::MainThreadQueue& mainThread)
    : controller_(&controller), mainThread_(&mainThread) {}

template <class Work>
void SyncInbox::Post(Work work) {
    // The closure carries the Ref and asks it again when it runs, because the controller may be
    // destroyed between the enqueue and that moment.
    mainThread_->Enqueue([controller = controller_, work = std::move(work)]() mutable {
        if (auto* sync = controller.Get())
            work(*sync);
    });
}

std::optional<std::int64_t> SyncInbox::LastUserInfoTime() const {
    // The flag tells a real time from the initial 0, which a caller would otherwise take for a
    // very old datagram.
    if (!_claimHostCheckStart.load())
        return std::nullopt;
    return _lastTimeMessageReceived.load();
}

void SyncInbox::OnSocketConnected() {
    Post([](PvpSocketController& sync) { sync.OnSocketReconnected(true); });
}

void SyncInbox::OnMessageReceived(const std::string& message) {
    auto command = Read<SocketCommand>(message);
    if (!command)
        return;
    // A code that matches none of the branches below is ignored without a log line.
    const std::string& code = command->c;
    if (code == MessageIdentifiers::PvPScoreBoard) {
        engine::Log::Info("SOCKET (scoreboard): " + message);
        if (auto board = Read<ScoreboardCommand>(message))
            Post([board = *board](PvpSocketController& sync) { sync.OnScoreboard(board); });
    } else if (code == MessageIdentifiers::EndGame) {
        Post([](PvpSocketController& sync) { sync.OnEndGameMessage(); });
    } else if (code == MessageIdentifiers::PvPPresence) {
        auto presence = Read<PresenceInfoCommand>(message);
        if (!presence)
            return;
        if (presence->dir == 0) {
            engine::Log::Error("Koptu");
            return;
        }
        engine::Log::Error("Bağlandı");
        Post([presence = *presence](PvpSocketController& sync) { sync.OnPresence(presence); });
    } else if (code == MessageIdentifiers::PvPClaimControl) {
        // The short command already holds the user id, so the message is not parsed a second time.
        Post([rival = command->u](PvpSocketController& sync) { sync.OnControlGranted(rival); });
    } else if (code == MessageIdentifiers::UserGain) {
        engine::Log::Info("SOCKET (gain): " + message);
        if (auto gain = Read<UserGainCommand>(message))
            Post([gain = *gain](PvpSocketController& sync) { sync.OnGain(gain); });
    } else if (code == MessageIdentifiers::PvPReconnect) {
        if (auto info = Read<RoomInfoCommand>(message))
            Post([info = *info](PvpSocketController& sync) { sync.OnRoomInfo(info); });
    } else if (code == MessageIdentifiers::PvPHost) {
        Post([host = command->u](PvpSocketController& sync) { sync.OnHostMessage(host); });
    } else if (code == MessageIdentifiers::PvPGlimmetKill) {
        if (auto kill = Read<GlimmetDeathMessage>(message))
            Post([kill = *kill](PvpSocketController& sync) { sync.OnKillMessage(kill); });
    }
}

void SyncInbox::OnUdpMessageReceived(const std::vector<std::uint8_t>& datagram) {
    auto decoded = Datagrams::Decode(datagram);
    if (!decoded.datagram) {
        engine::Log::Error("Datagram dropped: " + decoded.error);
        return;
    }
    const engine::Clock& clock = engine::CurrentClock();
    std::visit(
        [&](const auto& d) {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, UserInfoCommand>) {
                const std::int64_t now = clock.SteadyMilliseconds();
                // The time is stored before the flag, so a thread that sees the flag set also sees
                // a real time. In the other order LastUserInfoTime could return the initial 0.
                _lastTimeMessageReceived = now;
                _claimHostCheckStart = true;
                Post([d, now](PvpSocketController& sync) { sync.OnUserInfo(d, now); });
            } else if constexpr (std::is_same_v<D, UserHealthCommand>) {
                Post([d](PvpSocketController& sync) { sync.ApplyUserHealth(d); });
            } else if constexpr (std::is_same_v<D, SkillInfoCommand>) {
                Post([d](PvpSocketController& sync) { sync.OnSkillInfo(d); });
            } else if constexpr (std::is_same_v<D, PingDatagram>) {
                // Taken on arrival, so the wait in the main-thread queue does not count towards
                // the ping. This is Unix time, while user infos are stamped with steady time.
                const std::int64_t now = clock.UnixMilliseconds();
                Post(
                    [d, now](PvpSocketController& sync) { sync.PingMessageReceived(d.time, now); });
            } else if constexpr (std::is_same_v<D, ControlClaimDatagram>) {
                // Ends in the same handler as the claim-control text message, so a grant can
                // arrive by either route.
                Post([d](PvpSocketController& sync) { sync.OnControlGranted(d.rival); });
            }
        },
        *decoded.datagram);
}

}  // namespace Glimmets::PvP
