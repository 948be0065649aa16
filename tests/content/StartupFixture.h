/*
 * Brings a test world to the point where the initializing scene has started, with HTTP requests
 * going to a fake transport that runs on the world's own clock. The transport and its pump are
 * installed before the scene loads, so requests made during startup already go there. Tests then
 * step the world and look at scenes, services and root objects through the accessors.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/scenes/SceneRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/http/HttpTransportModule.h"
#include "platform/http/FakeHttpTransport.h"

namespace Glimmets {

// The game's scenes registered and the initializing scene loaded and started.
class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() : world(1.0f / 60.0f, false) {
        // No backend answers: every request times out in the fake transport.
        auto transport = std::make_unique<platform::FakeHttpTransport>(
            world.engine().mainThread(), [this] { return world.engine().time().unscaledTime; });
        // The raw pointer is kept because the next line moves ownership into the module, while the
        // Input hook still has to reach the transport.
        http = transport.get();
        world.engine().Module<HttpTransportModule>().Use(std::move(transport));
        world.engine().AddSlotHook(engine::FrameSlot::Input, [this] { http->Pump(); });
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
    // A null scene counts as not loaded, whereas Find dereferences the initializing scene and
    // needs it to exist.
    bool IsLoaded(SceneTypes type) {
        auto* scene = scenes().GetSceneByName(SceneName(type));
        return scene && scene->isLoaded();
    }
    void Request(SceneTypes type, LoadSceneAction action, bool skip = false,
                 std::function<void()> callback = {}) {
        locator().Get<LoadSceneEvent>()->Fire({type, action, std::move(callback), skip});
    }

    engine::testing::TestWorld world;
    platform::FakeHttpTransport* http = nullptr;
};

}  // namespace Glimmets
