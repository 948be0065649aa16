#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
class BaseSceneGlimmet;
struct UserGainCommand;
}  // namespace Glimmets

namespace Glimmets::TeamGameEnd {

// The team result page's winner or defeat (Team battles only) and the medals won. Main thread.
class TeamGameResultGUI : public engine::Behaviour {
public:
    engine::Ref<engine::TextLabel> _resultText;
    engine::Ref<engine::ParticleSystem> _confetti;
    engine::Ref<engine::AudioSource> _winSound;
    engine::Ref<engine::AudioSource> _loseSound;
    engine::Ref<engine::TextLabel> _fameCountText;

    void Init(const UserGainCommand& gainCommand, BaseSceneGlimmet* model);
    void PrepareWinScreen(BaseSceneGlimmet* model);
    void PrepareLoseScreen(BaseSceneGlimmet* model);
};

}  // namespace Glimmets::TeamGameEnd
