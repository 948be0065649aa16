/*
 * Names the short texts that tell the battle server's JSON messages apart, as compile-time
 * constants that the command records copy into their "c" field. The texts are part of the wire
 * format, so changing one breaks the exchange with the server.
 */
#pragma once

#include <string_view>

namespace Glimmets {

// The command codes of the battle server's JSON messages, carried in "c".
struct MessageIdentifiers {
    static constexpr std::string_view Authorization = "auth";
    static constexpr std::string_view BackToStages = "bck";
    static constexpr std::string_view StageStart = "start";
    static constexpr std::string_view PvPScoreBoard = "sb";
    static constexpr std::string_view PvPJoinRoom = "j";
    static constexpr std::string_view PvPReady = "r";
    static constexpr std::string_view PvPUserInfo = "ui";
    // The same text as StageStart, so a received code cannot tell the two names apart, and a chain
    // of comparisons would reach only the first of them.
    static constexpr std::string_view PvPBattleStart = "start";
    static constexpr std::string_view PvPGlimmetKill = "k";
    static constexpr std::string_view PvPReconnect = "ri";
    static constexpr std::string_view PvPPresence = "pre";
    static constexpr std::string_view PvPHost = "host";
    static constexpr std::string_view PvPClaimControl = "cc";
    static constexpr std::string_view Target = "target";
    static constexpr std::string_view EndGame = "eg";
    static constexpr std::string_view NewRound = "nr";
    static constexpr std::string_view UserGain = "gainV2";
    static constexpr std::string_view Carrier = "tt";
    static constexpr std::string_view CarrierScore = "tb";
};

}  // namespace Glimmets
