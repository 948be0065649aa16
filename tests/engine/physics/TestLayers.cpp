// The layers the engine's tests use, named before any test runs as a game names its own.
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

class TestLayers : public ::testing::Environment {
public:
    void SetUp() override {
        int layer = 1;
        for (const char* name : {"Ground", "Wall", "Breakable", "Player", "Enemy", "SafeZone"})
            ASSERT_TRUE(LayerMask::NameLayer(layer++, name)) << name;
    }
};

::testing::Environment* const kTestLayers = ::testing::AddGlobalTestEnvironment(new TestLayers);

}  // namespace
}  // namespace engine
