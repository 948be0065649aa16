#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/routine/Routine.h"
#include "online/protocol/SocketCommands.h"

namespace Glimmets {
class BattleStartEvent;
}

namespace Glimmets::PvP {

class MapBase;

// Sets the battle up from the start message: the mode camera, the map and every character,
// while the intro plays; once both are done it fires BattleStartEvent. The map scene may wake
// after the battle scene (it activates when the loading screen closes): the set-up waits for
// its map, at most kMapWaitSeconds. A start message that cannot be set up on the current map is
// refused before anything is made: it is logged and the lobby is loaded, so nothing waits for a
// battle start that cannot come. Main thread only.
class PvPMapCreator : public engine::Behaviour {
public:
    static constexpr float kMapWaitSeconds = 10.0f;

    engine::Ref<MapBase> CurrentMap;
    // Editor: the intro, played on the first frame; without it the battle starts once set up.
    engine::Ref<engine::AnimationPlayer> _animation;
    std::string _introClip;

    void Awake() override;
    void Start() override;

    // Camera, map and characters from the start message; none is refused like a bad one.
    void Init(std::optional<StartCommand> start);
    bool IsResponseMessageReceived() const { return _isResponseMessageReceived; }

private:
    engine::Routine InitOnceTheMapWakes(std::optional<StartCommand> start);
    void SetUp(std::optional<StartCommand> start);
    void StartBattleStartRoutine();
    engine::Routine BattleStartRoutine();

    engine::Ref<BattleStartEvent> battleStartEvent_;
    bool _isResponseMessageReceived = false;
    bool battleStartRoutineStarted_ = false;
};

}  // namespace Glimmets::PvP
