/*
 * Keeps a user's quest log in three tables: sessions, the quests in them and the creatures won
 * with for each quest. Load joins sessions to quests and then attaches the wins by quest id. Save
 * deletes the user's rows and inserts the log again, so whatever the log lacks is lost. Each takes
 * several statements and relies on the caller's transaction to make them one step.
 */
#include "devserver/backend/QuestTable.h"

#include <map>

namespace devserver {

QuestLog QuestTable::Load(int userId) const {
    Statement rows = database_.Prepare(
        "SELECT s.id, s.type, s.title, s.on_day, s.start_at, s.end_at, s.ends_at_ms, q.id, "
        "q.template_id, q.template_type, q.template_description, q.value1, q.value2, "
        "q.progress1, q.progress2, q.reward, q.created_at FROM quests q "
        "JOIN quest_sessions s ON s.id = q.session_id WHERE s.user_id = ? ORDER BY s.type, q.id");
    QuestLog log;
    std::map<int, ActiveQuest*> byId;
    for (rows.Bind(1, userId); rows.Step();) {
        ActiveQuest& active = log.quests.emplace_back();
        auto& quest = active.quest;
        // The join repeats the session on each row, so every quest gets its own copy of it.
        quest.Session = Glimmets::Quest::QuestSession{rows.Int(0), rows.Int(1),  rows.Text(2),
                                                      rows.Int(3), rows.Text(4), rows.Text(5)};
        active.sessionType = quest.Session->Type;
        active.endAt = FromUnixMillis(rows.Int64(6));
        quest.UserId = userId;
        quest.SessionId = quest.Session->Id;
        quest.EndAt = quest.Session->EndAt;
        quest.QuestId = rows.Int(7);
        quest.TemplateId = rows.Int(8);
        quest.Template =
            Glimmets::Quest::QuestTemplate{quest.TemplateId, rows.Int(9), rows.Text(10)};
        quest.Value1 = rows.Int(11);
        quest.Value2 = rows.Int(12);
        quest.Progress1 = rows.Int(13);
        quest.Progress2 = rows.Int(14);
        quest.Reward = rows.Int(15);
        quest.CreatedAt = rows.Text(16);
    }
    // The pointers are taken only after the list has stopped growing, since emplace_back may move
    // the elements.
    for (auto& active : log.quests)
        byId[active.quest.QuestId] = &active;
    Statement wins = database_.Prepare(
        "SELECT w.quest_id, w.glimmet_id FROM quest_wins w JOIN quests q ON q.id = w.quest_id "
        "JOIN quest_sessions s ON s.id = q.session_id WHERE s.user_id = ?");
    // at() finds every quest because this query joins the same tables for the same user as the one
    // above.
    for (wins.Bind(1, userId); wins.Step();)
        byId.at(wins.Int(0))->wonWith.insert(wins.Int(1));
    return log;
}

void QuestTable::Save(int userId, const QuestLog& log) {
    // Deleting the sessions deletes their quests and wins.
    database_.Prepare("DELETE FROM quest_sessions WHERE user_id = ?").Bind(1, userId).Run();
    // Each quest brings its session along, so a session with three quests is inserted once and the
    // other two attempts do nothing.
    Statement session = database_.Prepare(
        "INSERT INTO quest_sessions (id, user_id, type, title, on_day, start_at, end_at, "
        "ends_at_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING");
    Statement quest = database_.Prepare(
        "INSERT INTO quests (id, session_id, template_id, template_type, template_description, "
        "value1, value2, progress1, progress2, reward, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Statement win =
        database_.Prepare("INSERT INTO quest_wins (quest_id, glimmet_id) VALUES (?, ?)");
    for (const auto& active : log.quests) {
        const auto& q = active.quest;
        // Session and Template must be set on every quest; QuestBook::Draw and Load both fill
        // them.
        const auto& s = *q.Session;
        session
            .BindAll(s.Id, userId, s.Type, s.Title, s.OnDay, s.StartAt, s.EndAt,
                     UnixMillis(active.endAt))
            .Run();
        // The session row goes in before its quests and a quest before its wins, because the later
        // rows refer to the earlier ones.
        quest
            .BindAll(q.QuestId, s.Id, q.TemplateId, q.Template->Type, q.Template->Description,
                     q.Value1, q.Value2, q.Progress1, q.Progress2, q.Reward, q.CreatedAt)
            .Run();
        for (int glimmetId : active.wonWith)
            win.BindAll(q.QuestId, glimmetId).Run();
    }
}

}  // namespace devserver
