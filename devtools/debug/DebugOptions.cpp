/*
 * Walks the players of the current battle and toggles the labels of the bots among them; without a
 * service or roster it does nothing.
 */
#include "devtools/debug/DebugOptions.h"

#include "battle/bots/PvPAIStateMachine.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/GameObject.h"

namespace Glimmets::PvP {

void DebugOptions::OpenAIStates() {
    auto* service = PvPControllerService::Current();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    if (!roster)
        return;
    for (const auto& [id, ref] : roster->AllPlayers) {
        // Players that are not bots, and bots without a label, are passed over.
        auto* bot = ref ? ref->GetType<PvPAIStateMachine>() : nullptr;
        if (auto* label = bot ? bot->StateCanvas.Get() : nullptr)
            label->SetActive(!label->activeInHierarchy());
    }
}

}  // namespace Glimmets::PvP
