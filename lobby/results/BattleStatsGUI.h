#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "lobby/results/BattleStatsData.h"

namespace Glimmets::BattleEnd {

class BattleStatElement;

// Four personal figures of the battle (rank, opponents eliminated, damage given, heal amount)
// that pop in one after another. Reads the battle's totals, so it must be filled before the end
// screen goes. No flow of the game opens it. Main thread; its tween dies with it.
class BattleStatsGUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _mainPanel;
    engine::Ref<engine::Transform> _header;
    engine::Ref<BattleStatElement> _battleRank;
    engine::Ref<BattleStatElement> _opponentEliminated;
    engine::Ref<BattleStatElement> _damageGiven;
    engine::Ref<BattleStatElement> _healAmount;

    // A negative rank is stored back as 0.
    void Init(BattleStatsData& statsData);
    void Begin();

    void OnDestroy() override { _scaleTween.Kill(); }

private:
    engine::Tween _scaleTween;
};

}  // namespace Glimmets::BattleEnd
