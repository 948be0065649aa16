/*
 * Checks handles that refer to components through an interface. A handle reads as null once its
 * object is destroyed, yet equality and hashing between handles go on using the object it was made
 * from. That lets dead handles remain findable in hash containers until they are swept out.
 */
#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float amount) = 0;
};

// The interface is not the component's first base, so the handle must keep the adjusted pointer.
class Health : public Behaviour, public IDamageable {
public:
    void TakeDamage(float amount) override { taken += amount; }
    float taken = 0;
};

// Implements the interface without being an engine object, so a handle to it stays null.
class Plain : public IDamageable {
public:
    void TakeDamage(float) override {}
};

TEST(RefTest, AnInterfaceHandleReadsNullOnceItsImplementerIsDestroyed) {
    testing::TestWorld world;
    auto& health = world.Create("a").AddComponent<Health>();
    Ref<IDamageable> target(static_cast<IDamageable*>(&health));
    // Reaches the interface from a Component handle, whose type knows nothing of it. The result
    // must equal the handle made directly.
    Ref<IDamageable> fromComponent = RefCast<IDamageable>(Ref<Component>(health));
    Ref<IDamageable> converted = Ref<Health>(health);

    ASSERT_TRUE(target);
    target->TakeDamage(2);
    EXPECT_EQ(health.taken, 2);
    EXPECT_EQ(fromComponent, target);
    EXPECT_EQ(converted, target);

    Destroy(&health.gameObject());
    // Destroy is deferred, so the handles turn null only after this frame.
    world.Frame();
    EXPECT_FALSE(target);
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(converted.Get(), nullptr);
    EXPECT_EQ(converted, target);

    Plain plain;
    EXPECT_EQ(Ref<IDamageable>(&plain), nullptr);
}

TEST(RefTest, HandlesKeyHashSetsAndMapsByTheObjectTheyWereMadeFrom) {
    testing::TestWorld world;
    auto& a = world.Create("a").AddComponent<Health>();
    auto& b = world.Create("b").AddComponent<Health>();
    std::unordered_set<Ref<IDamageable>> hit;
    EXPECT_TRUE(hit.insert(Ref<IDamageable>(a)).second);
    EXPECT_FALSE(hit.insert(Ref<IDamageable>(a)).second);
    EXPECT_TRUE(hit.insert(Ref<IDamageable>(b)).second);
    std::unordered_map<Ref<IDamageable>, int> hits{{Ref<IDamageable>(a), 1}};
    // Made while the object lives, to serve as a key after its death.
    Ref<IDamageable> keptA(a);

    DestroyImmediate(&a.gameObject());
    DestroyImmediate(&b.gameObject());
    // Both handles read as null now, yet each still names its own object.
    EXPECT_EQ(hit.size(), 2u);
    EXPECT_EQ(hit.count(keptA), 1u);
    EXPECT_EQ(hits.count(keptA), 1u);
    EXPECT_FALSE(hit.insert(keptA).second);
    // An empty handle matches neither dead entry, although both compare equal to nullptr.
    EXPECT_EQ(hit.count(Ref<IDamageable>()), 0u);
    // Comparing with nullptr asks whether the object is gone, which makes it the right test for
    // sweeping out dead entries.
    std::erase_if(hit, [](const Ref<IDamageable>& r) { return r == nullptr; });
    EXPECT_TRUE(hit.empty());
}

}  // namespace
}  // namespace engine
