/*
 * Moves whole player profiles between memory and the database: one row in profiles, plus child
 * tables for the lists and maps. Load reads the main row and then the children; Save writes them
 * in the same order, replacing the children outright, so a change to a profile is a Load, an edit
 * and a Save. No transaction is begun here, so a Save is all or nothing only inside one that the
 * caller has opened. The remaining queries look across all players or add single rows without
 * loading a profile.
 */
#include "devserver/backend/ProfileTable.h"

#include <stdexcept>

namespace devserver {
namespace {

// Each child table that SaveChildren fills needs its line here, or entries dropped from the
// profile would stay in the database. Each statement takes the user id as its one parameter.
constexpr const char* kClearChildren[] = {
    "DELETE FROM owned_glimmets WHERE user_id = ?",
    "DELETE FROM mode_stats WHERE user_id = ?",
    "DELETE FROM glimmet_plays WHERE user_id = ?",
    "DELETE FROM claimed_trophies WHERE user_id = ?",
};

}  // namespace

// Throws out_of_range when the user has no profile row, and likewise when the account is missing,
// since the inner join then gives no row. Parameters count from 1 but columns from 0, so a column
// added in the middle of the SELECT shifts every index after it.
PlayerProfile ProfileTable::Load(int userId) const {
    Statement row = database_.Prepare(
        "SELECT a.hash_id, p.username, p.created_at, p.last_login, p.last_played_game_mode, "
        "p.selected_glimmet_id, p.current_fame, p.maximum_fame, p.dna, p.coin, p.gem, "
        "p.total_kill, p.highest_kill_streak, p.longest_win_streak, p.current_win_streak, "
        "p.device_token FROM profiles p JOIN accounts a ON a.id = p.user_id WHERE p.user_id = ?");
    if (!row.Bind(1, userId).Step())
        throw std::out_of_range("no profile for user " + std::to_string(userId));
    PlayerProfile profile;
    profile.userId = userId;
    profile.hashId = row.Text(0);
    profile.username = row.Text(1);
    profile.createdAt = row.Text(2);
    profile.lastLogin = row.Text(3);
    profile.lastPlayedGameMode = row.Int(4);
    profile.selectedGlimmetId = row.Int(5);
    // Filled by position: columns 6 to 10 are current fame, maximum fame, dna, coin and gem, and
    // must stay in the order of the balance's fields.
    profile.balance = {userId, row.Int(6), row.Int(7), row.Int(8), row.Int(9), row.Int(10)};
    profile.totalKill = row.Int(11);
    profile.highestKillStreak = row.Int(12);
    profile.longestWinStreak = row.Int(13);
    profile.currentWinStreak = row.Int(14);
    profile.deviceToken = row.Text(15);
    LoadChildren(profile);
    return profile;
}

// Needs userId set and the lists still empty, because the rows are appended to whatever is there.
void ProfileTable::LoadChildren(PlayerProfile& profile) const {
    Statement glimmets = database_.Prepare(
        "SELECT glimmet_id, level, evolution, achieved_fame, created_at FROM owned_glimmets "
        "WHERE user_id = ? ORDER BY position");
    // Sorting by position restores the order the vector had when it was saved; the two maps below
    // sort themselves by key and need no such column.
    for (glimmets.Bind(1, profile.userId); glimmets.Step();)
        profile.glimmets.push_back(
            {glimmets.Int(0), glimmets.Int(1), glimmets.Int(2), glimmets.Int(3), glimmets.Text(4)});
    Statement stats = database_.Prepare(
        "SELECT game_mode, play_count, first_place_count FROM mode_stats WHERE user_id = ?");
    for (stats.Bind(1, profile.userId); stats.Step();)
        profile.modeStats[stats.Int(0)] = {stats.Int(1), stats.Int(2)};
    Statement plays =
        database_.Prepare("SELECT glimmet_id, play_count FROM glimmet_plays WHERE user_id = ?");
    for (plays.Bind(1, profile.userId); plays.Step();)
        profile.playsPerGlimmet[plays.Int(0)] = plays.Int(1);
    Statement trophies = database_.Prepare(
        "SELECT trophy_id, achieved_at FROM claimed_trophies WHERE user_id = ? ORDER BY position");
    for (trophies.Bind(1, profile.userId); trophies.Step();)
        profile.trophies.push_back({trophies.Int(0), trophies.Text(1)});
}

// The hash id is not written, as it belongs to the accounts table that Load joins. The user id
// comes from the profile itself, not from the balance's copy.
void ProfileTable::Save(const PlayerProfile& p) {
    const Glimmets::UserBalance& b = p.balance;
    // An upsert: the first save inserts the row and later ones update it in place, with "excluded"
    // naming the values just offered. A new column has to be added to the column list, the
    // placeholders, the update list and BindAll, in matching order.
    database_
        .Prepare(
            "INSERT INTO profiles (user_id, username, created_at, last_login, "
            "last_played_game_mode, selected_glimmet_id, current_fame, maximum_fame, dna, coin, "
            "gem, total_kill, highest_kill_streak, longest_win_streak, current_win_streak, "
            "device_token) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT (user_id) DO UPDATE SET username = excluded.username, "
            "created_at = excluded.created_at, last_login = excluded.last_login, "
            "last_played_game_mode = excluded.last_played_game_mode, "
            "selected_glimmet_id = excluded.selected_glimmet_id, "
            "current_fame = excluded.current_fame, maximum_fame = excluded.maximum_fame, "
            "dna = excluded.dna, coin = excluded.coin, gem = excluded.gem, "
            "total_kill = excluded.total_kill, highest_kill_streak = excluded.highest_kill_streak, "
            "longest_win_streak = excluded.longest_win_streak, "
            "current_win_streak = excluded.current_win_streak, device_token = "
            "excluded.device_token")
        .BindAll(p.userId, p.username, p.createdAt, p.lastLogin, p.lastPlayedGameMode,
                 p.selectedGlimmetId, b.CurrentFame, b.MaximumFame, b.Dna, b.Coin, b.Gem,
                 p.totalKill, p.highestKillStreak, p.longestWinStreak, p.currentWinStreak,
                 p.deviceToken)
        .Run();
    SaveChildren(p);
}

void ProfileTable::SaveChildren(const PlayerProfile& p) {
    // Clearing first lets the inserts below write the lists as they now stand. If the middle one
    // of three creatures is gone, positions 0, 1 and 2 are deleted and 0 and 1 written anew.
    for (const char* clear : kClearChildren)
        database_.Prepare(clear).Bind(1, p.userId).Run();
    Statement glimmet = database_.Prepare(
        "INSERT INTO owned_glimmets (user_id, position, glimmet_id, level, evolution, "
        "achieved_fame, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The index in the vector becomes the position that LoadChildren sorts by.
    for (std::size_t i = 0; i < p.glimmets.size(); ++i) {
        const OwnedGlimmet& g = p.glimmets[i];
        glimmet.BindAll(p.userId, static_cast<int>(i), g.glimmetId, g.level, g.evolution,
                        g.achievedFame, g.createdAt);
        // One prepared statement serves the whole list, bound afresh and run once per row.
        glimmet.Run();
    }
    Statement stats = database_.Prepare(
        "INSERT INTO mode_stats (user_id, game_mode, play_count, first_place_count) "
        "VALUES (?, ?, ?, ?)");
    for (const auto& [mode, counts] : p.modeStats)
        stats.BindAll(p.userId, mode, counts.playCount, counts.firstPlaceCount).Run();
    Statement plays = database_.Prepare(
        "INSERT INTO glimmet_plays (user_id, glimmet_id, play_count) VALUES (?, ?, ?)");
    for (const auto& [glimmetId, count] : p.playsPerGlimmet)
        plays.BindAll(p.userId, glimmetId, count).Run();
    Statement trophy = database_.Prepare(
        "INSERT INTO claimed_trophies (user_id, position, trophy_id, achieved_at) "
        "VALUES (?, ?, ?, ?)");
    for (std::size_t i = 0; i < p.trophies.size(); ++i)
        trophy
            .BindAll(p.userId, static_cast<int>(i), p.trophies[i].trophyId,
                     p.trophies[i].achievedAt)
            .Run();
}

// Covers all players, not one: a creature that two players own is listed once, in no set order.
std::vector<int> ProfileTable::OwnedGlimmetIds() const {
    std::vector<int> ids;
    for (Statement all = database_.Prepare("SELECT DISTINCT glimmet_id FROM owned_glimmets");
         all.Step();)
        ids.push_back(all.Int(0));
    return ids;
}

// As with the owned creatures, each trophy id appears once however many players have claimed it.
std::vector<int> ProfileTable::ClaimedTrophyIds() const {
    std::vector<int> ids;
    for (Statement all = database_.Prepare("SELECT DISTINCT trophy_id FROM claimed_trophies");
         all.Step();)
        ids.push_back(all.Int(0));
    return ids;
}

// Leaving out one user keeps a player's own name from counting as taken: user 7 asking for the
// name they already have gets false, unless someone else has it too.
bool ProfileTable::IsUsernameTaken(std::string_view username, int exceptUserId) const {
    Statement taken =
        database_.Prepare("SELECT 1 FROM profiles WHERE username = ? AND user_id <> ?");
    return taken.BindAll(username, exceptUserId).Step();
}

void ProfileTable::AddFeedback(int userId, int type, std::string_view text) {
    database_.Prepare("INSERT INTO feedback (user_id, type, text) VALUES (?, ?, ?)")
        .BindAll(userId, type, text)
        .Run();
}

// Tells a first report from a repeated one in a single statement, with no separate lookup
// beforehand. It rests on battle_results keeping the pair of user and room unique: the first call
// for user 3 and room 12 then gives true, the next false.
bool ProfileTable::MarkResultRecorded(int userId, int roomId) {
    Statement mark = database_.Prepare(
        "INSERT INTO battle_results (user_id, room_id) VALUES (?, ?) "
        "ON CONFLICT DO NOTHING RETURNING 1");
    // RETURNING gives a row only for an insert that took place; on a conflict nothing is written
    // and Step finds no row.
    bool added = mark.BindAll(userId, roomId).Step();
    mark.Run();
    return added;
}

}  // namespace devserver
