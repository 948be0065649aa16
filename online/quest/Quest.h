#pragma once

#include <array>
#include <memory>
#include <string>

#include "online/protocol/QuestRecords.h"
#include "online/quest/QuestData.h"

namespace Glimmets {
class UserDataService;
}

namespace Glimmets::Quest {

// A quest to show: its targets, reward, text and progress.
class Quest {
public:
    std::shared_ptr<const Glimmets::Quest::QuestData> QuestData;
    std::array<int, 2> Values{};
    int Reward = 0;
    std::string Description;
    // The progress now, or before the battle for a battle result's quests.
    std::array<int, 2> Progresses{};
    // The progress after the battle (a battle result's quests only).
    std::array<int, 2> AfterProgresses{};
    // When the quest ends, ISO 8601 (loaded quests only).
    std::string EndAt;

    // Replaces each "*" of the template text, in order, by the value of its placeholder shown as
    // its main type says; a placeholder without a value or main type becomes the empty text.
    // Creature and game-mode names come from the session's user data.
    void SetDescription(const std::string& unprocessedDescription, const UserDataService* userData);
};

// The quest of a loaded record or of a battle result's progress record.
Quest CreateQuest(const UserQuest& record, std::shared_ptr<const QuestData> questData,
                  const UserDataService* userData);
Quest CreateQuest(const UserQuestProgress& record, std::shared_ptr<const QuestData> questData,
                  const UserDataService* userData);

}  // namespace Glimmets::Quest
