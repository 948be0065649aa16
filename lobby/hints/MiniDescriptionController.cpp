/*
 * Shows one-time hint bubbles and picks the one a screen may display. CheckDescription looks for
 * the first showable bubble, and Show marks it as seen through its info, so later checks pass it
 * over. A bubble can also show itself when enabled, and with the swipe option it listens to finger
 * updates until it is disabled or destroyed.
 */
#include "lobby/hints/MiniDescriptionController.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Finger.h"
#include "engine/input/GestureSystem.h"

namespace Glimmets {

bool MiniDescriptionController::IsShowable() const {
    return info && info->IsShowable();
}

void MiniDescriptionController::Show() {
    if (!IsShowable()) {
        SetObjectsActive(false);
        return;
    }
    SetObjectsActive(true);
    // IsShowable has already established that info holds a value.
    info->SetShow();
}

void MiniDescriptionController::Hide() {
    SetObjectsActive(false);
}

// Marks the hint as seen even if it was never displayed, so a later Show only hides it.
void MiniDescriptionController::SetShowEndHideObje() {
    if (info)
        info->SetShow();
    if (baseObje)
        baseObje->SetActive(false);
}

void MiniDescriptionController::SetObjectsActive(bool active) {
    if (baseObje)
        baseObje->SetActive(active);
    if (handObje)
        handObje->SetActive(active);
}

void MiniDescriptionController::ListenSwipeForHide() {
    engine::GestureSystem::current().onFingerUpdate.Add(
        *this, [this](const engine::Finger& finger) { OnFingerUpdate(finger); });
}

bool MiniDescriptionController::CheckSwipe(const engine::Finger& finger) const {
    // Both directions count, and the threshold itself does not: with 0.2, a movement of -0.5 hides
    // the bubble and one of 0.2 does not.
    return std::abs(finger.screenDelta().x) > _swipeDistanceThreshold;
}

void MiniDescriptionController::OnFingerUpdate(const engine::Finger& finger) {
    if (CheckSwipe(finger))
        Hide();
}

void MiniDescriptionController::OnEnable() {
    if (CheckSelfShow)
        Show();
    if (_listenSwipeForHide)
        ListenSwipeForHide();
}

void MiniDescriptionController::OnDisable() {
    if (baseObje)
        baseObje->SetActive(false);
    if (_listenSwipeForHide)
        StopListening();
}

void MiniDescriptionController::OnDestroy() {
    StopListening();
}

void MiniDescriptionController::StopListening() {
    // OnDisable and OnDestroy can run while the engine shuts down, so both the engine and its
    // gesture module are checked before use.
    if (!engine::Engine::HasCurrent())
        return;
    if (auto* gestures = engine::Engine::Current().FindModule<engine::GestureSystem>())
        gestures->onFingerUpdate.Remove(*this);
}

namespace {

// Climbs from the object to the root but leaves the root's own state out, so a screen that is not
// active yet can still be checked. If the root is no ancestor, the climb ends at the topmost
// object.
bool ActiveUpTo(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::GameObject* o = &object; o && o != &root; o = o->parent())
        if (!o->activeSelf())
            return false;
    return true;
}

}  // namespace

void CheckDescription(const MiniDescriptionControllers& bubbles,
                      const engine::GameObject* activeBelow) {
    for (const auto& bubble : bubbles) {
        if (!bubble || !bubble->IsShowable())
            continue;
        if (activeBelow && !ActiveUpTo(bubble->gameObject(), *activeBelow))
            continue;
        bubble->Show();
        // Stops after one bubble; the remaining ones wait for later checks.
        return;
    }
}

void HideAllDescription(const MiniDescriptionControllers& bubbles) {
    for (const auto& bubble : bubbles)
        if (bubble)
            bubble->Hide();
}

}  // namespace Glimmets
