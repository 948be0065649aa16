/*
 * Builds a small quad and checks what a mesh derives from its data, which data it turns away, and
 * how a filter and a renderer on one object hold it. A mesh checks its vertices, triangles and
 * attributes against each other, so the order of the setters matters: vertices go in before the
 * triangles and UVs that refer to them. Refused data shows up as one logged error per call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// A unit quad in the x-y plane, facing -z (clockwise seen from -z).
std::shared_ptr<Mesh> Quad() {
    // The first triangle has edges (0,1,0) and (1,1,0) from vertex 0; their cross product is
    // (0,0,-1), the normal expected below.
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(MeshTest, TrianglesSetTheBoundsAndNormalsFollowTheWinding) {
    testing::TestWorld world;
    auto mesh = Quad();
    // No RecalculateBounds call is needed here, since SetTriangles has already done it.
    EXPECT_EQ(mesh->bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 1, 0));
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    for (const auto& normal : mesh->normals())
        EXPECT_EQ(normal, Vector3(0, 0, -1));

    // Vertex 3 now reaches z = 5, so the box runs from (0,0,0) to (2,2,5) and its centre is
    // (1,1,2.5).
    mesh->SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 5}});
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds().center(), Vector3(1, 1, 2.5f));
    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(mesh->bounds().size(), Vector3(0.0f));
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

TEST(MeshTest, DataThatDoesNotFitIsRefused) {
    testing::TestWorld world;
    auto mesh = Quad();
    mesh->SetTriangles({0, 1});      // not whole triangles
    mesh->SetTriangles({0, 1, 4});   // past the last vertex
    mesh->SetTriangles({0, -1, 2});  // negative
    mesh->SetVertices({{0, 0, 0}});  // the triangles need four
    mesh->SetUV({{0, 0}});           // one per vertex
    mesh->SetNormals({{0, 0, 1}, {0, 0, 1}});
    EXPECT_EQ(world.log().Count(LogLevel::Error), 6);
    // A refused call leaves the old data whole, with nothing partly written.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->uv().size(), 4u);
    EXPECT_TRUE(mesh->normals().empty());

    // A larger vertex list keeps the attributes one per vertex.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(mesh->uv().size(), 5u);
}

TEST(MeshTest, FilterAndRendererHoldTheMeshAndDrawSettings) {
    testing::TestWorld world;
    GameObject& object = world.Create("Trail");
    auto& filter = object.AddComponent<MeshFilter>();
    auto& renderer = object.AddComponent<MeshRenderer>();
    filter.SetMesh(Quad());
    renderer.castShadows = false;
    renderer.useLightProbes = false;
    renderer.sortingOrder = 5;
    renderer.SetSharedMaterial(std::make_shared<Material>("Trail"));
    EXPECT_EQ(object.GetComponent<MeshFilter>()->mesh()->name(), "Quad");
    // The lookup by the base type finds the MeshRenderer, and sortingOrder is read through it.
    EXPECT_EQ(object.GetComponent<Renderer>()->sortingOrder, 5);
    EXPECT_EQ(renderer.materialCount(), 1);
}

}  // namespace
}  // namespace engine
