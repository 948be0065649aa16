/*
 * Holds the level, the experience range and the values before and after a gain, and draws them on
 * two bars and two labels. Activate comes before ActivateBar, which draws with the stored level
 * and experience, and ActivateBar before SetExperience, which picks the animation from the stored
 * range. The fill tween writes CurrentExp itself, so bar and text follow one value.
 */
#include "devtools/planet/ExperiencePanel.h"

#include <algorithm>
#include <cstdio>

#include "devtools/DecimalText.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
namespace {

// A value with no decimals.
std::string WholeText(float value) {
    char buffer[64];
    // Rounds rather than cuts off, so 12.6 gives "13". The longest finite float has 39 digits and
    // a sign, which fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

}  // namespace

// With a base of 100 and a next level at 300, 150 gives 0.25. The result is not clamped: 350 gives
// 1.25, which is how a level-up is recognised.
float ExperiencePanel::Ratio(float experience) const {
    const float range = ExpNext - ExpBase;
    return range != 0 ? (experience - ExpBase) / range : 0.0f;
}

void ExperiencePanel::Activate(int currentLevel, float currentExp, bool updateExpText) {
    CurrentLevel = currentLevel;
    CurrentExp = currentExp;
    _updateExpText = updateExpText;
}

void ExperiencePanel::ActivateBar(float baseExp, float nextExp, float afterExp) {
    ExpBase = baseExp;
    ExpNext = nextExp;
    _afterExp = afterExp;
    // The inner bar jumps to the experience after the gain, and the outer one catches up during
    // the animation.
    if (_experienceBarInside)
        _experienceBarInside->SetFillAmount(std::clamp(Ratio(afterExp), 0.0f, 1.0f));
    if (_experienceBar)
        _experienceBar->SetFillAmount(Ratio(CurrentExp));
    SetLevelText();
    SetExpText();
}

void ExperiencePanel::SetLevelText() {
    if (_levelText)
        _levelText->SetText(std::to_string(CurrentLevel));
}

void ExperiencePanel::SetExpText() {
    if (_updateExpText && _expText)
        _expText->SetText(WholeText(CurrentExp) + " / " + PvP::DecimalText(ExpNext));
}

void ExperiencePanel::SetExperience(std::function<void()> onLevelUp) {
    // Landing exactly on ExpNext gives a ratio of 1 and counts as a level-up.
    if (GetTargetExpRatio() < 1)
        StartExperienceAnimationNoLevelUp();
    else
        LevelUp(std::move(onLevelUp));
}

engine::Tween ExperiencePanel::FillTo(float experience) {
    return engine::Tweens::To<float>(
               *this, [this] { return CurrentExp; }, [this](float value) { CurrentExp = value; },
               experience, kFillSeconds)
        .OnUpdate([this] {
            if (_experienceBar)
                _experienceBar->SetFillAmount(Ratio(CurrentExp));
            SetExpText();
        });
}

void ExperiencePanel::StartExperienceAnimationNoLevelUp() {
    FillTo(_afterExp).OnComplete([this] {
        if (OnAnimationsCompleted)
            OnAnimationsCompleted();
    });
}

void ExperiencePanel::LevelUp(std::function<void()> callback) {
    // The fill stops at ExpNext, not at _afterExp, so experience beyond the level is left for the
    // owner to show with a new range. The end is reported through the callback, not through
    // OnAnimationsCompleted.
    engine::Tweens::Sequence(*this)
        .Append(FillTo(ExpNext))
        .Append(engine::Tweens::PunchScale(transform(), {0.3f, 0.3f, 0.3f}, kPunchSeconds, 10, 1))
        .AppendCallback([callback = std::move(callback)] {
            if (callback)
                callback();
        });
}

void ExperiencePanel::SetExperienceGainText(float gainedExp) {
    if (_expText)
        _expText->SetText("+" + WholeText(gainedExp));
}

}  // namespace Glimmets
