#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "online/quest/Quest.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
class UserDataService;
namespace PvP::Data {
class GlimmetDataService;
}
}  // namespace Glimmets

namespace Glimmets::Quest {

// One quest as a card: its text, reward, progress bar and picture, the completed look, and on
// the end-of-battle screen the animated fill from the progress before the battle to the
// progress after it. Main thread; its tweens die with it.
class QuestCard : public engine::Behaviour {
public:
    using MedalsCallback = std::function<void(int medals)>;

    Glimmets::Quest::Quest Quest;
    engine::Ref<engine::GameObject> MedalImage;
    engine::Ref<engine::Image> _questImage;
    engine::Ref<engine::TextLabel> _progressionText;
    engine::Ref<engine::TextLabel> _descriptionText;
    engine::Ref<engine::TextLabel> _rewardText;
    engine::Ref<engine::Slider> _progressionSlider;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _fillImage;
    std::string _completedFillSprite;
    std::string _completedBackgroundSprite;
    std::string _completedQuestSprite;
    engine::Ref<engine::TextLabel> _increaseText;

    // endgameQuest: on the end-of-battle screen, which shows the battle's gain.
    void Init(const Glimmets::Quest::Quest& quest, bool endgameQuest);
    // Counts from the progress before the battle to the one after; then callback(the reward
    // when this battle completed the quest, else 0). A quest completed before the battle keeps
    // its completed look and calls back 0 at once.
    void Fill(MedalsCallback callback);
    void FillImmediate(MedalsCallback callback);
    void SetAsCompleted();
    void SetAsCompleted(MedalsCallback callback);
    void SetProgression(float currentValue, float maxValue);
    // The creature's profile picture for a creature quest, else the quest's own; a creature the
    // catalogue does not know shows the quest's own too.
    std::string GetSprite(const Glimmets::Quest::Quest& quest) const;

private:
    // The shown pair's index, kept inside the two pairs.
    int Active() const;
    int Shown(const std::array<int, 2>& values) const { return values[Active()]; }
    bool CompletedBefore() const;
    bool CompletedByBattle() const;

    engine::Tween _fillerTween;
    engine::Tween _bringFrontTween;
    engine::Tween _bringBackTween;
    engine::Sequence _completedAnimationSequence;
    engine::Ref<PvP::Data::GlimmetDataService> _glimmetDataService;
    engine::Ref<UserDataService> _userDataService;
    engine::Ref<PvPBaseSceneControllerService> _pvpBaseSceneControllerService;
};

}  // namespace Glimmets::Quest
