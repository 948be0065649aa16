#pragma once

#include <optional>
#include <string>

#include "engine/Ref.h"
#include "online/catalogue/GameModeData.h"

namespace Glimmets::PvP {
class MapBase;
}

namespace Glimmets {

// The state carried between start-up, lobby, tutorial, waiting room, battle and end-of-battle
// screen. Main thread only.
struct PvpPersistentSceneData {
    // The joined room, posted as the battle result's "bi".
    static inline int RoomId = 0;
    // Written by the lobby's mode selection and by every profile reply (unless a mode the lobby
    // applied is pending); none until then.
    static inline std::optional<GameMode> SelectedMode;
    // The lobby applied SelectedMode and no battle has started with it yet: profile replies
    // keep it (they carry the mode last played, not the one applied).
    static inline bool AppliedModePending = false;
    // The map of the running battle (the last one created); null once it is gone.
    static inline engine::Ref<PvP::MapBase> CurrentMap;
    static inline std::string SelectedGlimmetAssetCode;
    static inline std::string BattleId;
    static inline bool IsClickedTrophyOnGameEndPanel = false;
    static inline bool IsRematch = false;
};

}  // namespace Glimmets
