#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "online/quest/Quest.h"

namespace Glimmets {
class MiniDescriptionController;
namespace PvP::UI {
class TweenUIFlow;
}
namespace Quest {
class QuestCard;
}
}  // namespace Glimmets

namespace Omber::Common::PageSwiper {
class PageSwiper;
}

namespace Glimmets::BattleEnd {

class EndgamePanel;

// The quest cards of the end screen, built from the battle result's reply and filled one after
// another (the first two animated, the rest at once); then the medals of the quests this battle
// completed and those of the battle fly into the fame bar. Main thread; its sequence dies with it.
class EndgameQuestGUI : public engine::Behaviour {
public:
    engine::Ref<Omber::Common::PageSwiper::PageSwiper> _pageSwiper;
    engine::Ref<engine::Transform> _header;
    engine::Prefab _questCardTemplate;
    engine::Ref<engine::Transform> _questsParent;
    engine::Ref<engine::GameObject> _questPanel;
    engine::Ref<PvP::UI::TweenUIFlow> _uiFlow;
    int _medalCountPerParticle = 3;
    engine::Ref<EndgamePanel> _endgamePanel;
    engine::Ref<engine::Transform> _medalExitPoint;
    engine::Ref<engine::Transform> _buttonsParent;
    engine::Ref<MiniDescriptionController> _questMiniDescriptionController;

    void Init(const std::vector<Quest::Quest>& quests);
    // Fills the cards, or with none sends the battle's medals at once.
    void Begin();
    void FillCard();
    void OnFillComplete(int gainedMedal);
    void SendMedalsToTrophyButton();
    void OnAllQuestsCompleted() { SendMedalsToTrophyButton(); }
    void InitializeTrophyGUI() { SendMedalsToTrophyButton(); }

    const std::vector<engine::Ref<Quest::QuestCard>>& QuestCards() const { return _questCards; }
    int TotalGainedMedal() const { return _totalGainedMedal; }

    void OnDestroy() override { _cardCreationSeq.Kill(); }

private:
    std::vector<engine::Ref<Quest::QuestCard>> _questCards;
    engine::Sequence _cardCreationSeq;
    int _unlockingCardIndex = 0;
    int _totalGainedMedal = 0;
};

}  // namespace Glimmets::BattleEnd
