#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 collision layers. A game object's layer() is an index into this table. Layer 0 is
// "Default"; the game names the others it uses at start, before anything looks a name up.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    LayerMask() = default;
    constexpr LayerMask(int value) : value_(value) {}

    constexpr int value() const { return value_; }
    constexpr operator int() const { return value_; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(value_) >> layer) & 1u);
    }

    // Names a layer; naming it again with the same name changes nothing. False (and an error
    // line) for layer 0, a layer out of range or already named otherwise, an empty name, or a
    // name another layer has. Thread-safe, as are the look-ups.
    static bool NameLayer(int layer, std::string_view name);
    // The layer index of a name; -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are left out with an error line.
    static int GetMask(std::initializer_list<std::string_view> names);

private:
    int value_ = 0;
};

}  // namespace engine
