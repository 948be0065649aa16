/*
 * Brings two independent strands together before the battle starts: the intro, begun in Start, and
 * the set-up, begun by Init. The end of the intro launches a routine that waits for
 * _isResponseMessageReceived, which SetUp sets as its last step, so either strand may finish
 * first. Each refusal in SetUp leads to the lobby with that flag still false.
 */
#include "battle/scene/PvPMapCreator.h"

#include "battle/arena/MapBase.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/scene/BattleExit.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/routine/FrameWait.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

void PvPMapCreator::Awake() {
    if (auto* locator = ServiceLocator::Instance())
        battleStartEvent_ = locator->Get<BattleStartEvent>();
}

void PvPMapCreator::Start() {
    if (!_animation) {
        StartBattleStartRoutine();
        return;
    }
    engine::ClipState intro = _animation->Play(_introClip);
    if (!intro) {
        // A clip that does not play has no event to wait for, so the start routine is launched at
        // once.
        StartBattleStartRoutine();
        return;
    }
    engine::Ref<engine::AnimationPlayer> animation = _animation;
    intro.AddEvent(*this, 1.0f, [this, animation] {
        StartBattleStartRoutine();
        if (animation)
            animation->gameObject().SetActive(false);
    });
}

void PvPMapCreator::StartBattleStartRoutine() {
    // A second routine would fire BattleStartEvent twice.
    if (battleStartRoutineStarted_)
        return;
    battleStartRoutineStarted_ = true;
    StartRoutine(BattleStartRoutine());
}

engine::Routine PvPMapCreator::BattleStartRoutine() {
    co_await engine::WaitUntil([this] { return _isResponseMessageReceived; });
    if (battleStartEvent_)
        battleStartEvent_->Fire(true);
}

void PvPMapCreator::Init(std::optional<StartCommand> start) {
    if (!PvpPersistentSceneData::CurrentMap) {
        StartRoutine(InitOnceTheMapWakes(std::move(start)));
        return;
    }
    SetUp(std::move(start));
}

engine::Routine PvPMapCreator::InitOnceTheMapWakes(std::optional<StartCommand> start) {
    // Unscaled time keeps the limit at ten real seconds even when game time is slowed or stopped.
    const float deadline = engine::Time::unscaledTime() + kMapWaitSeconds;
    co_await engine::WaitUntil([deadline] {
        return PvpPersistentSceneData::CurrentMap || engine::Time::unscaledTime() >= deadline;
    });
    // Also reached on timeout; the map is then still null and is passed as such to
    // CheckStartCommand.
    SetUp(std::move(start));
}

void PvPMapCreator::SetUp(std::optional<StartCommand> start) {
    CurrentMap = PvpPersistentSceneData::CurrentMap;
    auto* service = PvPControllerService::Current();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    if (!start || !roster) {
        ReturnToLobby(!start ? "The battle has no start message" : "The battle has no roster");
        return;
    }
    if (auto refusal = roster->CheckStartCommand(*start, CurrentMap.Get())) {
        ReturnToLobby("Start message refused: " + *refusal);
        return;
    }
    // The service cannot be null here: the roster was read from it and has been checked.
    service->CurrentMap = CurrentMap.Get();
    if (service->CameraController)
        service->CameraController->InitializeModeCamera();
    // The map is active before any character is created on it.
    CurrentMap->gameObject().SetActive(true);
    if (!roster->CreateCharacters(*start, *CurrentMap)) {
        ReturnToLobby("The characters of the start message could not be made");
        return;
    }
    CurrentMap->SetSpecialSettings();
    _isResponseMessageReceived = true;
}

}  // namespace Glimmets::PvP
