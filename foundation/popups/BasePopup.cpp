/*
 * Takes a popup from its show clip to its hide clip and turns outside clicks and the back button
 * into a hide. Either clip may be missing, and then its completion step runs at once. Input counts
 * only between the end of showing and the start of hiding.
 */
#include "foundation/popups/BasePopup.h"

#include "engine/Engine.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {

void BasePopup::OnDestroy() {
    ServiceLocator* locator = ServiceLocator::Instance();
    // Objects are destroyed during shutdown too, and the data's callback must not run then.
    if (!locator || locator->IsQuiting() || engine::Engine::Current().IsQuitting())
        return;
    if (auto data = GetPopupData(); data && data->OnDestroy)
        data->OnDestroy();
}

void BasePopup::OnOutsideClick() {
    if (AcceptsInput() && popupManager)
        popupManager->HideCurrent();
}

void BasePopup::OnBackButtonPressed() {
    if (AcceptsInput() && popupManager)
        popupManager->HideCurrent();
}

void BasePopup::PlayClip(const std::string& clip, void (BasePopup::*atEnd)()) {
    auto state = animationPlayer->Play(clip);
    state.AddEvent(*this, 1.0f, [this, atEnd] { (this->*atEnd)(); });
}

void BasePopup::PlayShowAnimation() {
    if (ShowAnimation && animationPlayer)
        PlayClip(*ShowAnimation, &BasePopup::OnShowAnimationCompleted);
    else
        OnShowAnimationCompleted();
}

void BasePopup::PlayHideAnimation() {
    // Set before the clip starts. The popup has already left the manager's list, so a second back
    // press during the clip would otherwise hide the popup underneath.
    IsClosing = true;
    if (HideAnimation && animationPlayer)
        PlayClip(*HideAnimation, &BasePopup::OnHideAnimationCompleted);
    else
        OnHideAnimationCompleted();
}

void BasePopup::StopAnimation() {
    if (animationPlayer)
        animationPlayer->Stop();
}

void BasePopup::OnShowAnimationCompleted() {
    IsBegin = true;
    StopAnimation();
    Begin();
}

void BasePopup::OnHideAnimationCompleted() {
    StopAnimation();
    // The manager destroys this popup inside the call, so no member may be touched after it.
    if (popupManager)
        popupManager->HideAnimationCompleted(*this);
}

}  // namespace Glimmets
