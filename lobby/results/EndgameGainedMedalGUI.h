#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::BattleEnd {
class EndgameTrophyGUI;
}

namespace Glimmets::PvP::UI {

class TweenUIFlow;

// The medals won in the battle ("+N", or "−N" for a loss of fame) and their flight into the fame
// bar. Main thread; its tween dies with it.
class EndgameGainedMedalGUI : public engine::Behaviour {
public:
    int GainedMedalCount = 0;
    int BaseMedalCount = 0;
    engine::Ref<engine::TextLabel> _gainedMedalText;
    engine::Ref<engine::Transform> _panel;
    engine::Ref<engine::Transform> _medalExitPoint;

    void Init(int baseMedal, int gainedMedal);
    void SetText();
    // Scales the panel in.
    void Begin();
    void BeginImmediate();
    void GainMedal(int gainedMedal);
    // Flies the gained medals, perParticle a particle, into the bar; a count of 0 or less flies
    // nothing.
    void SendMedalsToTrophyButton(int medalCountPerParticle, TweenUIFlow& uiFlow,
                                  BattleEnd::EndgameTrophyGUI& endgameTrophyGUI);

    void OnDestroy() override { _scaleTween.Kill(); }

private:
    engine::Tween _scaleTween;
};

}  // namespace Glimmets::PvP::UI
