#pragma once

#include "battle/interfaces/DuelLastSecondCountDown.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {

// The big last-seconds countdown of Duel and Shootout: from its first frame it shows
// CountDownBeginNumber, then one less every second of frame time down to 0, then plays the gong
// and shows the time-over text. Runs only while its object is active; never reset.
class DuelLastSecondCountDown : public PvP::DuelLastSecondCountDown {
public:
    engine::Ref<engine::TextLabel> _countText;
    engine::Ref<engine::TextLabel> _timeOverText;
    float _countTimer = 1;
    engine::Ref<engine::TweenAnimation> CountTextTween;
    engine::Ref<engine::AudioSource> _bell;  // editor data; no code plays it
    engine::Ref<engine::AudioSource> _gong;
    engine::Ref<engine::AudioSource> ThemeMusic;
    engine::Ref<engine::GameObject> _finalSoundTheme;

    void Start() override;
    void Update() override;
    // The count has passed zero: OnLastSecondCountDownDone, then the gong.
    void CountDownDone();

private:
    void ReduceTime();
};

}  // namespace Glimmets
