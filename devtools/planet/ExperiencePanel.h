#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class TextLabel;
class Tween;
}  // namespace engine

namespace Glimmets {

// The prototype's experience bar: the owner activates it with the level and experience, sets
// the bar's range and the experience after a gain, then animates the gain, with a punch and the
// owner's callback when it reaches the next level. Its tweens die with it.
class ExperiencePanel : public engine::Behaviour {
public:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kPunchSeconds = 0.4f;

    std::function<void()> OnAnimationsCompleted;
    engine::Ref<engine::TextLabel> _levelText;
    engine::Ref<engine::TextLabel> _expText;
    engine::Ref<engine::Image> _experienceBarInside;
    engine::Ref<engine::Image> _experienceBar;
    float ExpBase = 0;
    float ExpNext = 0;
    int CurrentLevel = 0;
    float CurrentExp = 0;
    float _afterExp = 0;
    bool _updateExpText = false;

    void Activate(int currentLevel, float currentExp, bool updateExpText);
    void ActivateBar(float baseExp, float nextExp, float afterExp);
    float GetTargetExpRatio() const { return Ratio(_afterExp); }
    float GetCurrentExpRatio() const { return Ratio(CurrentExp); }
    void SetLevelText();
    void SetExpText();
    void SetExperience(std::function<void()> onLevelUp);
    void SetExperienceGainText(float gainedExp);

private:
    // (e - ExpBase) / (ExpNext - ExpBase); 0 for an empty range.
    float Ratio(float experience) const;
    void StartExperienceAnimationNoLevelUp();
    void LevelUp(std::function<void()> callback);
    engine::Tween FillTo(float experience);
};

}  // namespace Glimmets
