/*
 * Builds the row of lobby models from the catalogue's templates and switches their visibility.
 * Each entry pairs a model with its index, which fixes its position and is the number that
 * scrolling and snapping use. Init fills the list, and the other methods only search it or toggle
 * its models.
 */
#include "lobby/roster/SelectionAllGlimmets.h"

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/math/Quaternions.h"
#include "foundation/services/FindService.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/catalogue/GlimmetDataService.h"

namespace Glimmets {

void SelectionAllGlimmets::Init() {
    _glimmetDataService = FindService<PvP::Data::GlimmetDataService>();
    InitializeGlimmets();
}

void SelectionAllGlimmets::InitializeGlimmets() {
    if (!_glimmetDataService)
        return;
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    for (const GlimmetTemplate& glimmet : _glimmetDataService->AllGlimmets.GetBaseSceneGlimmets()) {
        engine::GameObject* object =
            catalogue.InstantiateByKey(glimmet.TemplateKey, _glimmetsParent.Get());
        auto* model = object ? object->GetComponent<BaseSceneGlimmet>() : nullptr;
        // A template that yields no model is skipped without leaving a gap: if the second of three
        // fails, the others get indices 0 and 1.
        if (!model)
            continue;
        const int index = static_cast<int>(AllGlimmets.size());
        object->transform().SetPosition(GetPositionWithIndex(index));
        object->transform().SetRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
        model->Init();
        AllGlimmets.push_back({index, model});
    }
}

// Models stand 10 units apart along x, so index 3 is at (30, 0, -2).
engine::Vector3 SelectionAllGlimmets::GetPositionWithIndex(int index) {
    return {10.0f * static_cast<float>(index), 0.0f, -2.0f};
}

void SelectionAllGlimmets::ActivateAll() {
    for (const SelectionGlimmet& glimmet : AllGlimmets)
        if (glimmet.BaseSceneGlimmet)
            glimmet.BaseSceneGlimmet->gameObject().SetActive(true);
}

// The match is not activated here, so it must already be active to be seen. With no match every
// model is hidden and -1 is returned; if several share the code, all of them stay and the last
// index is returned.
int SelectionAllGlimmets::DeactivateExceptSelected(const std::string& selectedAssetCode) {
    int match = -1;
    for (const SelectionGlimmet& glimmet : AllGlimmets) {
        if (!glimmet.BaseSceneGlimmet)
            continue;
        if (glimmet.BaseSceneGlimmet->PersistentData.AssetCode == selectedAssetCode)
            match = glimmet.Index;
        else
            glimmet.BaseSceneGlimmet->gameObject().SetActive(false);
    }
    return match;
}

void SelectionAllGlimmets::DeactivateExceptGlimmet(const SelectionGlimmet& keep) {
    for (const SelectionGlimmet& glimmet : AllGlimmets)
        if (glimmet.BaseSceneGlimmet && glimmet.Index != keep.Index)
            glimmet.BaseSceneGlimmet->gameObject().SetActive(false);
}

std::optional<SelectionGlimmet> SelectionAllGlimmets::GetGlimmetWithAssetCode(
    const std::string& assetCode) const {
    for (const SelectionGlimmet& glimmet : AllGlimmets)
        if (glimmet.BaseSceneGlimmet &&
            glimmet.BaseSceneGlimmet->PersistentData.AssetCode == assetCode)
            return glimmet;
    // An empty result sends GetSelectedGlimmet on to its fallbacks.
    return std::nullopt;
}

}  // namespace Glimmets
