// A map file as the map scenes load it: the geometry, the game's sections and the nav-mesh
// settings' check.
#include "FuzzReaders.h"
#include "battle/arena/ArenaLayout.h"
#include "engine/Log.h"

using namespace Glimmets;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PvP::ArenaLayout::Parse(Fuzz::Text(data, size), "fuzz.json");
    return 0;
}
