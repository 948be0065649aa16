#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "online/protocol/GlimmyRecords.h"
#include "online/protocol/Json.h"
#include "online/protocol/TrophyRecords.h"
#include "online/protocol/UserRecords.h"

// The data the local servers seed from: the JSON files of the content folder's data/.
namespace devserver {

namespace Json = Glimmets::Json;

// glimmets.json: the creature catalogue.
struct LevelStep {
    int level = 0;
    int expBase = 0;
    int expNext = 0;
    int nextLevelRequiredCoin = 0;
    int nextLevelRequiredDna = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("level", &LevelStep::level),
                               Json::F("expBase", &LevelStep::expBase),
                               Json::F("expNext", &LevelStep::expNext),
                               Json::F("nextLevelRequiredCoin", &LevelStep::nextLevelRequiredCoin),
                               Json::F("nextLevelRequiredDna", &LevelStep::nextLevelRequiredDna));
    }
};

// The share of the level-1 value a creature gains per level above 1.
struct LevelGrowth {
    double hp = 0;
    double attack = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("hp", &LevelGrowth::hp),
                               Json::F("attack", &LevelGrowth::attack));
    }
};

struct EvolutionStep {
    int evolutionLevel = 0;
    int requiredCoin = 0;
    int requiredDna = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("evolutionLevel", &EvolutionStep::evolutionLevel),
                               Json::F("requiredCoin", &EvolutionStep::requiredCoin),
                               Json::F("requiredDna", &EvolutionStep::requiredDna));
    }
};

struct CreatureEntry {
    int id = 0;
    std::string name;
    std::string assetCode;
    Glimmets::LevelData stats;  // at level 1; level, experience and costs come from the steps

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("id", &CreatureEntry::id),
                               Json::F("name", &CreatureEntry::name),
                               Json::F("assetCode", &CreatureEntry::assetCode),
                               Json::F("stats", &CreatureEntry::stats));
    }
};

struct CreatureFile {
    std::vector<LevelStep> levels;
    LevelGrowth growthPerLevel;
    std::vector<EvolutionStep> evolutions;
    std::vector<CreatureEntry> glimmets;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("levels", &CreatureFile::levels),
                               Json::F("growthPerLevel", &CreatureFile::growthPerLevel),
                               Json::F("evolutions", &CreatureFile::evolutions),
                               Json::F("glimmets", &CreatureFile::glimmets));
    }
};

// game_modes.json: the seven modes and the battle server's rules for each.
struct BattleRules {
    int roundSeconds = 120;        // the battle, or one round of Wanted and Team
    bool teams = false;            // two teams (Team, Shootout)
    int winKills = 0;              // kills that end the battle (Duel: one side, Shootout: a team)
    int rounds = 0;                // Wanted: rounds of the battle
    std::vector<int> targetStars;  // Wanted: lowest and highest reward of a target
    int survivalStars = 0;         // Wanted: stars of a target alive at its round's end
    int playersPerFirstSick = 4;   // Contagion: one first sick character per this many
    int treasureCases = 0;         // TreasureHunt: cases counted on its map; the target is one
    int winRounds = 0;             // Team: round wins that win the battle
    int maxRounds = 0;             // Team: rounds after which the battle ends anyway
    double roundBreakSeconds = 0;  // Team: pause between a round's end and the next round

    static constexpr auto Fields() {
        using B = BattleRules;
        return std::make_tuple(
            Json::F("roundSeconds", &B::roundSeconds), Json::F("teams", &B::teams),
            Json::F("winKills", &B::winKills), Json::F("rounds", &B::rounds),
            Json::F("targetStars", &B::targetStars), Json::F("survivalStars", &B::survivalStars),
            Json::F("playersPerFirstSick", &B::playersPerFirstSick),
            Json::F("winRounds", &B::winRounds), Json::F("maxRounds", &B::maxRounds),
            Json::F("roundBreakSeconds", &B::roundBreakSeconds));
    }
};

struct GameModeEntry {
    int GameModeType = 0;
    std::string GameModeIdentifier;
    std::string GameModeName;
    int TotalPlayerCount = 0;
    BattleRules battle;

    static constexpr auto Fields() {
        using G = GameModeEntry;
        return std::make_tuple(Json::F("GameModeType", &G::GameModeType),
                               Json::F("GameModeIdentifier", &G::GameModeIdentifier),
                               Json::F("GameModeName", &G::GameModeName),
                               Json::F("TotalPlayerCount", &G::TotalPlayerCount),
                               Json::F("battle", &G::battle));
    }
};

// backend_seed.json: new accounts, battle rewards and the backend's fixed replies.
struct Reward {
    int fame = 0;
    int coin = 0;
    int dna = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("fame", &Reward::fame), Json::F("coin", &Reward::coin),
                               Json::F("dna", &Reward::dna));
    }
};

struct BattleRewards {
    Reward win;                      // modes with a winning side: the winners
    Reward lose;                     // their losers, and the losers of Contagion
    std::vector<Reward> placements;  // ranked modes, by rank; the last one beyond

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("win", &BattleRewards::win),
                               Json::F("lose", &BattleRewards::lose),
                               Json::F("placements", &BattleRewards::placements));
    }
};

struct NewAccount {
    Glimmets::UserBalance balance;
    std::vector<int> glimmets;  // catalogue ids owned at level 1
    int selected = 0;
    int lastPlayedGameMode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("balance", &NewAccount::balance),
                               Json::F("glimmets", &NewAccount::glimmets),
                               Json::F("selected", &NewAccount::selected),
                               Json::F("lastPlayedGameMode", &NewAccount::lastPlayedGameMode));
    }
};

struct BackendSeed {
    NewAccount newAccount;
    BattleRewards battleRewards;
    int minimumRequiredVersion = 0;
    std::string chatReply;

    static constexpr auto Fields() {
        return std::make_tuple(
            Json::F("newAccount", &BackendSeed::newAccount),
            Json::F("battleRewards", &BackendSeed::battleRewards),
            Json::F("minimumRequiredVersion", &BackendSeed::minimumRequiredVersion),
            Json::F("chatReply", &BackendSeed::chatReply));
    }
};

// quest_templates.json: the quest sessions and the templates quests are drawn from.
struct QuestSessionEntry {
    int Type = 0;  // a QuestSessionType code
    std::string Title;
    int count = 0;            // quests per session
    int valueMultiplier = 1;  // applied to a template's value1 range
    int rewardMultiplier = 1;

    static constexpr auto Fields() {
        using S = QuestSessionEntry;
        return std::make_tuple(Json::F("Type", &S::Type), Json::F("Title", &S::Title),
                               Json::F("count", &S::count),
                               Json::F("valueMultiplier", &S::valueMultiplier),
                               Json::F("rewardMultiplier", &S::rewardMultiplier));
    }
};

struct QuestTemplateEntry {
    int Id = 0;
    int Type = 0;  // a QuestTemplateType code
    std::string Description;
    std::vector<int> MainTypes;  // a QuestMainType per "*", for the client's presentation
    int ActiveGUI = 0;
    int ActiveValue = 0;
    std::vector<int> value1;  // lowest and highest target
    std::string value2;       // "none", "glimmet", "gameMode" or "skill"
    std::vector<int> reward;  // lowest and highest reward in medals

    static constexpr auto Fields() {
        using T = QuestTemplateEntry;
        return std::make_tuple(
            Json::F("Id", &T::Id), Json::F("Type", &T::Type),
            Json::F("Description", &T::Description), Json::F("MainTypes", &T::MainTypes),
            Json::F("ActiveGUI", &T::ActiveGUI), Json::F("ActiveValue", &T::ActiveValue),
            Json::F("value1", &T::value1), Json::F("value2", &T::value2),
            Json::F("reward", &T::reward));
    }
};

struct QuestFile {
    std::vector<QuestSessionEntry> sessions;
    std::vector<QuestTemplateEntry> templates;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("sessions", &QuestFile::sessions),
                               Json::F("templates", &QuestFile::templates));
    }
};

// trophy_road.json: the items of the trophy road; amount is what a currency item grants.
struct TrophyEntry {
    int id = 0;
    std::string code;
    std::string name;
    std::string description;
    Glimmets::ItemType type{};
    int requiredFame = 0;
    int amount = 0;

    static constexpr auto Fields() {
        using T = TrophyEntry;
        return std::make_tuple(Json::F("id", &T::id), Json::F("code", &T::code),
                               Json::F("name", &T::name), Json::F("description", &T::description),
                               Json::F("type", &T::type), Json::F("requiredFame", &T::requiredFame),
                               Json::F("amount", &T::amount));
    }
};

struct Content {
    CreatureFile creatures;
    std::vector<GameModeEntry> modes;
    BackendSeed seed;
    QuestFile quests;
    std::vector<TrophyEntry> trophies;  // ascending required fame

    const GameModeEntry* Mode(int gameModeType) const;
};

// A content file that is missing, unreadable or inconsistent.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks every file of the content folder's data/, and counts the treasure cases of
// maps/treasure_hunt.json; throws ContentError naming the file and the problem.
Content LoadContent(const std::filesystem::path& contentFolder);

// Throws ContentError when the parts do not fit together.
void CheckContent(const Content& content);

}  // namespace devserver
