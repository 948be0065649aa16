#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "online/protocol/TrophyRecords.h"

namespace Glimmets {
class TrophyRoadService;
class UserDataService;
namespace PvP::Data {
class GlimmetDataService;
}
}  // namespace Glimmets

namespace Glimmets::BattleEnd {

// The fame bar of the end screen: the segment of the trophy road the player is in, the next
// item's picture, and a count-up as medals arrive, one item passed per update at most. Fame past
// every item shows the last segment full; an empty road shows the count alone. Main thread; its
// tweens die with it.
class EndgameTrophyGUI : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> _fillSlider;
    engine::Ref<engine::TextLabel> _medalText;
    engine::Ref<engine::Image> _nextTrophyImage;
    engine::Ref<engine::Image> _nextTrophySecondaryImage;
    engine::Ref<engine::TextLabel> _nextTrophyText;
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    std::string _unlockedClip;

    void Init(int beforeMedal, engine::Button& trophyButton);
    // Scales the trophy button in.
    void Begin();
    // A medal particle arrived: counts up to the new total.
    void GainFame(int increaseAmount);
    void OnFameGain();
    void SetValues();
    void SetSlider();
    void SetSprite(const TrophyItemData& item);
    void PlayUnlockAnimations();

    int CurrentIndex() const { return _currentIndex; }
    float CurrentValue() const { return _currentValue; }
    int UnlockCount() const { return _unlockCount; }

    void OnDestroy() override;

private:
    const std::vector<TrophyItemData>& Items() const;
    std::string ProfileSprite(int glimmetId) const;

    engine::Ref<TrophyRoadService> _trophyRoadService;
    engine::Ref<UserDataService> _userDataService;
    engine::Ref<PvP::Data::GlimmetDataService> _glimmetDataService;
    engine::Ref<engine::Button> _trophyButton;
    int _currentIndex = 0;
    // Items up to this index are passed: their unlock has played or preceded the battle.
    int _passedIndex = -1;
    int _baseValue = 0;
    int _nextValue = 0;
    float _currentValue = 0;
    float _targetValue = 0;
    int _unlockCount = 0;
    engine::Tween _medalGainTween;
    engine::Tween _buttonTween;
};

}  // namespace Glimmets::BattleEnd
