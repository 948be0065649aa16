/*
 * Checks what rays, casts and overlaps report against a small fixed scene, and how layers are
 * named and combined into masks. The fixture builds the scene anew for each of its tests, which
 * may then move, add or retag objects before asking Physics. Expected numbers follow from the
 * sizes and positions set in the fixture's constructor, so a change there shifts the results in
 * many tests. Results are compared in order as well as in content, because lists sort by distance
 * and then by age. The layer tests use a bare world, mainly for its log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::AddCapsule;
using testing::AddSphere;
using testing::Near;
using testing::Place;

// A box, a sphere and a capsule in a row along +z, each on its own layer, and a box turned by
// 30 degrees off to the side.
class PhysicsQueryTest : public ::testing::Test {
protected:
    // Along +z from the origin the box spans z 4 to 6, the sphere 9 to 11 and the capsule 14.5 to
    // 15.5, and the capsule stands from y -1 to 1. The distances expected below come from these
    // faces. The turned box sits at x = 10, out of reach of queries along the row.
    PhysicsQueryTest() {
        box = &AddBox(Place(world, "box", {0, 0, 5}, "Wall"), {2, 2, 2});
        sphere = &AddSphere(Place(world, "sphere", {0, 0, 10}, "Enemy"), 1);
        capsule = &AddCapsule(Place(world, "capsule", {0, 0, 15}, "Player"), 0.5f, 2);
        GameObject& turned = Place(world, "turned", {10, 0, 0}, "Wall");
        turned.transform().SetRotation(Quat::Euler(0, 30, 0));
        turnedBox = &AddBox(turned, {2, 2, 2});
    }

    // Declared first because the constructor builds the scene in it. The pointers below refer to
    // components of its objects and are good only while those objects live.
    testing::TestWorld world;
    BoxCollider* box;
    SphereCollider* sphere;
    CapsuleCollider* capsule;
    BoxCollider* turnedBox;
};

// One ray and what it should meet. When hit is null, point and normal are not looked at.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    const char* hit;  // object name, or null for no hit
    Vector3 point;
    Vector3 normal;
};

TEST_F(PhysicsQueryTest, RaycastHitsPointNormalAndDistanceThroughMasks) {
    const int all = Physics::AllLayers;
    // Two of the cases need working out. The off-centre ray meets the unit sphere at x = 0.6, so y
    // is sqrt(1 - 0.36) = 0.8, and the normal has the same values as the offset from the centre.
    // The turned box has its face 1 away from its centre, met at 30 degrees, so the ray along its
    // centre line stops at 1 / cos 30 = 1.1547 in front of it, with normal (-sin 30, 0, -cos 30).
    const RayCase cases[] = {
        {"nearest of the row",
         {0, 0, 0},
         {0, 0, 1},
         Physics::Infinity,
         all,
         "box",
         {0, 0, 4},
         {0, 0, -1}},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 7}, 100, all, "box", {0, 0, 4}, {0, 0, -1}},
        {"mask skips the box",
         {0, 0, 0},
         {0, 0, 1},
         100,
         LayerMask::GetMask({"Enemy"}),
         "sphere",
         {0, 0, 9},
         {0, 0, -1}},
        {"mask of the capsule",
         {0, 0, 0},
         {0, 0, 1},
         100,
         LayerMask::GetMask({"Player"}),
         "capsule",
         {0, 0, 14.5f},
         {0, 0, -1}},
        {"short of the box", {0, 0, 0}, {0, 0, 1}, 3.9f, all, nullptr, {}, {}},
        {"empty mask", {0, 0, 0}, {0, 0, 1}, 100, 0, nullptr, {}, {}},
        {"sphere from above", {0, 5, 10}, {0, -1, 0}, 100, all, "sphere", {0, 1, 10}, {0, 1, 0}},
        {"sphere off centre",
         {0.6f, 5, 10},
         {0, -1, 0},
         100,
         all,
         "sphere",
         {0.6f, 0.8f, 10},
         {0.6f, 0.8f, 0}},
        {"capsule side",
         {-5, 0.4f, 15},
         {1, 0, 0},
         100,
         all,
         "capsule",
         {-0.5f, 0.4f, 15},
         {-1, 0, 0}},
        {"capsule top", {0, 5, 15}, {0, -1, 0}, 100, all, "capsule", {0, 1, 15}, {0, 1, 0}},
        {"box side", {-5, 0.5f, 5}, {1, 0, 0}, 100, all, "box", {-1, 0.5f, 5}, {-1, 0, 0}},
        {"turned box face",
         {10, 0, -5},
         {0, 0, 1},
         100,
         all,
         "turned",
         {10, 0, -1.1547f},
         {-0.5f, 0, -0.8660f}},
        {"miss beside the row", {3, 0, 0}, {0, 0, 1}, 100, all, nullptr, {}, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, all, nullptr, {}, {}},
        {"negative distance", {0, 0, 0}, {0, 0, 1}, -1, all, nullptr, {}, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // Stops the test here on a miss, since the lines below dereference the hit.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
        EXPECT_TRUE(Near(hit->point, c.point));
        EXPECT_TRUE(Near(hit->normal, c.normal));
        // Distance is in world units whatever the length of the direction: for {0, 0, 7} it is 4,
        // not 4 / 7.
        EXPECT_NEAR(hit->distance, glm::distance(c.origin, c.point), 1e-3f);
        EXPECT_EQ(hit->transform(), &hit->collider->transform());
    }
    // A zero direction, a negative distance and an empty mask are plain misses. Unlike NaN or
    // infinite input, they must not log an error.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

TEST_F(PhysicsQueryTest, RaycastAllIsOrderedByDistanceThenInstanceId) {
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    std::vector<std::string> names;
    for (const auto& hit : hits)
        names.push_back(hit.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"box", "sphere", "capsule"}));

    // Two boxes in the same place: the older (lower instance id) comes first, however made.
    auto& first = AddBox(Place(world, "twin A", {0, 0, -5}), {1, 1, 1});
    auto& second = AddBox(Place(world, "twin B", {0, 0, -5}), {1, 1, 1});
    // Asked several times, because a tie settled by chance could come out right once.
    for (int run = 0; run < 3; ++run) {
        auto twins = Physics::RaycastAll({0, 0, 0}, {0, 0, -1});
        ASSERT_EQ(twins.size(), 2u);
        EXPECT_EQ(twins[0].collider, &first);
        EXPECT_EQ(twins[1].collider, &second);
        EXPECT_FLOAT_EQ(twins[0].distance, twins[1].distance);
    }
}

TEST_F(PhysicsQueryTest, RayFromInsideAColliderDoesNotHitIt) {
    // The ray starts at the box's centre and leaves through its far face at z = 6, which must not
    // count; the sphere is the first hit.
    auto hit = Physics::Raycast({0, 0, 5}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, sphere);
}

TEST_F(PhysicsQueryTest, TriggersAreHitUnlessIgnored) {
    box->SetIsTrigger(true);
    // With no interaction given, a trigger is hit like a solid collider.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, box);
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers,
                                QueryTriggerInteraction::Ignore);
    EXPECT_EQ(hit->collider, sphere);
    EXPECT_TRUE(
        Physics::OverlapSphere({0, 0, 5}, 0.5f, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            .empty());
}

TEST_F(PhysicsQueryTest, ASphereCheckCanLeaveOutTheCastersOwnColliders) {
    GameObject& caster = Place(world, "caster", {0, 0, 20}, "Player");
    AddCapsule(caster, 0.5f, 2);
    AddSphere(world.Create("hit-box", &caster), 0.6f);
    // The filter returns true for colliders to keep. IsChildOf has to hold for the caster's own
    // transform too, or its capsule would stay in the results.
    auto notCaster = [&](const Collider& c) {
        return !c.transform().IsChildOf(caster.transform());
    };
    const Vector3 at{0, 0, 20};
    // The two are the caster's capsule and its child's hit-box. The capsule of the row is 5 away,
    // well outside the radius of 1.
    EXPECT_EQ(Physics::OverlapSphere(at, 1).size(), 2u);
    EXPECT_TRUE(Physics::CheckSphere(at, 1));
    EXPECT_TRUE(Physics::OverlapSphere(at, 1, Physics::AllLayers, QueryTriggerInteraction::Collide,
                                       notCaster)
                    .empty());
    EXPECT_FALSE(Physics::CheckSphere(at, 1, Physics::AllLayers, QueryTriggerInteraction::Collide,
                                      notCaster));

    // Reaching the capsule of the row: the filter keeps it and only sees what the mask passed.
    std::vector<std::string> seen;
    // Notes each collider the filter is asked about. The hit-box was created without the Player
    // layer, so the mask drops it first and its name must not turn up.
    auto keep = [&](const Collider& c) {
        seen.push_back(c.gameObject().name());
        return notCaster(c);
    };
    EXPECT_EQ(Physics::OverlapSphere(at, 5, LayerMask::GetMask({"Player"}),
                                     QueryTriggerInteraction::Collide, keep),
              (std::vector<Collider*>{capsule}));
    // Sorted because the order in which the filter is called is not under test.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"capsule", "caster"}));
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsMovedEarlierInTheFrame) {
    // No frame runs between the move and the ray. The sphere now spans z 1 to 3, in front of the
    // box.
    sphere->transform().SetPosition({0, 0, 2});
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, sphere);
    // Scaling by 3 stretches the depth from 2 to 6, so the box spans z 2 to 8 and holds the point
    // at 7.5, which it did not reach before.
    box->transform().SetLocalScale({1, 1, 3});
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 7.5f}, 0.1f, LayerMask::GetMask({"Wall"})));
}

TEST_F(PhysicsQueryTest, SphereCastReportsTheFirstSurfaceTouched) {
    auto hit = Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, box);
    // The distance is how far the sphere's centre travels: the face is at 4 and the radius is 0.5,
    // which gives 3.5. The point, in contrast, lies on the face itself.
    EXPECT_NEAR(hit->distance, 3.5f, 2e-3f);
    EXPECT_TRUE(Near(hit->normal, {0, 0, -1}, 2e-3f));
    EXPECT_TRUE(Near(hit->point, {0, 0, 4}, 2e-3f));

    // Started inside the box: the box is not reported, the sphere behind it is.
    auto inside = Physics::SphereCast({0, 0, 5}, 0.5f, {0, 0, 1});
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->collider, sphere);
    // From z = 5 to the sphere's near side at 9, less the radius: 9 - 5 - 0.5 = 3.5.
    EXPECT_NEAR(inside->distance, 3.5f, 2e-3f);
}

TEST_F(PhysicsQueryTest, BoxCastAllListsStartOverlapsThenHitsInOrder) {
    // From inside the box towards the sphere and the capsule.
    auto hits =
        Physics::BoxCastAll({0, 0, 5}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, Quat::Identity(), 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, box);
    // Unlike SphereCast, BoxCastAll does report what it overlaps at the start, at distance 0 and
    // with a normal opposite to the cast direction.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_TRUE(Near(hits[0].normal, {0, 0, -1}));
    EXPECT_EQ(hits[1].collider, sphere);
    // The extents are halves, so the leading face is 0.25 ahead of the centre: 9 - 5 - 0.25 = 3.75
    // here, and 14.5 - 5 - 0.25 = 9.25 for the capsule.
    EXPECT_NEAR(hits[1].distance, 3.75f, 2e-3f);
    EXPECT_EQ(hits[2].collider, capsule);
    EXPECT_NEAR(hits[2].distance, 9.25f, 2e-3f);

    auto masked = Physics::BoxCastAll({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, Quat::Identity(),
                                      20, LayerMask::GetMask({"Player"}));
    ASSERT_EQ(masked.size(), 1u);
    EXPECT_EQ(masked[0].collider, capsule);
}

TEST_F(PhysicsQueryTest, OverlapsAreOrderedByCentreDistanceThenIdOnEveryRun) {
    // A ring of spheres at equal distance plus nearer and farther ones, made in a shuffled order.
    std::vector<Collider*> ring;
    const Vector3 centre{0, 10, 0};
    const float offsets[] = {2.5f, 1, 2.5f, 0.5f, 2.5f, 2};
    for (float offset : offsets) {
        // Static so that the number survives from one pass of the loop to the next and gives each
        // sphere its own name.
        static int n = 0;
        ring.push_back(&AddSphere(
            Place(world, "s" + std::to_string(n++), centre + Vector3(offset, 0, 0)), 0.4f));
    }
    // Offsets 0.5, 1 and 2 come first, then the three at 2.5 in the order they were made. Those
    // three lie centred on the edge of the query sphere and so still overlap it.
    std::vector<Collider*> expected = {ring[3], ring[1], ring[5], ring[0], ring[2], ring[4]};
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(Physics::OverlapSphere(centre, 2.5f), expected);

    // Half extents again: the query box covers z 4.5 to 11.5 and misses the capsule at 14.5. The
    // sphere's centre is 2 from the middle at z = 8 and the box's is 3, so the sphere leads
    // although it was made later.
    auto boxes = Physics::OverlapBox({0, 0, 8}, {1, 1, 3.5f});
    EXPECT_EQ(boxes, (std::vector<Collider*>{sphere, box}));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 3.9f}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 2.5f}, 0.2f));
    // Near misses within Bullet's contact margin are not overlaps.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 3.5f}, 0.495f));
    // The box's face is 0.5 from the centre of the check, so 0.495 stops 0.005 short of it and
    // 0.505 reaches 0.005 into it.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 3.5f}, 0.505f));
    // The checked sphere is wholly inside the box, but the box is on the Wall layer.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 0.2f, LayerMask::GetMask({"Enemy"})));
}

TEST_F(PhysicsQueryTest, HitComponentsAreFoundOnTheObjectOrItsParents) {
    GameObject& parent = Place(world, "parent", {0, 20, 0});
    struct Marker : Component {};
    auto& marker = parent.AddComponent<Marker>();
    GameObject& child = world.Create("child", &parent);
    // Puts the child at {0, 20, 3} in the world, on the path of the ray, while the parent carries
    // the marker and no collider.
    child.transform().SetLocalPosition({0, 0, 3});
    AddBox(child, {1, 1, 1});
    auto hit = Physics::Raycast({0, 20, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetComponentInParent<Marker>(), &marker);
    EXPECT_EQ(hit->collider->GetComponent<Marker>(), nullptr);
}

TEST_F(PhysicsQueryTest, RayMeetsAPlane) {
    Plane ground({0, 1, 0}, {0, 0, 0});
    float enter = 0;
    // The ray falls and advances at the same rate, so from y = 10, z = -10 it meets the ground at
    // the origin. The result is checked through GetPoint because enter counts along the ray's own
    // direction.
    ASSERT_TRUE(ground.Raycast(Ray({0, 10, -10}, {0, -1, 1}), enter));
    EXPECT_TRUE(Near(Ray({0, 10, -10}, {0, -1, 1}).GetPoint(enter), {0, 0, 0}));
}

TEST(PhysicsLayerTest, NamesMasksAndMatrix) {
    testing::TestWorld world;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("Wall")), "Wall");
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    // A mask has one bit per layer, so several names are joined with a bitwise or. An unknown name
    // adds no bit and logs an error.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Enemy"}),
              (1 << LayerMask::NameToLayer("Ground")) | (1 << LayerMask::NameToLayer("Enemy")));
    EXPECT_EQ(LayerMask::GetMask({"Nothing"}), 0);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "unknown layer 'Nothing'"));
    // Layer 31 is the top bit of the 32-bit mask, the sign bit when it is held in an int.
    EXPECT_TRUE(LayerMask(Physics::AllLayers).Contains(31));

    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 6));
    // The pair has no order: what is set for (4, 6) is read back as (6, 4), and passing false in
    // either order lifts it.
    Physics::IgnoreLayerCollision(4, 6);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(6, 4));
    Physics::IgnoreLayerCollision(6, 4, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 6));
    Physics::IgnoreLayerCollision(4, 32);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "layers must be between 0 and 31"));
}

TEST(PhysicsLayerTest, NamingKeepsEveryNameOnOneLayer) {
    testing::TestWorld world;
    struct Naming {
        int layer;
        const char* name;
        const char* refusal;  // none: accepted
    };
    // The rows build on each other: layer 20 must have its name before the later rows can be
    // refused for clashing with it.
    const Naming namings[] = {
        {20, "Twenty", nullptr},
        {20, "Twenty", nullptr},  // again: no change
        {0, "Zero", "layers 1 to 31 can be named"},
        {32, "Beyond", "layers 1 to 31 can be named"},
        {21, "", "must not be empty"},
        {20, "Other", "layer 20 is already 'Twenty'"},
        {21, "Twenty", "'Twenty' is already layer 20"},
        {21, "Default", "'Default' is already layer 0"},
    };
    for (const Naming& naming : namings) {
        SCOPED_TRACE(std::to_string(naming.layer) + " " + naming.name);
        world.log().Clear();
        EXPECT_EQ(LayerMask::NameLayer(naming.layer, naming.name), naming.refusal == nullptr);
        if (naming.refusal) {
            EXPECT_TRUE(world.log().Contains(LogLevel::Error, naming.refusal));
        }
    }
    EXPECT_EQ(LayerMask::NameToLayer("Twenty"), 20);
    EXPECT_EQ(LayerMask::LayerToName(20), "Twenty");
    // The refused rows left layer 21 without a name. Looking up the empty name must still give -1
    // and not the first unnamed layer.
    EXPECT_EQ(LayerMask::LayerToName(21), "");
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}

}  // namespace
}  // namespace engine
