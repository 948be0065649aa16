/*
 * Sets up a tutorial character around its creature and takes it down again at death. Set-up
 * subscribes to the freeze event, prepares evolution for the player and the bot, notes the
 * creature for hiding, then applies speed, skills and hitbox. GlimmetController must therefore be
 * assigned beforehand, or those creature steps are skipped. Death hides the noted objects, plays
 * the creature's effect and closes the health panel; destruction ends the subscription.
 */
#include "tutorial/characters/TutorialCharacterStateMachine.h"

#include "engine/Prefab.h"
#include "engine/math/Quaternions.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/FindService.h"
#include "online/config/RemoteConfig.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterHealthController.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/dummy/PractiseDummyStateMachine.h"
#include "tutorial/evolution/GlimmetTutorialEvolveController.h"
#include "tutorial/joysticks/TutorialEvolveButton.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {
namespace {

constexpr int kBotEvolveLevel = 2;

}  // namespace

void TutorialCharacterStateMachine::GetServices() {
    _freezeBattleEvent = FindService<FreezeBattleEvent>();
    // A token of 0 means not subscribed, so calling this again doesn't subscribe twice.
    if (_freezeBattleEvent && !_freezeToken)
        _freezeToken = _freezeBattleEvent->Subscribe(
            [this](bool frozen) { OnFreezeStateChanged(frozen); }, this);
}

void TutorialCharacterStateMachine::InitializeWithGlimmet() {
    GetServices();
    auto* creature = GlimmetController.Get();
    // The practise dummy gets no evolution set-up, but the steps after this block still apply to
    // it.
    if (!GetType<PractiseDummyStateMachine>() && creature) {
        auto* evolve = creature->GlimmetTutorialEvolveController.Get();
        const bool isPlayer = GetType<TutorialPlayerStateMachine>() != nullptr;
        if (evolve) {
            // The level is assigned ahead of Init, so Init finds the right starting form. The
            // player's comes from the remote config, the bot's is fixed.
            evolve->EvolveLevel =
                isPlayer
                    ? RemoteConfig::GetInstance().GetRemoteIntValue("all_glimmet_start_level_index")
                    : kBotEvolveLevel;
            evolve->Init(*this, *creature);
        }
        if (isPlayer && TutorialEvolveButton::instance) {
            TutorialEvolveButton::instance->Init(*creature, *this);
            if (evolve && TutorialEvolveButton::instance->EvolutionButton)
                TutorialEvolveButton::instance->EvolutionButton->OnClickEvolution.Add(
                    evolve, &GlimmetTutorialEvolveController::Evolve);
        }
    }
    // Noted here so that DisableObjectsOnDeath hides the creature when the character dies.
    if (creature)
        _disabledObjectsOnDeath.emplace_back(&creature->gameObject());
    SetStats();
    SetHitbox();
}

void TutorialCharacterStateMachine::SetStats() {
    // Goes through the virtual setter, so the bot's override also passes the speed to its
    // navigation agent.
    SetMovementSpeed(MovementSpeed);
    auto* creature = GlimmetController.Get();
    if (!creature)
        return;
    const auto& skillData = creature->PersistentData.SkillData;
    // Skills and their data are matched by index, and a skill beyond the data gets default values:
    // with four skills and three entries, the fourth does. An empty skill slot is skipped without
    // shifting the others. Team 1 counts as ally, any other number as enemy.
    for (std::size_t i = 0; i < creature->Skills.size(); ++i)
        if (creature->Skills[i])
            creature->Skills[i]->Init(*this,
                                      i < skillData.size() ? skillData[i] : PvPGlimmetSkillData{},
                                      Team == 1 ? SkillTeam::ally : SkillTeam::enemy);
}

void TutorialCharacterStateMachine::DisableObjectsOnDeath() {
    for (const auto& object : _disabledObjectsOnDeath)
        if (object)
            object->SetActive(false);
}

void TutorialCharacterStateMachine::OnDeath() {
    DisableObjectsOnDeath();
    auto* creature = GlimmetController.Get();
    if (creature && creature->DeathParticle) {
        // The effect hangs on the character, not on the creature, whose object has just been
        // switched off and would hide it.
        engine::GameObject& effect = engine::Instantiate(*creature->DeathParticle, &transform());
        effect.transform().SetLocalPosition(engine::Vector3(0.0f));
        effect.transform().SetLocalRotation(engine::Quat::Euler(-90, 0, 0));
    }
    if (CombatController && CombatController->CharacterHealthController)
        CombatController->CharacterHealthController->Disable();
    // Set last, so code called by the steps above still reads the character as alive.
    IsDead = true;
}

// Returns a fraction, not a number up to 100: 50 of 200 gives 0.25. It isn't clamped, so -15 of
// 100 gives -0.15; without a health controller or starting health it is 0.
float TutorialCharacterStateMachine::GetHealthPercent() const {
    auto* combat = CombatController.Get();
    auto* health = combat ? combat->CharacterHealthController.Get() : nullptr;
    return health && health->StartingHealth > 0 ? health->Health / health->StartingHealth : 0.0f;
}

// The subscribed callback holds this object's address, so it has to be removed before the object
// is gone.
void TutorialCharacterStateMachine::OnDestroy() {
    if (_freezeBattleEvent && _freezeToken)
        _freezeBattleEvent->UnSubscribe(_freezeToken);
    _freezeToken = 0;
}

}  // namespace Glimmets::PvP::Tutorial
