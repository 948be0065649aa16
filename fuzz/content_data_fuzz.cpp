// A data file of the content folder as the content builders read it: the asset catalogue loads
// the file, and the file is read as every data asset's record.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzReaders.h"
#include "FuzzWorld.h"
#include "content/battle/ArenaContent.h"
#include "content/battle/BattleHudData.h"
#include "content/battle/BattleSceneData.h"
#include "content/battle/PlayerTemplate.h"
#include "content/bots/BotTemplate.h"
#include "content/bots/BotTuning.h"
#include "content/creatures/CreatureTemplateData.h"
#include "content/lobby/LobbyContent.h"
#include "content/lobby/ProgressionContent.h"
#include "content/modes/ModeHudData.h"
#include "content/skills/SkillKitData.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/GameModeData.h"
#include "online/catalogue/PvPAllGlimmets.h"
#include "online/config/GameplayConfiguration.h"
#include "online/trophy/AllItems.h"

using namespace Glimmets;
using namespace Glimmets::Content;

namespace {

// One key and one file serve every input, so a long run does not fill the folder.
constexpr const char* kKey = "FuzzData";
constexpr const char* kFile = "data/fuzz.json";

// A content folder of its own, removed when the run ends.
struct Folder {
    std::filesystem::path path;

    Folder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string; it
        // returns null on failure.
        std::string pattern = (std::filesystem::temp_directory_path() / "glimmets-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
        std::filesystem::create_directories(path / "data");
    }
    ~Folder() {
        // With an error code, remove_all reports filesystem errors without throwing, which matters
        // in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Sets the content folder before the engine is built, so the engine starts with it in place. The
// world is static because the returned reference must stay valid after the call.
engine::AssetCatalogue& Catalogue(const Folder& folder) {
    engine::Application::SetContentFolder(folder.path);
    static Fuzz::FuzzWorld world;
    return world.engine().Module<engine::AssetCatalogue>();
}

// The comma fold reads the same key as each record type, from left to right, and discards the
// results.
template <class... Records>
void ReadEach() {
    (ReadDataAsset<Records>(kKey), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Declared before the catalogue so that it is built first and, as a static, destroyed after
    // the engine that uses the folder.
    static Folder folder;
    static engine::AssetCatalogue& catalogue = Catalogue(folder);
    {
        // The enclosing block closes the stream, which flushes the bytes to disk before anything
        // is read. Truncation removes the tail of a longer earlier input.
        std::ofstream file(folder.path / kFile, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Registering again drops what the last input loaded.
    catalogue.RegisterDataFile(kKey, kFile);
    // Nothing here catches, so an exception that leaves a reader reaches the fuzzer.
    ReadEach<std::vector<GlimmetContent>, std::vector<GameModeData>, GameplayConfiguration,
             PvPBase::TrophyRoad::AllItems, CreatureTemplateData, SkillKitData, BotTuning,
             BotTemplateData, PlayerTemplateData, ArenaData, BattleSceneData, WaitingRoomData,
             BattleHudData, KillInfoPanelData, ModeHudData, LobbyContent, ProgressionContent>();
    return 0;
}
