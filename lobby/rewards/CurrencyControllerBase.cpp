/*
 * Keeps a displayed number in step with one balance in the session's profile. A gain is split into
 * icon values and handed to the flow, and each landing calls AddAmount, which changes the stored
 * balance at once and then restarts the count-up. The stored balance therefore leads and Amount
 * trails it until the tween ends. Subclasses pick the balance through Balance, and access goes
 * through StoredBalance, which gives null while no profile is loaded.
 */
#include "lobby/rewards/CurrencyControllerBase.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "lobby/rewards/FlowValues.h"
#include "online/user/UserDataService.h"

namespace Glimmets::Currency {
namespace {

constexpr float kCountDuration = 0.3f;

}  // namespace

void CurrencyControllerBase::Init() {
    UserDataService = FindService<Glimmets::UserDataService>();
    SetToUserData();
}

void CurrencyControllerBase::Gain(int gainAmount, const engine::Transform& exitPoint) {
    // A zero gain must stop here, because FlowValues would still return one value, 0, and launch
    // an icon for it.
    if (gainAmount == 0 || !Flow)
        return;
    const engine::Vector3 start = exitPoint.position();
    // Nothing is credited yet: with CountPerParticle 30, a gain of 100 lands as 30, 30, 30 and 10.
    Flow->Use<int>(
        {start.x, start.y}, [this](int value) { AddAmount(value); },
        CalculateFlowValues(gainAmount));
}

void CurrencyControllerBase::Gain(int gainAmount) {
    if (StartPoint)
        Gain(gainAmount, *StartPoint);
}

void CurrencyControllerBase::Gain100() {
    Gain(100);
}

void CurrencyControllerBase::SetToUserData() {
    if (const int* balance = StoredBalance())
        Amount = *balance;
    SetText();
}

void CurrencyControllerBase::SetUserData(int amount) {
    if (int* balance = StoredBalance())
        *balance = amount;
    Amount = amount;
    SetText();
}

void CurrencyControllerBase::AddAmount(int amount) {
    if (int* balance = StoredBalance())
        *balance += amount;
    AnimateToUserData();
}

void CurrencyControllerBase::Decrease(int amount) {
    AddAmount(-amount);
}

void CurrencyControllerBase::AnimateToUserData() {
    const int* balance = StoredBalance();
    if (!balance)
        return;
    // Two tweens must not both write Amount. The new one starts from the number reached: at 25 on
    // the way to 40, adding 30 counts from 25 to 70.
    _amountChangeTween.Kill();
    _amountChangeTween = engine::Tweens::To<int>(
        *this, [this] { return Amount; },
        [this](int value) {
            Amount = value;
            SetText();
        },
        *balance, kCountDuration);
    _amountChangeTween.OnComplete([this] { SetText(); });
}

void CurrencyControllerBase::SetText() {
    if (CurrencyText)
        CurrencyText->SetText(std::to_string(Amount));
}

std::vector<int> CurrencyControllerBase::CalculateFlowValues(int gainAmount) const {
    return PvP::UI::FlowValues(gainAmount, CountPerParticle);
}

// Points into the profile, so it is looked up on each call and must not be kept across a refresh.
int* CurrencyControllerBase::StoredBalance() const {
    if (!UserDataService || !UserDataService->userData.profileData)
        return nullptr;
    auto& balance = UserDataService->userData.profileData->userBalance;
    return balance ? Balance(*balance) : nullptr;
}

}  // namespace Glimmets::Currency
