#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
class TrophyRoadService;
class UserDataService;
namespace PvP::Data {
class GlimmetDataService;
}
}  // namespace Glimmets

namespace Glimmets::PvPBase::TrophyRoad {

// The progress button toward the next trophy above the player's highest fame (the last trophy
// once every one is reached). Whoever shows it binds its click. Without trophies it keeps its
// authored look.
class TrophyButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Slider> _fillSlider;
    engine::Ref<engine::TextLabel> _medalText;
    engine::Ref<engine::Image> _nextTrophyImage;
    engine::Ref<engine::Image> _nextTrophySecondaryImage;
    engine::Ref<engine::TextLabel> _nextTrophyText;

    void Init();

private:
    engine::Ref<TrophyRoadService> _trophyRoadService;
    engine::Ref<PvP::Data::GlimmetDataService> _glimmetDataService;
    engine::Ref<UserDataService> _userDataService;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
