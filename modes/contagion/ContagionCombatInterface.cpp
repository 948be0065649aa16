/*
 * Runs the Contagion HUD from two inputs, the start message and death events. Both change roles
 * through the elements and then recount, so the two labels are derived from the element flags and
 * no separate tally is kept. A healthy death also schedules a delayed revival, which turns the
 * element sick and recounts again.
 */
#include "modes/contagion/ContagionCombatInterface.h"

#include <algorithm>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "modes/framework/HudWidgets.h"

namespace Glimmets {

using PvP::UI::HudWidgets::SetText;

void ContagionCombatInterface::OnInit() {
    Listen<PvP::GlimmetDeadEvent>([this](PvP::GlimmetDeathInfo info) { OnGlimmetDead(info); },
                                  PvP::UI::Until::Destroyed);
    // The elements must exist before roles are given, because SetCharactersRole looks up each
    // target by id.
    elements_.Build(Characters(), Player(), Indicators);
    const auto* start = StartMessage();
    SetCharactersRole(start ? start->targets : std::vector<Target>{});
    clock_.SetCountdownTime(start ? static_cast<float>(start->roundTime) : 0);
    _roundTimer = PvP::UI::RoundClock::StartTimer(
        *this, [this] { SetText(_roundCountDown, clock_.BaseText()); });
}

void ContagionCombatInterface::SetCharactersRole(const std::vector<Target>& targets) {
    for (const auto& target : targets)
        if (auto* element = elements_.FindById(target.id))
            element->SetCharacterRole(true, false);
    SetSickCount();
}

void ContagionCombatInterface::SetSickCount() {
    int sick = 0;
    int healthy = 0;
    elements_.ForEach([&](const ContagionInterfaceElement& element) {
        if (!element.IsDie)
            ++(element.IsContagion ? sick : healthy);
    });
    SetText(_sickCountText, std::to_string(sick));
    SetText(_healtyPlayerCountText, std::to_string(healthy));
}

void ContagionCombatInterface::OnGlimmetDead(const PvP::GlimmetDeathInfo& info) {
    auto* dead = info.DeadGlimmet.Get();
    auto* element = elements_.Find(dead);
    // A character already out is ignored, so a repeated death event during the 1.25 s wait cannot
    // schedule a second comeback.
    if (!element || element->IsDie)
        return;
    // Read before the role changes, because SetCharacterRole(false, true) clears IsContagion.
    bool wasSick = element->IsContagion;
    element->SetCharacterRole(false, true);
    if (!wasSick)
        SpawnAIFromAI(*dead);
    SetSickCount();
}

void ContagionCombatInterface::SpawnAIFromAI(PvP::PvPCharacterStateMachine& character) {
    engine::Ref<PvP::PvPCharacterStateMachine> ref = &character;
    engine::Tweens::DelayedCall(*this, kComebackSeconds, [this, ref] {
        auto* element = elements_.Find(ref.Get());
        // Find returns null for a null ref, so this return also guards the uses of ref below.
        if (!element)
            return;
        ref->Revive(ref->transform().position());
        element->SetCharacterRole(true, false);
        engine::Log::Info("Contagion: user " + std::to_string(ref->Id) + " came back sick");
        SetSickCount();
    });
}

}  // namespace Glimmets
