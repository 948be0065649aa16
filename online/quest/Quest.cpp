/*
 * Turns quest records into quests ready to show, with the placeholders of their text filled in.
 * Both CreateQuest overloads copy the numbers first and then call SetDescription, which reads
 * QuestData and Values, so those two must be set before it. Each placeholder goes through
 * Replacement, which picks the wording by main type and asks the user data for names.
 */
#include "online/quest/Quest.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "online/user/UserDataService.h"

namespace Glimmets::Quest {
namespace {

// Takes an optional because a looked-up code may be absent; that case becomes the empty text.
std::string UpperCase(std::optional<std::string> text) {
    if (!text)
        return "";
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(text->begin(), text->end(), text->begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return *text;
}

std::string SkillName(int value) {
    switch (value) {
        case 0:
            return "BASIC";
        case 1:
            return "PRIMARY";
        case 2:
            return "SECONDARY";
        default:
            return "";
    }
}

std::string Replacement(QuestMainType type, int value, const UserDataService* userData) {
    switch (type) {
        case QuestMainType::Number:
            return std::to_string(value);
        case QuestMainType::Glimmet:
            // Without user data the name becomes empty, while numbers and skills can still be
            // shown.
            return userData ? UpperCase(userData->GetGlimmetAssetCodeWithId(value)) : "";
        case QuestMainType::GameMode:
            return userData ? UpperCase(userData->GetGameModeCodeWithId(value)) : "";
        case QuestMainType::Skill:
            return SkillName(value);
    }
    // Reached only by a main type outside the four cases above.
    return "";
}

std::string TemplateText(const std::optional<QuestTemplate>& questTemplate) {
    return questTemplate ? questTemplate->Description : "";
}

}  // namespace

void Quest::SetDescription(const std::string& unprocessedDescription,
                           const UserDataService* userData) {
    std::string text = unprocessedDescription;
    std::size_t from = 0;
    // With main types Number and Skill and Values {3, 1}, "Win * as *" first becomes "Win 3 as *"
    // and then "Win 3 as PRIMARY". A third "*" would have j = 2, beyond the two Values, and would
    // be removed.
    for (std::size_t j = 0;; ++j) {
        std::size_t at = text.find('*', from);
        if (at == std::string::npos)
            break;
        std::string replacement;
        if (QuestData && j < Values.size() && j < QuestData->MainTypes.size())
            replacement = Replacement(QuestData->MainTypes[j], Values[j], userData);
        text.replace(at, 1, replacement);
        // Searching on after the replacement keeps a "*" inside it from being taken.
        from = at + replacement.size();
    }
    Description = std::move(text);
}

Quest CreateQuest(const UserQuest& record, std::shared_ptr<const QuestData> questData,
                  const UserDataService* userData) {
    Quest quest;
    quest.QuestData = std::move(questData);
    quest.Values = {record.Value1, record.Value2};
    quest.Reward = record.Reward;
    quest.Progresses = {record.Progress1, record.Progress2};
    quest.EndAt = record.EndAt;
    quest.SetDescription(TemplateText(record.Template), userData);
    return quest;
}

Quest CreateQuest(const UserQuestProgress& record, std::shared_ptr<const QuestData> questData,
                  const UserDataService* userData) {
    Quest quest;
    quest.QuestData = std::move(questData);
    quest.Values = {record.Value1, record.Value2};
    quest.Reward = record.Reward;
    // A progress record has two pairs: the one before the battle fills Progresses and the one
    // after it fills AfterProgresses. EndAt stays empty here.
    quest.Progresses = {record.BeforeProgress1, record.BeforeProgress2};
    quest.AfterProgresses = {record.AfterProgress1, record.AfterProgress2};
    quest.SetDescription(TemplateText(record.Template), userData);
    return quest;
}

}  // namespace Glimmets::Quest
