/*
 * Builds a horizontal bar with a pin per trophy at equal spacing and sizes a fill to the player's
 * current fame. Init creates the pins before it sizes the fill, because FillWidth reads the
 * thresholds back from the pins. GetRatio reads the width Init left on the fill, so it is
 * meaningful only after Init. ForceInit removes the old pins and runs Init again on the stored
 * trophies.
 */
#include "lobby/trophy_road/SliderController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/services/FindService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

int CurrentFame(const UserDataService* userData) {
    if (!userData || !userData->userData.profileData ||
        !userData->userData.profileData->userBalance)
        return 0;
    return userData->userData.profileData->userBalance->CurrentFame;
}

void SetWidth(engine::RectTransform& rect, float width) {
    rect.SetSizeDelta({width, rect.sizeDelta().y});
}

}  // namespace

void SliderController::Init(const std::vector<TrophyItemData>& trophyItemDatas) {
    _userDataService = FindService<UserDataService>();
    _trophyItemDatas = trophyItemDatas;
    const float w = _widthPerObject;
    if (_background)
        SetWidth(*_background, w * static_cast<float>(_trophyItemDatas.size() + 1));
    // Pin i stands at step i + 1, leaving the bar's start for zero fame. With three trophies and a
    // step of 500 the pins are at 500, 1000 and 1500 on a background 2000 long.
    for (std::size_t i = 0; i < _trophyItemDatas.size(); ++i) {
        engine::GameObject& object = engine::Instantiate(
            _pinTemplate, _background ? &_background->transform() : &transform());
        engine::RectTransform::Of(object).SetAnchoredPosition(
            {w * static_cast<float>(i + 1), 0.0f});
        Pin* pin = object.GetComponent<Pin>();
        if (!pin)
            pin = &object.AddComponent<Pin>();
        pin->Init(_trophyItemDatas[i].requiredFame);
        _pins.emplace_back(*pin);
    }
    const int fame = CurrentFame(_userDataService.Get());
    if (_medalText)
        _medalText->SetText(std::to_string(fame));
    if (_fill) {
        SetWidth(*_fill, FillWidth(fame));
        _fill->transform().SetAsLastSibling();
    }
}

// Interpolates between the pins around fame, since equal steps can cover unequal fame spans. With
// pins at 100 and 300 and a step of 500, fame 200 gives 500 * 100 / 200 + 500 = 750.
float SliderController::FillWidth(int fame) const {
    if (_pins.empty())
        return 0.0f;
    // Fame above the last threshold keeps this default, so the last segment's slope carries the
    // fill on past the last pin.
    std::size_t k = _pins.size() - 1;
    for (std::size_t i = 0; i < _pins.size(); ++i)
        if (_pins[i] && _pins[i]->MedalCount() >= fame) {
            k = i;
            break;
        }
    const float w = _widthPerObject;
    const int next = _pins[k]->MedalCount();
    const int base = k > 0 ? _pins[k - 1]->MedalCount() : 0;
    const float basePos = k > 0 ? w * static_cast<float>(k) : 0.0f;
    // Equal thresholds would divide by zero below. This happens when the first trophy needs 0
    // fame, where base is also 0.
    if (next == base)
        return fame >= next ? basePos + w : basePos;
    return w * static_cast<float>(fame - base) / static_cast<float>(next - base) + basePos;
}

void SliderController::ForceInit() {
    for (const auto& pin : _pins)
        if (pin)
            engine::Destroy(&pin->gameObject());
    // Init only appends to _pins, so the list has to be empty before it runs again.
    _pins.clear();
    const std::vector<TrophyItemData> kept = _trophyItemDatas;
    Init(kept);
}

float SliderController::GetRatio() const {
    const float length = _widthPerObject * static_cast<float>(_trophyItemDatas.size());
    if (length == 0.0f || !_fill)
        return 0.0f;
    return _fill->sizeDelta().x / length;
}

}  // namespace Glimmets::PvPBase::TrophyRoad
