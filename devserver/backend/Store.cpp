/*
 * Carries out the account, profile, quest, trophy and battle requests against one database.
 * Changes to an existing profile alone go through Update, which loads it, lets a lambda change it
 * and saves it in one transaction; a Refused thrown by the lambda skips both the save and the
 * commit. Battle results also touch the quest log, so they open their own transaction and save
 * profile and log together. The constructor first checks that the content knows every stored
 * creature and trophy, and later lookups count on that.
 */
#include "devserver/backend/Store.h"

#include <algorithm>
#include <climits>

#include "devserver/Decimal.h"
#include "devserver/backend/NameRules.h"
#include "devserver/backend/Refused.h"
#include "devserver/backend/StoreSchema.h"
#include "devserver/content/TrophyCodes.h"
#include "devserver/storage/DatabaseError.h"
#include "devserver/storage/Transaction.h"

namespace devserver {
namespace {

using Glimmets::ItemType;

// A balance after adding delta, kept within 0 and INT_MAX.
int Added(int value, long long delta) {
    // The sum is made in long long, so it cannot wrap before it is clamped: 2147483000 plus 1000
    // gives INT_MAX, and 50 minus 80 gives 0.
    return static_cast<int>(std::clamp<long long>(value + delta, 0, INT_MAX));
}

// MaximumFame follows the current fame up but not down: with 100 now and a maximum of 120, losing
// 30 leaves 70 and 120, and gaining 60 after that makes both 130.
void AddFame(Glimmets::UserBalance& balance, long long fame) {
    balance.CurrentFame = Added(balance.CurrentFame, fame);
    balance.MaximumFame = std::max(balance.MaximumFame, balance.CurrentFame);
}

}  // namespace

// An empty path means a database in memory, which does not outlive the process. Otherwise the
// folder is created when needed, and a failure is reported as a DatabaseError that names it.
Database OpenStoreDatabase(const std::filesystem::path& dataDirectory) {
    if (dataDirectory.empty())
        return Database::InMemory();
    std::error_code error;
    std::filesystem::create_directories(dataDirectory, error);
    if (error)
        throw DatabaseError("cannot create the data folder " + dataDirectory.string() + ": " +
                            error.message());
    return Database::OpenFile(dataDirectory / "devserver.db");
}

// The tables, the sequences and the quest book keep references to database_, random_ and
// sequences_, so those must be declared before them in the class: members are initialised in order
// of declaration, not in the order written here.
Store::Store(const Content& content, std::uint64_t seed, std::chrono::seconds tokenLifetime,
             Database database)
    : database_(std::move(database)),
      content_(content),
      catalogue_(content.creatures),
      random_(seed),
      sequences_(database_),
      accounts_(database_, tokenLifetime),
      profiles_(database_),
      quests_(database_),
      questBook_(content.quests, content.modes, random_, sequences_) {
    // The schema comes first because the check reads its tables.
    PrepareStoreSchema(database_);
    CheckContentCoversDatabase();
}

// Refuses to start when the database holds an id that the content lacks. OwnedRecord and
// UserTrophies dereference their lookups without a test and depend on this.
void Store::CheckContentCoversDatabase() const {
    auto refuse = [&](const char* what, int id) {
        throw DatabaseError("the database " + database_.Name() + " holds " + what + " " +
                            std::to_string(id) +
                            ", which the content lacks; start with the content it was made with "
                            "or with another data folder");
    };
    for (int id : profiles_.OwnedGlimmetIds())
        if (!catalogue_.Contains(id))
            refuse("creature", id);
    for (int id : profiles_.ClaimedTrophyIds())
        if (std::none_of(content_.trophies.begin(), content_.trophies.end(),
                         [&](const TrophyEntry& t) { return t.id == id; }))
            refuse("trophy", id);
}

// Runs change on the user's profile and returns what it returns. Login calls this inside its own
// open transaction, and Register calls Login inside another, so Transaction has to allow nesting.
// The result must not point into the profile, which is gone once Update returns.
template <class Change>
auto Store::Update(int userId, Change&& change) {
    Transaction transaction(database_);
    PlayerProfile profile = profiles_.Load(userId);
    // A void result cannot be held in a variable across the save and commit, hence the two
    // branches.
    if constexpr (std::is_void_v<decltype(change(profile))>) {
        change(profile);
        profiles_.Save(profile);
        transaction.Commit();
    } else {
        auto result = change(profile);
        profiles_.Save(profile);
        transaction.Commit();
        return result;
    }
}

void Store::CheckEmail(std::string_view loginName, std::string_view email) const {
    if (accounts_.IsTaken(loginName, email))
        throw Refused(kConflict, "an account with this name or e-mail exists");
}

Glimmets::UserInfoData Store::Register(std::string loginName, std::string_view password,
                                       std::string email, WallClock::time_point now) {
    if (loginName.empty() || !IsPlainText(loginName))
        throw Refused(kBadRequest, "a login name is text without control characters");
    Transaction transaction(database_);
    // Checked within the same transaction that creates the account, so the answer still holds when
    // the row is written.
    CheckEmail(loginName, email);
    const Account account = accounts_.Create(std::move(loginName), std::move(email), password);
    const NewAccount& seed = content_.seed.newAccount;
    PlayerProfile profile;
    profile.userId = account.id;
    profile.hashId = account.hashId;
    // The id makes the first name distinct: account 12 starts as "Player12".
    profile.username = "Player" + std::to_string(account.id);
    profile.createdAt = profile.lastLogin = IsoUtc(now);
    profile.lastPlayedGameMode = seed.lastPlayedGameMode;
    profile.balance = seed.balance;
    profile.balance.UserId = account.id;
    // The content may give a starting fame without a matching maximum; this keeps the maximum from
    // being below the current fame.
    profile.balance.MaximumFame =
        std::max(profile.balance.MaximumFame, profile.balance.CurrentFame);
    for (int id : seed.glimmets)
        AddGlimmet(profile, id, 1, now);
    profile.selectedGlimmetId = seed.selected;
    profiles_.Save(profile);
    // Login loads the profile again through Update, so it must be saved by now. The commit comes
    // afterwards, so an account is kept only if its first login succeeded.
    auto info = Login(account.loginName, password, now);
    transaction.Commit();
    return info;
}

Glimmets::UserInfoData Store::Login(std::string_view loginName, std::string_view password,
                                    WallClock::time_point now) {
    // The throttle is asked before the password is checked, so a login it blocks never reaches the
    // account lookup.
    loginThrottle_.Check(loginName, now);
    auto account = accounts_.CheckLogin(loginName, password);
    if (!account) {
        // Only failures for existing names are counted, so made-up names add nothing to the
        // throttle. The answer is the same in both cases and does not tell whether the name
        // exists.
        if (accounts_.HasLoginName(loginName))
            loginThrottle_.Failed(std::string(loginName), now);
        throw Refused(kUnauthorized, "unknown user name or wrong password");
    }
    loginThrottle_.Succeeded(account->loginName);
    Transaction transaction(database_);
    // The token and the new last-login time are committed together.
    IssuedToken issued = accounts_.IssueToken(account->id, now);
    Update(account->id, [&](PlayerProfile& profile) { profile.lastLogin = IsoUtc(now); });
    transaction.Commit();
    Glimmets::UserInfoData info;
    info.token = issued.token;
    info.expiresIn = issued.expiresIn;
    // This is the id of the login; the user's own id goes into info.user.
    info.id = issued.loginId;
    info.user = Glimmets::User{account->id, account->hashId};
    return info;
}

std::optional<int> Store::Authenticate(std::string_view token, WallClock::time_point now) const {
    return accounts_.Authenticate(token, now);
}

Glimmets::InTeamGlimmetData Store::OwnedRecord(const PlayerProfile& profile,
                                               const OwnedGlimmet& owned) const {
    // Find is dereferenced without a test: stored creatures were checked at the start, and any
    // added later must come from the same content.
    const CreatureEntry& creature = *catalogue_.Find(owned.glimmetId);
    Glimmets::InTeamGlimmetData record;
    record.UserId = profile.userId;
    record.CreatedAt = owned.createdAt;
    record.Glimmy = catalogue_.Record(creature, owned.level);
    record.IsSelected = owned.glimmetId == profile.selectedGlimmetId ? 1 : 0;
    record.CurrentEvolutionLevel = owned.evolution;
    record.EvolutionLevels = record.Glimmy->evolutionLevels;
    // The record shows full energy from the creature's stats; nothing is read from the owned
    // creature for it.
    record.CurrentEnergy = creature.stats.energyCapacity;
    record.IsMaxGlimmyLevel = owned.level >= catalogue_.MaxLevel();
    record.IsMaxEvolutionLevel = owned.evolution >= catalogue_.MaxEvolution();
    record.AchievedFame = owned.achievedFame;
    return record;
}

Glimmets::ProfileData Store::Profile(std::string_view hashId) const {
    auto account = accounts_.FindByHashId(hashId);
    if (!account)
        throw Refused(kNotFound, "no user with this hash id");
    const PlayerProfile profile = profiles_.Load(account->id);
    Glimmets::ProfileData data;
    data.user = Glimmets::UserProfileData{profile.hashId,
                                          profile.username,
                                          1,
                                          profile.createdAt,
                                          profile.lastLogin,
                                          0,
                                          profile.lastPlayedGameMode};
    data.expNext = 100;
    for (const auto& owned : profile.glimmets)
        data.userGlimmets.push_back(OwnedRecord(profile, owned));
    data.userBalance = profile.balance;
    // Every mode of the content is listed, and one the user has not played gets zero counts.
    // Lookup is by find because the profile is const and must not gain entries.
    for (const auto& mode : content_.modes) {
        data.userGameModes.push_back({mode.GameModeType, mode.GameModeIdentifier, true});
        auto stats = profile.modeStats.find(mode.GameModeType);
        ModeStats counts = stats == profile.modeStats.end() ? ModeStats{} : stats->second;
        data.gameModeStats.push_back({mode.GameModeType, counts.playCount, counts.firstPlaceCount});
    }
    for (const auto& session : content_.quests.sessions)
        data.userQuestSessionTypes.push_back({session.Type, session.Title, true});
    auto most = std::max_element(profile.playsPerGlimmet.begin(), profile.playsPerGlimmet.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    // Until a battle has been recorded there are no plays to compare, so the selected creature
    // stands in.
    data.mostPlayedGlimmyId =
        most == profile.playsPerGlimmet.end() ? profile.selectedGlimmetId : most->first;
    data.totalKill = profile.totalKill;
    data.highestKillStreak = profile.highestKillStreak;
    data.longestWinStreak = profile.longestWinStreak;
    return data;
}

void Store::SelectGlimmet(int userId, int glimmetId) {
    Update(userId, [&](PlayerProfile& profile) {
        // Ownership is checked before the change, which lets OwnedRecord mark the selected
        // creature by comparing ids.
        if (!profile.Owned(glimmetId))
            throw Refused(kNotFound, "the user owns no such creature");
        profile.selectedGlimmetId = glimmetId;
    });
}

void Store::UpdateUsername(int userId, const std::string& username) {
    if (!IsValidUsername(username))
        throw Refused(kBadRequest,
                      "a user name has 1 to 8 characters, not all blank, and no control "
                      "characters");
    Update(userId, [&](PlayerProfile& profile) {
        // Looked up inside Update, so the check and the save share a transaction. Passing the
        // user's own id lets them submit the name they already have.
        if (profiles_.IsUsernameTaken(username, userId))
            throw Refused(kConflict, "this user name is taken");
        profile.username = username;
    });
}

void Store::AddFeedback(int userId, int type, std::string text) {
    profiles_.AddFeedback(userId, type, text);
}

void Store::SetDeviceToken(int userId, std::string token) {
    Update(userId, [&](PlayerProfile& profile) { profile.deviceToken = std::move(token); });
}

// Lists each creature as it is at level 1, whatever any player owns.
std::vector<Glimmets::Glimmy> Store::GlimmetCatalogue() const {
    std::vector<Glimmets::Glimmy> all;
    for (const auto& creature : catalogue_.Creatures())
        all.push_back(catalogue_.Record(creature, 1));
    return all;
}

// Both balances are tested before either is reduced, so a refusal takes nothing: 100 coins and 5
// DNA against a price of 50 and 10 leaves both as they were. The prices must not be negative, or
// they would add to the balance.
void Store::Spend(PlayerProfile& profile, int coin, int dna) {
    if (profile.balance.Coin < coin || profile.balance.Dna < dna)
        throw Refused(kConflict, "not enough coins or DNA");
    profile.balance.Coin -= coin;
    profile.balance.Dna -= dna;
}

void Store::UpgradeLevel(int userId, int glimmetId) {
    Update(userId, [&](PlayerProfile& profile) {
        OwnedGlimmet* owned = profile.Owned(glimmetId);
        if (!owned)
            throw Refused(kNotFound, "the user owns no such creature");
        if (owned->level >= catalogue_.MaxLevel())
            throw Refused(kConflict, "the creature is at its highest level");
        // The price stands with the level being left: going from 3 to 4 costs what level 3 names
        // as its next-level requirement.
        auto level = catalogue_.LevelOf(*catalogue_.Find(glimmetId), owned->level);
        Spend(profile, level.nextLevelRequiredCoin, level.nextLevelRequiredDna);
        ++owned->level;
    });
}

void Store::UpgradeEvolution(int userId, int glimmetId) {
    Update(userId, [&](PlayerProfile& profile) {
        OwnedGlimmet* owned = profile.Owned(glimmetId);
        if (!owned)
            throw Refused(kNotFound, "the user owns no such creature");
        if (owned->evolution >= catalogue_.MaxEvolution())
            throw Refused(kConflict, "the creature is at its highest evolution");
        // Here the price stands with the step being entered, so going from 1 to 2 costs what step
        // 2 requires. The check above keeps the added 1 within the known steps.
        const EvolutionStep& next = catalogue_.Evolution(owned->evolution + 1);
        Spend(profile, next.requiredCoin, next.requiredDna);
        ++owned->evolution;
    });
}

// Appends without looking for the same creature in the profile, so Grant tests ownership before
// calling it. The level is clamped, so 0 becomes 1 and one beyond the highest becomes the highest.
void Store::AddGlimmet(PlayerProfile& profile, int glimmetId, int level,
                       WallClock::time_point now) {
    profile.glimmets.push_back(
        {glimmetId, std::clamp(level, 1, catalogue_.MaxLevel()), 1, 0, IsoUtc(now)});
}

int Store::NextRoomId() {
    return sequences_.Next("room");
}

void Store::NoteBattleStart(int userId, int gameMode) {
    Update(userId, [&](PlayerProfile& profile) { profile.lastPlayedGameMode = gameMode; });
}

BattleParticipant Store::Participant(int userId) const {
    const PlayerProfile profile = profiles_.Load(userId);
    const OwnedGlimmet* selected = profile.Owned(profile.selectedGlimmetId);
    // If the selected creature is not among those owned, the first one fights instead. With no
    // creatures at all, at(0) throws std::out_of_range.
    return {profile.username, OwnedRecord(profile, selected ? *selected : profile.glimmets.at(0))};
}

// The result holds each balance before (bd, bf, bc) and after (ad, af, ac) the reward. The after
// values are read once the clamp has been applied, so they can differ by less than the reward: 10
// fame with a reward of -25 gives bf 10 and af 0.
Glimmets::UserGainCommand Store::ApplyGains(int userId, int glimmetId, const Reward& reward) {
    return Update(userId, [&](PlayerProfile& profile) {
        Glimmets::UserBalance& balance = profile.balance;
        Glimmets::UserGainCommand gain;
        gain.u = userId;
        gain.bd = balance.Dna;
        gain.bf = balance.CurrentFame;
        gain.bc = balance.Coin;
        balance.Dna = Added(balance.Dna, reward.dna);
        balance.Coin = Added(balance.Coin, reward.coin);
        AddFame(balance, reward.fame);
        gain.ad = balance.Dna;
        gain.af = balance.CurrentFame;
        gain.ac = balance.Coin;
        // The creature is credited with the fame really gained, and a loss counts as 0, so its
        // total does not fall. A creature the user does not own is passed over and the balances
        // still change.
        if (OwnedGlimmet* owned = profile.Owned(glimmetId))
            owned->achievedFame = Added(owned->achievedFame, std::max(0, gain.af - gain.bf));
        return gain;
    });
}

// Counts one battle into the profile and the quests as a single step. Both refusals come before
// anything is counted, and everything is committed at the end or not at all.
std::vector<Glimmets::Quest::UserQuestProgress> Store::RecordBattleResult(
    int userId, const BattleReport& battle, WallClock::time_point now) {
    Transaction transaction(database_);
    PlayerProfile profile = profiles_.Load(userId);
    if (!profile.Owned(battle.glimmyId))
        throw Refused(kBadRequest, "pi is not a creature of the user");
    // The mark belongs to the same transaction as the counts, so a second post of the same battle
    // is refused and cannot count twice.
    if (!profiles_.MarkResultRecorded(userId, battle.roomId))
        throw Refused(kConflict,
                      "the result of battle " + std::to_string(battle.roomId) + " is recorded");
    // The first battle in a mode creates its entry here with the default counts.
    ModeStats& stats = profile.modeStats[battle.gameMode];
    ++stats.playCount;
    stats.firstPlaceCount += battle.Won() ? 1 : 0;
    ++profile.playsPerGlimmet[battle.glimmyId];
    profile.totalKill = Added(profile.totalKill, battle.killCount);
    profile.highestKillStreak = std::max(profile.highestKillStreak, battle.highestKillStreak);
    // A win after a streak of 3 makes it 4 and a loss makes it 0, while the longest streak below
    // keeps its value.
    profile.currentWinStreak = battle.Won() ? profile.currentWinStreak + 1 : 0;
    profile.longestWinStreak = std::max(profile.longestWinStreak, profile.currentWinStreak);

    QuestLog log = quests_.Load(userId);
    // Ended sessions are replaced before the battle is counted, so it goes towards the sessions
    // running now and not towards expired quests.
    questBook_.Refresh(log, userId, profile.OwnedIds(), now);
    long long medals = 0;
    auto moved = questBook_.Advance(log, battle, medals);
    // Quest rewards are paid as fame, so they can also raise MaximumFame and bring trophies within
    // reach.
    AddFame(profile.balance, medals);
    profiles_.Save(profile);
    quests_.Save(userId, log);
    transaction.Commit();
    return moved;
}

std::vector<Glimmets::Quest::UserQuest> Store::Quests(int userId, WallClock::time_point now) {
    Transaction transaction(database_);
    QuestLog log = quests_.Load(userId);
    // Reading the quests can write: when a session has ended or was never drawn, the new quests
    // are saved, so the next call returns the same ones. Otherwise the log is left untouched in
    // the database.
    if (questBook_.Refresh(log, userId, profiles_.Load(userId).OwnedIds(), now))
        quests_.Save(userId, log);
    transaction.Commit();
    std::vector<Glimmets::Quest::UserQuest> quests;
    for (const auto& active : log.quests)
        quests.push_back(active.quest);
    return quests;
}

std::vector<Glimmets::TrophyItemData> Store::TrophyItems() const {
    std::vector<Glimmets::TrophyItemData> items;
    for (const auto& t : content_.trophies)
        items.push_back({t.id, t.code, t.name, t.description, t.type, t.requiredFame});
    return items;
}

std::vector<Glimmets::UserTrophyItemData> Store::UserTrophies(int userId) const {
    auto items = TrophyItems();
    std::vector<Glimmets::UserTrophyItemData> claimed;
    for (const auto& trophy : profiles_.Load(userId).trophies) {
        // The search is expected to succeed, since the constructor refused any claimed trophy
        // missing from the content.
        auto item = std::find_if(items.begin(), items.end(),
                                 [&](const auto& i) { return i.id == trophy.trophyId; });
        claimed.push_back({userId, trophy.trophyId, *item, trophy.achievedAt});
    }
    return claimed;
}

void Store::ClaimTrophy(int userId, int trophyId, WallClock::time_point now) {
    auto trophy = std::find_if(content_.trophies.begin(), content_.trophies.end(),
                               [&](const TrophyEntry& t) { return t.id == trophyId; });
    if (trophy == content_.trophies.end())
        throw Refused(kNotFound, "no trophy item with this id");
    Update(userId, [&](PlayerProfile& profile) {
        if (std::any_of(profile.trophies.begin(), profile.trophies.end(),
                        [&](const ClaimedTrophy& c) { return c.trophyId == trophyId; }))
            throw Refused(kConflict, "the trophy is claimed already");
        // The highest fame ever reached decides, so fame lost since then does not bar the claim.
        if (profile.balance.MaximumFame < trophy->requiredFame)
            throw Refused(kConflict, "not enough fame for this trophy");
        // The gift and the note of the claim are saved together by Update, so the check above
        // stops the same trophy from being granted again.
        Grant(profile, *trophy, now);
        profile.trophies.push_back({trophyId, IsoUtc(now)});
    });
}

void Store::Grant(PlayerProfile& profile, const TrophyEntry& trophy, WallClock::time_point now) {
    Glimmets::UserBalance& balance = profile.balance;
    switch (trophy.type) {
        case ItemType::GlimmetUnlock:
            // The code holds the creature's id as text and must parse as a number. Someone who
            // already owns the creature gets nothing more, but the trophy still counts as claimed.
            if (int id = *ParseInt(trophy.code); !profile.Owned(id))
                AddGlimmet(profile, id, 1, now);
            break;
        case ItemType::GlimmetLevelUp: {
            LevelUpCode code = *ParseLevelUpCode(trophy.code);
            int level = std::min(code.level, catalogue_.MaxLevel());
            // A level is raised but not lowered: with a code for level 3, a creature at 2 goes to
            // 3 and one at 5 stays at 5. A creature not yet owned is added at that level.
            if (OwnedGlimmet* owned = profile.Owned(code.glimmetId))
                owned->level = std::max(owned->level, level);
            else
                AddGlimmet(profile, code.glimmetId, level, now);
            break;
        }
        case ItemType::FameCurrencyAchieve:
            // Goes through AddFame and not Added alone, so that MaximumFame keeps up.
            AddFame(balance, trophy.amount);
            break;
        case ItemType::DnaCurrencyAchieve:
            balance.Dna = Added(balance.Dna, trophy.amount);
            break;
        case ItemType::CoinCurrencyAchieve:
            balance.Coin = Added(balance.Coin, trophy.amount);
            break;
        case ItemType::GemCurrencyAchieve:
            balance.Gem = Added(balance.Gem, trophy.amount);
            break;
        default:
            break;  // the other kinds only mark the road
    }
}

}  // namespace devserver
