/*
 * Tests the chat with a creature in the test scene, from the opening messages and their JSON form
 * to the panel that sends them over a fake HTTP client. OpenChatPanel fills the history with the
 * opening, and Chat sends that history with the typed text added. Only a successful reply adds the
 * user's message and the answer to the history. A reply has to be scripted before Chat is called,
 * which Send takes care of.
 */
#include <nlohmann/json.hpp>

#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/interfaces/Skill.h"
#include "devtools/test_scene/ChatMessage.h"
#include "engine/GameObject.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"
#include "tests/devtools/TestSceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using engine::LogLevel;

TEST(ChatMessageTest, TheOpeningNamesTheCreatureAndEachSkillWhateverItsCount) {
    const auto messages = OpeningMessages("Croco", {{2.5f, 10, 1}, {7, 0.25f, 12.5f}});
    // The count reads 3 although two skills are given, so it does not follow the list, while each
    // skill gets a line of its own. Numbers are written without trailing zeros: 10 and 0.25.
    const std::vector<ChatMessage> expected = {
        {"system", "Don't mention you are an AI language"},
        {"system", "Act like you are a game character"},
        {"system", "Your name is Croco"},
        {"system", "Your have 3 skills"},
        {"system", "#1 skill is has range 2.5 units and it can damage 10 with a cooldown 1"},
        {"system", "#2 skill is has range 7 units and it can damage 0.25 with a cooldown 12.5"},
    };
    EXPECT_EQ(messages, expected);
}

TEST(ChatMessageTest, TheWireFormIsACompactArrayOfRoleAndContent) {
    // Quotes in the content are escaped, and the role comes before the content.
    EXPECT_EQ(ChatJson({{"system", "a \"b\""}, {"user", "hi"}}),
              R"([{"role":"system","content":"a \"b\""},{"role":"user","content":"hi"}])");
    EXPECT_EQ(ChatJson({}), "[]");
}

class ChatPanelTest : public TestSceneWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTestScene());
        LoadMapAndWait(6);
    }

    // Skill slots can be empty; only filled ones are counted, as only they get an opening line.
    std::size_t SkillCount() {
        std::size_t count = 0;
        for (const auto& skill : roster().InstantiatedPlayer->GlimmetController->Skills)
            count += skill ? 1 : 0;
        return count;
    }
    // The conversation sent with the last "/chat" request.
    nlohmann::json LastChat() {
        // Searches from the newest request back and parses the value of the first form field. If
        // none fits, the result is a null JSON value of size 0, which fails the size check in the
        // test.
        for (auto it = http->Requests().rbegin(); it != http->Requests().rend(); ++it)
            if (it->url.ends_with("/chat") && it->form && !it->form->empty())
                return nlohmann::json::parse(it->form->front().second);
        return nullptr;
    }
    void Send(const std::string& text, platform::FakeHttpReply reply) {
        http->Script("/chat", std::move(reply));
        settings->chatInputField->SetText(text);
        settings->Chat();
        // Gives the scripted reply time to arrive and be handled.
        world.Frames(2);
    }
};

TEST_F(ChatPanelTest, TheChatNeedsAPlayer) {
    settings->OpenChatPanel();
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Choose a glimmet first to chat with!"));
    EXPECT_FALSE(settings->ChatPanel->activeSelf());
}

TEST_F(ChatPanelTest, AnExchangeGrowsTheConversationOnlyOnSuccess) {
    settings->LoadGlimmet("Bubo");
    settings->OpenChatPanel();
    EXPECT_TRUE(settings->ChatPanel->activeSelf());
    EXPECT_FALSE(settings->SettingsPanel->activeSelf());
    // Four fixed lines plus one per skill: three skills make 7.
    const std::size_t opening = 4 + SkillCount();
    ASSERT_EQ(settings->chatHistory.size(), opening);
    EXPECT_EQ(settings->chatHistory[2].content, "Your name is Bubo");

    settings->chatInputField->SetText("");
    settings->Chat();
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "Type something to send!"));

    // A failed exchange leaves the history as it was, so a retry does not send the message twice.
    Send("hello", {.status = 500, .reason = "Internal Server Error", .body = "{}"});
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Chat fail: "));
    EXPECT_EQ(settings->chatHistory.size(), opening);
    EXPECT_EQ(settings->chatText->text(), "");
    EXPECT_EQ(settings->chatInputField->text(), "hello") << "kept for another try";

    Send("hello <b>", {.body = "I am Bubo"});
    const auto sent = LastChat();
    // The request already carries the new message, one more than the opening; the history grows by
    // two once the answer is in.
    ASSERT_EQ(sent.size(), opening + 1);
    EXPECT_EQ(sent.back()["role"], "user");
    EXPECT_EQ(sent.back()["content"], "hello <b>");
    ASSERT_EQ(settings->chatHistory.size(), opening + 2);
    EXPECT_EQ(settings->chatHistory[opening], ChatMessage("user", "hello <b>"));
    EXPECT_EQ(settings->chatHistory[opening + 1], ChatMessage("assistant", "I am Bubo"));
    EXPECT_EQ(settings->chatInputField->text(), "");
    // The label shows the user's text escaped, so "<b>" is not taken as markup, while the history
    // and the request keep it as typed.
    EXPECT_EQ(settings->chatText->text(),
              "You: " + engine::TextLabel::Escape("hello <b>") + "\nBubo: I am Bubo\n\n");

    settings->CloseChatPanel();
    EXPECT_FALSE(settings->ChatPanel->activeSelf());
    settings->OpenChatPanel();
    EXPECT_EQ(settings->chatHistory.size(), opening) << "a fresh conversation";
}

}  // namespace
}  // namespace Glimmets::PvP::testing
