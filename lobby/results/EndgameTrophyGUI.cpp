/*
 * Tracks a fame total along a list of items and draws the segment it lies in. Init fetches the
 * services and finds the starting segment, so it has to run before the other calls. GainFame then
 * tweens _currentValue towards _targetValue, and the tween's updates run OnFameGain, which plays
 * the unlock and moves to the next segment once the threshold is reached. SetValues takes the
 * segment's bounds and picture from the item list, and SetSlider puts the numbers on screen.
 * _currentIndex is the item being aimed at, while _passedIndex keeps an item from unlocking twice.
 */
#include "lobby/results/EndgameTrophyGUI.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "lobby/results/RevealTweens.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/trophy/TrophyRoadService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::BattleEnd {
namespace {

std::string TypeName(ItemType type) {
    static constexpr std::array<const char*, 15> kNames = {
        "",
        "GlimmetUnlock",
        "GlimmetLevelUp",
        "GlimmetEvolution",
        "SampleCurrency",
        "GameModeAchieve",
        "UserLevelAchieve",
        "GlimmetEvolutionAchieve",
        "DailyQuestAchieve",
        "WeeklyQuestAchieve",
        "SeasonalQuestAchieve",
        "FameCurrencyAchieve",
        "DnaCurrencyAchieve",
        "CoinCurrencyAchieve",
        "GemCurrencyAchieve",
    };
    // The table is indexed by the enum's numeric value, so its order has to follow ItemType. Zero
    // and values outside the table come out as a number: 15 gives "15".
    const auto index = static_cast<std::size_t>(type);
    return index > 0 && index < kNames.size() ? kNames[index] : std::to_string(index);
}

// A decimal id at the start of text; 0 when there is none.
int LeadingId(const std::string& text) {
    // atoi stops at the first character that is not a digit, so "12-3" gives 12.
    return std::atoi(text.c_str());
}

void SetSpriteOf(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image)
        image->SetSprite(sprite);
}

void ShowObject(const engine::Ref<engine::Image>& image, bool shown) {
    if (image)
        image->gameObject().SetActive(shown);
}

}  // namespace

const std::vector<TrophyItemData>& EndgameTrophyGUI::Items() const {
    // A static empty list lets the method return a reference even when there is no service.
    static const std::vector<TrophyItemData> kNone;
    return _trophyRoadService ? _trophyRoadService->AllTrophyItemDatas : kNone;
}

void EndgameTrophyGUI::Init(int beforeMedal, engine::Button& trophyButton) {
    _trophyButton = &trophyButton;
    _trophyRoadService = FindService<TrophyRoadService>();
    _userDataService = FindService<UserDataService>();
    _glimmetDataService = FindService<PvP::Data::GlimmetDataService>();
    // Both start at the total from before the battle, so the first gain counts up from there.
    _currentValue = _targetValue = static_cast<float>(beforeMedal);
    const auto& items = Items();
    const int count = static_cast<int>(items.size());
    _currentIndex = 0;
    // Relies on the items rising in requiredFame. With 100, 200 and 300, a total of 150 stops at
    // index 1; exactly 200 goes on to index 2, because an item whose requirement is met counts as
    // passed.
    while (_currentIndex < count && items[_currentIndex].requiredFame <= beforeMedal)
        ++_currentIndex;
    // Past every item: the last segment, already passed, so the bar shows full.
    if (count > 0 && _currentIndex == count)
        _currentIndex = count - 1;
    // With those same items, 150 gives current 1 and passed 0, so item 1 can still unlock. A total
    // of 350 gives 2 for both, and OnFameGain then plays nothing.
    _passedIndex = count > 0 && items[_currentIndex].requiredFame <= beforeMedal
                       ? _currentIndex
                       : _currentIndex - 1;
    SetValues();
    SetSlider();
}

void EndgameTrophyGUI::SetValues() {
    const auto& items = Items();
    if (items.empty()) {
        _baseValue = _nextValue = 0;
        return;
    }
    // The segment runs from the previous item's requirement to this one's; the first starts at 0.
    // With 100 and 200, index 1 spans 100 to 200.
    _baseValue = _currentIndex > 0 ? items[_currentIndex - 1].requiredFame : 0;
    _nextValue = items[_currentIndex].requiredFame;
    SetSprite(items[_currentIndex]);
}

void EndgameTrophyGUI::SetSlider() {
    if (_fillSlider) {
        // The range goes in before the value, so the value is set against the new segment and not
        // the one just left.
        _fillSlider->SetMinValue(static_cast<float>(_baseValue));
        _fillSlider->SetMaxValue(static_cast<float>(_nextValue));
        _fillSlider->SetValue(_currentValue);
    }
    if (!_medalText)
        return;
    // Halves round to the even neighbour.
    const std::string current = std::to_string(std::lrint(_currentValue));
    // A value of 149.6 with the next item at 200 reads "150/200".
    _medalText->SetText(Items().empty() ? current : current + "/" + std::to_string(_nextValue));
}

void EndgameTrophyGUI::Begin() {
    // The handle is kept so that OnDestroy can stop the tween.
    if (_trophyButton)
        _buttonTween = ScaleIn(_trophyButton->transform(), engine::Ease::OutBack);
}

void EndgameTrophyGUI::GainFame(int increaseAmount) {
    // Adds to the target and not to the value shown, so a gain that arrives during a count loses
    // nothing. From 100, a gain of 10 aims at 110; if another 10 comes while 104 is shown, the
    // count goes on from 104 to 120.
    _targetValue += static_cast<float>(increaseAmount);
    // Two running tweens would both write _currentValue, so the old one has to end first.
    _medalGainTween.Kill();
    _medalGainTween = engine::Tweens::To<float>(
        *this, [this] { return _currentValue; }, [this](float value) { _currentValue = value; },
        _targetValue, kScaleSeconds);
    // The same step runs on completion, so the bar and text are also refreshed when the count
    // ends.
    _medalGainTween.OnUpdate([this] { OnFameGain(); }).OnComplete([this] { OnFameGain(); });
}

void EndgameTrophyGUI::OnFameGain() {
    const auto& items = Items();
    // After the last item is passed _currentIndex stays on it and equals _passedIndex, which keeps
    // its unlock from replaying on later updates.
    if (!items.empty() && _currentIndex > _passedIndex &&
        _currentValue >= static_cast<float>(items[_currentIndex].requiredFame)) {
        PlayUnlockAnimations();
        _passedIndex = _currentIndex;
        if (_currentIndex + 1 < static_cast<int>(items.size()))
            ++_currentIndex;
        // Refreshes the bounds and picture after the index moves. Passing 200 of 100, 200 and 300
        // turns the bar's range from 100-200 into 200-300.
        SetValues();
    }
    SetSlider();
}

void EndgameTrophyGUI::SetSprite(const TrophyItemData& item) {
    engine::Log::Info("Item type " + TypeName(item.type) + " Description: " + item.description +
                      " Code: " + item.code + " Name: " + item.name);
    switch (item.type) {
        case ItemType::GlimmetUnlock:
            ShowObject(_nextTrophySecondaryImage, false);
            SetSpriteOf(_nextTrophyImage, ProfileSprite(LeadingId(item.code)));
            break;
        case ItemType::GlimmetLevelUp: {
            // "<creature id>-<level>"
            ShowObject(_nextTrophySecondaryImage, true);
            // For "12-3" the text shows "3" and the picture is that of creature 12. A code without
            // a dash is shown whole.
            const auto dash = item.code.rfind('-');
            if (_nextTrophyText)
                _nextTrophyText->SetText(dash == std::string::npos ? item.code
                                                                   : item.code.substr(dash + 1));
            SetSpriteOf(_nextTrophyImage, ProfileSprite(LeadingId(item.code)));
            break;
        }
        default: {
            ShowObject(_nextTrophySecondaryImage, false);
            const auto* model = _trophyRoadService
                                    ? _trophyRoadService->AllItems.GetModel(item.type, item.code)
                                    : nullptr;
            SetSpriteOf(_nextTrophyImage, model ? model->ItemSprite : std::string());
            break;
        }
    }
}

std::string EndgameTrophyGUI::ProfileSprite(int glimmetId) const {
    // The lookup takes two steps, from id to asset code and from asset code to catalogue record. A
    // missing service or a miss at either step gives an empty name.
    if (!_userDataService || !_glimmetDataService)
        return {};
    const auto code = _userDataService->GetGlimmetAssetCodeWithId(glimmetId);
    const auto model =
        code ? _glimmetDataService->GetBaseSceneGlimmetWithAssetCode(*code) : std::nullopt;
    return model ? model->PersistentData.UIData.ProfileSprite : std::string();
}

void EndgameTrophyGUI::PlayUnlockAnimations() {
    // Counts the unlock even when there is no player or clip to show it.
    ++_unlockCount;
    if (_animationPlayer && !_unlockedClip.empty())
        _animationPlayer->Play(_unlockedClip, std::nullopt, 0.0f);
}

void EndgameTrophyGUI::OnDestroy() {
    // The count-up's callbacks capture this object, so it must not outlive it.
    _medalGainTween.Kill();
    _buttonTween.Kill();
}

}  // namespace Glimmets::BattleEnd
