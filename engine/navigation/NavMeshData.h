#pragma once

// A built nav mesh with the tile cache that carves obstacles into it; used inside
// engine/navigation only.

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>

#include "engine/navigation/NavMeshSource.h"

namespace engine {

class NavMeshData {
public:
    // Builds the tiled mesh of a source with Recast; null and an error line when the source is
    // unusable or a step fails.
    static std::unique_ptr<NavMeshData> Build(const NavMeshSource& source);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh& mesh() { return *mesh_; }
    dtTileCache& tileCache() { return *cache_; }
    const NavMeshBuildSettings& settings() const { return settings_; }

    // Rebuilds every tile that obstacle changes touched; false while work is left.
    bool UpdateTiles();

private:
    NavMeshData() = default;
    bool Init(const NavMeshSource& source);

    NavMeshBuildSettings settings_;
    std::unique_ptr<dtTileCacheAlloc> allocator_;
    std::unique_ptr<dtTileCacheCompressor> compressor_;
    std::unique_ptr<dtTileCacheMeshProcess> meshProcess_;
    dtNavMesh* mesh_ = nullptr;
    dtTileCache* cache_ = nullptr;
};

}  // namespace engine
