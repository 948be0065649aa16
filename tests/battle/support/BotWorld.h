#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/arena/MapBase.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/interfaces/IHazardParticle.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {

// A skill a test drives: a use records where it was aimed (none for a use at the skill's own
// target), starts the owner's skill use and the cooldown; the use ends by Complete and the
// cooldown by Ready, or both by themselves (after autoComplete seconds and the skill's Cooldown)
// when autoComplete is set.
class ScriptedSkill : public FakeSkill {
public:
    std::vector<std::optional<engine::Vector3>> uses;
    std::vector<engine::Vector3> usedFrom;
    std::optional<float> autoComplete;
    bool cooldownOnUse = true;

    void Use() override { Started(std::nullopt); }
    void Use(const engine::Vector3& attackPos) override { Started(attackPos); }
    void Complete();
    void Ready() { IsOnCooldown = false; }

private:
    void Started(std::optional<engine::Vector3> point);
    engine::Tween completion_;
    engine::Tween cooldown_;
};

// A hazard effect where the test puts it.
class FakeHazard : public engine::Behaviour, public IHazardParticle {
public:
    engine::Vector3 target{0.0f};
    engine::Vector3 HazardPosition() const override { return transform().position(); }
    engine::Vector3 HazardTargetPoint() const override { return target; }
};

// The battle world with a map built from a layout, the selected mode and the host's fame, and
// bots built from the bot template with a creature of three scripted skills.
class BotWorld {
public:
    using MakerFactory = std::function<AIDecisionMaker&(engine::GameObject&)>;

    BotWorld(const std::string& layout, GameModeType mode);
    ~BotWorld();

    // The signed-in user's fame.
    void SetFame(int fame);
    // A character of the bot template; skill ranges 1.5, 6 and 8 unless the case gives others.
    PvPAIStateMachine& MakeBot(
        const RivalSpec& spec,
        PvPCharacterStateMachine::PlayerTypes type = PvPCharacterStateMachine::PlayerTypes::localAI,
        MakerFactory maker = {});
    ScriptedSkill& SkillOf(PvPAIStateMachine& bot, int index);
    // The label of the bot's current state; "" without one.
    static std::string State(const PvPAIStateMachine& bot);

    BattleWorld battle;
    MapBase* map = nullptr;
    engine::GameObject* skillParent = nullptr;

private:
    std::vector<Rival> rivals_;
};

}  // namespace Glimmets::PvP::testing
