/*
 * Declares trophy calls that run through a facade and answer by callback, keeping no trophy data
 * between calls.
 */
#pragma once

#include "online/http/HttpClientService.h"

namespace Glimmets {
// A forward declaration is enough for the reference below, and GameServerService.h itself includes
// this header.
class GameServerService;
}

namespace Glimmets::GS {

// The trophy road's items, the user's claimed items and a claim.
class Trophy {
public:
    explicit Trophy(GameServerService& facade) : facade_(facade) {}

    void GetAllTrophyItems(HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                           const engine::Object* owner = nullptr);
    void GetUserTrophies(HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                         const engine::Object* owner = nullptr);
    void SetUserTrophy(int ti, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                       const engine::Object* owner = nullptr);

private:
    // Not owned; the facade must outlive this object.
    GameServerService& facade_;
};

}  // namespace Glimmets::GS
