/*
 * Copies each reported death into a queue and shows the entries one after another on the same
 * banner. AddKillInfo starts the banner only when it is idle; from then on the end event of a clip
 * removes the shown entry and starts the next, until the queue is empty and _isAnimationRunning
 * drops back to false.
 */
#include "hud/killfeed/KillInfoPanelController.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"

namespace Glimmets {
namespace {

const PvPGlimmetUIData* UIData(const PvP::PvPCharacterStateMachine* character) {
    auto* glimmet = character ? character->GlimmetController.Get() : nullptr;
    return glimmet ? &glimmet->PersistentData.UIData : nullptr;
}

void Show(engine::Image* image, const std::string& sprite) {
    if (image)
        image->SetSprite(sprite);
}

void Show(engine::TextLabel* label, const std::string& name) {
    if (label)
        label->SetText(engine::TextLabel::Escape(name));
}

}  // namespace

void KillInfoPanelController::AddKillInfo(const PvP::GlimmetDeathInfo& info) {
    const PvP::PvPCharacterStateMachine* killer = info.KillerGlimmet.Get();
    const PvP::PvPCharacterStateMachine* dead = info.DeadGlimmet.Get();
    KillInfo entry;
    // With no character or no glimmet the sprite stays an empty string, while the name depends on
    // the character alone.
    if (const auto* ui = UIData(killer))
        entry.KillerSprite = ui->ProfileSprite;
    if (const auto* ui = UIData(dead))
        entry.DeadSprite = ui->DeadProfileSprite;
    entry.KillerName = killer ? killer->UserName : "";
    entry.VictimName = dead ? dead->UserName : "";
    _killInfoList.push_back(std::move(entry));
    if (!_isAnimationRunning)
        PlayKillUIAnimation();
}

void KillInfoPanelController::PlayKillUIAnimation() {
    // A banner without its clip shows each entry in turn and moves on at once.
    while (!_killInfoList.empty()) {
        _isAnimationRunning = true;
        const KillInfo& entry = _killInfoList.front();
        Show(_killerGlimmetImg.Get(), entry.KillerSprite);
        Show(_deadGlimmetImg.Get(), entry.DeadSprite);
        Show(_killerNameText.Get(), entry.KillerName);
        Show(_victimNameText.Get(), entry.VictimName);
        engine::AnimationLayer* layer = _animation ? _animation->GetLayer(0) : nullptr;
        engine::ClipState showing =
            layer ? layer->Play(_killUIAnimationClip, std::nullopt, 0) : engine::ClipState();
        // The entry stays at the front while its clip plays and is removed in
        // OnKillUIAnimationEnd. With two deaths queued, the first plays, its end event removes it
        // and this loop then shows the second.
        if (showing) {
            showing.AddEvent(*this, 1.0f, [this] { OnKillUIAnimationEnd(); });
            return;
        }
        _killInfoList.pop_front();
    }
    _isAnimationRunning = false;
}

void KillInfoPanelController::OnKillUIAnimationEnd() {
    if (!_killInfoList.empty())
        _killInfoList.pop_front();
    PlayKillUIAnimation();
}

}  // namespace Glimmets
