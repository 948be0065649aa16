#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "lobby/hints/DescriptionInfo.h"

namespace engine {
struct Finger;
}

namespace Glimmets {

// A one-time hint bubble: shown at most once per device (its key then holds 1), hidden by its
// screen closing or, with the swipe option, by a sideways finger movement.
class MiniDescriptionController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> baseObje;
    engine::Ref<engine::GameObject> handObje;
    std::optional<DescriptionInfo> info;
    // Shows itself when its object becomes active.
    bool CheckSelfShow = false;
    bool _listenSwipeForHide = false;
    // Horizontal finger movement per frame, in pixels, above which a swipe hides the bubble.
    float _swipeDistanceThreshold = 0.2f;

    // A bubble without info is never showable.
    bool IsShowable() const;
    // Displays the bubble and marks it seen, or hides it when it has been seen.
    void Show();
    void Hide();
    void SetShowEndHideObje();
    void ListenSwipeForHide();
    bool CheckSwipe(const engine::Finger& finger) const;
    void OnFingerUpdate(const engine::Finger& finger);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetObjectsActive(bool active);
    void StopListening();
};

using MiniDescriptionControllers = std::vector<engine::Ref<MiniDescriptionController>>;

// The screen rule: the first showable bubble of the list is shown. With a root, bubbles whose
// objects are inactive between themselves and that root are passed over.
void CheckDescription(const MiniDescriptionControllers& bubbles,
                      const engine::GameObject* activeBelow = nullptr);
void HideAllDescription(const MiniDescriptionControllers& bubbles);

}  // namespace Glimmets
