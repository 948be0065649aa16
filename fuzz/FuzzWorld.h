#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace Glimmets::Fuzz {

// One engine for a whole fuzz run: an active scene for the objects a reader needs, in-memory
// preferences and a silent log (nothing keeps the lines, so a long run does not grow).
class FuzzWorld {
public:
    FuzzWorld() {
        engine::Log::SetConsoleEnabled(false);
        engine::PlayerPrefs::Use(&prefs_);
        engine_.scenes().Register("Fuzz", 0, nullptr);
        engine_.scenes().LoadScene("Fuzz");
        engine_.scenes().Process();
    }

    engine::Engine& engine() { return engine_; }
    engine::GameObject& Create(std::string name) {
        return engine::GameObject::Create(std::move(name));
    }

private:
    engine::Preferences prefs_;
    engine::Engine engine_;
};

}  // namespace Glimmets::Fuzz
