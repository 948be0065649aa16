#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace engine {

// The sprite names an engine knows; content registers them, widgets check names against them.
class SpriteRegistry : public EngineModule {
public:
    explicit SpriteRegistry(Engine& /*engine*/) {}
    static SpriteRegistry& current();

    void Register(std::string name) { names_.insert(std::move(name)); }
    bool Contains(std::string_view name) const { return names_.find(name) != names_.end(); }

    // True for a registered name or the empty name (no sprite); otherwise false with the
    // warning "Unknown sprite: <name>".
    static bool CheckName(std::string_view name);

private:
    std::set<std::string, std::less<>> names_;
};

}  // namespace engine
