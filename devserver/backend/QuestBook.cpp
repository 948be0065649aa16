/*
 * Draws a user's quests for each timed session in the content and moves them on as battles are
 * reported. Refresh drops the sessions whose end has passed and has Draw fill them again from
 * randomly picked templates; Advance then adds what a battle gains to the quests still open. Both
 * work on a QuestLog that the caller owns, so loading and saving it is the caller's part. The
 * random engine and the id sequences are shared references, so what is drawn depends on what else
 * has used them.
 */
#include "devserver/backend/QuestBook.h"

#include <algorithm>

#include "online/protocol/GameModeType.h"

namespace devserver {
namespace {

using Glimmets::GameModeType;
using Glimmets::Quest::QuestTemplateType;
using Glimmets::Quest::UserQuestProgress;

// The end is the first moment after the session: Refresh keeps a session only while its end is
// later than now, so at exactly midnight the next one is drawn.
struct Window {
    WallClock::time_point start;
    WallClock::time_point end;
};

// Daily sessions run from midnight UTC, weekly ones from Monday, season ones for a month.
Window SessionWindow(int sessionType, WallClock::time_point now) {
    using namespace std::chrono;
    sys_days day = floor<days>(now);
    if (sessionType == 1)
        return {day, day + days(1)};
    if (sessionType == 2) {
        // c_encoding counts from Sunday as 0, so this steps back to the latest Monday: Wednesday
        // gives (3 + 6) % 7 = 2 days, Monday 0 and Sunday 6.
        sys_days monday = day - days((weekday(day).c_encoding() + 6) % 7);
        return {monday, monday + days(7)};
    }
    // Every type other than 1 and 2 gets the calendar month. Adding a month to a year_month
    // carries into the next year, so a December session ends on 1 January.
    year_month first = year_month_day(day).year() / year_month_day(day).month();
    return {sys_days(first / 1), sys_days((first + months(1)) / 1)};
}

bool IsMode(const BattleReport& battle, GameModeType mode) {
    return battle.gameMode == static_cast<int>(mode);
}

// How far a battle moves a quest of this kind; value2 is the quest's creature, mode or skill.
long long Gain(QuestTemplateType type, const BattleReport& b, int value2) {
    // value2 is compared with the creature whatever the kind of quest, so only the kinds whose
    // value2 is a creature may read this flag.
    const bool with = b.glimmyId == value2;
    const bool duel = IsMode(b, GameModeType::Duel), wanted = IsMode(b, GameModeType::Wanted);
    switch (type) {
        case QuestTemplateType::PlayXMatch:
            return 1;
        case QuestTemplateType::PlayXMatchWithXGlimmet:
            return with;
        case QuestTemplateType::DealXDamage:
            return b.TotalDamage();
        case QuestTemplateType::DealXDamageWithXGlimmet:
            return with ? b.TotalDamage() : 0;
        case QuestTemplateType::DealXDamageInXGame:
            return b.gameMode == value2 ? b.TotalDamage() : 0;
        case QuestTemplateType::RematchXTime:
            return b.isRematch;
        case QuestTemplateType::RematchXTimeWithXGlimmet:
            return b.isRematch && with;
        case QuestTemplateType::WinXMatch:
            return b.Won();
        case QuestTemplateType::WinXMatchWithXGlimmet:
            return b.Won() && with;
        case QuestTemplateType::DefeatXEnemy:
            return b.killCount;
        case QuestTemplateType::DefeatXEnemyWithXGlimmet:
            return with ? b.killCount : 0;
        case QuestTemplateType::DealXDamageWithXSkill:
            // The range check keeps any other value2 from indexing skillDamage; such a quest
            // simply gains nothing.
            return value2 >= 0 && value2 < 3 ? b.skillDamage[value2] : 0;
        case QuestTemplateType::WinXRoundInDuel:
            return duel ? b.wonRoundCount : 0;
        case QuestTemplateType::WinXRoundWithXGlimmetInDuel:
            return duel && with ? b.wonRoundCount : 0;
        case QuestTemplateType::WinXStarInWanted:
            return wanted ? b.collectedStars : 0;
        case QuestTemplateType::WinXStarInWantedWithXGlimmet:
            return wanted && with ? b.collectedStars : 0;
        case QuestTemplateType::HealX:
            return b.healAmount;
        case QuestTemplateType::HealXWithXGlimmet:
            return with ? b.healAmount : 0;
        case QuestTemplateType::BeOnRageXSecond:
            return b.rageTime;
        case QuestTemplateType::BeOnRageXSecondWithXGlimmet:
            return with ? b.rageTime : 0;
        case QuestTemplateType::BestPlayerXMatch:
            return b.Won();
        case QuestTemplateType::BestPlayerXMatchWithXGlimmet:
            return b.Won() && with;
        case QuestTemplateType::NoDeathXMatch:
            return b.deadCount == 0;
        case QuestTemplateType::WinXMatchOnXGameMode:
            return b.Won() && b.gameMode == value2;
        // Progress here is a count of distinct creatures, not a sum, so Advance works it out from
        // the quest's wonWith set.
        case QuestTemplateType::WinXMatchWithXDifferentGlimmet:
            break;
    }
    return 0;
}

}  // namespace

// Both ends can be drawn. low must not exceed high, which the distribution requires.
int QuestBook::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool QuestBook::Refresh(QuestLog& log, int userId, const std::vector<int>& ownedGlimmets,
                        WallClock::time_point now) {
    bool drew = false;
    for (const auto& session : file_.sessions) {
        auto ofSession = [&](const ActiveQuest& q) { return q.sessionType == session.Type; };
        // The quests of a session are drawn together and share one end, so the first one found
        // speaks for the whole session.
        auto current = std::find_if(log.quests.begin(), log.quests.end(), ofSession);
        if (current != log.quests.end() && current->endAt > now)
            continue;
        // The old quests go whether finished or not; for a session that was never drawn this
        // removes nothing.
        std::erase_if(log.quests, ofSession);
        Draw(log, session, userId, ownedGlimmets, now);
        drew = true;
    }
    // Redrawn quests were appended at the end. The stable sort restores session order and keeps
    // the drawing order within a session, which is the order QuestTable::Load returns.
    std::stable_sort(log.quests.begin(), log.quests.end(),
                     [](const auto& a, const auto& b) { return a.sessionType < b.sessionType; });
    return drew;
}

void QuestBook::Draw(QuestLog& log, const QuestSessionEntry& session, int userId,
                     const std::vector<int>& ownedGlimmets, WallClock::time_point now) {
    Window window = SessionWindow(session.Type, now);
    Glimmets::Quest::QuestSession record;
    record.Id = ids_.Next("quest session");
    record.Type = session.Type;
    record.Title = session.Title;
    // The length in whole days: 1 for a daily session, 7 for a weekly one and 28 to 31 for a
    // month.
    record.OnDay =
        static_cast<int>(std::chrono::floor<std::chrono::days>(window.end - window.start).count());
    record.StartAt = IsoUtc(window.start);
    record.EndAt = IsoUtc(window.end);

    std::vector<const QuestTemplateEntry*> pool;
    for (const auto& t : file_.templates)
        pool.push_back(&t);
    // Shuffling and then cutting the list picks each template entry at most once per session. With
    // fewer templates than the session's count, all of them are used.
    std::shuffle(pool.begin(), pool.end(), random_);
    pool.resize(std::min<std::size_t>(pool.size(), session.count));

    for (const QuestTemplateEntry* t : pool) {
        ActiveQuest active;
        auto& quest = active.quest;
        quest.UserId = userId;
        quest.QuestId = ids_.Next("quest");
        // The multiplier is applied after the draw, so a range of 2 to 4 with a multiplier of 3
        // gives 6, 9 or 12 and nothing between.
        quest.Value1 = Between(t->value1[0], t->value1[1]) * session.valueMultiplier;
        // Without the check for an empty list, a player who owns nothing would make Between draw
        // from 0 to -1. Templates of other kinds leave Value2 at its default.
        if (t->value2 == "glimmet" && !ownedGlimmets.empty())
            quest.Value2 = ownedGlimmets[Between(0, static_cast<int>(ownedGlimmets.size()) - 1)];
        else if (t->value2 == "gameMode")
            quest.Value2 = modes_[Between(0, static_cast<int>(modes_.size()) - 1)].GameModeType;
        else if (t->value2 == "skill")
            quest.Value2 = Between(0, 2);
        quest.TemplateId = t->Id;
        // The quest carries its own copy of the template and session, so Advance and QuestTable
        // need not look them up in the content.
        quest.Template = Glimmets::Quest::QuestTemplate{t->Id, t->Type, t->Description};
        quest.SessionId = record.Id;
        quest.Session = record;
        quest.Reward = Between(t->reward[0], t->reward[1]) * session.rewardMultiplier;
        quest.CreatedAt = IsoUtc(now);
        quest.EndAt = record.EndAt;
        active.sessionType = session.Type;
        // Refresh compares this time point; the text in EndAt is only for the record.
        active.endAt = window.end;
        log.quests.push_back(std::move(active));
    }
}

std::vector<UserQuestProgress> QuestBook::Advance(QuestLog& log, const BattleReport& battle,
                                                  long long& medals) const {
    std::vector<UserQuestProgress> moved;
    for (auto& active : log.quests) {
        auto& quest = active.quest;
        int before = quest.Progress1;
        // Skipping finished quests is what keeps a reward from being paid a second time.
        if (before >= quest.Value1)
            continue;
        auto type = static_cast<QuestTemplateType>(quest.Template->Type);
        // Added in long long so that a large gain cannot overflow before it is capped below.
        long long after = before + Gain(type, battle, quest.Value2);
        // The set replaces the sum: wins with creatures 4, 7 and 4 give 1, 2 and 2, so the third
        // win leaves the quest unmoved.
        if (type == QuestTemplateType::WinXMatchWithXDifferentGlimmet) {
            if (battle.Won())
                active.wonWith.insert(battle.glimmyId);
            after = static_cast<long long>(active.wonWith.size());
        }
        // Capped at the target, 90 of 100 plus a gain of 50 gives 100, so the test for equality
        // below recognises a finished quest.
        quest.Progress1 = static_cast<int>(std::min<long long>(after, quest.Value1));
        if (quest.Progress1 == before)
            continue;
        if (quest.Progress1 == quest.Value1)
            medals += quest.Reward;
        UserQuestProgress progress;
        progress.UserId = quest.UserId;
        progress.QuestId = quest.QuestId;
        progress.TemplateId = quest.TemplateId;
        progress.Template = quest.Template;
        progress.SessionId = quest.SessionId;
        progress.Session = quest.Session;
        progress.Value1 = quest.Value1;
        progress.Value2 = quest.Value2;
        progress.Reward = quest.Reward;
        progress.BeforeProgress1 = before;
        progress.AfterProgress1 = quest.Progress1;
        // Battles do not change Progress2, so it reads the same before and after.
        progress.BeforeProgress2 = progress.AfterProgress2 = quest.Progress2;
        moved.push_back(std::move(progress));
    }
    return moved;
}

}  // namespace devserver
