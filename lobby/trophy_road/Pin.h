#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvPBase::TrophyRoad {

// A mark on the fame slider at one trophy's required fame.
class Pin : public engine::Behaviour {
public:
    engine::Ref<engine::TextLabel> MedalCountText;

    int MedalCount() const { return _medalCount; }
    void Init(int medalCount) {
        _medalCount = medalCount;
        if (MedalCountText)
            MedalCountText->SetText(std::to_string(medalCount));
    }

private:
    int _medalCount = 0;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
