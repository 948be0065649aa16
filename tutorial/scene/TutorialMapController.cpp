/*
 * Brings the player and later the bot into the fight. Init looks up the scene service and keeps it
 * for InstantiateBot, which uses the stored reference and does no lookup of its own. Init must
 * therefore run first, or the bot is set up without joining the combat list.
 */
#include "tutorial/scene/TutorialMapController.h"

#include "foundation/services/FindService.h"
#include "tutorial/bot/TutorialAiDecisionMaker.h"
#include "tutorial/bot/TutorialAiStateMachine.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialSceneHolders.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {

void TutorialMapController::Init() {
    // Stored before the player check, so the bot can still be listed when there is no player.
    _tutorialControllerService = FindService<TutorialControllerService>();
    auto* service = _tutorialControllerService.Get();
    if (!Player)
        return;
    if (service && service->CombatController)
        service->CombatController->AllPlayers.emplace_back(Player.Get());
    Player->InitializeWithGlimmet();
    // Use() returns at once while AutoUseLock is set, so a skill left locked would ignore a tap.
    if (auto* creature = Player->GlimmetController.Get())
        for (const auto& skill : creature->Skills)
            if (skill)
                skill->AutoUseLock = false;
}

void TutorialMapController::InstantiateBot() {
    if (!Bot)
        return;
    Bot->InitializeWithGlimmet();
    if (Bot->DecisionMaker)
        Bot->DecisionMaker->Init(Bot.Get());
    auto* service = _tutorialControllerService.Get();
    if (service && service->CombatController)
        service->CombatController->AllPlayers.emplace_back(Bot.Get());
}

}  // namespace Glimmets::PvP::Tutorial
