/*
 * Start fetches the connection service, and ShutDownSocket drops the connection and schedules the
 * new request. _isActive stays set until the delayed call has run.
 */
#include "devtools/debug/SocketButton.h"

#include "engine/tween/Tweens.h"
#include "foundation/services/ServiceLocator.h"
#include "online/transport/SocketConnectionService.h"

namespace Glimmets::PvP {

void SocketButton::Start() {
    if (auto* locator = ServiceLocator::Instance())
        _socketConnectionService = locator->Get<SocketConnectionService>();
}

void SocketButton::ShutDownSocket() {
    if (_isActive || !_socketConnectionService)
        return;
    _isActive = true;
    _socketConnectionService->Disconnect();
    _disconnect = engine::Tweens::DelayedCall(*this, _delay, [this] {
        // Checked again because the service may have gone during the delay.
        if (_socketConnectionService)
            _socketConnectionService->RequestMatchMaking();
        _isActive = false;
        _disconnect.Kill();
    });
}

}  // namespace Glimmets::PvP
