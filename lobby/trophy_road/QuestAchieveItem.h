#pragma once

#include <string>

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "lobby/trophy_road/PanelTrophyItem.h"

namespace Glimmets {
class QuestService;
}

namespace Glimmets::PvPBase::TrophyRoad {

// A trophy that opens a quest list: after the claim the quests are loaded again, and the
// continue button works once that load has ended, whatever its outcome.
class QuestAchieveItem : public PanelTrophyItem {
public:
    void OnDestroy() override;

protected:
    void CreateModel() override;
    TrophyUnlockPanelItem PanelItem() const override;
    void WaitForData() override;
    // The panel's title.
    virtual std::string Title() const = 0;

private:
    void StopListening();

    engine::Ref<QuestService> _questService;
    engine::ListenerToken _questsToken = 0;
};

// The three quest lists' trophies.
class DailyQuestAchieve : public QuestAchieveItem {
protected:
    std::string Title() const override { return "DAILY QUESTS"; }
};
class WeeklyQuestAchieve : public QuestAchieveItem {
protected:
    std::string Title() const override { return "WEEKLY QUESTS"; }
};
class SeasonalQuestAchieve : public QuestAchieveItem {
protected:
    std::string Title() const override { return "SPECIAL QUESTS"; }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
