#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Glimmets::PvPBase::TrophyRoad {

// A trophy's display model with its locked and unlocked looks: the renderers' material when it
// has renderers, else two objects swapped. Its look starts as authored.
class ItemModel : public engine::Behaviour {
public:
    std::string Code;
    std::vector<engine::Ref<engine::Renderer>> Renderers;
    std::shared_ptr<engine::Material> LockedMat;
    std::shared_ptr<engine::Material> DefaultMat;
    engine::Ref<engine::GameObject> LockedObject;
    engine::Ref<engine::GameObject> DefaultObject;
    std::string ItemSprite;

    void Lock() { SetLook(true); }
    void Unlock() { SetLook(false); }
    bool IsRendererLockType() const { return !Renderers.empty(); }

private:
    void SetLook(bool locked);
};

}  // namespace Glimmets::PvPBase::TrophyRoad
