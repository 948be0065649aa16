/*
 * Keeps the medals gained in a battle, shows them with their sign and passes them on to the trophy
 * bar. Init hides the panel and sets the counts, then Begin scales it in or BeginImmediate shows
 * it at once. GainMedal adds to the count, and SendMedalsToTrophyButton sends the count as it
 * stands, so additions have to come before it.
 */
#include "lobby/results/EndgameGainedMedalGUI.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "lobby/results/EndgameTrophyGUI.h"
#include "lobby/results/RevealTweens.h"
#include "lobby/rewards/FlowValues.h"
#include "lobby/rewards/TweenUIFlow.h"

namespace Glimmets::PvP::UI {

void EndgameGainedMedalGUI::Init(int baseMedal, int gainedMedal) {
    if (_panel)
        _panel->SetLocalScale(engine::Vector3(0.0f));
    BaseMedalCount = baseMedal;
    GainedMedalCount = gainedMedal;
    SetText();
}

void EndgameGainedMedalGUI::SetText() {
    if (!_gainedMedalText)
        return;
    // A loss of fame shows with a true minus sign, not as "+-N".
    _gainedMedalText->SetText(GainedMedalCount < 0 ? "\u2212" + std::to_string(-GainedMedalCount)
                                                   : "+" + std::to_string(GainedMedalCount));
}

void EndgameGainedMedalGUI::Begin() {
    if (_panel)
        _scaleTween = BattleEnd::ScaleIn(*_panel, engine::Ease::OutBack);
}

void EndgameGainedMedalGUI::BeginImmediate() {
    if (_panel)
        _panel->SetLocalScale(engine::Vector3(1.0f));
}

void EndgameGainedMedalGUI::GainMedal(int gainedMedal) {
    GainedMedalCount += gainedMedal;
    SetText();
}

void EndgameGainedMedalGUI::SendMedalsToTrophyButton(int medalCountPerParticle, TweenUIFlow& uiFlow,
                                                     BattleEnd::EndgameTrophyGUI& bar) {
    // With no gain or a loss nothing is sent, and the bar gets no call from here.
    if (GainedMedalCount <= 0)
        return;
    const engine::Vector3 from =
        _medalExitPoint ? _medalExitPoint->position() : transform().position();
    // The handler tests this Ref on each call; a captured plain reference would dangle if the bar
    // were destroyed before a value arrives.
    engine::Ref<BattleEnd::EndgameTrophyGUI> target(&bar);
    uiFlow.Use<int>(
        {from.x, from.y},
        [target](int medals) {
            if (target)
                target->GainFame(medals);
        },
        FlowValues(GainedMedalCount, medalCountPerParticle));
}

}  // namespace Glimmets::PvP::UI
