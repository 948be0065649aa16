/*
 * Runs the battle service's life cycle: Init opens a new log and queues the start message for the
 * map creator, while Begin and Dispose start and end the roster. The tutorial skips the map set-up
 * and the roster, so there the service does little more than keep its log. A scene-load listener,
 * held while the service is enabled, clears tweens when the battle scene arrives.
 */
#include "battle/scene/PvPControllerService.h"

#include "battle/flow/PvPModeController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPMapCreator.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/transport/SocketConnectionService.h"

namespace Glimmets::PvP {
namespace {

constexpr const char* kBattleScene = "PvPScene";
constexpr int kTweenCapacity = 300;
constexpr int kSequenceCapacity = 125;

}  // namespace

PvPControllerService* PvPControllerService::Current() {
    auto* locator = ServiceLocator::Instance();
    return locator ? locator->Get<PvPControllerService>() : nullptr;
}

bool PvPControllerService::BattleHasEnded() {
    // False also covers a missing service or mode controller, so callers need no checks of their
    // own.
    auto* service = Current();
    return service && service->PvPModeController && service->PvPModeController->HasEnded();
}

void PvPControllerService::Init() {
    SetBattleLog();
    ProcessStartCommand();
}

void PvPControllerService::Begin() {
    SetReady();
    if (!IsTutorial && CombatController)
        CombatController->Init();
}

void PvPControllerService::Dispose() {
    if (!IsTutorial && CombatController)
        CombatController->Dispose();
}

void PvPControllerService::OnEnable() {
    sceneLoadedToken_ = engine::Engine::Current().scenes().sceneLoaded.Add(
        [this](engine::Scene& scene) { OnSceneLoaded(scene); }, this);
}

void PvPControllerService::OnDisable() {
    engine::Engine::Current().scenes().sceneLoaded.Remove(sceneLoadedToken_);
}

void PvPControllerService::OnSceneLoaded(engine::Scene& scene) {
    if (scene.name() != kBattleScene)
        return;
    // Tweens left over from earlier scenes end here, before the new capacities are set.
    engine::Tweens::KillAll();
    engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
}

void PvPControllerService::SetBattleLog() {
    BattleLog = std::make_shared<Data::BattleLog>();
    BattleLog->IsRematch = PvpPersistentSceneData::IsRematch;
    // Cleared once read: a later battle counts as a rematch only if the flag is set again.
    PvpPersistentSceneData::IsRematch = false;
    BattleLog->Start();
}

void PvPControllerService::ProcessStartCommand() {
    auto* locator = serviceLocator();
    auto* transport = locator ? locator->Get<SocketConnectionService>() : nullptr;
    // Copied before the post, so the queued call keeps this message even if the transport's
    // changes meanwhile.
    std::optional<StartCommand> start = transport ? transport->LatestStartCommand : std::nullopt;
    // Tested when the call runs, because the service may be destroyed while it waits in the queue.
    engine::Ref<PvPControllerService> self(this);
    engine::Engine::Current().mainThread().Enqueue([self, start] {
        if (self)
            self->InitializeControllers(start);
    });
}

void PvPControllerService::InitializeControllers(std::optional<StartCommand> start) {
    if (!IsTutorial && MapCreator)
        MapCreator->Init(std::move(start));
}

}  // namespace Glimmets::PvP
