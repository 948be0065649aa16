/*
 * Builds one mixer of seven groups inside an engine module and hands out shared ownership of it,
 * so callers under the same current engine get the same mixer.
 */
#include "content/audio/MainMixer.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace Glimmets::Content {
namespace {

struct MainMixerAsset : engine::EngineModule {
    explicit MainMixerAsset(engine::Engine& /*engine*/)
        : mixer(std::make_shared<engine::AudioMixer>("MainMixer")) {
        for (const char* group : {"FX", "MenuScenes", "UI", "Planet Background",
                                  "Interactive Objects", "Glimmets & NPC", "Music"}) {
            mixer->AddGroup(group);
            // The exposed parameter bears its group's own name.
            mixer->ExposeParameter(group, 0);
        }
    }
    std::shared_ptr<engine::AudioMixer> mixer;
};

}  // namespace

std::shared_ptr<engine::AudioMixer> MainMixer() {
    return engine::Engine::Current().Module<MainMixerAsset>().mixer;
}

}  // namespace Glimmets::Content
