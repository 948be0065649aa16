#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "online/protocol/GlimmyRecords.h"
#include "online/protocol/Json.h"
#include "online/protocol/MessageIdentifiers.h"

// The battle server's JSON messages. Every message carries its command code in "c"; the records
// derived from SocketCommand also carry "u", written after their own fields.
namespace Glimmets {

struct SocketCommand {
    std::string c;
    int u = 0;  // a user id; 0 when not set

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("c", &SocketCommand::c), Json::F("u", &SocketCommand::u));
    }
};

// The fields of a record derived from SocketCommand: its own, then "c" and "u".
template <class... Fs>
constexpr auto CommandFields(Fs... fields) {
    return std::tuple_cat(std::make_tuple(fields...), SocketCommand::Fields());
}

// "j" and "ri" from the client: the room id in id.
struct IdCommand : SocketCommand {
    int id = 0;

    static constexpr auto Fields() { return CommandFields(Json::F("id", &IdCommand::id)); }
};

// The server's reply to "j".
struct JoinCommand {
    int roomId = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("roomId", &JoinCommand::roomId));
    }
};

struct Target {
    int id = 0;     // a user id, or the target case's index in TreasureHunt
    int stars = 0;  // a Wanted target's reward
    bool k = false;
    int cu = 0;  // in reconnect info: the current treasure carrier

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("id", &Target::id), Json::F("stars", &Target::stars),
                               Json::F("k", &Target::k), Json::F("cu", &Target::cu));
    }
};

// One participant of a battle; bots have ids of at least 1,000,000,000.
struct Rival {
    int id = 0;
    std::optional<InTeamGlimmetData> glimmy;
    std::string name;
    bool ai = false;
    int team = 0;  // 0 = no team, else 1 or 2

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("id", &Rival::id), Json::F("glimmy", &Rival::glimmy),
                               Json::F("name", &Rival::name), Json::F("ai", &Rival::ai),
                               Json::F("team", &Rival::team));
    }
};

struct StartCommand : SocketCommand {
    int code = 0;
    int host = 0;  // user id of the first host
    int roundTime = 0;
    // Not on the wire: set on receipt to the local time plus roundTime seconds.
    std::chrono::system_clock::time_point roundEndsAt{};
    std::vector<Target> targets;
    std::vector<Rival> users;

    StartCommand() { c = MessageIdentifiers::StageStart; }

    static constexpr auto Fields() {
        using S = StartCommand;
        return CommandFields(Json::F("code", &S::code), Json::F("host", &S::host),
                             Json::F("roundTime", &S::roundTime), Json::F("targets", &S::targets),
                             Json::F("users", &S::users));
    }
};

struct BattleScore {
    std::optional<Rival> user;
    int stars = 0;
    int bounty = 0;
    int kc = 0;  // kill count
    int dc = 0;  // death count

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("user", &BattleScore::user),
                               Json::F("stars", &BattleScore::stars),
                               Json::F("bounty", &BattleScore::bounty),
                               Json::F("kc", &BattleScore::kc), Json::F("dc", &BattleScore::dc));
    }
};

// A participant's last position on the server's plane (x and y = world x and z) and health.
struct LastData {
    float x = 0;
    float y = 0;
    float hp = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("x", &LastData::x), Json::F("y", &LastData::y),
                               Json::F("hp", &LastData::hp));
    }
};

struct ScoreInfo {
    std::optional<BattleScore> score;
    std::optional<LastData> ls;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("score", &ScoreInfo::score), Json::F("ls", &ScoreInfo::ls));
    }
};

// The reply to "ri"; info is none when the server has nothing to restore.
struct RoomInfoCommand : SocketCommand {
    int host = 0;
    std::optional<std::vector<ScoreInfo>> info;
    std::vector<Target> targets;

    RoomInfoCommand() { c = MessageIdentifiers::PvPReconnect; }

    static constexpr auto Fields() {
        return CommandFields(Json::F("host", &RoomInfoCommand::host),
                             Json::F("info", &RoomInfoCommand::info),
                             Json::F("targets", &RoomInfoCommand::targets));
    }
};

// "pre": user u left the room (dir 0) or is back (any other value).
struct PresenceInfoCommand : SocketCommand {
    int dir = 0;

    PresenceInfoCommand() { c = MessageIdentifiers::PvPPresence; }

    static constexpr auto Fields() {
        return CommandFields(Json::F("dir", &PresenceInfoCommand::dir));
    }
};

// "gainV2": a user's rank and the balances before and after the battle.
struct UserGainCommand : SocketCommand {
    int ur = 0;  // rank: 1 is the winner; -1 a Contagion loss
    int bd = 0, ad = 0;
    int bf = 0, af = 0;
    int bc = 0, ac = 0;

    UserGainCommand() { c = MessageIdentifiers::UserGain; }

    int UserRank() const { return ur; }
    int BeforeDna() const { return bd; }
    int AfterDna() const { return ad; }
    int BeforeFame() const { return bf; }
    int AfterFame() const { return af; }
    int BeforeCoin() const { return bc; }
    int AfterCoin() const { return ac; }

    static constexpr auto Fields() {
        using G = UserGainCommand;
        return CommandFields(Json::F("ur", &G::ur), Json::F("bd", &G::bd), Json::F("ad", &G::ad),
                             Json::F("bf", &G::bf), Json::F("af", &G::af), Json::F("bc", &G::bc),
                             Json::F("ac", &G::ac));
    }
};

struct UserResult {
    int ui = 0;  // a user id
    int uge = 0;
    int ugm = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("ui", &UserResult::ui), Json::F("uge", &UserResult::uge),
                               Json::F("ugm", &UserResult::ugm));
    }
};

struct ScoreboardCommand : SocketCommand {
    std::vector<UserResult> tu;

    ScoreboardCommand() { c = MessageIdentifiers::PvPScoreBoard; }

    static constexpr auto Fields() { return CommandFields(Json::F("tu", &ScoreboardCommand::tu)); }
};

// "k" from the server: one death with both teams' kill totals.
struct KillCommand : SocketCommand {
    int victim = 0;
    int killer = 0;
    int team1 = 0;
    int team2 = 0;

    KillCommand() { c = MessageIdentifiers::PvPGlimmetKill; }

    static constexpr auto Fields() {
        using K = KillCommand;
        return CommandFields(Json::F("victim", &K::victim), Json::F("killer", &K::killer),
                             Json::F("team1", &K::team1), Json::F("team2", &K::team2));
    }
};

// "k" from a client: a death it saw; killer -2 when there is no killer.
struct GlimmetDeathMessage {
    std::string c{MessageIdentifiers::PvPGlimmetKill};
    int killer = 0;
    int victim = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("c", &GlimmetDeathMessage::c),
                               Json::F("killer", &GlimmetDeathMessage::killer),
                               Json::F("victim", &GlimmetDeathMessage::victim));
    }
};

// "target": a new Wanted round.
struct WantedTargetCommand : SocketCommand {
    std::vector<Target> targets;
    int roundTime = 0;

    WantedTargetCommand() { c = MessageIdentifiers::Target; }

    static constexpr auto Fields() {
        return CommandFields(Json::F("targets", &WantedTargetCommand::targets),
                             Json::F("roundTime", &WantedTargetCommand::roundTime));
    }
};

// "nr": a new Team round; the spawn arrays hold user ids in spawn-point order.
struct NewRoundCommand : SocketCommand {
    int team1 = 0;
    int team2 = 0;
    std::vector<int> spawn1;
    std::vector<int> spawn2;

    NewRoundCommand() { c = MessageIdentifiers::NewRound; }

    static constexpr auto Fields() {
        using N = NewRoundCommand;
        return CommandFields(Json::F("team1", &N::team1), Json::F("team2", &N::team2),
                             Json::F("spawn1", &N::spawn1), Json::F("spawn2", &N::spawn2));
    }
};

struct GeneralInfoCommand : SocketCommand {
    std::string msg;

    static constexpr auto Fields() {
        return CommandFields(Json::F("msg", &GeneralInfoCommand::msg));
    }
};

struct BattleCompleteMessage {
    std::string c;
    int st = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("c", &BattleCompleteMessage::c),
                               Json::F("st", &BattleCompleteMessage::st));
    }
};

struct BattleCompleteResponseMessage {
    std::string c;
    int ExpBase = 0, ExpBaseAfter = 0, ExpNext = 0, ExpNextAfter = 0, ExpBefore = 0, ExpAfter = 0;
    std::vector<GlimmyNFT> GlimmetsBefore;
    std::vector<GlimmyNFT> GlimmetsAfter;

    static constexpr auto Fields() {
        using B = BattleCompleteResponseMessage;
        return std::make_tuple(
            Json::F("c", &B::c), Json::F("ExpBase", &B::ExpBase),
            Json::F("ExpBaseAfter", &B::ExpBaseAfter), Json::F("ExpNext", &B::ExpNext),
            Json::F("ExpNextAfter", &B::ExpNextAfter), Json::F("ExpBefore", &B::ExpBefore),
            Json::F("ExpAfter", &B::ExpAfter), Json::F("GlimmetsBefore", &B::GlimmetsBefore),
            Json::F("GlimmetsAfter", &B::GlimmetsAfter));
    }
};

}  // namespace Glimmets

namespace Glimmets::PvP::UI {

// "tt": the character that broke the target treasure case.
struct TreasureHuntTakeMessage {
    std::string c{MessageIdentifiers::Carrier};
    int u = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("c", &TreasureHuntTakeMessage::c),
                               Json::F("u", &TreasureHuntTakeMessage::u));
    }
};

// "tb": the current treasure carrier, once per star.
struct TreasureHuntScoreMessage {
    std::string c{MessageIdentifiers::CarrierScore};
    int u = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("c", &TreasureHuntScoreMessage::c),
                               Json::F("u", &TreasureHuntScoreMessage::u));
    }
};

}  // namespace Glimmets::PvP::UI
