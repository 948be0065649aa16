#pragma once

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/audio/AudioListener.h"

namespace Glimmets {
class BattleStartReceivedEvent;
}

namespace Glimmets::PvP {

// Switches the start-up scene's audio listener off as soon as a battle room has been found, so
// the battle's own listener is the only one. Main thread only; owns its listener.
class AudioListenerSwapper : public engine::Behaviour {
public:
    engine::Ref<engine::AudioListener> _audioListener;  // editor

    // Subscribes on the first frame.
    void Start() override;
    void OnDestroy() override;
    void CloseInitSceneAudioListener(const std::string& reply);

private:
    engine::Ref<BattleStartReceivedEvent> battleStartReceivedEvent_;
    engine::ListenerToken token_ = 0;
};

}  // namespace Glimmets::PvP
