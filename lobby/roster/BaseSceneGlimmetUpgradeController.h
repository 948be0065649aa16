#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets {

struct LevelData;
class UserDataService;

// The upgrade marker on a lobby model: locked, upgradeable, or owned without the means.
class BaseSceneGlimmetUpgradeController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _spriteParent;
    engine::Ref<engine::GameObject> _lockedObject;
    engine::Ref<engine::GameObject> _unlockActiveObject;
    engine::Ref<engine::GameObject> _unlockDeactiveObject;

    bool Upgradeable() const { return _upgradeable; }

    void Init();
    // Without level data the model counts as locked.
    void UpdateUpgradeState(const LevelData* levelData, bool locked);
    // Coin and DNA balances each cover the next level's cost.
    bool IsUpgradeRequirementsMet(const LevelData& levelData) const;
    bool IsCoinRequirementsMet(const LevelData& levelData) const;
    bool IsDnaRequirementsMet(const LevelData& levelData) const;

private:
    void Show(bool locked, bool upgradeable);

    bool _upgradeable = false;
    engine::Ref<UserDataService> _userDataService;
};

}  // namespace Glimmets
