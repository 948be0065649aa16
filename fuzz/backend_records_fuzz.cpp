// A backend reply as the facade's readers take it: the version, the sign-in reply, the
// profile, the last played mode, the catalogue of creatures, the trophies, the quests and the
// battle-server room.
#include <vector>

#include "FuzzReaders.h"
#include "online/protocol/GlimmyRecords.h"
#include "online/protocol/QuestRecords.h"
#include "online/protocol/SocketRoomInfo.h"
#include "online/protocol/TrophyRecords.h"
#include "online/protocol/UserRecords.h"
#include "online/protocol/VersionRecords.h"

using namespace Glimmets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::ParseEach<VersionControl::Version, UserInfoData, ProfileData, LastPlayedGameModeData,
                    SocketRoomInfo, std::vector<Glimmy>, std::vector<TrophyItemData>,
                    std::vector<UserTrophyItemData>, std::vector<Quest::UserQuest>>(
        Fuzz::Text(data, size));
    return 0;
}
