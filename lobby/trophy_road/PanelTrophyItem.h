#pragma once

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "lobby/trophy_road/TrophyRoadItem.h"
#include "lobby/trophy_road/TrophyUnlockPanelItem.h"

namespace Glimmets {
class UserProfileDataFetchEvent;
}

namespace Glimmets::PvPBase::TrophyRoad {

// A trophy claimed through the claim panel: the road hides, the panel shows the reward, and its
// continue button works once the refreshed profile has arrived; it then opens the road again.
// A refused claim closes the panel, reopens the road and offers the claim again. Main thread;
// its profile listener ends with it.
class PanelTrophyItem : public TrophyRoadItem {
public:
    void Unlock() override;
    void ItemUnlockSuccess() override;
    void OnDestroy() override;

protected:
    virtual TrophyUnlockPanelItem PanelItem() const = 0;
    virtual bool Reverse() const { return true; }
    // When the refreshed profile is in, before the continue button works.
    virtual void OnProfileRefreshed() {}
    // Starts waiting for the data the claim changed: by default the next profile fetch.
    virtual void WaitForData();
    // The wait has ended: the continue button works.
    void DataArrived();
    void ItemUnlockFailed() override;
    // The panel item of a model looked up in the trophy road's models, with the trophy's texts.
    TrophyUnlockPanelItem ModelPanelItem(const ItemModelEntry* entry,
                                         std::string description) const;

private:
    void ProfileFetched();
    void ReturnToTrophyRoad();
    void StopListening();

    engine::Ref<UserProfileDataFetchEvent> _profileDataFetchEvent;
    engine::ListenerToken _fetchToken = 0;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
