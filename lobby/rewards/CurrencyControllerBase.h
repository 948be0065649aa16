#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"
#include "lobby/rewards/TweenUIFlow.h"

namespace Glimmets {
class UserDataService;
struct UserBalance;
}  // namespace Glimmets

namespace Glimmets::Currency {

// A counter of one balance of the session's profile: shows Amount, counts it to the stored
// balance over a short tween and receives gains as a reward flow whose icons add their share as
// they land. Main thread; the count-up dies with the counter. Changes stay in the session's
// profile until the next refresh replaces it. Without a loaded profile nothing changes.
class CurrencyControllerBase : public engine::Behaviour {
public:
    int Amount = 0;
    engine::Ref<engine::TextLabel> CurrencyText;
    engine::Ref<PvP::UI::TweenUIFlow> Flow;
    // Units one flow icon carries.
    int CountPerParticle = 1;
    // Default start of a gain flow.
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<Glimmets::UserDataService> UserDataService;

    // Reads the balance and shows it.
    virtual void Init();
    // Flies gainAmount into the counter from exitPoint (from StartPoint without one).
    virtual void Gain(int gainAmount, const engine::Transform& exitPoint);
    virtual void Gain(int gainAmount);
    // Jumps to the stored balance.
    virtual void SetToUserData();
    virtual void SetUserData(int amount);
    virtual void AddAmount(int amount);
    virtual void Decrease(int amount);
    // Counts from the number shown to the stored balance over 0.3 s.
    virtual void AnimateToUserData();

    void SetText();
    std::vector<int> CalculateFlowValues(int gainAmount) const;
    void Gain100();

protected:
    // The balance this counter shows, in the session's profile; null without one.
    virtual int* Balance(UserBalance& balance) const = 0;

private:
    int* StoredBalance() const;

    engine::Tween _amountChangeTween;
};

}  // namespace Glimmets::Currency
