/*
 * Stores colours in a map by property name, so reading an unset property adds no entry and
 * HasProperty stays false for it.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {
    colors_[kColor] = Color::white;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color() : it->second;
}

void Material::SetColor(const std::string& property, const Color& color) {
    colors_[property] = color;
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) > 0;
}

std::shared_ptr<Material> Material::Instantiate() const {
    // The copy constructor duplicates the colour map, so later changes to either material miss the
    // other.
    auto copy = std::make_shared<Material>(*this);
    copy->name_ += " (Instance)";
    return copy;
}

}  // namespace engine
