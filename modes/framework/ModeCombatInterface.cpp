/*
 * Carries a mode HUD from setup to teardown and passes socket messages to it. Awake prepares the
 * transport and the message codes, Init stores the player and roster before calling OnInit, and
 * listeners are dropped at disable or destroy according to their Until. A message is matched by
 * code and parsed in its handler, then its work is queued for the main thread. The remaining
 * methods are lookups for the modes.
 */
#include "modes/framework/ModeCombatInterface.h"

#include "battle/camera/PvPCameraController.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/scene/PlayerRoster.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "online/transport/SocketConnectionService.h"
#include "online/transport/TransportEvents.h"

namespace Glimmets::PvP::UI {

void ModeCombatInterface::Init(PvPCharacterStateMachine& player, const PlayerRoster& roster) {
    player_ = &player;
    // Cleared so that a second Init replaces the roster instead of appending to it.
    characters_.clear();
    for (const auto& [id, character] : roster)
        characters_.push_back(character);
    gameObject().SetActive(true);
    // Comes last because modes read Player() and Characters() in OnInit.
    OnInit();
}

void ModeCombatInterface::UpdateGameDataAfterReconnection(const RoomInfoCommand& reply) {
    OnReconnection(reply);
}

void ModeCombatInterface::Awake() {
    self_ = this;
    mainThread_ = &engine::Engine::Current().mainThread();
    auto* locator = ServiceLocator::Instance();
    auto* transport = locator ? locator->Get<SocketConnectionService>() : nullptr;
    // A transport that is already set is kept; without a service it stays null and StartMessage
    // and Send cope with that.
    if (transport && !transport_)
        transport_ = std::make_shared<SocketModeTransport>(*transport);
    // An entry without a parser makes the code known but ignored: such a message is dropped
    // silently instead of being logged as unknown.
    codes_["hc"] = {};
    OnAwake();
}

void ModeCombatInterface::OnDisable() {
    RemoveListeners(Until::Disabled);
    OnDisabled();
}

void ModeCombatInterface::OnDestroy() {
    // Both kinds are removed here, so a listener meant to end at disable cannot outlive the HUD if
    // it is still registered.
    RemoveListeners(Until::Disabled);
    RemoveListeners(Until::Destroyed);
    OnDestroyed();
}

// Removed subscriptions also leave the list, so none is removed twice; the others keep their
// order.
void ModeCombatInterface::RemoveListeners(Until until) {
    std::vector<Subscription> kept;
    for (auto& subscription : subscriptions_) {
        if (subscription.until == until)
            subscription.remove();
        else
            kept.push_back(std::move(subscription));
    }
    subscriptions_ = std::move(kept);
}

void ModeCombatInterface::ListenToMessages(Until until) {
    Listen<SocketMessageReceivedEvent>(
        [this](const std::string& message) { OnMessageReceived(message); }, until);
}

void ModeCombatInterface::OnMessageReceived(const std::string& message) const {
    try {
        auto command = Json::Parse<SocketCommand>(message);
        // Sends a message that parses to no command down the same path as malformed text, to the
        // error log below.
        if (!command)
            throw Json::ParseError("not an object");
        auto code = codes_.find(command->c);
        if (code == codes_.end()) {
            engine::Log::Info("SOCKET (unknown): " + message);
            return;
        }
        if (!code->second.parse)
            return;
        if (!code->second.prefix.empty())
            engine::Log::Info(code->second.prefix + message);
        // Parsing happens inside this try, so a bad body is logged here. The work it returns runs
        // later, outside the try.
        auto work = code->second.parse(message);
        // The HUD may be gone by the time the queue runs, so the work goes ahead only if self
        // still holds.
        mainThread_->Enqueue([self = self_, work = std::move(work)] {
            if (self)
                work();
        });
    } catch (const std::exception&) {
        engine::Log::Error("Bad message from SocketServer: " + message);
    }
}

PvPCharacterStateMachine* ModeCombatInterface::FindCharacter(int id) const {
    for (const auto& character : characters_)
        if (character && character->Id == id)
            return character.Get();
    return nullptr;
}

PvPCharacterStateMachine* ModeCombatInterface::FirstLivingOfTeam(int team) const {
    for (const auto& character : characters_)
        if (character && !character->IsDead && character->Team == team)
            return character.Get();
    return nullptr;
}

// Goes by the start message's user order when it lists users, and by roster order otherwise. With
// users 7, 3, 9 and 7 dead, the result is 3.
PvPCharacterStateMachine* ModeCombatInterface::FirstLivingInSharedOrder() const {
    auto living = [](PvPCharacterStateMachine* c) { return c && !c->IsDead; };
    if (const auto* start = StartMessage(); start && !start->users.empty()) {
        for (const auto& user : start->users)
            if (auto* character = FindCharacter(user.id); living(character))
                return character;
        // No fallback to the roster here: if none of the listed users is alive, the answer is
        // null.
        return nullptr;
    }
    for (const auto& character : characters_)
        if (living(character.Get()))
            return character.Get();
    return nullptr;
}

void ModeCombatInterface::FollowWithCamera(PvPCharacterStateMachine& character) const {
    auto* service = Service();
    if (service && service->CameraController)
        service->CameraController->SetPlayerCameraFollowTarget(character.transform());
}

// Null without a transport, so callers must check before reading any field.
const StartCommand* ModeCombatInterface::StartMessage() const {
    return transport_ ? transport_->LatestStartCommand() : nullptr;
}

// False when there is no transport, as well as when the transport itself reports false.
bool ModeCombatInterface::Send(const std::string& message) const {
    return transport_ && transport_->Send(message);
}

PvPControllerService* ModeCombatInterface::Service() const {
    auto* locator = ServiceLocator::Instance();
    return locator ? locator->Get<PvPControllerService>() : nullptr;
}

}  // namespace Glimmets::PvP::UI
