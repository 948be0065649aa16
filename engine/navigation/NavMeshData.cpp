/*
 * Builds a tiled Detour nav mesh from a rectangular floor and box obstacles. Build checks the
 * source, then Init works out the bounds and tile grid, sets up the tile cache and the mesh,
 * rasterizes each tile into cache layers with Recast, and makes mesh tiles from those layers.
 * UpdateTiles later brings the mesh up to date with changes queued in the cache. Sizes come in two
 * units, world units and cells, and the second tile axis, called y or height by the libraries, is
 * world z.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/math/Quaternions.h"

namespace engine {
namespace {

// A budget for the whole map rather than a limit on one tile: it sizes the cache, and addTile
// fails once the cache is full.
constexpr int kLayersPerTile = 4;
constexpr int kMaxObstacles = 256;
constexpr float kMaxSimplificationError = 1.3f;
constexpr float kMaxEdgeLength = 12.0f;

// Tile layers are small; they are kept as they are.
struct PassThroughCompressor : dtTileCacheCompressor {
    // Copying never grows the data, so a buffer of the input's size is enough.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxSize, int* compressedSize) override {
        return Copy(buffer, bufferSize, compressed, maxSize, compressedSize);
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
    }

    static dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int capacity,
                         int* copied) {
        // Tested before the copy, so on failure neither the target nor *copied is touched; an
        // exact fit is accepted.
        if (size > capacity)
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(to, from, static_cast<std::size_t>(size));
        *copied = size;
        return DT_SUCCESS;
    }
};

// Every walkable polygon is area 0 ("Walkable"), whose bit in an area mask is 1.
struct WalkableAreas : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // Read first, because the next line overwrites the area. The flag matters as much as
            // the area: Detour's query filter passes over polygons whose flags share no bit with
            // its include mask.
            bool walkable = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA;
            polyAreas[i] = 0;
            polyFlags[i] = walkable ? 1 : 0;
        }
    }
};

// The triangles to rasterize: the floor (walkable) first, then the obstacles (not walkable),
// so that an obstacle's top never counts as floor.
struct Geometry {
    // Three floats per vertex, three indices per triangle and one area per triangle; the area
    // count is later passed to Recast as the triangle count.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;

    int AddVertex(const Vector3& v) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
        return static_cast<int>(vertices.size() / 3) - 1;
    }
    // Splits the quad along a-c, so the corners must be given in order around its edge. Two
    // triangles need two area entries to keep the lists in step.
    void AddQuad(int a, int b, int c, int d, unsigned char area) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
        areas.insert(areas.end(), {area, area});
    }
};

Geometry MakeGeometry(const NavMeshSource& source) {
    Geometry g;
    // Recast gives every surface at least one cell of thickness above it, so the floor is laid
    // one cell low to put the mesh exactly at the floor's height.
    const Vector3 c = source.floorCenter - Vector3(0, source.settings.cellHeight, 0);
    // floorSize is two-dimensional: its y is the extent along world z.
    const float hx = source.floorSize.x * 0.5f, hz = source.floorSize.y * 0.5f;
    int f0 = g.AddVertex({c.x - hx, c.y, c.z - hz});
    int f1 = g.AddVertex({c.x - hx, c.y, c.z + hz});
    int f2 = g.AddVertex({c.x + hx, c.y, c.z + hz});
    int f3 = g.AddVertex({c.x + hx, c.y, c.z - hz});
    // The area is set outright instead of being derived from the triangle's slope, so the winding
    // of the corners does not decide what is walkable.
    g.AddQuad(f0, f1, f2, f3, RC_WALKABLE_AREA);

    for (const NavMeshBox& box : source.obstacles) {
        Quaternion turn = Quat::Euler(0, box.yaw, 0);
        Vector3 h = box.size * 0.5f;
        int v[8];
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
            // (+h.x, -h.y, +h.z). It is turned about the box's own centre before being moved into
            // place.
            Vector3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            v[i] = g.AddVertex(box.center + turn * corner);
        }
        // Neighbouring corners in a row differ in one bit, which walks around the face as AddQuad
        // needs. The rows are -z, +z, -y, +y, -x and +x.
        const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                 {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& face : faces)
            g.AddQuad(v[face[0]], v[face[1]], v[face[2]], v[face[3]], RC_NULL_AREA);
    }
    return g;
}

// Recast has a separate free function for each of these types; the overloads let one deleter serve
// them all, and early returns release what was allocated.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Rasterizes one tile and adds its layers to the tile cache.
bool BuildTileLayers(rcContext& context, const rcConfig& config, const Geometry& geometry, int tx,
                     int ty, dtTileCache& cache) {
    rcConfig tile = config;
    const float tileWidth = static_cast<float>(config.tileSize) * config.cs;
    // The border makes a tile see its neighbours' geometry, so filtering and erosion agree across
    // the seam. With 48 cells of 0.25 and a border of 5 cells, tile 1 of a map starting at 0
    // covers 12 to 24 and is rasterized from 10.75 to 25.25.
    const float border = static_cast<float>(config.borderSize) * config.cs;
    tile.bmin[0] = config.bmin[0] + static_cast<float>(tx) * tileWidth - border;
    tile.bmin[2] = config.bmin[2] + static_cast<float>(ty) * tileWidth - border;
    tile.bmax[0] = config.bmin[0] + static_cast<float>(tx + 1) * tileWidth + border;
    tile.bmax[2] = config.bmin[2] + static_cast<float>(ty + 1) * tileWidth + border;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, tile.width, tile.height, tile.bmin,
                                       tile.bmax, tile.cs, tile.ch))
        return false;
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(),
                              static_cast<int>(geometry.vertices.size() / 3),
                              geometry.triangles.data(), geometry.areas.data(),
                              static_cast<int>(geometry.areas.size()), *solid, tile.walkableClimb))
        return false;
    // This filter can make spans walkable when they are a climbable step above walkable ground, so
    // it runs before the two that take walkability away, at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&context, tile.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, tile.walkableHeight, tile.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, tile.walkableHeight, *solid);

    // Erosion pulls the walkable area back by the agent's radius, so paths can treat the agent as
    // a point. It has to happen before the layers are cut from this heightfield.
    std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, tile.walkableHeight, tile.walkableClimb, *solid,
                                   *compact) ||
        !rcErodeWalkableArea(&context, tile.walkableRadius, *compact))
        return false;
    // Separates floors that lie above one another, since a cache layer holds one height per cell.
    // The border is dropped here, leaving layers of tileSize cells.
    std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&context, *compact, tile.borderSize,
                                             tile.walkableHeight, *layers))
        return false;

    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // Layer sizes and bounds are stored in single bytes, so tileSize must not exceed 255.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights,
                                                 layer.areas, layer.cons, &data, &size)))
            return false;
        // With this flag the cache owns data once addTile succeeds and frees it itself; after a
        // failure it is still ours to free.
        if (dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

// Rounds up: 1 gives 0, 4 gives 2 and 5 gives 3. The value must not exceed 2^31, or the shift
// would run past the width of unsigned.
int Log2(unsigned value) {
    int bits = 0;
    while ((1u << bits) < value)
        ++bits;
    return bits;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshSource& source) {
    if (std::string problem = source.Problem(); !problem.empty()) {
        Log::Error("NavMesh build: " + problem);
        return nullptr;
    }
    std::unique_ptr<NavMeshData> data(new NavMeshData());
    // Init can stop halfway; returning nullptr then destroys data, and its destructor frees the
    // cache and mesh.
    if (!data->Init(source)) {
        Log::Error("NavMesh build: Recast or Detour failed to build the mesh");
        return nullptr;
    }
    return data;
}

// The body runs before the members are destroyed, so the allocator, compressor and mesh process
// that the cache points to still exist while it is freed.
NavMeshData::~NavMeshData() {
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

bool NavMeshData::Init(const NavMeshSource& source) {
    settings_ = source.settings;
    const NavMeshBuildSettings& s = settings_;
    const Vector3 c = source.floorCenter;
    float top = c.y + s.agentHeight;
    // Half the diagonal is never less than the box's half height, so the bound is generous: a box
    // of size (2, 1, 2) adds 1.5 above its centre where 0.5 would do.
    for (const NavMeshBox& box : source.obstacles)
        top = std::max(top, box.center.y + glm::length(box.size) * 0.5f);
    // Geometry outside these bounds is not rasterized. The unit below the floor leaves room for
    // MakeGeometry laying it one cell height lower.
    const float bmin[3] = {c.x - source.floorSize.x * 0.5f, c.y - 1.0f,
                           c.z - source.floorSize.y * 0.5f};
    const float bmax[3] = {c.x + source.floorSize.x * 0.5f, top + 1.0f,
                           c.z + source.floorSize.y * 0.5f};
    int gridWidth = 0, gridHeight = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &gridWidth, &gridHeight);
    // Rounded up so a partial tile still counts: 100 cells with 48 per tile give (100 + 47) / 48 =
    // 3 tiles.
    const int tilesX = (gridWidth + s.tileSize - 1) / s.tileSize;
    const int tilesZ = (gridHeight + s.tileSize - 1) / s.tileSize;

    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = 45;
    // Rounding goes to the cautious side: height and radius up, climb down. A radius of 0.5 with
    // cells of 0.2 becomes 3 cells, and a climb of 0.5 with a cell height of 0.2 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    config.maxSimplificationError = kMaxSimplificationError;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = s.tileSize;
    // Must be wider than the erosion radius, because cells at the heightfield's outer edge are
    // eroded as if a wall stood there; that loss then falls in the border, not in the tile.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    rcVcopy(config.bmin, bmin);
    rcVcopy(config.bmax, bmax);

    dtTileCacheParams cacheParams{};
    rcVcopy(cacheParams.orig, bmin);
    cacheParams.cs = s.cellSize;
    cacheParams.ch = s.cellHeight;
    // Without the border, unlike config.width, because the layers have already lost it.
    cacheParams.width = s.tileSize;
    cacheParams.height = s.tileSize;
    // These three are in world units, while config holds the same limits in cells.
    cacheParams.walkableHeight = s.agentHeight;
    cacheParams.walkableRadius = s.agentRadius;
    cacheParams.walkableClimb = s.agentClimb;
    cacheParams.maxSimplificationError = kMaxSimplificationError;
    cacheParams.maxTiles = tilesX * tilesZ * kLayersPerTile;
    cacheParams.maxObstacles = kMaxObstacles;

    // The cache keeps plain pointers to these three, so they are members and must live as long as
    // it does.
    allocator_ = std::make_unique<dtTileCacheAlloc>();
    compressor_ = std::make_unique<PassThroughCompressor>();
    meshProcess_ = std::make_unique<WalkableAreas>();
    cache_ = dtAllocTileCache();
    if (!cache_ || dtStatusFailed(cache_->init(&cacheParams, allocator_.get(), compressor_.get(),
                                               meshProcess_.get())))
        return false;

    // Tile and polygon numbers share 22 bits of a 32-bit polygon reference; Detour needs the other
    // 10 for its salt. For 3 x 3 tiles, 36 layers take 6 bits, giving 64 tiles of up to 65536
    // polygons. The cap of 14 leaves at least 8 bits, or 256 polygons per tile.
    const int tileBits =
        std::min(Log2(static_cast<unsigned>(tilesX * tilesZ * kLayersPerTile)), 14);
    dtNavMeshParams meshParams{};
    // Origin and tile size must match the cache's, so that tile (tx, tz) means the same square in
    // both.
    rcVcopy(meshParams.orig, bmin);
    meshParams.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    meshParams.tileHeight = meshParams.tileWidth;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&meshParams)))
        return false;

    const Geometry geometry = MakeGeometry(source);
    // False turns off Recast's own logging and timers.
    rcContext context(false);
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            if (!BuildTileLayers(context, config, geometry, tx, tz, *cache_))
                return false;
    // Runs once the cache is filled, and passes each tile's polygons through WalkableAreas. A tile
    // without layers adds nothing and is no failure.
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            if (dtStatusFailed(cache_->buildNavMeshTilesAt(tx, tz, mesh_)))
                return false;
    return true;
}

// False means either that an update failed or that work is left after 256 rounds; in the second
// case another call carries on from there.
bool NavMeshData::UpdateTiles() {
    // Each update builds one touched tile; a carve touches a few.
    bool upToDate = false;
    for (int i = 0; i < 256 && !upToDate; ++i)
        if (dtStatusFailed(cache_->update(0, mesh_, &upToDate)))
            return false;
    return upToDate;
}

}  // namespace engine
