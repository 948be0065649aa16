#pragma once

#include <deque>
#include <string>

#include "battle/events/BattleEvents.h"
#include "battle/interfaces/KillInfoPanelController.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {

// The kill feed of the Deathmatch, Team and Shootout HUDs: a banner showing who killed whom,
// one death at a time, for one play of its clip each, first in first out. A death is copied
// (portraits and user names) when it is added, so the feed never holds a character. Names show
// as plain text. Main thread only; the clip's end event belongs to the showing that started it.
class KillInfoPanelController : public PvP::KillInfoPanelController {
public:
    // One queued death as the banner shows it.
    struct KillInfo {
        std::string KillerSprite;
        std::string DeadSprite;
        std::string KillerName;
        std::string VictimName;
    };

    engine::Ref<engine::Image> _killerGlimmetImg;
    engine::Ref<engine::Image> _deadGlimmetImg;
    engine::Ref<engine::TextLabel> _killerNameText;
    engine::Ref<engine::TextLabel> _victimNameText;
    std::string _killUIAnimationClip;  // the banner's show-and-hide clip
    engine::Ref<engine::AnimationPlayer> _animation;

    void AddKillInfo(const PvP::GlimmetDeathInfo& info) override;

    bool IsAnimationRunning() const { return _isAnimationRunning; }
    const std::deque<KillInfo>& Queue() const { return _killInfoList; }

private:
    void PlayKillUIAnimation();
    void OnKillUIAnimationEnd();

    std::deque<KillInfo> _killInfoList;  // the first entry is the one on show
    bool _isAnimationRunning = false;
};

}  // namespace Glimmets
