/*
 * Holds the JSON of the socket messages and of several backend records to exact key names, key
 * order and defaults. The first test compares serialized text as a whole, so renaming or
 * reordering a field fails it. The others parse sample messages and check nested objects, absent
 * values and key case, and that wrong types are refused. Commands carry their kind in the key c
 * and a user id in u, while some plain messages have c without u.
 */
#include "online/protocol/SocketCommands.h"

#include <gtest/gtest.h>

#include "online/protocol/QuestRecords.h"
#include "online/protocol/SocketRoomInfo.h"
#include "online/protocol/TransportMessages.h"
#include "online/protocol/TrophyRecords.h"
#include "online/protocol/VersionRecords.h"

namespace Glimmets {
namespace {

TEST(SocketCommandsTest, WritesExactKeysInOrder) {
    SocketCommand ready{std::string(MessageIdentifiers::PvPReady), 0};
    IdCommand join;
    // This command's kind is set by hand, whereas the death, kill and gain messages below already
    // carry theirs by default.
    join.c = MessageIdentifiers::PvPJoinRoom;
    join.id = 17;
    GlimmetDeathMessage death;
    death.killer = -2;
    death.victim = 5;
    KillCommand kill;
    kill.victim = 5;
    kill.killer = 6;
    kill.team1 = 2;
    UserGainCommand gain;
    gain.u = 9;
    gain.ur = 1;
    gain.af = 30;
    PresenceInfoCommand presence;
    presence.u = 4;
    NewRoundCommand round;
    round.team1 = 1;
    // The large id must be written as a plain integer with all its digits, not in exponent form.
    round.spawn1 = {4, 1000000000};
    RoomInfoCommand info;
    info.host = 3;
    PvP::UI::TreasureHuntTakeMessage take;
    take.u = 1234;
    AuthCmd auth;
    auth.t = "tok";

    // Commands that extend the common one write their own fields first and then c and u. The death
    // and kill messages share the kind k but differ in layout: the first starts with c, the second
    // ends with c and u. An unset optional becomes null, and an empty list becomes a pair of
    // brackets.
    const std::pair<std::string, const char*> cases[] = {
        {Json::Serialize(ready), R"({"c":"r","u":0})"},
        {Json::Serialize(join), R"({"id":17,"c":"j","u":0})"},
        {Json::Serialize(death), R"({"c":"k","killer":-2,"victim":5})"},
        {Json::Serialize(kill), R"({"victim":5,"killer":6,"team1":2,"team2":0,"c":"k","u":0})"},
        {Json::Serialize(gain),
         R"({"ur":1,"bd":0,"ad":0,"bf":0,"af":30,"bc":0,"ac":0,"c":"gainV2","u":9})"},
        {Json::Serialize(presence), R"({"dir":0,"c":"pre","u":4})"},
        {Json::Serialize(round),
         R"({"team1":1,"team2":0,"spawn1":[4,1000000000],"spawn2":[],"c":"nr","u":0})"},
        {Json::Serialize(info), R"({"host":3,"info":null,"targets":[],"c":"ri","u":0})"},
        {Json::Serialize(take), R"({"c":"tt","u":1234})"},
        {Json::Serialize(PvP::UI::TreasureHuntScoreMessage{}), R"({"c":"tb","u":0})"},
        {Json::Serialize(auth), R"({"c":"auth","t":"tok"})"},
        {Json::Serialize(AuthorizationMessage{}), R"({"c":"auth","code":0,"message":""})"},
        {Json::Serialize(KeepAliveMessage{}), R"({"c":"hc"})"},
        {Json::Serialize(BackToStagesMessage{}), R"({"c":"bck"})"},
        {Json::Serialize(SocketRoomInfo{"127.0.0.1", "6930", 12}),
         R"({"host":"127.0.0.1","port":"6930","roomId":12})"},
        {Json::Serialize(Target{4, 2, false, 0}), R"({"id":4,"stars":2,"k":false,"cu":0})"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(SocketCommandsTest, StartMessageReadsParticipantsAndAcceptsMissingTargets) {
    // The text has no targets key, and the second user has neither a name nor a glimmy, so both
    // the list and the optional fields are tested for absence.
    auto start = Json::Parse<StartCommand>(
        R"({"c":"start","u":0,"host":7,"roundTime":90,
            "users":[{"id":7,"glimmy":{"Glimmy":{"id":1,"assetCode":"Bubo",
                                                   "levelData":{"level":2,"hp":1200}}},
                      "name":"","ai":false,"team":1},
                     {"id":1000000000,"ai":true,"team":2}]})");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->c, MessageIdentifiers::PvPBattleStart);
    EXPECT_EQ(start->host, 7);
    EXPECT_EQ(start->roundTime, 90);
    EXPECT_TRUE(start->targets.empty());
    ASSERT_EQ(start->users.size(), 2u);
    // The path names glimmy twice because the user's entry wraps the inner record, which in turn
    // holds the level data.
    EXPECT_EQ(start->users[0].glimmy->Glimmy->levelData->hp, 1200);
    EXPECT_TRUE(start->users[1].ai);
    EXPECT_FALSE(start->users[1].glimmy);
    // Both names stand for the same text, so the kind alone cannot tell a stage start from a
    // battle start.
    EXPECT_EQ(MessageIdentifiers::StageStart, MessageIdentifiers::PvPBattleStart);
}

// An absent key and an explicit null both leave info without a value, while an empty array gives a
// value that holds no entries. Code that reads it must therefore test for presence before looking
// at the size.
TEST(SocketCommandsTest, ReconnectInfoTellsAbsentFromEmpty) {
    EXPECT_FALSE(Json::Parse<RoomInfoCommand>(R"({"c":"ri","host":2})")->info);
    EXPECT_FALSE(Json::Parse<RoomInfoCommand>(R"({"c":"ri","info":null})")->info);
    auto empty = Json::Parse<RoomInfoCommand>(R"({"c":"ri","info":[]})");
    ASSERT_TRUE(empty->info);
    EXPECT_TRUE(empty->info->empty());

    auto full = Json::Parse<RoomInfoCommand>(
        R"({"c":"ri","host":2,"targets":[{"id":1,"cu":7}],
            "info":[{"score":{"user":{"id":7},"stars":3,"bounty":4,"kc":1,"dc":2},
                     "ls":{"x":1.5,"y":-3,"hp":80}}]})");
    const auto& entry = full->info->at(0);
    EXPECT_EQ(entry.score->user->id, 7);
    EXPECT_EQ(entry.score->bounty, 4);
    // The text holds the integer -3, which is accepted for a float field.
    EXPECT_EQ(entry.ls->y, -3.0f);
    EXPECT_EQ(full->targets[0].cu, 7);
}

TEST(SocketCommandsTest, ReadingMatchesKeysIgnoringCaseAndKeepsDefaults) {
    // None of these three keys has the case used when writing, yet each finds its field. The
    // unknown key is skipped although its value is an array.
    auto kill = Json::Parse<KillCommand>(R"({"C":"k","Victim":5,"KILLER":6,"extra":[1]})");
    EXPECT_EQ(kill->c, "k");
    EXPECT_EQ(kill->victim, 5);
    EXPECT_EQ(kill->killer, 6);
    EXPECT_EQ(kill->team2, 0);
    auto command = Json::Parse<SocketCommand>(R"({"c":"host","u":12})");
    EXPECT_EQ(command->u, 12);
    // A number is not converted to text for c; it is refused, as is the unclosed object on the
    // next line.
    EXPECT_THROW(Json::Parse<SocketCommand>(R"({"c":7})"), Json::ParseError);
    EXPECT_THROW(Json::Parse<SocketCommand>("{\"c\":\"k\""), Json::ParseError);
}

TEST(SocketCommandsTest, BackendRecordsOfQuestsTrophiesAndVersionRead) {
    auto quests = Json::ParseArray<Quest::UserQuest>(
        R"([{"UserId":3,"QuestId":11,"Value1":5,"Value2":7,"Progress1":2,"Reward":20,
             "Template":{"Id":2,"Type":2,"Description":"Play * matches with *"},
             "Session":{"Id":4,"Type":1,"EndAt":"2030-01-02T00:00:00Z"},
             "EndAt":"2030-01-02T00:00:00Z"}])");
    ASSERT_EQ(quests.size(), 1u);
    // The quest type is kept as a plain integer, so the enumerator has to be cast for the
    // comparison. The trophy items below hold the enumeration itself.
    EXPECT_EQ(quests[0].Template->Type,
              static_cast<int>(Quest::QuestTemplateType::PlayXMatchWithXGlimmet));
    EXPECT_EQ(quests[0].Session->Type, static_cast<int>(Quest::QuestSessionType::Daily));
    // The end time stays as the text that was received and is not turned into a time value.
    EXPECT_EQ(quests[0].EndAt, "2030-01-02T00:00:00Z");

    // The second item has no code and no requiredFame and is still read; its number 13 maps
    // straight to an enumerator.
    auto items = Json::ParseArray<TrophyItemData>(
        R"([{"id":1,"code":"4","type":1,"requiredFame":50},{"id":2,"type":13}])");
    EXPECT_EQ(items[0].type, ItemType::GlimmetUnlock);
    EXPECT_EQ(items[1].type, ItemType::CoinCurrencyAchieve);
    EXPECT_TRUE(Json::ParseArray<UserTrophyItemData>("null").empty());

    EXPECT_EQ(Json::Parse<VersionControl::Version>(R"({"MinimumRequiredVersion":42})")
                  ->MinimumRequiredVersion,
              42);
    // A default body still writes all eight keys. Here id is a flag and not a number, so it
    // appears as false.
    EXPECT_EQ(Json::Serialize(Quest::UserQuestBody{}),
              R"({"s3d":0,"gm":0,"wrc":0,"wsc":0,"hc":0,"brc":0,"ibp":false,"id":false})");
}

}  // namespace
}  // namespace Glimmets
