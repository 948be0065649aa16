/*
 * Manages material slots in two parallel lists, the materials and a flag for each that marks this
 * renderer's own copy. Both lists must change length together. Assigning a material clears its
 * flag, so the next material() call copies again.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopies_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial(int index) const {
    return CheckSlot(index) ? materials_[index] : nullptr;
}

void Renderer::SetMaterial(int index, std::shared_ptr<Material> material) {
    if (!CheckSlot(index))
        return;
    materials_[index] = std::move(material);
    ownCopies_[index] = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        ownCopies_.push_back(false);
    }
    SetMaterial(0, std::move(material));
}

std::shared_ptr<Material> Renderer::material() {
    // An empty first slot gets a default material that is then copied like any other, so the
    // caller receives "Default (Instance)".
    if (materials_.empty() || !materials_.front())
        SetSharedMaterial(std::make_shared<Material>("Default"));
    if (!ownCopies_.front()) {
        // The copy replaces the shared material in the slot, so sharedMaterial() returns the copy
        // from then on.
        materials_.front() = materials_.front()->Instantiate();
        ownCopies_.front() = true;
    }
    return materials_.front();
}

bool Renderer::CheckSlot(int index) const {
    if (index >= 0 && index < materialCount())
        return true;
    Log::Warning("Renderer on \"" + gameObject().name() + "\" has no material slot " +
                 std::to_string(index));
    return false;
}

}  // namespace engine
