#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/interfaces/IModeRules.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"
#include "foundation/services/ServiceLocator.h"
#include "modes/framework/ModeTransport.h"
#include "online/protocol/Json.h"
#include "online/protocol/SocketCommands.h"

namespace Glimmets::PvP {
class PvPControllerService;
}

namespace Glimmets::PvP::UI {

// How long a listener of a mode HUD lives.
enum class Until { Disabled, Destroyed };

// The base of every mode's HUD and rules. Its entry points (Init, the reconnection restore) do
// the shared bookkeeping and call the mode's hook; its helpers subscribe the mode's listeners
// (removed when the HUD is disabled or destroyed, as each mode says), parse the battle server's
// messages on the receiving thread and post their handling to the main thread. Main thread,
// except OnMessageReceived. It never ends a battle: the gain message does.
class ModeCombatInterface : public IModeRules {
public:
    void Init(PvPCharacterStateMachine& player, const PlayerRoster& roster) final;
    void UpdateGameDataAfterReconnection(const RoomInfoCommand& reply) final;

    // Replaces the transport (tests install a fake).
    void SetTransport(std::shared_ptr<ModeTransport> transport) {
        transport_ = std::move(transport);
    }
    // The listener of every battle-server message, on the receiving thread: parses, logs and
    // posts the handling of the codes this mode knows.
    void OnMessageReceived(const std::string& message) const;

    void Awake() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    // When woken (the first activation, which Init makes).
    virtual void OnAwake() {}
    // Init, after the object is active and the player and roster are kept.
    virtual void OnInit() = 0;
    virtual void OnReconnection(const RoomInfoCommand&) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Subscribes fn to the event service TEvent for as long as `until` says.
    template <class TEvent, class F>
    void Listen(F&& fn, Until until) {
        auto* locator = ServiceLocator::Instance();
        auto* event = locator ? locator->Get<TEvent>() : nullptr;
        if (!event)
            return;
        auto token = event->Subscribe(std::forward<F>(fn), this);
        engine::Ref<TEvent> ref = event;
        subscriptions_.push_back({[ref, token] {
                                      if (ref)
                                          ref->UnSubscribe(token);
                                  },
                                  until});
    }

    // A message code this mode handles: its log prefix (none when empty), its record and its
    // main-thread handler.
    // Register every code before ListenToMessages.
    template <class Record>
    void HandleMessage(const std::string& code, std::string prefix,
                       std::function<void(const Record&)> handler) {
        codes_[code] = {
            std::move(prefix),
            [handler = std::move(handler)](const std::string& text) -> std::function<void()> {
                auto record = Json::Parse<Record>(text);
                if (!record)
                    throw Json::ParseError("not an object");
                return [handler, record = std::move(*record)] { handler(record); };
            }};
    }
    // A code returned from at once, without a log line ("hc" always is).
    void SkipMessage(const std::string& code) { codes_[code] = {}; }
    // Subscribes OnMessageReceived to the battle-server messages.
    void ListenToMessages(Until until);

    // Every score of a reconnect reply that names its user, in reply order.
    template <class F>
    static void ForEachScore(const RoomInfoCommand& reply, F&& fn) {
        if (!reply.info)
            return;
        for (const auto& entry : *reply.info)
            if (entry.score && entry.score->user)
                fn(*entry.score);
    }

    PvPCharacterStateMachine* Player() const { return player_.Get(); }
    // The roster as it was at Init, in roster order (entries read as null once gone).
    const std::vector<engine::Ref<PvPCharacterStateMachine>>& Characters() const {
        return characters_;
    }
    PvPCharacterStateMachine* FindCharacter(int id) const;
    // The first living character of the team in roster order (a spectator's choice), or null.
    PvPCharacterStateMachine* FirstLivingOfTeam(int team) const;
    // The first living character in the order every client shares, the start message's users
    // (roster order without a start message); null when all are dead.
    PvPCharacterStateMachine* FirstLivingInSharedOrder() const;
    // The selected virtual camera follows the character.
    void FollowWithCamera(PvPCharacterStateMachine& character) const;
    bool IsPlayer(const PvPCharacterStateMachine* character) const {
        return character && character == player_.Get();
    }
    // The transport's latest start message, or null.
    const StartCommand* StartMessage() const;
    bool Send(const std::string& message) const;
    PvPControllerService* Service() const;

private:
    struct Code {
        std::string prefix;  // empty: no log line
        std::function<std::function<void()>(const std::string&)> parse;
    };
    struct Subscription {
        std::function<void()> remove;
        Until until;
    };

    void RemoveListeners(Until until);

    engine::Ref<PvPCharacterStateMachine> player_;
    std::vector<engine::Ref<PvPCharacterStateMachine>> characters_;
    std::shared_ptr<ModeTransport> transport_;
    std::map<std::string, Code> codes_;
    std::vector<Subscription> subscriptions_;
    engine::MainThreadQueue* mainThread_ = nullptr;
    engine::Ref<ModeCombatInterface> self_;
};

}  // namespace Glimmets::PvP::UI
