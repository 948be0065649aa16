/*
 * Counts down in steps of about a second. Start takes the first step at once, and Update takes
 * another whenever its timer runs below zero. ReduceTime does each step, and the last one also
 * fires the done event, plays the gong and brings in the time-over text.
 */
#include "modes/duel/DuelLastSecondCountDown.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace Glimmets {

void DuelLastSecondCountDown::Start() {
    ReduceTime();
    if (ThemeMusic)
        ThemeMusic->Stop();
    if (_finalSoundTheme)
        _finalSoundTheme->SetActive(true);
}

void DuelLastSecondCountDown::Update() {
    _countTimer -= engine::Time::deltaTime();
    // From 3, Start shows 3 and later steps show 2, 1 and 0. Showing 0 leaves the number at -1,
    // which stops further steps.
    if (_countTimer < 0 && CountDownBeginNumber >= 0) {
        _countTimer = 1;
        ReduceTime();
    }
}

void DuelLastSecondCountDown::ReduceTime() {
    if (CountTextTween)
        CountTextTween->Restart();
    if (_countText)
        _countText->SetText(std::to_string(CountDownBeginNumber));
    CountDownBeginNumber -= 1;
    if (CountDownBeginNumber >= 0)
        return;
    CountDownDone();
    if (_timeOverText) {
        auto& label = _timeOverText->gameObject();
        label.SetActive(true);
        // Starts from nothing so that the tween visibly grows the text to full size.
        label.transform().SetLocalScale(engine::Vector3(0.0f));
        engine::Tweens::Scale(label.transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    engine::Log::Info("Last seconds over: \"" + (_timeOverText ? _timeOverText->text() : "") +
                      "\" shown" + (_gong && _gong->isPlaying() ? ", gong played" : ""));
}

void DuelLastSecondCountDown::CountDownDone() {
    OnLastSecondCountDownDone.Fire();
    if (_gong)
        _gong->Play();
}

}  // namespace Glimmets
