#pragma once

#include <gtest/gtest.h>

#include "content/scenes/SceneRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {

// The game's scenes registered and the initializing scene loaded and started.
class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() : world(1.0f / 60.0f, false) {
        Content::RegisterScenes(world.engine());
        scenes().LoadScene("InitializingScene");
        // Load, start, then the asset catalogue's initialisation completes a frame later.
        world.Frames(2);
    }

    engine::SceneManager& scenes() { return world.engine().scenes(); }
    ServiceLocator& locator() { return *ServiceLocator::Instance(); }
    engine::GameObject* Find(const std::string& name) {
        for (auto* root : scenes().GetSceneByName("InitializingScene")->GetRootGameObjects())
            if (root->name() == name)
                return root;
        return nullptr;
    }
    bool IsLoaded(SceneTypes type) {
        auto* scene = scenes().GetSceneByName(SceneName(type));
        return scene && scene->isLoaded();
    }
    void Request(SceneTypes type, LoadSceneAction action, bool skip = false,
                 std::function<void()> callback = {}) {
        locator().Get<LoadSceneEvent>()->Fire({type, action, std::move(callback), skip});
    }

    engine::testing::TestWorld world;
};

}  // namespace Glimmets
