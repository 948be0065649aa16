#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "lobby/quests/QuestTime.h"
#include "online/quest/Quest.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
class QuestService;
namespace PvPBase::TrophyRoad {
class TrophyButton;
}
}  // namespace Glimmets

namespace Glimmets::Quest {

// The quests screen: the daily, weekly and season quests as cards, the time left of the daily
// quests and the trophy button. Main thread. Cards are made once the quest service is up to
// date, again on opening after a reload, and once more after a daily period has ended and its
// reload is in. End times are compared in UTC.
class QuestController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _questsCanvas;
    engine::Ref<engine::Transform> _dailyQuestParent;
    engine::Ref<engine::Transform> _weeklyQuestParent;
    engine::Ref<engine::Transform> _seasonQuestParent;
    // Its root carries a QuestCard.
    engine::Prefab _questCardTemplate;
    engine::Prefab _emptyQuestCardTemplate;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<PvPBase::TrophyRoad::TrophyButton> _trophyRoadButton;
    engine::Ref<engine::TextLabel> _remainingDailyQuestTime;

    // From the lobby's start, after the trophy road: binds the buttons and waits for the quests.
    void Init();
    void EnableQuests();
    void GoToMainMenu();
    void GoToTrophyRoad();
    void RecreateCards();
    void CreateCards();

    void Update() override;
    void OnDisable() override;

    const std::vector<engine::Ref<engine::GameObject>>& DailyCards() const { return _dailyCards; }
    const std::vector<engine::Ref<engine::GameObject>>& WeeklyCards() const { return _weeklyCards; }
    const std::vector<engine::Ref<engine::GameObject>>& SeasonalCards() const {
        return _seasonalCards;
    }

private:
    void CloseScreen();
    void CreateList(const std::vector<Glimmets::Quest::Quest>& quests,
                    const engine::Ref<engine::Transform>& parent,
                    std::vector<engine::Ref<engine::GameObject>>& cards, bool placeholders);
    void ShowRemainingTime();
    void UnbindButtons();

    std::vector<engine::Ref<engine::GameObject>> _dailyCards;
    std::vector<engine::Ref<engine::GameObject>> _weeklyCards;
    std::vector<engine::Ref<engine::GameObject>> _seasonalCards;
    engine::Ref<engine::Button> _questsButton;
    engine::Ref<QuestService> _questService;
    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
    int _version = 0;
    bool _cardsMade = false;
    UtcTime _endTime{};
    bool _isTimeSet = false;
    // The ended daily period whose reload was asked for; the next load's cards replace it.
    std::optional<UtcTime> _reloadedForEnd;
    bool _awaitingReload = false;
};

}  // namespace Glimmets::Quest
