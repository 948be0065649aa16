#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Something drawn with materials. Headless: it holds the materials and the draw settings the game
// sets; whether it is drawn is the enabled flag.
class Renderer : public Component {
public:
    // Draw settings, read by a renderer to come.
    bool castShadows = true;
    bool receiveShadows = true;
    bool useLightProbes = true;
    bool useReflectionProbes = true;
    bool allowOcclusionWhenDynamic = true;
    int sortingOrder = 0;

    int materialCount() const { return static_cast<int>(materials_.size()); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // Replaces every material slot.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slots outside 0..materialCount()-1 warn: null on get, no effect on set.
    std::shared_ptr<Material> GetMaterial(int index) const;
    void SetMaterial(int index, std::shared_ptr<Material> material);

    // The first slot's material as shared with others; null without materials.
    std::shared_ptr<Material> sharedMaterial() const;
    // Sets the first slot (adding it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of the first slot's material, made on first use (a fresh
    // "Default" material when there is none), so changes reach no other renderer.
    std::shared_ptr<Material> material();

private:
    bool CheckSlot(int index) const;

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopies_;  // per slot: the material is this renderer's copy
};

}  // namespace engine
