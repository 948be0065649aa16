#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioListener.h"

namespace Glimmets {

class BattleStartEvent;
class BattleFinishedEvent;

// Switches an audio listener off for the length of a battle.
class SoundManager : public engine::Behaviour {
public:
    engine::Ref<engine::AudioListener> AudioListener;

    void Start() override;
    void OnDestroy() override;

private:
    void OnBattleStart(bool);
    void OnBattleFinished(bool);

    engine::Ref<BattleStartEvent> battleStartEvent_;
    engine::Ref<BattleFinishedEvent> battleFinishedEvent_;
};

}  // namespace Glimmets
