/*
 * Builds the system messages that open a chat and turns a list of messages into JSON text. The
 * order of the list is the order of the conversation, and both functions keep it.
 */
#include "devtools/test_scene/ChatMessage.h"

#include <nlohmann/json.hpp>

#include "devtools/DecimalText.h"

namespace Glimmets::PvP {

std::vector<ChatMessage> OpeningMessages(const std::string& assetCode,
                                         const std::vector<SkillFigures>& skills) {
    std::vector<ChatMessage> messages{
        {"system", "Don't mention you are an AI language"},
        {"system", "Act like you are a game character"},
        {"system", "Your name is " + assetCode},
        {"system", "Your have 3 skills"},
    };
    // Skills are numbered from 1 in the order given; an empty list leaves just the four fixed
    // messages.
    int number = 1;
    for (const SkillFigures& skill : skills)
        messages.emplace_back("system", "#" + std::to_string(number++) + " skill is has range " +
                                            DecimalText(skill.Range) + " units and it can damage " +
                                            DecimalText(skill.Damage) + " with a cooldown " +
                                            DecimalText(skill.Cooldown));
    return messages;
}

std::string ChatJson(const std::vector<ChatMessage>& messages) {
    // The ordered type keeps role before content, where the plain one would sort the keys. One
    // user message "Hi" gives [{"role":"user","content":"Hi"}], and an empty list gives [].
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const ChatMessage& message : messages)
        array.push_back({{"role", message.role}, {"content", message.content}});
    return array.dump();
}

}  // namespace Glimmets::PvP
