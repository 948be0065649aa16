/*
 * Loads the JSON content files into one Content value and refuses to return it unless the checks
 * pass. LoadContent reads the files, fills in the number of treasure cases from the map, sorts the
 * trophies and then calls CheckContent. The checks go from creatures and modes to the seed, quests
 * and trophies, which partly refer back to those two. A failed check throws a ContentError that
 * names the file and the problem, so the first one found ends the load.
 */
#include "devserver/content/Content.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "devserver/content/TrophyCodes.h"

namespace devserver {
namespace {

constexpr const char* kTreasureHuntMap = "treasure_hunt.json";

// The part of a map layout the battle server needs: the kinds of its breakables.
struct MapBreakable {
    std::string kind;

    static constexpr auto Fields() { return std::make_tuple(Json::F("kind", &MapBreakable::kind)); }
};

// The root object of the map file, cut down to the list whose treasure cases LoadContent counts.
struct MapBreakables {
    std::vector<MapBreakable> breakables;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("breakables", &MapBreakables::breakables));
    }
};

// Reads the whole file into memory before parsing it. An unreadable file and a parse error both
// become a ContentError that starts with the path, so the caller sees which file is at fault;
// other exceptions pass through unchanged.
template <class T>
T ReadFile(const std::filesystem::path& directory, const char* name) {
    std::filesystem::path path = directory / name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        T out{};
        Json::Read(Json::ParseText(text.str()), out);
        return out;
    } catch (const Json::ParseError& e) {
        throw ContentError(path.string() + ": " + e.what());
    }
}

// Throws on the first failed condition, so a later check in the same function can rely on the
// earlier ones.
void Require(bool condition, const std::string& file, const std::string& problem) {
    if (!condition)
        throw ContentError(file + ": " + problem);
}

// A range is exactly two values, lowest first: {2, 2} passes and {3, 1} does not. Only the first
// is compared with the lower limit, as the second cannot be smaller. The size test comes first and
// guards the indexing.
bool IsRange(const std::vector<int>& range, int lowest) {
    return range.size() == 2 && range[0] >= lowest && range[0] <= range[1];
}

bool HasCreature(const Content& content, int id) {
    return std::any_of(content.creatures.glimmets.begin(), content.creatures.glimmets.end(),
                       [id](const CreatureEntry& c) { return c.id == id; });
}

void CheckCreatures(const CreatureFile& file) {
    const std::string name = "glimmets.json";
    Require(!file.levels.empty() && !file.evolutions.empty() && !file.glimmets.empty(), name,
            "levels, evolutions and glimmets must not be empty");
    // Catalogue finds a level at index level - 1, so a gap or a different order in the file would
    // give the wrong step.
    for (std::size_t i = 0; i < file.levels.size(); ++i)
        Require(file.levels[i].level == static_cast<int>(i) + 1, name, "levels must count from 1");
    for (std::size_t i = 0; i < file.evolutions.size(); ++i)
        Require(file.evolutions[i].evolutionLevel == static_cast<int>(i) + 1, name,
                "evolutions must count from 1");
    std::set<int> ids;
    for (const auto& creature : file.glimmets) {
        // The insert reports false for an id already in the set, which is how duplicates are
        // caught.
        Require(creature.id > 0 && ids.insert(creature.id).second, name,
                "creature ids must be positive and unique");
        Require(!creature.assetCode.empty(), name, "every creature needs an asset code");
    }
}

// Checks the settings every mode shares, then those that depend on the mode's code. The mode's
// name goes into the error, as all modes come from one file.
void CheckModeRules(const GameModeEntry& mode) {
    const std::string name = "game_modes.json (" + mode.GameModeName + ")";
    const BattleRules& rules = mode.battle;
    Require(mode.TotalPlayerCount >= 1 && rules.roundSeconds >= 1, name,
            "TotalPlayerCount and roundSeconds must be at least 1");
    // An even count of at least two lets the players split into two equal teams.
    Require(!rules.teams || (mode.TotalPlayerCount >= 2 && mode.TotalPlayerCount % 2 == 0), name,
            "a team mode needs an even player count");
    switch (mode.GameModeType) {
        case 6:
        case 12:
            Require(rules.winKills >= 1, name, "winKills must be at least 1");
            break;
        case 8:
            Require(
                rules.rounds >= 1 && IsRange(rules.targetStars, 0) && mode.TotalPlayerCount >= 2,
                name, "needs rounds, a targetStars range and two players");
            break;
        case 9:
            Require(rules.playersPerFirstSick >= 1, name, "playersPerFirstSick must be at least 1");
            break;
        case 10:
            // The error names the map rather than game_modes.json, because LoadContent takes this
            // count from the map's breakables.
            Require(rules.treasureCases >= 1, kTreasureHuntMap, "needs a treasure case");
            break;
        case 11:
            Require(rules.winRounds >= 1 && rules.maxRounds >= 1 && rules.roundBreakSeconds >= 0,
                    name, "needs winRounds, maxRounds and roundBreakSeconds");
            break;
        default:
            break;
    }
}

void CheckModes(const std::vector<GameModeEntry>& modes) {
    std::set<int> types;
    for (const auto& mode : modes) {
        // The range is tested first, so only valid codes enter the set.
        Require(mode.GameModeType >= 6 && mode.GameModeType <= 12 &&
                    types.insert(mode.GameModeType).second,
                "game_modes.json", "mode types must be unique codes from 6 to 12");
        CheckModeRules(mode);
    }
    // The set holds only distinct codes from 6 to 12, so a size of seven means that none is
    // absent.
    Require(types.size() == 7, "game_modes.json", "all seven game modes are needed");
}

// Checks that what a new account starts with exists in the creatures and modes already loaded, so
// both must be filled in before this runs.
void CheckSeed(const Content& content) {
    const std::string name = "backend_seed.json";
    const NewAccount& account = content.seed.newAccount;
    Require(!account.glimmets.empty(), name, "a new account needs a creature");
    for (int id : account.glimmets)
        Require(HasCreature(content, id), name, "unknown creature " + std::to_string(id));
    // Being a known creature is not enough: the selected one must also be in the account's own
    // list.
    Require(std::find(account.glimmets.begin(), account.glimmets.end(), account.selected) !=
                account.glimmets.end(),
            name, "the selected creature must be one of the new account's");
    Require(content.Mode(account.lastPlayedGameMode) != nullptr, name,
            "lastPlayedGameMode must be a game mode");
    Require(!content.seed.battleRewards.placements.empty(), name, "placements must not be empty");
}

void CheckQuests(const QuestFile& file) {
    const std::string name = "quest_templates.json";
    // Session types and template ids are separate number spaces, so each has its own set.
    std::set<int> sessions, ids;
    for (const auto& session : file.sessions)
        Require(session.Type >= 1 && session.Type <= 3 && sessions.insert(session.Type).second &&
                    session.count >= 0 && session.valueMultiplier >= 1 &&
                    session.rewardMultiplier >= 0,
                name, "sessions need unique types 1 to 3 and sound counts");
    for (const auto& t : file.templates) {
        const std::string where = name + " (template " + std::to_string(t.Id) + ")";
        Require(ids.insert(t.Id).second && t.Type >= 1 && t.Type <= 25, where,
                "template ids must be unique and types 1 to 25");
        // The quest's value must be at least 1, while a reward may be 0.
        Require(IsRange(t.value1, 1) && IsRange(t.reward, 0), where,
                "needs value1 and reward ranges");
        auto placeholders = std::count(t.Description.begin(), t.Description.end(), '*');
        bool single = t.value2 == "none";
        Require(single || t.value2 == "glimmet" || t.value2 == "gameMode" || t.value2 == "skill",
                where, "value2 must be none, glimmet, gameMode or skill");
        // With value2 "none" the description has one "*" and MainTypes one entry; with "skill",
        // for example, both need two. A spare "*" used as plain text would therefore fail the
        // check.
        Require(placeholders == (single ? 1 : 2) &&
                    static_cast<long>(t.MainTypes.size()) == placeholders,
                where, "needs a main type per placeholder, one per value");
    }
}

// Checks each item's own numbers first, and then its code against the creatures and modes.
void CheckTrophies(const Content& content) {
    std::set<int> ids;
    for (const auto& trophy : content.trophies) {
        const std::string where = "trophy_road.json (item " + std::to_string(trophy.id) + ")";
        int type = static_cast<int>(trophy.type);
        Require(trophy.id > 0 && ids.insert(trophy.id).second && trophy.requiredFame >= 0 &&
                    type >= 1 && type <= 14,
                where, "ids must be positive and unique, fame not negative, types 1 to 14");
        // The lambdas let the code check look up ids without knowing Content. It returns the
        // problem as text, and an empty string means that none was found.
        std::string problem = CheckTrophyCode(
            trophy, [&](int id) { return HasCreature(content, id); },
            [&](int mode) { return content.Mode(mode) != nullptr; });
        Require(problem.empty(), where, problem);
    }
}

}  // namespace

// Returns null for an unknown code. The pointer leads into the modes vector, so it holds only
// while that vector is neither changed nor destroyed.
const GameModeEntry* Content::Mode(int gameModeType) const {
    for (const auto& mode : modes)
        if (mode.GameModeType == gameModeType)
            return &mode;
    return nullptr;
}

// Works on content that is already complete: the treasure mode fails unless its case count has
// been filled in from the map.
void CheckContent(const Content& content) {
    CheckCreatures(content.creatures);
    CheckModes(content.modes);
    CheckSeed(content);
    CheckQuests(content.quests);
    CheckTrophies(content);
}

Content LoadContent(const std::filesystem::path& contentFolder) {
    const std::filesystem::path directory = contentFolder / "data";
    Content content;
    content.creatures = ReadFile<CreatureFile>(directory, "glimmets.json");
    content.modes = ReadFile<std::vector<GameModeEntry>>(directory, "game_modes.json");
    content.seed = ReadFile<BackendSeed>(directory, "backend_seed.json");
    content.quests = ReadFile<QuestFile>(directory, "quest_templates.json");
    content.trophies = ReadFile<std::vector<TrophyEntry>>(directory, "trophy_road.json");
    // The map lies in the "maps" folder beside "data", so it is read from there and not from
    // directory.
    const auto map = ReadFile<MapBreakables>(contentFolder / "maps", kTreasureHuntMap);
    const auto cases =
        std::count_if(map.breakables.begin(), map.breakables.end(),
                      [](const MapBreakable& b) { return b.kind == "treasureCase"; });
    // Replaces whatever count the mode file gave, and must come before CheckContent, which demands
    // at least one case.
    for (auto& mode : content.modes)
        if (mode.GameModeType == 10)
            mode.battle.treasureCases = static_cast<int>(cases);
    // Orders the items by fame. The sort is stable, so items with equal fame keep their order in
    // the file: 50, 10, 50 becomes 10, then the first 50, then the second.
    std::stable_sort(content.trophies.begin(), content.trophies.end(),
                     [](const auto& a, const auto& b) { return a.requiredFame < b.requiredFame; });
    CheckContent(content);
    return content;
}

}  // namespace devserver
