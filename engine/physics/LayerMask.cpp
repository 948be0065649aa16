/*
 * Maps layer numbers to names and back through one process-wide table guarded by a mutex. Naming
 * goes through a check that returns a refusal text, and the table is written only when that text
 * is empty. Masks are built from single look-ups, one bit per layer.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <mutex>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// The layer names; empty for an unnamed layer.
struct LayerNames {
    std::mutex mutex;
    // Only element 0 gets a name here; the rest start as empty strings.
    std::array<std::string, LayerMask::kLayerCount> names{"Default"};

    // The caller must hold the mutex. An empty name would match the first unnamed layer, so
    // callers turn it away beforehand.
    int Find(std::string_view name) const {
        for (int i = 0; i < LayerMask::kLayerCount; ++i)
            if (names[i] == name)
                return i;
        return -1;
    }
};

LayerNames& Names() {
    // Built on first use, which C++ makes thread-safe, so static initialisers elsewhere can name
    // layers too.
    static LayerNames table;
    return table;
}

std::string Refusal(int layer, std::string_view name, LayerNames& table) {
    // The range test comes first because the later tests index names with layer.
    if (layer <= 0 || layer >= LayerMask::kLayerCount)
        return "layers 1 to 31 can be named";
    if (name.empty())
        return "a layer name must not be empty";
    if (!table.names[layer].empty() && table.names[layer] != name)
        return "layer " + std::to_string(layer) + " is already '" + table.names[layer] + "'";
    // A match on the same layer is let through, which makes repeating a name harmless.
    if (int other = table.Find(name); other >= 0 && other != layer)
        return "'" + std::string(name) + "' is already layer " + std::to_string(other);
    return {};
}

}  // namespace

bool LayerMask::NameLayer(int layer, std::string_view name) {
    LayerNames& table = Names();
    std::lock_guard lock(table.mutex);
    if (std::string refusal = Refusal(layer, name, table); !refusal.empty()) {
        Log::Error("LayerMask.NameLayer(" + std::to_string(layer) + ", '" + std::string(name) +
                   "'): " + refusal);
        return false;
    }
    table.names[layer] = std::string(name);
    return true;
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty())
        return -1;
    LayerNames& table = Names();
    std::lock_guard lock(table.mutex);
    return table.Find(name);
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        return {};
    LayerNames& table = Names();
    std::lock_guard lock(table.mutex);
    return table.names[layer];
}

// Takes no lock itself: NameToLayer locks for each name, and std::mutex must not be locked twice
// by one thread. Layers 0 and 3 give 1 | 8 = 9.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("LayerMask.GetMask: unknown layer '" + std::string(name) + "'");
            continue;
        }
        // The unsigned 1 keeps the shift into bit 31 well defined; the mask for layer 31 alone
        // comes out negative as an int.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
