/*
 * Runs the bounty rounds by holding up to two current targets and paying stars for their deaths or
 * survival. Each "target" message first settles the old round in OnCountdownFinish and then
 * installs the new targets through SetNewTargets, which also announces them and resets the clock.
 * Death and revive events change only the current targets' state and the killer's stars. The
 * target pointers refer into elements_, so that must be built before they are set.
 */
#include "modes/wanted/WantedCombatInterface.h"

#include <algorithm>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "modes/framework/CreatureSprites.h"
#include "modes/framework/HudWidgets.h"
#include "online/transport/TransportEvents.h"

namespace Glimmets::PvP::UI {
namespace {

constexpr int kRounds = 4;
constexpr int kSurvivalStars = 3;

}  // namespace

void WantedCombatInterface::OnInit() {
    Listen<GlimmetDeadEvent>([this](GlimmetDeathInfo info) { OnGlimmetDead(info); },
                             Until::Destroyed);
    Listen<GlimmetReviveEvent>([this](PvPCharacterStateMachine* c) { OnGlimmetRevive(c); },
                               Until::Destroyed);
    HandleMessage<WantedTargetCommand>(
        "target", "SOCKET (target): ", [this](const WantedTargetCommand& command) {
            // The old round is settled first, because SetNewTargets replaces the target pointers
            // and resets HasDeadBefore, which the survival stars depend on.
            OnCountdownFinish();
            SetNewTargets(command.roundTime, command.targets);
        });
    HandleMessage<SocketCommand>(
        "eg", "SOCKET (eg): ", [this](const SocketCommand&) { _roundTimer.Kill(); });
    ListenToMessages(Until::Destroyed);

    elements_.Build(Characters(), Player(), Indicators);
    UpdateRoundImage();
    const auto* start = StartMessage();
    SetNewTargets(start ? start->roundTime : 0, start ? start->targets : std::vector<Target>{});
    _roundTimer = RoundClock::StartTimer(*this, [this] { RoundCountdownTimer(); });
}

WantedModeInterfaceElement* WantedCombatInterface::TargetElement(const std::vector<Target>& targets,
                                                                 std::size_t index) const {
    // The log counts targets from one, so a missing index 1 is reported as target 2.
    if (index >= targets.size()) {
        engine::Log::Error("Wanted: no target " + std::to_string(index + 1) + " in the round");
        return nullptr;
    }
    auto* element = elements_.FindById(targets[index].id);
    if (!element)
        engine::Log::Error("Wanted: unknown target id " + std::to_string(targets[index].id));
    return element;
}

void WantedCombatInterface::SetNewTargets(int roundTime, const std::vector<Target>& targets) {
    // Every element is cleared, not just the last two targets, so no mark or death from the
    // previous round carries over.
    elements_.ForEach([](WantedModeInterfaceElement& element) {
        element.SetTarget(false, 1);
        element.HasDeadBefore = false;
    });
    target1_ = TargetElement(targets, 0);
    target2_ = TargetElement(targets, 1);
    // A non-null target proves that its entry in targets exists, so indexing is within range. For
    // a null target the old reward value stays, but AnnounceTargets hides its indicator.
    if (target1_) {
        Target1RewardStarCount = targets[0].stars;
        if (target1_->IndicatorOffScreen)
            target1_->IndicatorOffScreen->SetArrowTexture(arrowTextureType1);
        target1_->SetTarget(true, Target1RewardStarCount);
    }
    if (target2_) {
        Target2RewardStarCount = targets[1].stars;
        if (target2_->IndicatorOffScreen)
            target2_->IndicatorOffScreen->SetArrowTexture(arrowTextureType2);
        target2_->SetTarget(true, Target2RewardStarCount);
    }
    AnnounceTargets();
    clock_.SetCountdownTime(static_cast<float>(roundTime));

    IsPlayerTarget = false;
    for (auto* target : CurrentTargets())
        IsPlayerTarget = IsPlayerTarget || IsPlayer(target->AppendedCharacter.Get());
    HudWidgets::SetActive(_youAreTargetObj, IsPlayerTarget);
    HudWidgets::SetActive(_roundIndexUIObj, !IsPlayerTarget);
    // After 2 seconds this brings back the round panel that AnnounceTargets has just hidden.
    engine::Tweens::DelayedCall(*this, 2.0f, [this] { UpdateRoundImage(); });
}

void WantedCombatInterface::AnnounceTargets() {
    auto announce = [](const engine::Ref<WantedModeTargetIndicator>& indicator,
                       const WantedModeInterfaceElement* target, int reward) {
        HudWidgets::SetActive(indicator, target != nullptr);
        if (indicator && target && target->AppendedCharacter)
            indicator->SetTargetIndicator(
                CreatureSprites::TargetIndicator(*target->AppendedCharacter),
                CreatureSprites::GlimmetName(*target->AppendedCharacter), reward);
    };
    announce(_target1Indicator, target1_, Target1RewardStarCount);
    announce(_target2Indicator, target2_, Target2RewardStarCount);
    HudWidgets::SetActive(_roundPanel, false);
    HudWidgets::SetActive(_targetsPanel, true);
}

void WantedCombatInterface::UpdateRoundImage() {
    // The number of ended rounds is also the index of the current one, so the images up to and
    // including it are active: with _roundIndex 2, images 0, 1 and 2.
    for (std::size_t i = 0; i < _roundIndexImage.size(); ++i)
        HudWidgets::SetSprite(_roundIndexImage[i],
                              static_cast<int>(i) <= _roundIndex ? _activeSprite : _deactiveSprite);
    HudWidgets::SetActive(_roundPanel, true);
    HudWidgets::SetActive(_targetsPanel, false);
}

void WantedCombatInterface::RoundCountdownTimer() {
    int left = std::max(0, clock_.RemainingSeconds());
    HudWidgets::SetText(_roundCountDown, std::to_string(left));
    if (_roundIndex < static_cast<int>(RoundImages.size())) {
        float roundTime = clock_.RoundTime();
        // The image fills as time passes: in a 60-second round with 45 seconds left it is at 0.25.
        // A round time of 0 counts as full, which avoids dividing by zero.
        float fill = roundTime > 0 ? std::clamp((roundTime - left) / roundTime, 0.0f, 1.0f) : 1;
        HudWidgets::SetFill(RoundImages[_roundIndex], fill);
    }
}

void WantedCombatInterface::OnCountdownFinish() {
    // The finished round's image is filled before the index moves on, since a late tick may have
    // left it short of full.
    if (_roundIndex < static_cast<int>(RoundImages.size()))
        HudWidgets::SetFill(RoundImages[_roundIndex], 1);
    _roundIndex += 1;
    for (auto* target : CurrentTargets()) {
        // HasDeadBefore stays set after a revive, so a target that died once in the round gets no
        // survival stars even if it is alive at the end.
        if (!target->HasDeadBefore) {
            target->OnKill(kSurvivalStars);
            UpdateScoreBoard();
        }
    }
    if (_roundIndex == kRounds)
        HudWidgets::SetText(_nextRoundText, "Game End");
}

std::vector<WantedModeInterfaceElement*> WantedCombatInterface::CurrentTargets() const {
    std::vector<WantedModeInterfaceElement*> targets;
    for (auto* target : {target1_, target2_})
        if (target)
            targets.push_back(target);
    return targets;
}

void WantedCombatInterface::OnGlimmetDead(const GlimmetDeathInfo& info) {
    auto* dead = info.DeadGlimmet.Get();
    auto targets = CurrentTargets();
    // The check on dead keeps a null character from matching a target whose own character
    // reference is empty.
    auto found = std::find_if(targets.begin(), targets.end(),
                              [&](auto* t) { return dead && t->AppendedCharacter.Get() == dead; });
    if (found == targets.end())
        return;
    auto* target = *found;
    target->HasDeadBefore = true;
    target->ShowIndicator(false);
    auto* killer = info.KillerGlimmet.Get();
    // A target that kills itself pays nobody, and neither does a killer without an element. The
    // reward is not limited to the first death: a target that revives and is killed again in the
    // same round pays again.
    if (killer != dead)
        if (auto* hunter = elements_.Find(killer))
            hunter->OnKill(target->RewardStarCount);
    UpdateScoreBoard();
}

void WantedCombatInterface::OnGlimmetRevive(PvPCharacterStateMachine* character) {
    for (auto* target : CurrentTargets())
        if (character && target->AppendedCharacter.Get() == character && target->IsTarget)
            target->ShowIndicator(true);
}

void WantedCombatInterface::OnReconnection(const RoomInfoCommand& reply) {
    // An empty target list keeps the current targets, and so does a single match between the reply
    // and them. Otherwise the reply's targets are installed, with the countdown set to the start
    // message's full round time.
    bool keepsTargets = reply.targets.empty();
    for (const auto& target : reply.targets)
        for (auto* current : CurrentTargets())
            keepsTargets = keepsTargets || (current->AppendedCharacter &&
                                            current->AppendedCharacter->Id == target.id);
    if (!keepsTargets) {
        const auto* start = StartMessage();
        SetNewTargets(start ? start->roundTime : 0, reply.targets);
    }
    // Totals are written after any change of targets, and the scoreboard is refreshed once they
    // are all in.
    ForEachScore(reply, [this](const BattleScore& score) {
        if (auto* element = elements_.FindById(score.user->id))
            element->UpdateStarCount(score.stars);
    });
    UpdateScoreBoard();
}

void WantedCombatInterface::UpdateScoreBoard() {
    UpdateStarScoreboard(modePlayerScoreItem.Get(), modeBestScoreItem.Get(), GetPlayerStarScore(),
                         GetBestStarScore());
}

int WantedCombatInterface::GetPlayerStarScore() const {
    return elements_.Player() ? elements_.Player()->StarCount : 0;
}

int WantedCombatInterface::GetBestStarScore() const {
    return BestEnemyStars(elements_);
}

}  // namespace Glimmets::PvP::UI
