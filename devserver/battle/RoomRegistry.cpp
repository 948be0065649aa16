/*
 * Puts users into battle rooms and carries their socket messages and datagrams to the room that
 * holds them. Three tables are kept in step: the room given to a user, the state of a user's
 * connection, and the user and room bound to a datagram address. A user is first given a room,
 * then authorises a connection, then sends a hello datagram that binds its address; other
 * datagrams are dropped before that. Decoded input ends in calls on the room, which gets the
 * clock, store and outbox through a context made for that call. The periodic tick starts battles,
 * marks quiet users away and forgets finished or abandoned rooms, clearing their entries from the
 * tables.
 */
#include "devserver/battle/RoomRegistry.h"

#include <algorithm>
#include <cctype>

#include "devserver/backend/Refused.h"
#include "online/protocol/Datagrams.h"
#include "online/protocol/MessageIdentifiers.h"
#include "online/protocol/SocketCommands.h"

namespace devserver {
namespace {

using Glimmets::MessageIdentifiers;
namespace Json = Glimmets::Json;

// A command code fit for a log line: at most 16 printable ASCII characters.
std::string Printable(std::string_view code) {
    // The cast to unsigned char is needed because isprint is undefined for negative values, which
    // bytes above 127 become where char is signed. A code of 20 characters gives 16, with '?' in
    // place of each unprintable one.
    std::string out;
    for (char ch : code.substr(0, 16))
        out += std::isprint(static_cast<unsigned char>(ch)) ? ch : '?';
    return out;
}

// For log lines only: an IPv6 address gets no brackets, so ::1 with port 9000 reads "::1:9000".
std::string Describe(const asio::ip::udp::endpoint& endpoint) {
    return endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
}

// Turns text into a record or throws ParseError. Text that parses to no record throws the same
// type as broken text, so the single catch in OnMessage covers both and handlers can use the
// result without a check.
template <class Record>
Record Read(std::string_view text) {
    auto record = Json::Parse<Record>(text);
    if (!record)
        throw Json::ParseError("null message");
    return *record;
}

}  // namespace

std::size_t RoomRegistry::EndpointHash::operator()(const Endpoint& endpoint) const noexcept {
    const auto& address = endpoint.address();
    std::size_t hash =
        address.is_v4() ? address.to_v4().to_uint() : std::hash<std::string>()(address.to_string());
    return hash * 65599 + endpoint.port();
}

// The context holds references to the registry's own members and to the caller's outbox, so it
// must not outlive the call it is made for. The bot id counter goes by reference too, so the ids a
// room takes are not handed out again in the next room.
BattleContext RoomRegistry::Context(SteadyClock::time_point now, Outbox& out) {
    return {store_, out, random_, timings_, log_, now, nextBotId_};
}

Room* RoomRegistry::RoomById(int roomId) {
    auto it = rooms_.find(roomId);
    return it == rooms_.end() ? nullptr : it->second.get();
}

// Null both for a user with no room and for one whose recorded room is no longer in the map, so
// callers need one check.
Room* RoomRegistry::RoomFor(int userId) {
    auto it = roomOfUser_.find(userId);
    return it == roomOfUser_.end() ? nullptr : RoomById(it->second);
}

// Finds a battle that has started, even when the user has since been given a new waiting room. The
// search runs from the highest room id down, so of two battles the user took part in, the one with
// the higher id wins. Someone mapped to waiting room 8 who fought in room 7 gets room 7.
Room* RoomRegistry::BattleFor(int userId) {
    Room* room = RoomFor(userId);
    if (room && room->State() != RoomState::Waiting)
        return room;
    for (auto it = rooms_.rbegin(); it != rooms_.rend(); ++it)
        if (it->second->State() != RoomState::Waiting && it->second->FindParticipant(userId))
            return it->second.get();
    return nullptr;
}

std::optional<int> RoomRegistry::RoomOf(int userId) const {
    auto it = roomOfUser_.find(userId);
    return it == roomOfUser_.end() ? std::nullopt : std::optional<int>(it->second);
}

// Gives the user a place and returns the room's id. The current room is tried first, then the
// requested one, then the open room with the lowest id, and last a new room.
int RoomRegistry::AssignRoom(int userId, int gameMode, std::optional<int> requestedRoomId) {
    if (!content_.Mode(gameMode))
        throw Refused(kBadRequest, "gm " + std::to_string(gameMode) + " is no game mode");
    // A user fighting in a running battle goes back to it whatever mode or room was asked for, and
    // one waiting in the right mode keeps its place. Otherwise the old mapping goes. Only a
    // waiting room also loses the member; a started one keeps its record of the participant, which
    // BattleFor can still find.
    if (Room* current = RoomFor(userId)) {
        bool waiting = current->State() == RoomState::Waiting;
        if ((current->State() == RoomState::Running && current->FindParticipant(userId)) ||
            (waiting && current->GameMode() == gameMode))
            return current->Id();
        if (waiting)
            current->Remove(userId);
        roomOfUser_.erase(userId);
    }
    auto open = [&](const Room& room) {
        return room.State() == RoomState::Waiting && room.GameMode() == gameMode && !room.IsFull();
    };
    // The requested id is only a wish: if that room is unknown, full, started or of another mode,
    // the search below goes on as if none had been named.
    Room* room = requestedRoomId ? RoomById(*requestedRoomId) : nullptr;
    if (room && !open(*room))
        room = nullptr;
    for (auto it = rooms_.begin(); !room && it != rooms_.end(); ++it)
        if (open(*it->second))
            room = it->second.get();
    if (!room) {
        // The mode was checked at the top, so the pointer from content_.Mode can be dereferenced
        // here.
        int id = store_.NextRoomId();
        room = rooms_.emplace(id, std::make_unique<Room>(id, *content_.Mode(gameMode)))
                   .first->second.get();
    }
    room->Reserve(userId);
    // The connection may have been authorised before the room was given, so its state is copied
    // into the new member. The lookup makes an entry for a user who has not connected yet.
    room->SetConnected(userId, links_[userId].connected);
    roomOfUser_[userId] = room->Id();
    return room->Id();
}

// Looks the room up by the report's id, not by the user's current room, so a result can still
// arrive after the user has moved on. Once the room has been forgotten, the report is refused as
// not found.
void RoomRegistry::CheckResult(int userId, const BattleReport& report) {
    Room* room = RoomById(report.roomId);
    if (!room)
        throw Refused(kNotFound, "no battle " + std::to_string(report.roomId));
    room->CheckResult(userId, report);
}

// The address stored here is the one a hello must come from. An earlier datagram binding stays in
// place, but mayRebind lets the next hello move it to another port, as after a client restart.
void RoomRegistry::OnAuthorized(int userId, const asio::ip::address& address,
                                SteadyClock::time_point now, Outbox& out) {
    UserLink& link = links_[userId];
    link.connected = true;
    link.address = address;
    link.lastHeard = now;
    link.mayRebind = true;
    if (Room* room = RoomFor(userId)) {
        BattleContext context = Context(now, out);
        room->SetConnected(userId, true);
        room->MarkBack(userId, context);
    }
}

// The binding is erased while the endpoint is still known, then the endpoint is cleared; later
// datagrams from there are dropped until a new hello. The user's room mapping stays, so
// authorising again leads back to the same room.
void RoomRegistry::OnConnectionLost(int userId, SteadyClock::time_point now, Outbox& out) {
    UserLink& link = links_[userId];
    link.connected = false;
    if (link.endpoint)
        bindings_.erase(*link.endpoint);
    link.endpoint.reset();
    if (Room* room = RoomFor(userId)) {
        BattleContext context = Context(now, out);
        room->SetConnected(userId, false);
        room->MarkAway(userId, context);
    }
}

// Built once, on first use. The keys are views, so they must refer to text that lives as long as
// the program, such as literals.
const std::unordered_map<std::string_view, RoomRegistry::Handler>& RoomRegistry::Handlers() {
    static const std::unordered_map<std::string_view, Handler> handlers = {
        {"hc", &RoomRegistry::OnKeepAlive},
        {MessageIdentifiers::PvPJoinRoom, &RoomRegistry::OnJoin},
        {MessageIdentifiers::PvPReady, &RoomRegistry::OnReady},
        {MessageIdentifiers::PvPGlimmetKill, &RoomRegistry::OnKill},
        {MessageIdentifiers::PvPReconnect, &RoomRegistry::OnReconnect},
        {"g", &RoomRegistry::OnGains},
        {MessageIdentifiers::PvPScoreBoard, &RoomRegistry::OnScoreboard},
        {MessageIdentifiers::Carrier, &RoomRegistry::OnTreasureTaken},
        {MessageIdentifiers::CarrierScore, &RoomRegistry::OnTreasureScore},
        {MessageIdentifiers::BackToStages, &RoomRegistry::OnBackToStages},
        {MessageIdentifiers::Authorization, &RoomRegistry::OnAuthAgain},
    };
    return handlers;
}

// The user counts as heard and is marked back before the text is read, so even a message that is
// dropped shows presence. This must come before the handler: OnBackToStages marks the user away,
// and marking back afterwards would undo it. The text is read twice, here for its code and then by
// the handler for the full record.
void RoomRegistry::OnMessage(int userId, std::string_view text, SteadyClock::time_point now,
                             Outbox& out) {
    BattleContext context = Context(now, out);
    links_[userId].lastHeard = now;
    if (Room* room = RoomFor(userId))
        room->MarkBack(userId, context);
    try {
        auto command = Read<Glimmets::SocketCommand>(text);
        auto handler = Handlers().find(command.c);
        if (handler == Handlers().end()) {
            log_.warn("Dropped a message from user {} with the unknown code \"{}\"", userId,
                      Printable(command.c));
            return;
        }
        (this->*handler->second)(userId, text, context);
    } catch (const Json::ParseError&) {
        // The reader's reason may quote the text, and the text may hold a token.
        log_.warn("Dropped a message of {} bytes from user {} that cannot be read", text.size(),
                  userId);
    }
}

// A join only confirms the room AssignRoom chose; naming another id does not move the user.
void RoomRegistry::OnJoin(int userId, std::string_view text, BattleContext& context) {
    auto join = Read<Glimmets::IdCommand>(text);
    Room* room = RoomFor(userId);
    if (!room || room->Id() != join.id) {
        log_.warn("Dropped \"j\" from user {}: room {} was not given to it", userId, join.id);
        return;
    }
    room->Join(userId, context);
}

void RoomRegistry::OnReady(int userId, std::string_view, BattleContext& context) {
    if (Room* room = RoomFor(userId))
        room->Ready(userId, context);
    else
        log_.warn("Dropped \"r\" from user {}: it has no room", userId);
}

void RoomRegistry::OnKill(int userId, std::string_view text, BattleContext& context) {
    auto death = Read<Glimmets::GlimmetDeathMessage>(text);
    Room* room = RoomFor(userId);
    if (death.victim == 0 || !room) {
        log_.warn("Dropped \"k\" from user {}: no victim or no battle", userId);
        return;
    }
    room->ReportDeath(userId, death, context);
}

// The user's current room is tried first, then its latest battle, for a user already mapped to a
// new room. The id is compared again because that battle may be a different one from the one asked
// for.
void RoomRegistry::OnReconnect(int userId, std::string_view text, BattleContext& context) {
    auto request = Read<Glimmets::IdCommand>(text);
    Room* room = RoomFor(userId);
    if (!room || room->Id() != request.id)
        room = BattleFor(userId);
    if (!room || room->Id() != request.id) {
        log_.warn("Dropped \"ri\" from user {}: room {} is not its room", userId, request.id);
        return;
    }
    room->SendInfo(userId, context);
}

// Uses BattleFor, since a user may ask for its gains when already waiting in the next room, where
// RoomFor would find a battle not yet begun.
void RoomRegistry::OnGains(int userId, std::string_view, BattleContext& context) {
    if (Room* room = BattleFor(userId))
        room->SendGain(userId, context);
    else
        log_.warn("Dropped \"g\" from user {}: it has no battle", userId);
}

void RoomRegistry::OnScoreboard(int userId, std::string_view, BattleContext& context) {
    if (Room* room = RoomFor(userId))
        room->SendScoreboard(userId, context);
}

void RoomRegistry::OnTreasureTaken(int userId, std::string_view text, BattleContext& context) {
    auto take = Read<Glimmets::PvP::UI::TreasureHuntTakeMessage>(text);
    if (Room* room = RoomFor(userId))
        room->TreasureTaken(take.u, context);
}

void RoomRegistry::OnTreasureScore(int userId, std::string_view text, BattleContext& context) {
    auto score = Read<Glimmets::PvP::UI::TreasureHuntScoreMessage>(text);
    if (Room* room = RoomFor(userId))
        room->TreasureScore(score.u, context);
}

void RoomRegistry::OnBackToStages(int userId, std::string_view, BattleContext& context) {
    if (Room* room = RoomFor(userId))
        room->MarkAway(userId, context);
}

void RoomRegistry::OnAuthAgain(int userId, std::string_view, BattleContext&) {
    log_.warn("Dropped \"auth\" from user {}: the connection is authorised already", userId);
}

// Fills targets with the endpoints the datagram is to reach. The list stays empty for a hello, a
// claim and a datagram that is dropped.
void RoomRegistry::RouteDatagram(const Endpoint& sender, std::span<const std::uint8_t> bytes,
                                 SteadyClock::time_point now, std::vector<Endpoint>& targets,
                                 Outbox& out) {
    targets.clear();
    auto decoded = Glimmets::Datagrams::Decode(bytes);
    if (!decoded.datagram) {
        if (drops_.Dropped(now, "malformed"))
            log_.warn("Dropped a datagram from {}: {}", Describe(sender), decoded.error);
        return;
    }
    BattleContext context = Context(now, out);
    // A hello is handled before the binding lookup because it is what creates the binding; the
    // check below would drop it.
    if (const auto* hello = std::get_if<Glimmets::UdpHello>(&*decoded.datagram)) {
        Bind(sender, *hello, context);
        return;
    }
    auto binding = bindings_.find(sender);
    Room* room = binding == bindings_.end() ? nullptr : RoomById(binding->second.roomId);
    if (!room) {
        if (drops_.Dropped(now, "the address is bound to no room"))
            log_.warn("Dropped a \"{}\" datagram from {}: the address is bound to no room",
                      Glimmets::Datagrams::TagOf(bytes), Describe(sender));
        return;
    }
    // Noted before the content is checked, so a datagram that is refused further on still keeps
    // its sender from counting as silent. The visit then picks the Forward overload for the
    // decoded type.
    links_[binding->second.userId].lastDatagram = now;
    Route route{sender, binding->second.userId, *room, targets, context};
    std::visit([&](const auto& datagram) { Forward(route, datagram); }, *decoded.datagram);
}

// Binds the sender's endpoint to a user and room. The user must have an authorised connection from
// the same IP address, though the port is free, and must be a member of the room it was given. The
// link's endpoint and the bindings table mirror each other, so both change together.
void RoomRegistry::Bind(const Endpoint& sender, const Glimmets::UdpHello& hello,
                        BattleContext& context) {
    auto link = links_.find(hello.u);
    Room* room = RoomFor(hello.u);
    if (link == links_.end() || !link->second.connected ||
        link->second.address != sender.address() || !room || room->Id() != hello.r ||
        !room->FindMember(hello.u)) {
        if (drops_.Dropped(context.now, "a hello not for that user's room or connection"))
            log_.warn(
                "Dropped a hello from {} for user {} in room {}: not that "
                "user's room or connection",
                Describe(sender), hello.u, hello.r);
        return;
    }
    UserLink& user = link->second;
    // A user bound to port 5000 in room 7 cannot move to port 5001 for room 7 unless its
    // connection has authorised since the last hello. A hello for room 8 may move it, because the
    // old binding is for another room.
    if (user.endpoint && *user.endpoint != sender) {
        auto bound = bindings_.find(*user.endpoint);
        if (!user.mayRebind && bound != bindings_.end() && bound->second.roomId == hello.r) {
            if (drops_.Dropped(context.now, "a hello for a user bound elsewhere"))
                log_.warn(
                    "Dropped a hello from {} for user {} in room {}: the user "
                    "is bound to {} until its connection authorises again",
                    Describe(sender), hello.u, hello.r, Describe(*user.endpoint));
            return;
        }
        bindings_.erase(*user.endpoint);
    }
    // If the endpoint belonged to another user, that user's link must let go of it, or AddMembers
    // would list the same endpoint once for each of them.
    auto previous = bindings_.find(sender);
    if (previous != bindings_.end() && previous->second.userId != hello.u)
        links_[previous->second.userId].endpoint.reset();
    bindings_[sender] = {hello.u, hello.r};
    user.endpoint = sender;
    user.mayRebind = false;
    // Starts the silence clock at the hello, so a newly bound user is not taken for silent before
    // its first battle datagram.
    user.lastDatagram = context.now;
    room->Heard(hello.u, context);
}

// Tells whether the sender may speak for the named character. The room must be the sender's bound
// one and the character must take part in it. Users speak for themselves; for another character
// the sender must be its owner, which is the host in the case of a bot.
bool RoomRegistry::Names(const Route& route, int userId, int roomId) {
    const Participant* named =
        roomId == route.room.Id() ? route.room.FindParticipant(userId) : nullptr;
    if (!named) {
        if (drops_.Dropped(route.context.now, "not its battle"))
            log_.warn(
                "Dropped a datagram from user {} about user {} in room {}: "
                "not its battle",
                route.userId, userId, roomId);
        return false;
    }
    if (route.userId != userId && route.room.OwnerOf(*named) != route.userId) {
        if (drops_.Dropped(route.context.now, "not its character"))
            log_.warn(
                "Dropped a datagram from user {} about user {} in room {}: "
                "not its character",
                route.userId, userId, roomId);
        return false;
    }
    return true;
}

// Adds the endpoints of the room's humans, skipping those with none bound. With three of four
// members bound, a datagram from one of them gets three targets when sender is true and two when
// it is false.
void RoomRegistry::AddMembers(const Route& route, bool sender) const {
    for (const auto& member : route.room.Members()) {
        auto link = links_.find(member.userId);
        if (link == links_.end() || !link->second.endpoint)
            continue;
        if (sender || *link->second.endpoint != route.sender)
            route.targets.push_back(*link->second.endpoint);
    }
}

void RoomRegistry::Forward(Route& route, const Glimmets::UserInfoCommand& info) {
    if (!Names(route, info.u, info.r))
        return;
    route.room.OnUserInfo(route.userId, info, route.context);
    AddMembers(route, false);
}

void RoomRegistry::Forward(Route& route, const Glimmets::UserHealthCommand& health) {
    if (!Names(route, health.u, health.r))
        return;
    route.room.OnHealth(health, route.context);
    AddMembers(route, true);
}

// Passed on without changing the room. As with health, the sender gets its own copy back, while a
// position goes only to the others.
void RoomRegistry::Forward(Route& route, const Glimmets::SkillInfoCommand& skill) {
    if (Names(route, skill.u, skill.r))
        AddMembers(route, true);
}

void RoomRegistry::Forward(Route& route, const Glimmets::PingDatagram&) {
    route.targets.push_back(route.sender);
}

// A user with no link or no connection is silent at once, whatever the time of its last datagram.
// Otherwise the limit is inclusive: with a limit of 5 seconds, exactly 5 seconds of quiet is
// enough.
bool RoomRegistry::IsSilent(int userId, double seconds, SteadyClock::time_point now) const {
    auto link = links_.find(userId);
    return link == links_.end() || !link->second.connected ||
           SecondsBetween(link->second.lastDatagram, now) >= seconds;
}

// Users can claim the host's role only for themselves, in a running battle. The claim succeeds if
// the present host is silent; otherwise the claimant is told who the host is. A claim by the host
// itself changes nothing.
void RoomRegistry::Forward(Route& route, const Glimmets::HostClaimDatagram& claim) {
    Room& room = route.room;
    if (claim.u != route.userId || claim.r != room.Id() || room.State() != RoomState::Running) {
        if (drops_.Dropped(route.context.now, "host claim"))
            log_.warn("Dropped a host claim from user {} for user {} in room {}", route.userId,
                      claim.u, claim.r);
        return;
    }
    int host = room.Host();
    if (host == claim.u)
        return;
    if (IsSilent(host, timings_.hostSilenceSeconds, route.context.now)) {
        log_.info("Room {}: host {} is silent, user {} becomes the host", room.Id(), host, claim.u);
        room.SetHost(claim.u, route.context);
    } else {
        route.context.out.Send(
            claim.u, Glimmets::SocketCommand{std::string(MessageIdentifiers::PvPHost), host});
    }
}

void RoomRegistry::Forward(Route& route, const Glimmets::ControlClaimDatagram& claim) {
    Room& room = route.room;
    const Participant* rival = room.FindParticipant(claim.rival);
    // The test for a missing rival must stay ahead of IsBot, which is called through that pointer.
    // Only the host may claim, and only a human other than itself.
    if (claim.u != route.userId || claim.r != room.Id() || claim.u != room.Host() || !rival ||
        rival->IsBot() || claim.rival == claim.u || room.State() != RoomState::Running) {
        if (drops_.Dropped(route.context.now, "control claim"))
            log_.warn("Dropped a control claim from user {} for user {} in room {}", route.userId,
                      claim.rival, claim.r);
        return;
    }
    if (IsSilent(claim.rival, timings_.rivalSilenceSeconds, route.context.now)) {
        log_.info("Room {}: user {} is silent and goes to the bots", room.Id(), claim.rival);
        room.HandToBots(claim.rival, route.context);
    }
}

// Bindings go before the links are scanned, because a link loses its endpoint when no binding is
// left for it. The room is erased last, and the reference passed in is dead from then on. Users
// already mapped to another room keep that mapping.
void RoomRegistry::Forget(Room& room) {
    std::erase_if(roomOfUser_, [&](const auto& entry) { return entry.second == room.Id(); });
    std::erase_if(bindings_, [&](const auto& entry) { return entry.second.roomId == room.Id(); });
    for (auto& [userId, link] : links_)
        if (link.endpoint && !bindings_.count(*link.endpoint))
            link.endpoint.reset();
    rooms_.erase(room.Id());
}

// Rooms to drop are gathered first and forgotten at the end, since erasing one inside the loop
// would invalidate the iterator in use.
void RoomRegistry::Tick(SteadyClock::time_point now, Outbox& out) {
    drops_.Flush(now);
    BattleContext context = Context(now, out);
    std::vector<Room*> expired;
    for (auto& [id, room] : rooms_) {
        // Members left out of a started battle lose their mapping, so they can be given another
        // room. The id is compared so that a mapping to a different room survives.
        for (int left : room->TryStart(context)) {
            auto mapped = roomOfUser_.find(left);
            if (mapped != roomOfUser_.end() && mapped->second == id)
                roomOfUser_.erase(mapped);
        }
        room->Tick(context);
        // An ended room stays for a while so that results, gains and reconnects can still find it.
        if ((room->State() == RoomState::Ended &&
             SecondsBetween(room->EndedAt(), now) > timings_.endedRoomSeconds) ||
            room->IsAbandoned(now, timings_.abandonedRoomSeconds))
            expired.push_back(room.get());
    }
    // This measures socket messages, not datagrams. It holds on each tick while the user stays
    // quiet, so MarkAway is called repeatedly.
    for (auto& [userId, link] : links_) {
        Room* room = RoomFor(userId);
        if (link.connected && room &&
            SecondsBetween(link.lastHeard, now) > timings_.presenceSilenceSeconds)
            room->MarkAway(userId, context);
    }
    for (Room* room : expired)
        Forget(*room);
}

std::size_t RoomRegistry::RoomCount() const {
    return rooms_.size();
}

// The human reported is the host named in the start message, which need not be the present host.
std::vector<RunningBattle> RoomRegistry::RunningBattles() const {
    std::vector<RunningBattle> battles;
    for (const auto& [id, room] : rooms_)
        if (room->State() == RoomState::Running)
            battles.push_back({id, room->StartedAt(), room->FirstHuman()});
    return battles;
}

// Makes the user host without the silence check a host claim must pass. The caller gives no time,
// so the clock is read here; an unknown room is ignored.
void RoomRegistry::SendHost(int roomId, int userId, Outbox& out) {
    if (Room* room = RoomById(roomId)) {
        BattleContext context = Context(SteadyClock::now(), out);
        room->SetHost(userId, context);
    }
}

// Hands the user over at once, where a control claim would first wait for the rival to fall
// silent.
void RoomRegistry::SendControl(int roomId, int userId, Outbox& out) {
    if (Room* room = RoomById(roomId)) {
        BattleContext context = Context(SteadyClock::now(), out);
        room->HandToBots(userId, context);
    }
}

void RoomRegistry::SendPresence(int roomId, int userId, int dir, Outbox& out) {
    if (Room* room = RoomById(roomId)) {
        BattleContext context = Context(SteadyClock::now(), out);
        room->Announce(userId, dir, context);
    }
}

}  // namespace devserver
