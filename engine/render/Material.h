#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Color.h"

namespace engine {

// A material: a name and colour properties by name. "_Color" (the main colour, white when made)
// is also reachable as color(). Materials are shared by every renderer that holds them; a
// renderer's material() is its own copy.
class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    explicit Material(std::string name = "Material");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& color) { SetColor(kColor, color); }
    // A property that was never set reads as the default colour (0, 0, 0, 0).
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& color);
    bool HasProperty(const std::string& property) const;

    // A copy named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

private:
    std::string name_;
    std::map<std::string, Color> colors_;
};

}  // namespace engine
