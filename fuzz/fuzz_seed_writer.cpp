// Writes the seeds the code's own encoders make: every kind of datagram, a stored session (the
// sign-in reply and the credentials under the built-in key, and a save time), the battle
// server's in-battle messages as one stream and a claimed trophy. Usage: fuzz_seed_writer
// SEED_ROOT (tests/fuzz).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzWorld.h"
#include "online/auth/AuthValues.h"
#include "online/auth/CryptographyService.h"
#include "online/auth/StoredSession.h"
#include "online/protocol/Datagrams.h"
#include "online/protocol/SocketCommands.h"
#include "online/protocol/TrophyRecords.h"
#include "online/protocol/UserRecords.h"

using namespace Glimmets;

namespace {

// Creates the folders above the file first, since an output stream does not make them; folders
// that already exist are left alone. A second run replaces the earlier seed, because the stream
// truncates the file it opens.
void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps bytes such as 0x0A from being translated on Windows. The temporary stream
    // flushes and closes at the end of this statement.
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Hands the encoded bytes to Write as a character view without copying them; the view is used only
// during the call, while `bytes` is still alive.
void WriteDatagram(const std::filesystem::path& folder, const std::string& name,
                   const Datagrams::Bytes& bytes) {
    Write(folder / name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void WriteDatagrams(const std::filesystem::path& folder) {
    WriteDatagram(folder, "hello", Datagrams::Encode(UdpHello{1, 1}));
    UserInfoCommand info;
    info.r = 1;
    // 3.5 and -12.25 are exact as floats while 0.707 is rounded, so the seed carries both kinds,
    // and a negative number.
    info.x = 3.5f;
    info.y = -12.25f;
    info.ry = 0.707f;
    info.rw = 0.707f;
    info.isMoving = true;
    WriteDatagram(folder, "user_info", Datagrams::Encode(info));
    UserHealthCommand health;
    health.r = 1;
    health.hp = 640;
    health.hr = true;
    WriteDatagram(folder, "user_health", Datagrams::Encode(health));
    SkillInfoCommand skill;
    skill.r = 1;
    skill.skillIndex = 2;
    skill.startPosX = 1;
    skill.startPosZ = 2;
    skill.targetPosX = 6;
    skill.targetPosZ = -4;
    WriteDatagram(folder, "skill_info", Datagrams::Encode(skill));
    // The save_time seed's number times 1000; it needs more than 32 bits.
    WriteDatagram(folder, "ping", Datagrams::Encode(PingDatagram{1798401738000}));
    WriteDatagram(folder, "host_claim", Datagrams::Encode(HostClaimDatagram{2, 1}));
    WriteDatagram(folder, "control_claim", Datagrams::Encode(ControlClaimDatagram{1, 1, 2}));
}

// Stores each record twice because the stored-session target reads its input two ways. The
// encrypted file gets through AESDecryption to the record parsers, and the .json file reaches the
// same parsers as plain text after the encryption round trip.
void WriteStoredSession(const std::filesystem::path& folder) {
    // Declared before `crypto`, which is a reference to a component created in this world, so the
    // world must stay alive until the last encryption.
    Fuzz::FuzzWorld world;
    auto& crypto = world.Create("CryptographyService").AddComponent<CryptographyService>();
    UserInfoData info;
    info.token = "296c51b8b10f2d82fa253e5a1224050ee946d9e7237122ce8413fee7b53762c6";
    info.expiresIn = 86400;
    info.id = "7a1530dedb6b4e3a";
    info.user = User{1, "4b087db550ae07c2ca336f33"};
    AuthValues values{"Player1", std::nullopt, "secret123"};
    for (const auto& [name, plain] : {std::pair{"user_info", Json::Serialize(info)},
                                      std::pair{"auth_values", Json::Serialize(values)}}) {
        Write(folder / name, *crypto.AESEncryption(plain));
        Write(folder / (std::string(name) + ".json"), plain);
    }
    // The clock's own duration is usually finer than seconds, so the count is wrapped in seconds
    // and converted to a time_point.
    Write(folder / "save_time", StoredSession::EncodeSaveTime(std::chrono::system_clock::time_point(
                                    std::chrono::seconds(1798401738))));
}

// Messages the battle server sends during a battle, each ended by its TAB.
void WriteBattleMessages(const std::filesystem::path& folder) {
    ScoreboardCommand board;
    board.u = 1;
    PresenceInfoCommand presence;
    presence.u = 2;
    presence.dir = 1;
    RoomInfoCommand room;
    room.u = 1;
    GlimmetDeathMessage death;
    death.killer = 1;
    death.victim = 1000000000;
    KillCommand kill;
    kill.u = 1;
    // Nothing is set on this record or on `wanted`, so both are written with their default values.
    NewRoundCommand round;
    WantedTargetCommand wanted;
    SocketCommand host;
    // A plain SocketCommand serves for several messages, so its identifier is set by hand; the
    // records above get none here.
    host.c = MessageIdentifiers::PvPHost;
    host.u = 1;
    std::string stream;
    // The TAB follows the last message too, because the framer hands over only pieces that end in
    // one: eight messages make eight TABs.
    for (const std::string& message :
         {Json::Serialize(board), Json::Serialize(presence), Json::Serialize(room),
          Json::Serialize(death), Json::Serialize(kill), Json::Serialize(round),
          Json::Serialize(wanted), Json::Serialize(host)})
        stream += message + '\t';
    Write(folder / "battle_messages", stream);
}

// Writes a list with one element. trophyItemId and the first value of the nested item are both 1,
// so the two agree.
void WriteUserTrophies(const std::filesystem::path& folder) {
    UserTrophyItemData claimed;
    claimed.userId = 1;
    claimed.trophyItemId = 1;
    claimed.trophyItem = TrophyItemData{1, "coin", "Coin Pouch", "200 coins", ItemType{13}, 20};
    claimed.achievedAt = "2026-12-27T21:42:18Z";
    Write(folder / "user_trophies", Json::Serialize(std::vector{claimed}));
}

}  // namespace

// Each subfolder bears the name of the fuzz target that reads it, so SEED_ROOT tests/fuzz gives
// tests/fuzz/datagram_fuzz/hello. A folder that cannot be created throws and ends the run.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seed_writer SEED_ROOT\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    WriteDatagrams(root / "datagram_fuzz");
    WriteStoredSession(root / "stored_session_fuzz");
    WriteBattleMessages(root / "message_reader_fuzz");
    WriteUserTrophies(root / "backend_records_fuzz");
    return 0;
}
