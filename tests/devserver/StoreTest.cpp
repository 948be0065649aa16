/*
 * Exercises the store's rules by direct calls, without a data folder: accounts and login delays,
 * profiles, upgrades, names, trophies, quests and battle results. The fixture registers one
 * account before each test, and the tests mostly act as that user. Time is passed in as an
 * argument, so expiry, delays and session ends are reached without waiting. Refusals are compared
 * as HTTP statuses through StatusOf, and changes are checked by reading the profile again.
 */
#include "devserver/backend/Store.h"

#include <gtest/gtest.h>

#include "content/paths/ContentFolder.h"
#include "devserver/backend/Refused.h"
#include "online/protocol/Json.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;

// Gives the status of a Refused, or 200 when the call returns. Any other exception passes through
// and fails the test.
int StatusOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Refused& refused) {
        return refused.Status();
    }
    return 200;
}

class StoreTest : public ::testing::Test {
protected:
    StoreTest()
        : content_(LoadContent(Glimmets::Content::ContentFolder::Source())),
          store_(content_, 5, 1h) {
        // Done in the constructor's body, when now_, declared after store_, already has its value.
        info_ = store_.Register("ann", "secret", "ann@x", now_);
        user_ = info_.user->id;
    }
    Glimmets::ProfileData Profile() const { return store_.Profile(info_.user->hashId); }
    Glimmets::UserBalance Balance() const { return *Profile().userBalance; }
    // The reference points into the profile passed in. With a temporary profile it is valid only
    // until the end of the full expression, so callers copy what they need within it. An id that
    // is not owned throws, which ends the test.
    const Glimmets::InTeamGlimmetData& Owned(const Glimmets::ProfileData& profile, int id) {
        for (const auto& owned : profile.userGlimmets)
            if (owned.Glimmy->id == id)
                return owned;
        throw std::runtime_error("not owned");
    }
    // Balances such that the next level-up or evolution costs exactly what is left.
    void SetBalance(int coin, int dna, int fame = 0) {
        // A gain of zero changes nothing but returns the amounts now held, and the second call
        // adds the difference to the wanted ones. With 30 coins held and 100 wanted it gains 70;
        // with 130 held it gains -30.
        auto gain = store_.ApplyGains(user_, 1, {0, 0, 0});
        store_.ApplyGains(user_, 1, {fame - gain.bf, coin - gain.bc, dna - gain.bd});
    }

    // Must stay above store_, which is built from it: members are initialised in the order of
    // their declaration.
    Content content_;
    Store store_;
    WallClock::time_point now_ = WallClock::now();
    Glimmets::UserInfoData info_;
    int user_ = 0;
};

TEST_F(StoreTest, AccountsLogInWithTheirPasswordAndTokensExpire) {
    // The lifetime of 1h given to the store, in seconds.
    EXPECT_EQ(info_.expiresIn, 3600);
    EXPECT_EQ(info_.token.size(), 64u);
    EXPECT_EQ(store_.Authenticate(info_.token, now_), user_);
    // The end is exclusive: at exactly now_ + 1h the token is already refused.
    EXPECT_FALSE(store_.Authenticate(info_.token, now_ + 1h));
    EXPECT_FALSE(store_.Authenticate("", now_));

    auto again = store_.Login("ann", "secret", now_);
    EXPECT_NE(again.token, info_.token);
    EXPECT_EQ(again.user->hashId, info_.user->hashId);
    EXPECT_EQ(store_.Authenticate(again.token, now_), user_);
    // A wrong password and an unknown name get the same status, so it does not tell which names
    // exist.
    EXPECT_EQ(StatusOf([&] { store_.Login("ann", "wrong", now_); }), 401);
    EXPECT_EQ(StatusOf([&] { store_.Login("nobody", "secret", now_); }), 401);
    // Names and e-mails are both compared without regard to case: "ANN" meets "ann", and "Ann@X"
    // meets "ann@x".
    EXPECT_EQ(StatusOf([&] { store_.CheckEmail("ANN", "other@x"); }), 409);
    EXPECT_EQ(StatusOf([&] { store_.CheckEmail("other", "Ann@X"); }), 409);
    EXPECT_EQ(StatusOf([&] { store_.CheckEmail("bob", "bob@x"); }), 200);
    EXPECT_EQ(StatusOf([&] { store_.Register("ann", "x", "new@x", now_); }), 409);
}

TEST_F(StoreTest, ANewProfileHasTheSeedBalanceCreaturesAndEveryGameMode) {
    auto profile = Profile();
    const NewAccount& seed = content_.seed.newAccount;
    EXPECT_EQ(profile.user->hashId, info_.user->hashId);
    EXPECT_EQ(profile.user->lastPlayedGameMode, seed.lastPlayedGameMode);
    EXPECT_EQ(profile.userBalance->Coin, seed.balance.Coin);
    EXPECT_EQ(profile.userBalance->UserId, user_);
    ASSERT_EQ(profile.userGlimmets.size(), seed.glimmets.size());
    for (const auto& owned : profile.userGlimmets) {
        EXPECT_EQ(owned.IsSelected, owned.Glimmy->id == seed.selected ? 1 : 0);
        EXPECT_EQ(owned.Glimmy->levelData->level, 1);
        EXPECT_EQ(owned.Glimmy->nextLevelData->level, 2);
        EXPECT_FALSE(owned.IsMaxGlimmyLevel);
    }
    // All seven modes are listed although no battle has been played yet.
    EXPECT_EQ(profile.userGameModes.size(), 7u);
    EXPECT_EQ(profile.gameModeStats.size(), 7u);
    EXPECT_EQ(StatusOf([&] { store_.Profile("no-such-hash"); }), 404);
    EXPECT_EQ(store_.GlimmetCatalogue().size(), 8u);
}

TEST_F(StoreTest, LevelUpgradesSpendCoinsAndDnaAndRefuseAShortBalanceOrTheTop) {
    // A copy, so it still holds the level 1 costs and hit points after the upgrade.
    auto level1 = *Owned(Profile(), 1).Glimmy->levelData;
    // Coins are exact and DNA is one short, so only the DNA can cause the refusal, and the coins
    // must then stay unspent.
    SetBalance(level1.nextLevelRequiredCoin, level1.nextLevelRequiredDna - 1);
    EXPECT_EQ(StatusOf([&] { store_.UpgradeLevel(user_, 1); }), 409);
    EXPECT_EQ(Owned(Profile(), 1).Glimmy->levelData->level, 1) << "nothing spent";
    EXPECT_EQ(Balance().Coin, level1.nextLevelRequiredCoin);

    // Five coins above the price, so that the remaining 5 and 0 show that exactly the cost was
    // taken.
    SetBalance(level1.nextLevelRequiredCoin + 5, level1.nextLevelRequiredDna);
    store_.UpgradeLevel(user_, 1);
    auto upgraded = Owned(Profile(), 1);
    EXPECT_EQ(upgraded.Glimmy->levelData->level, 2);
    EXPECT_GT(upgraded.Glimmy->levelData->hp, level1.hp);
    EXPECT_EQ(Balance().Coin, 5);
    EXPECT_EQ(Balance().Dna, 0);
    EXPECT_EQ(StatusOf([&] { store_.UpgradeLevel(user_, 8); }), 404) << "not owned";

    SetBalance(1000000, 1000000);
    // Ends at the top level. An upgrade refused on the way throws and ends the test, so the loop
    // cannot run forever.
    while (!Owned(Profile(), 1).IsMaxGlimmyLevel)
        store_.UpgradeLevel(user_, 1);
    auto top = Owned(Profile(), 1);
    EXPECT_EQ(top.Glimmy->levelData->level, store_.Creatures().MaxLevel());
    // At the top there is no further level, so the next level's data repeats the current one.
    EXPECT_EQ(top.Glimmy->nextLevelData->level, top.Glimmy->levelData->level);
    EXPECT_EQ(StatusOf([&] { store_.UpgradeLevel(user_, 1); }), 409);
    // Stage 1 is the start, so reaching the maximum takes one call fewer than its number. The cost
    // comes from what the level-ups left of the million.
    for (int stage = 2; stage <= store_.Creatures().MaxEvolution(); ++stage)
        store_.UpgradeEvolution(user_, 1);
    EXPECT_TRUE(Owned(Profile(), 1).IsMaxEvolutionLevel);
    EXPECT_EQ(StatusOf([&] { store_.UpgradeEvolution(user_, 1); }), 409);
}

// The client's own rule holds here too: 1 to 8 characters of any script, not all blank; control
// characters, direction overrides and malformed UTF-8 are refused.
// Five wrong passwords in a row, then every login of that account is held back for a second,
// two after the next wrong one; the right password after the wait lets in and starts afresh.
TEST_F(StoreTest, WrongPasswordsSlowTheAccountsLogins) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(StatusOf([&] { store_.Login("ann", "wrong", now_); }), 401) << i;
    // The wait is checked before the password, so even the right one gets 429.
    EXPECT_EQ(StatusOf([&] { store_.Login("ann", "secret", now_); }), 429);
    EXPECT_EQ(StatusOf([&] { store_.Login("ann", "secret", now_ + 999ms); }), 429);
    // After a full second the password is checked again. This sixth failure starts a wait of two
    // seconds, until now_ + 3s: 2.5 s is still refused and 3 s is let in.
    EXPECT_EQ(StatusOf([&] { store_.Login("ann", "wrong", now_ + 1s); }), 401);
    EXPECT_EQ(StatusOf([&] { store_.Login("ann", "secret", now_ + 2500ms); }), 429);
    EXPECT_EQ(StatusOf([&] { store_.Login("ann", "secret", now_ + 3s); }), 200);
    // Had the count gone on, the login before would have left the account one failure from a
    // longer wait; 401 here is an ordinary first failure.
    EXPECT_EQ(StatusOf([&] { store_.Login("ann", "wrong", now_ + 3s); }), 401)
        << "a success starts the count afresh";
    // A name without an account is never slowed: ten failures at one moment all give 401.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(StatusOf([&] { store_.Login("nobody", "wrong", now_); }), 401);
}

TEST_F(StoreTest, UsernamesAreValidatedAndUnique) {
    // This second account holds the username "Player2", which the list below meets with 409; the
    // login name "bob" is separate from it.
    store_.Register("bob", "pw", "bob@x", now_);
    // The cases run in order on one account. Four emoji and an x are 5 code points but 9 UTF-16
    // units, and are refused, so the limit of 8 is not counted in code points. The string with a
    // zero byte needs its explicit length, or it would end at "a". The literal before "evil" is
    // split because the e would otherwise be read as part of the hex escape. The last entry shows
    // that a user may take back an earlier name.
    for (const auto& entry : std::vector<std::pair<std::string, int>>{
             {"Ann_2", 200},
             {"Bo", 200},
             {"Zo\xC3\xAB", 200},                // Zoë
             {"\xE5\xB0\x8F\xE6\x98\x8E", 200},  // two CJK characters
             {"with sp", 200},
             {"B", 200},
             {"", 400},
             {"   ", 400},
             {"ninechars", 400},
             {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80x", 400},
             {std::string("a\0b", 3), 400},
             {"a\tb", 400},
             {"a\x7F", 400},
             {"\xC2\x85"
              "x",
              400},  // a C1 control
             {"\xE2\x80\xAE"
              "evil",
              400},  // right-to-left override
             {"\xE2\x81\xA6"
              "x",
              400},              // left-to-right isolate
             {"\xC3", 400},      // truncated UTF-8
             {"\xC0\xAF", 400},  // overlong
             {"Player2", 409},
             {"Ann_2", 200}}) {
        const std::string& name = entry.first;
        EXPECT_EQ(StatusOf([&] { store_.UpdateUsername(user_, name); }), entry.second) << name;
    }
    // The refused names have changed nothing; the last accepted one stands.
    EXPECT_EQ(Profile().user->username, "Ann_2");
}

TEST_F(StoreTest, LoginNamesWithControlCharactersOrOverridesAreRefused) {
    // The length of 8 keeps the zero byte and what follows it; without it the name would be plain
    // "nul" and accepted.
    for (const std::string& name : {std::string("nul\0name", 8), std::string("line\nbreak"),
                                    std::string("\xE2\x80\xAE"
                                                "txt"),
                                    std::string()})
        EXPECT_EQ(StatusOf([&] { store_.Register(name, "pw", "x@y", now_); }), 400) << name;
    EXPECT_EQ(StatusOf([&] { store_.Register("Zo\xC3\xAB", "pw", "z@y", now_); }), 200);
}

TEST_F(StoreTest, TrophiesAreClaimedOnceWithEnoughFameAndGrantTheirReward) {
    auto items = store_.TrophyItems();
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.requiredFame < b.requiredFame;
    }));
    const TrophyEntry& coins = content_.trophies[0];
    // The checks below compare coins, so the first trophy in the content has to be one that pays
    // them.
    ASSERT_EQ(coins.type, Glimmets::ItemType::CoinCurrencyAchieve);
    EXPECT_EQ(StatusOf([&] { store_.ClaimTrophy(user_, coins.id, now_); }), 409) << "no fame";

    // Exactly the required fame is enough, and with no coins held the balance afterwards is the
    // reward alone.
    SetBalance(0, 0, coins.requiredFame);
    store_.ClaimTrophy(user_, coins.id, now_);
    EXPECT_EQ(Balance().Coin, coins.amount);
    // The fame still suffices, so this refusal is due to the earlier claim.
    EXPECT_EQ(StatusOf([&] { store_.ClaimTrophy(user_, coins.id, now_); }), 409) << "claimed";
    EXPECT_EQ(StatusOf([&] { store_.ClaimTrophy(user_, 9999, now_); }), 404);
    auto claimed = store_.UserTrophies(user_);
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].trophyItemId, coins.id);
    EXPECT_EQ(claimed[0].trophyItem->name, coins.name);

    // Enough fame for the unlocking trophies, whatever their order in the content. The three
    // creatures of a new account and the five unlocked make 8.
    SetBalance(0, 0, 100000);
    for (const auto& trophy : content_.trophies)
        if (trophy.type == Glimmets::ItemType::GlimmetUnlock)
            store_.ClaimTrophy(user_, trophy.id, now_);
    EXPECT_EQ(Profile().userGlimmets.size(), 8u) << "the road unlocks the other five";
    EXPECT_EQ(Balance().MaximumFame, 100000);
}

TEST_F(StoreTest, QuestSessionsEndAtMidnightMondayAndTheMonthsEnd) {
    using namespace std::chrono;
    auto wednesday = sys_days(2030y / January / 2) + 15h;  // a Wednesday
    auto quests = store_.Quests(user_, wednesday);
    ASSERT_EQ(quests.size(), 9u);
    std::map<int, std::string> ends;
    for (const auto& quest : quests) {
        // Keyed by session type: 1 ends at the next midnight, 2 on the next Monday and 3 on the
        // first of the next month, all in UTC.
        ends[quest.Session->Type] = quest.EndAt;
        EXPECT_EQ(quest.EndAt, quest.Session->EndAt);
        // A description marks its numbers with asterisks: two if the quest has a second value,
        // otherwise one. Templates of type 13 have two even when Value2 is 0.
        EXPECT_EQ(
            std::count(quest.Template->Description.begin(), quest.Template->Description.end(), '*'),
            quest.Value2 != 0 || quest.Template->Type == 13 ? 2 : 1);
        EXPECT_GE(quest.Value1, 1);
    }
    EXPECT_EQ(ends[1], "2030-01-03T00:00:00Z");
    EXPECT_EQ(ends[2], "2030-01-07T00:00:00Z");
    EXPECT_EQ(ends[3], "2030-02-01T00:00:00Z");
    // 15:00 plus 8 hours is 23:00 on the same day; plus 9 hours is midnight, the very end of the
    // daily session, which already counts as the next day.
    auto same = store_.Quests(user_, wednesday + 8h);
    EXPECT_EQ(same[0].QuestId, quests[0].QuestId) << "the day has not ended";
    auto next = store_.Quests(user_, wednesday + 9h);
    EXPECT_NE(next[0].QuestId, quests[0].QuestId) << "a new day, new daily quests";
    EXPECT_EQ(next[3].QuestId, quests[3].QuestId) << "the week goes on";
}

TEST_F(StoreTest, BattleResultsAdvanceQuestsAndCompletedQuestsPayTheirMedals) {
    auto quests = store_.Quests(user_, now_);
    BattleReport battle;
    battle.gameMode = 7;
    battle.glimmyId = 1;
    battle.userRank = 1;
    // The amounts are far above the targets, so that the cap at the target is put to the test.
    battle.killCount = 1000000;
    battle.skillDamage = {1000000, 1000000, 1000000};
    battle.healAmount = battle.rageTime = battle.collectedStars = battle.wonRoundCount = 1000000;
    battle.isRematch = true;
    int fame = Balance().CurrentFame;
    auto progress = store_.RecordBattleResult(user_, battle, now_);
    ASSERT_FALSE(progress.empty());
    long long medals = 0;
    for (const auto& moved : progress) {
        EXPECT_EQ(moved.BeforeProgress1, 0);
        EXPECT_GT(moved.AfterProgress1, 0);
        EXPECT_LE(moved.AfterProgress1, moved.Value1) << "capped at the target";
        // Only a quest that reached its target pays; one that merely moved adds nothing to the
        // expected fame.
        if (moved.AfterProgress1 == moved.Value1)
            medals += moved.Reward;
    }
    EXPECT_EQ(Balance().CurrentFame, fame + medals);
    auto profile = Profile();
    EXPECT_EQ(profile.totalKill, 1000000);
    // The index is a position in the list and not a mode number: the entry at 1 is the one that
    // counts mode 7.
    EXPECT_EQ(profile.gameModeStats[1].PlayCount, 1);
    EXPECT_EQ(profile.gameModeStats[1].FirstPlaceCount, 1);
    EXPECT_EQ(profile.longestWinStreak, 1);
    battle.glimmyId = 8;
    EXPECT_EQ(StatusOf([&] { store_.RecordBattleResult(user_, battle, now_); }), 400)
        << "a creature the user does not own";
}

}  // namespace
}  // namespace devserver
