/*
 * Turns the creature id given by the subclass into an asset code, then into a catalogue template,
 * and instantiates that under the trophy. The resulting BaseSceneGlimmet and asset code are kept:
 * the lock methods drive the first, and PanelItem uses both to load the same template for the
 * panel. CreateModel therefore has to run before the others have a creature to work with.
 */
#include "lobby/trophy_road/GlimmetTrophyItem.h"

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Quaternions.h"
#include "foundation/services/FindService.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvPBase::TrophyRoad {

void GlimmetTrophyItem::CreateModel() {
    _userDataService = FindService<UserDataService>();
    const std::optional<int> id = GlimmetId();
    // From here on, each early return leaves _baseSceneGlimmet unset, which the other methods read
    // as "no creature".
    if (!_userDataService || !id || !GlimmetDataService)
        return;
    _assetCode = _userDataService->GetGlimmetAssetCodeWithId(*id).value_or("");
    const auto model = GlimmetDataService->GetBaseSceneGlimmetWithAssetCode(_assetCode);
    if (!model)
        return;
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    engine::GameObject* object = catalogue.InstantiateByKey(model->TemplateKey, &transform());
    if (!object)
        return;
    object->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->transform().SetLocalRotation(engine::Quat::Euler(BaseSceneGlimmetLocalEulerAngles));
    object->transform().SetLocalScale(BaseSceneGlimmetScale);
    _baseSceneGlimmet = object->GetComponent<BaseSceneGlimmet>();
}

void GlimmetTrophyItem::SetAsLocked() {
    PanelTrophyItem::SetAsLocked();
    // The creature is not placed through PlaceModel, so its locked look is switched here, after
    // the base has handled the trophy itself.
    if (_baseSceneGlimmet)
        _baseSceneGlimmet->SetAsLocked();
}

void GlimmetTrophyItem::SetAsUnlocked() {
    PanelTrophyItem::SetAsUnlocked();
    if (_baseSceneGlimmet)
        _baseSceneGlimmet->SetAsUnlocked();
}

TrophyUnlockPanelItem GlimmetTrophyItem::PanelItem() const {
    // A set _baseSceneGlimmet also means CreateModel got far enough to fill _assetCode for the
    // lookup below.
    if (!_baseSceneGlimmet)
        return {ModelTemplate(nullptr), TrophyItemData().name, TrophyItemData().description};
    const auto model = GlimmetDataService
                           ? GlimmetDataService->GetBaseSceneGlimmetWithAssetCode(_assetCode)
                           : std::nullopt;
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    const auto asset = model ? catalogue.Load(model->TemplateKey) : std::nullopt;
    if (!asset || !asset->prefab)
        return {ModelTemplate(nullptr), TrophyItemData().name, TrophyItemData().description};
    // The panel gets the prefab, while the name and description come from the instance already
    // standing on the road.
    const PvPGlimmetPersistentData& data = _baseSceneGlimmet->PersistentData;
    return {*asset->prefab, PanelName(data.AssetCode), data.UIData.Description};
}

}  // namespace Glimmets::PvPBase::TrophyRoad
