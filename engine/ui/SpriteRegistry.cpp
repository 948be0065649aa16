/*
 * Finds the current engine's sprite registry and checks names against it, accepting the empty name
 * without a lookup.
 */
#include "engine/ui/SpriteRegistry.h"

#include "engine/Log.h"

namespace engine {

SpriteRegistry& SpriteRegistry::current() {
    return Engine::Current().Module<SpriteRegistry>();
}

bool SpriteRegistry::CheckName(std::string_view name) {
    if (name.empty() || current().Contains(name))
        return true;
    Log::Warning("Unknown sprite: " + std::string(name));
    return false;
}

}  // namespace engine
