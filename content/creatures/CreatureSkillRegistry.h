#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace engine {
class GameObject;
}

namespace Glimmets::PvP {
class Skill;
}

namespace Glimmets::Content {

// The kits' skill classes by name: each factory adds its skill to a form's object and reads its
// own settings from the skill's JSON object. One per engine; main thread only.
class CreatureSkillRegistry : public engine::EngineModule {
public:
    using Factory =
        std::function<PvP::Skill*(engine::GameObject& form, const nlohmann::json& settings)>;

    explicit CreatureSkillRegistry(engine::Engine&) {}
    static CreatureSkillRegistry& Instance() {
        return engine::Engine::Current().Module<CreatureSkillRegistry>();
    }

    void Register(const std::string& className, Factory factory);
    // Null when no kit registered the class.
    const Factory* Find(const std::string& className) const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace Glimmets::Content
