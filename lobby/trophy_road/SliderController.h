#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "lobby/trophy_road/Pin.h"
#include "online/protocol/TrophyRecords.h"

namespace Glimmets {
class UserDataService;
}

namespace Glimmets::PvPBase::TrophyRoad {

// The fame slider under the road: a pin per trophy at its required fame, a fill up to the
// player's current fame. A segment whose two pins need the same fame shows full once reached.
class SliderController : public engine::Behaviour {
public:
    // Slider length per trophy, in canvas units.
    float _widthPerObject = 500.0f;
    engine::Ref<engine::RectTransform> _background;
    engine::Ref<engine::RectTransform> _fill;
    // Its root carries a Pin.
    engine::Prefab _pinTemplate;
    engine::Ref<engine::TextLabel> _medalText;

    void Init(const std::vector<TrophyItemData>& trophyItemDatas);
    void ForceInit();
    // The fill's share of the slider's length (0 without trophies).
    float GetRatio() const;

private:
    float FillWidth(int fame) const;

    std::vector<TrophyItemData> _trophyItemDatas;
    std::vector<engine::Ref<Pin>> _pins;
    engine::Ref<UserDataService> _userDataService;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
