#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"
#include "lobby/roster/SelectionGlimmet.h"

namespace Glimmets {

namespace PvP::Data {
class GlimmetDataService;
}

// Makes the lobby models, one per creature template, and switches which of them are shown.
class SelectionAllGlimmets : public engine::Behaviour {
public:
    std::vector<SelectionGlimmet> AllGlimmets;
    engine::Ref<engine::Transform> _glimmetsParent;

    void Init();
    void InitializeGlimmets();
    static engine::Vector3 GetPositionWithIndex(int index);
    void ActivateAll();
    // Leaves only the model of the given asset code active; its row index, or -1.
    int DeactivateExceptSelected(const std::string& selectedAssetCode);
    void DeactivateExceptGlimmet(const SelectionGlimmet& glimmet);
    std::optional<SelectionGlimmet> GetGlimmetWithAssetCode(const std::string& assetCode) const;

private:
    engine::Ref<PvP::Data::GlimmetDataService> _glimmetDataService;
};

}  // namespace Glimmets
