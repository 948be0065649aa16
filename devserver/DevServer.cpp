/*
 * Ties the HTTP backend and the battle server to one ServerState and runs them as a unit. The
 * constructor settles the content and builds the state before the two servers that refer to it;
 * Start and Stop then bring them up and down in opposite orders. The remaining methods either
 * forward to the battle server or change the shared rooms under the state's mutex. Those that
 * produce messages collect them in an Outbox and deliver it once the lock is released.
 */
#include "devserver/DevServer.h"

#include "content/paths/ContentFolder.h"
#include "devserver/Log.h"
#include "devserver/ServerState.h"
#include "devserver/backend/HttpBackend.h"
#include "devserver/battle/BattleServer.h"

namespace devserver {

namespace {

// Content carried by the settings wins over the folder and is checked here before use.
Content TakeContent(Settings& settings) {
    if (!settings.content) {
        auto folder = Glimmets::Content::ContentFolder::Find(settings.contentDirectory);
        if (!folder)
            throw ContentError(folder.error);
        return LoadContent(folder.folder);
    }
    Content content = std::move(*settings.content);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    settings.content.reset();
    CheckContent(content);
    return content;
}

}  // namespace

// The logger is chosen from settings_, not from the parameter, which has already been moved from;
// this relies on settings_ being declared before log_.
DevServer::DevServer(Settings settings)
    : settings_(std::move(settings)), log_(settings_.logger ? settings_.logger : MakeLogger()) {
    Content content = TakeContent(settings_);
    state_ = std::make_unique<ServerState>(std::move(content), settings_, *log_);
    battle_ = std::make_unique<BattleServer>(*state_, settings_, *log_);
    // The TCP port is asked for through a callback because with port 0 the real number is not
    // known until the battle server has bound it.
    http_ = std::make_unique<HttpBackend>(
        *state_, settings_, [this] { return battle_->TcpPort(); }, *log_);
}

DevServer::~DevServer() {
    Stop();
}

void DevServer::Start() {
    battle_->Start();
    try {
        http_->Start();
    } catch (...) {
        // Without this, a failed HTTP start would leave the battle server running behind the
        // exception.
        battle_->Stop();
        throw;
    }
    auto ports = GetPorts();
    log_->info("Serving on http={} tcp={} udp={}", ports.http, ports.tcp, ports.udp);
}

// Runs again from the destructor after an explicit call, and also after a failed Start, so both
// servers' Stop must tolerate being called when not running.
void DevServer::Stop() {
    http_->Stop();
    battle_->Stop();
}

Ports DevServer::GetPorts() const {
    return {http_->Port(), battle_->TcpPort(), battle_->UdpPort()};
}

void DevServer::SetKeepAlivesEnabled(bool enabled) {
    battle_->SetKeepAlivesEnabled(enabled);
}

void DevServer::SetAuthorizationRefused(bool refused) {
    battle_->SetAuthorizationRefused(refused);
}

void DevServer::SetDatagramDropped(const std::string& tag, bool dropped) {
    battle_->SetDatagramDropped(tag, dropped);
}

void DevServer::SetDatagramDelay(const std::string& tag, std::chrono::milliseconds delay) {
    battle_->SetDatagramDelay(tag, delay);
}

void DevServer::CloseConnection(int userId) {
    battle_->CloseConnection(userId);
}

void DevServer::SendHost(int roomId, int userId) {
    Outbox out;
    {
        // The lock covers only the filling of the Outbox; Deliver runs after the block so that the
        // mutex is not held while sending.
        std::lock_guard lock(state_->mutex);
        state_->rooms.SendHost(roomId, userId, out);
    }
    battle_->Deliver(std::move(out));
}

void DevServer::SendControl(int roomId, int userId) {
    Outbox out;
    {
        std::lock_guard lock(state_->mutex);
        state_->rooms.SendControl(roomId, userId, out);
    }
    battle_->Deliver(std::move(out));
}

void DevServer::SendPresence(int roomId, int userId, int dir) {
    Outbox out;
    {
        std::lock_guard lock(state_->mutex);
        state_->rooms.SendPresence(roomId, userId, dir, out);
    }
    battle_->Deliver(std::move(out));
}

// An empty value brings back each mode's own round time.
void DevServer::SetRoundSeconds(std::optional<int> seconds) {
    std::lock_guard lock(state_->mutex);
    state_->rooms.Timings().roundSeconds = seconds;
}

void DevServer::SetFillSeconds(double seconds) {
    std::lock_guard lock(state_->mutex);
    state_->rooms.Timings().fillSeconds = seconds;
}

std::optional<int> DevServer::RoomOf(int userId) const {
    std::lock_guard lock(state_->mutex);
    return state_->rooms.RoomOf(userId);
}

}  // namespace devserver
