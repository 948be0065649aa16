#pragma once

#include "online/data/BattleLog.h"
#include "online/http/HttpClientService.h"

namespace Glimmets {
class GameServerService;
}

namespace Glimmets::GS {

// The battle result and the user's quests.
class Quest {
public:
    explicit Quest(GameServerService& facade) : facade_(facade) {}

    // Posts the battle log as its 16 form keys; the reply is the quest progress.
    void SetUserQuest(const PvP::Data::BattleLog& battleLog, HttpSuccessCallback onSuccess,
                      HttpFailureCallback onFailed, const engine::Object* owner = nullptr);
    void GetUserQuests(HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                       const engine::Object* owner = nullptr);

    // The form of a battle log, in key order.
    static platform::FormFields BattleResultForm(const PvP::Data::BattleLog& battleLog);

private:
    GameServerService& facade_;
};

}  // namespace Glimmets::GS
