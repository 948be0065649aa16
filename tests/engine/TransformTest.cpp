/*
 * Checks how a transform's world pose follows from its local pose and its parents, and how changes
 * to the hierarchy affect both. Each test builds a small tree in its own TestWorld, changes one
 * side of the relation and reads the other back. The expected numbers follow from scaling a local
 * point first, then rotating it, then adding the parent's position.
 */
#include <gtest/gtest.h>

#include "engine/Prefab.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

using testing::ExpectNear;

// A positive angle turns +Z towards +X, so Yaw(90) takes forward (0, 0, 1) to (1, 0, 0) and right
// (1, 0, 0) to (0, 0, -1).
Quaternion Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0));
}

TEST(TransformTest, WorldAndLocalPoseThroughAParent) {
    testing::TestWorld world;
    GameObject& parent = world.Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Yaw(90));
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = world.Create("child", &parent);
    child.transform().SetLocalPosition({0, 0, 1});

    // Local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's 10 to
    // x = 12.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(parent.transform().right(), {0, 0, -1});
    child.transform().SetPosition({10, 0, 4});
    // The inverse runs backwards: (10, 0, 4) less the parent's position is (0, 0, 4), turned back
    // it is (-4, 0, 0), and halved it is (-2, 0, 0).
    ExpectNear(child.transform().localPosition(), {-2, 0, 0});
}

TEST(TransformTest, EulerAnglesReadAndWriteTheWorldAndLocalRotation) {
    testing::TestWorld world;
    GameObject& parent = world.Create("parent");
    parent.transform().SetRotation(Yaw(90));
    Transform& child = world.Create("child", &parent).transform();

    child.SetLocalEulerAngles({0, 45, 0});
    ExpectNear(child.localEulerAngles(), {0, 45, 0});
    ExpectNear(child.eulerAngles(), {0, 135, 0});

    child.SetEulerAngles({0, -30, 0});
    ExpectNear(child.eulerAngles(), {0, 330, 0});
    // Angles read back in 0 to 360: world -30 is 330, and less the parent's 90 it is -120, read as
    // 240.
    ExpectNear(child.localEulerAngles(), {0, 240, 0});
    ExpectNear(child.forward(), {-0.5f, 0, 0.8660254f});

    child.SetLocalEulerAngles({30, 0, 10});
    ExpectNear(child.localEulerAngles(), {30, 0, 10});
    // The parent's yaw is applied after the child's own pitch and roll, so it changes y alone.
    ExpectNear(child.eulerAngles(), {30, 90, 10});
}

TEST(TransformTest, ReparentingKeepsOrDropsTheWorldPose) {
    testing::TestWorld world;
    GameObject& a = world.Create("a");
    a.transform().SetPosition({5, 0, 0});
    GameObject& item = world.Create("item");
    item.transform().SetPosition({1, 2, 3});

    item.transform().SetParent(&a.transform(), true);
    ExpectNear(item.transform().position(), {1, 2, 3});
    ExpectNear(item.transform().localPosition(), {-4, 2, 3});

    // With false the local (-4, 2, 3) is kept and becomes the world position. Under "a" again, the
    // same local value gives -4 + 5 = 1.
    item.transform().SetParent(nullptr, false);
    ExpectNear(item.transform().position(), {-4, 2, 3});
    item.transform().SetParent(&a.transform(), false);
    ExpectNear(item.transform().position(), {1, 2, 3});
}

TEST(TransformTest, LookAtAndSiblingOrder) {
    testing::TestWorld world;
    GameObject& parent = world.Create("parent");
    GameObject& first = world.Create("first", &parent);
    GameObject& second = world.Create("second", &parent);
    GameObject& third = world.Create("third", &parent);
    // The order goes from first, second, third to second, third, first, and after
    // SetSiblingIndex(0) to third, second, first.
    first.transform().SetAsLastSibling();
    EXPECT_EQ(parent.transform().GetChild(0).gameObject().name(), "second");
    EXPECT_EQ(first.transform().GetSiblingIndex(), 2);
    third.transform().SetSiblingIndex(0);
    EXPECT_EQ(parent.transform().Find("third"), &third.transform());
    EXPECT_EQ(parent.transform().GetChild(1).gameObject().name(), "second");
    (void)second;

    first.transform().LookAt(Vector3(-3, 0, 0));
    ExpectNear(first.transform().forward(), {-1, 0, 0});
    ExpectNear(first.transform().up(), {0, 1, 0});
}

TEST(TransformTest, DeactivatedParentHidesChildrenAndInstantiatePlacesTheCopy) {
    testing::TestWorld world;
    Prefab prefab{"Crate", [](GameObject& root) {
                      GameObject& lid = GameObject::Create("Lid", &root);
                      lid.transform().SetLocalPosition({0, 1, 0});
                  }};
    GameObject& holder = world.Create("holder");
    GameObject& copy = Instantiate(prefab, Vector3(3, 0, 0), Yaw(0), &holder.transform());
    EXPECT_EQ(copy.name(), "Crate(Clone)");
    EXPECT_EQ(copy.parent(), &holder);
    ExpectNear(copy.transform().Find("Lid")->position(), {3, 1, 0});
    holder.SetActive(false);
    EXPECT_FALSE(copy.activeInHierarchy());
    // Hiding through a parent leaves the copy's own flag set.
    EXPECT_TRUE(copy.activeSelf());
}

}  // namespace
}  // namespace engine
