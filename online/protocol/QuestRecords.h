/*
 * Records for quests as the backend sends them, and for what a battle changed in them. A user's
 * quest and a battle's quest progress each carry the ids of a template and a session, plus
 * optional copies of both records. As with the other JSON records, the Fields() tuples decide
 * which keys are read and written and in what order. Type codes are stored as plain ints, and the
 * enums here give names to their values.
 */
#pragma once

#include <string>

#include "online/protocol/Json.h"

// The backend's quest records: the quests of "/userQuest/get" and the progress of a battle result.
namespace Glimmets::Quest {

// Starts at 1, so the default 0 of QuestSession::Type matches no entry.
enum class QuestSessionType { Daily = 1, Weekly = 2, Season = 3 };

// How the value of one placeholder of a quest text is shown.
enum class QuestMainType { Number = 0, Glimmet = 1, GameMode = 2, Skill = 3 };

// The numbers are the codes found in QuestTemplate::Type, so existing entries must keep theirs.
// They run from 1 to 25 without a gap.
enum class QuestTemplateType {
    PlayXMatch = 1,
    PlayXMatchWithXGlimmet = 2,
    DealXDamage = 3,
    DealXDamageWithXGlimmet = 4,
    DealXDamageInXGame = 5,
    RematchXTime = 6,
    RematchXTimeWithXGlimmet = 7,
    WinXMatch = 8,
    WinXMatchWithXGlimmet = 9,
    WinXMatchWithXDifferentGlimmet = 10,
    DefeatXEnemy = 11,
    DefeatXEnemyWithXGlimmet = 12,
    DealXDamageWithXSkill = 13,
    WinXRoundInDuel = 14,
    WinXRoundWithXGlimmetInDuel = 15,
    WinXStarInWanted = 16,
    WinXStarInWantedWithXGlimmet = 17,
    HealX = 18,
    HealXWithXGlimmet = 19,
    BeOnRageXSecond = 20,
    BeOnRageXSecondWithXGlimmet = 21,
    BestPlayerXMatch = 22,
    BestPlayerXMatchWithXGlimmet = 23,
    NoDeathXMatch = 24,
    WinXMatchOnXGameMode = 25,
};

// The kind and wording of a quest, nested in both UserQuest and UserQuestProgress.
struct QuestTemplate {
    int Id = 0;
    // Reading does not compare the code with the enum: a missing key leaves 0 and an unknown 26 is
    // stored as it is, so code that switches on it needs a default case.
    int Type = 0;             // a QuestTemplateType code
    std::string Description;  // one "*" per value

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Id", &QuestTemplate::Id),
                               Json::F("Type", &QuestTemplate::Type),
                               Json::F("Description", &QuestTemplate::Description));
    }
};

// The period a quest belongs to, nested in the same two records as QuestTemplate.
struct QuestSession {
    int Id = 0;
    int Type = 0;  // a QuestSessionType code
    std::string Title;
    int OnDay = 0;
    // Both times stay as texts and are empty when the key is missing or null, so check for that
    // before parsing them.
    std::string StartAt;
    std::string EndAt;

    static constexpr auto Fields() {
        using S = QuestSession;
        return std::make_tuple(Json::F("Id", &S::Id), Json::F("Type", &S::Type),
                               Json::F("Title", &S::Title), Json::F("OnDay", &S::OnDay),
                               Json::F("StartAt", &S::StartAt), Json::F("EndAt", &S::EndAt));
    }
};

// One quest of the user; the dates are ISO 8601 texts.
struct UserQuest {
    int UserId = 0;
    int QuestId = 0;
    int Progress1 = 0;
    int Progress2 = 0;
    int Value1 = 0;
    int Value2 = 0;
    // Read separately from Template, so the id can be set while Template is none. Nothing here
    // checks that it equals Template->Id.
    int TemplateId = 0;
    std::optional<QuestTemplate> Template;
    int SessionId = 0;
    // Test this before use: a missing or null key leaves it none, whatever SessionId says.
    std::optional<QuestSession> Session;
    int Reward = 0;
    std::string CreatedAt;
    // A separate value from Session->EndAt; reading one does not fill the other.
    std::string EndAt;

    static constexpr auto Fields() {
        using Q = UserQuest;
        return std::make_tuple(Json::F("UserId", &Q::UserId), Json::F("QuestId", &Q::QuestId),
                               Json::F("Progress1", &Q::Progress1),
                               Json::F("Progress2", &Q::Progress2), Json::F("Value1", &Q::Value1),
                               Json::F("Value2", &Q::Value2), Json::F("TemplateId", &Q::TemplateId),
                               Json::F("Template", &Q::Template),
                               Json::F("SessionId", &Q::SessionId), Json::F("Session", &Q::Session),
                               Json::F("Reward", &Q::Reward), Json::F("CreatedAt", &Q::CreatedAt),
                               Json::F("EndAt", &Q::EndAt));
    }
};

// The progress a battle made on one quest.
struct UserQuestProgress {
    int UserId = 0;
    int QuestId = 0;
    int TemplateId = 0;
    std::optional<QuestTemplate> Template;
    int SessionId = 0;
    std::optional<QuestSession> Session;
    int Value1 = 0;
    int Value2 = 0;
    int Reward = 0;
    // Both ends of the change are carried instead of the difference: 3 before and 5 after mean a
    // gain of 2.
    int BeforeProgress1 = 0;
    int AfterProgress1 = 0;
    int BeforeProgress2 = 0;
    int AfterProgress2 = 0;

    static constexpr auto Fields() {
        using P = UserQuestProgress;
        return std::make_tuple(
            Json::F("UserId", &P::UserId), Json::F("QuestId", &P::QuestId),
            Json::F("TemplateId", &P::TemplateId), Json::F("Template", &P::Template),
            Json::F("SessionId", &P::SessionId), Json::F("Session", &P::Session),
            Json::F("Value1", &P::Value1), Json::F("Value2", &P::Value2),
            Json::F("Reward", &P::Reward), Json::F("BeforeProgress1", &P::BeforeProgress1),
            Json::F("AfterProgress1", &P::AfterProgress1),
            Json::F("BeforeProgress2", &P::BeforeProgress2),
            Json::F("AfterProgress2", &P::AfterProgress2));
    }
};

// Battle-result values under short keys; declared, never filled or sent.
struct UserQuestBody {
    int Skill3DamageCount = 0;
    int GameMode = 0;
    int WonRoundCount = 0;
    int WonStarCount = 0;
    int HealCount = 0;
    int RageTime = 0;
    bool IsBestPlayer = false;
    bool IsDead = false;

    static constexpr auto Fields() {
        using B = UserQuestBody;
        // The keys differ from the member names here, so renaming a member is harmless while
        // changing a key alters the JSON. Note that "id" holds the boolean IsDead, not an
        // identifier, and a number under it would be refused on reading.
        return std::make_tuple(Json::F("s3d", &B::Skill3DamageCount), Json::F("gm", &B::GameMode),
                               Json::F("wrc", &B::WonRoundCount), Json::F("wsc", &B::WonStarCount),
                               Json::F("hc", &B::HealCount), Json::F("brc", &B::RageTime),
                               Json::F("ibp", &B::IsBestPlayer), Json::F("id", &B::IsDead));
    }
};

}  // namespace Glimmets::Quest
