/*
 * Forwards the trophy calls to the facade with the caller's callbacks and owner, adding no retry
 * or reply handling of its own. The two queries send no form; a claim sends the item number as
 * text.
 */
#include "online/server/gs/Trophy.h"

#include "engine/Log.h"
#include "online/server/GameServerService.h"

namespace Glimmets::GS {

void Trophy::GetAllTrophyItems(HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                               const engine::Object* owner) {
    facade_.Post("/v1/trophy/items", std::nullopt, std::move(onSuccess), std::move(onFailed),
                 owner);
}

void Trophy::GetUserTrophies(HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                             const engine::Object* owner) {
    facade_.Post("/v1/user/trophies", std::nullopt, std::move(onSuccess), std::move(onFailed),
                 owner);
}

void Trophy::SetUserTrophy(int ti, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                           const engine::Object* owner) {
    // Logged before the post, so the line shows an attempt and not a confirmed claim.
    engine::Log::Info("Unlocking trophy: " + std::to_string(ti));
    facade_.Post("/v1/user/trophy", platform::FormFields{{"ti", std::to_string(ti)}},
                 std::move(onSuccess), std::move(onFailed), owner);
}

}  // namespace Glimmets::GS
