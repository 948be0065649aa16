#pragma once

#include <string>
#include <vector>

namespace Glimmets::PvP {

// One message of a chat with the language model: role "system", "user" or "assistant".
struct ChatMessage {
    std::string role;
    std::string content;

    ChatMessage(std::string r, std::string m) : role(std::move(r)), content(std::move(m)) {}
    bool operator==(const ChatMessage&) const = default;
};

// What the chat tells of one skill.
struct SkillFigures {
    float Range = 0;
    float Damage = 0;
    float Cooldown = 0;
};

// The opening system messages of a chat with a creature: fixed instructions, its name and one
// line per skill with its range, damage and cooldown.
std::vector<ChatMessage> OpeningMessages(const std::string& assetCode,
                                         const std::vector<SkillFigures>& skills);

// The wire form of a conversation: a compact JSON array of {"role", "content"} objects.
std::string ChatJson(const std::vector<ChatMessage>& messages);

}  // namespace Glimmets::PvP
