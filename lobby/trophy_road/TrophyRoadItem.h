#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TextLabel.h"
#include "lobby/scroll/IScroll3DElement.h"
#include "lobby/trophy_road/ItemModel.h"
#include "online/protocol/TrophyRecords.h"
#include "online/trophy/AllItems.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
class TrophyRoadService;
namespace PvP::Data {
class GlimmetDataService;
}
}  // namespace Glimmets

namespace Glimmets::PvPBase::TrophyRoad {

// One trophy on the road: its name, description and look, the claim marker while it can be
// claimed, and the claim a tap on a claimable item sends. Main thread. A refused claim shows
// the failed popup and makes the item claimable again; an accepted one reloads the trophy data
// and then the profile. Its listeners on the trophy service end with it.
class TrophyRoadItem : public engine::Behaviour,
                       public Omber::Common::UI::IScroll3DElement,
                       public engine::IPointerClickHandler {
public:
    Glimmets::ItemType ItemType = Glimmets::ItemType::SampleCurrency;
    engine::Ref<engine::Image> _tickImage;
    // The claim marker.
    std::vector<engine::Ref<engine::GameObject>> _unlockedObjects;
    engine::Ref<engine::TextLabel> _nameText;
    engine::Ref<engine::TextLabel> _descriptionText;
    // Builds the template of a display model entry; set by the item's template.
    std::function<engine::Prefab(const ItemModelEntry&)> _modelTemplate;

    const Glimmets::TrophyItemData& TrophyItemData() const { return _trophyItemData; }
    // The placed display model; none when the trophy's code names none.
    engine::Ref<TrophyRoad::ItemModel> ItemModel;
    bool Unlockable() const { return _unlockable; }

    engine::Transform& Transform() override { return transform(); }
    void SetWeight(float /*weight*/) override {}
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    virtual void Init(const AllItems& allItems, const Glimmets::TrophyItemData& itemData,
                      bool isLocked);
    virtual void SetAsLocked();
    virtual void SetAsUnlocked();
    void SetAsUnlockable();
    virtual void Unlock();
    // Once the trophy data reloaded after an accepted claim.
    virtual void ItemUnlockSuccess();

    void OnDestroy() override;

protected:
    // Places the kind's display model.
    virtual void CreateModel() = 0;
    // A refused claim: the failure shown, the claim offered again.
    virtual void ItemUnlockFailed();
    // Places the model of entry under the item, when there is one.
    void PlaceModel(const ItemModelEntry* entry);
    // The template of entry's model; an empty one without entry.
    engine::Prefab ModelTemplate(const ItemModelEntry* entry) const;

    const AllItems* _allItems = nullptr;
    engine::Ref<PvP::Data::GlimmetDataService> GlimmetDataService;
    engine::Ref<Glimmets::TrophyRoadService> TrophyRoadService;
    engine::Ref<PvPBaseSceneControllerService> BaseSceneControllerService;

private:
    void TrophySetSuccess();
    void TrophySetFail();
    void StopWaitingForData();

    Glimmets::TrophyItemData _trophyItemData;
    bool _unlockable = false;
    engine::ListenerToken _dataLoadedToken = 0;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
