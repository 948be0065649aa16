/*
 * Finds the first trophy above the player's highest fame and shows its picture, a slider over the
 * fame span leading to it and a "fame/threshold" label. Init looks up the services, lets
 * NextTrophy choose the target and its span, then hands the picture to the GUI item's SetImage.
 */
#include "lobby/trophy_road/TrophyButton.h"

#include <string>

#include "foundation/services/FindService.h"
#include "lobby/trophy_road/MaximumFame.h"
#include "lobby/trophy_road/TrophyButtonGUIItem.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/trophy/TrophyRoadService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

constexpr int kBeyondLastTrophy = 99999;

// Expects a non-empty list in ascending order of fame. The comparison is strict: with thresholds
// 100 and 300, fame 100 already targets the second trophy with the span 100 to 300, and fame 300
// returns that trophy again with the span 300 to kBeyondLastTrophy.
TrophyButtonGUIItem NextTrophy(const std::vector<TrophyItemData>& trophies, int fame) {
    const int last = static_cast<int>(trophies.size()) - 1;
    for (int i = 0; i <= last; ++i)
        if (trophies[i].requiredFame > fame)
            return {i, i > 0 ? trophies[i - 1].requiredFame : 0, trophies[i].requiredFame,
                    trophies[i]};
    return {last, trophies[last].requiredFame, kBeyondLastTrophy, trophies[last]};
}

}  // namespace

void TrophyButton::Init() {
    _trophyRoadService = FindService<TrophyRoadService>();
    _glimmetDataService = FindService<PvP::Data::GlimmetDataService>();
    _userDataService = FindService<UserDataService>();
    // NextTrophy indexes the last element, so an empty list must not reach it.
    if (!_trophyRoadService || _trophyRoadService->AllTrophyItemDatas.empty())
        return;
    const int fame = MaximumFame(_userDataService.Get());
    const TrophyButtonGUIItem target = NextTrophy(_trophyRoadService->AllTrophyItemDatas, fame);
    target.SetImage(_glimmetDataService.Get(), _userDataService.Get(), _trophyRoadService.Get(),
                    _nextTrophyImage.Get(), _nextTrophySecondaryImage.Get(), _nextTrophyText.Get());
    if (_fillSlider) {
        _fillSlider->SetMinValue(static_cast<float>(target.BaseThreshold));
        _fillSlider->SetMaxValue(static_cast<float>(target.NextThreshold));
        _fillSlider->SetValue(static_cast<float>(fame));
    }
    if (_medalText)
        _medalText->SetText(std::to_string(fame) + "/" + std::to_string(target.NextThreshold));
}

}  // namespace Glimmets::PvPBase::TrophyRoad
