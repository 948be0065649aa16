/*
 * Sets the contract between the popup manager and a popup, with a typed layer on top that checks
 * the data. The manager sets popupManager, passes the data and then calls Init. Begin follows the
 * end of the show clip, and Dispose runs just before the object is destroyed.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationPlayer.h"
#include "foundation/popups/BasePopupData.h"

namespace Glimmets {

class PopupManager;

// A modal popup: shown by the popup manager, with optional show and hide clips.
class BasePopup : public engine::Behaviour {
public:
    std::optional<std::string> ShowAnimation;
    std::optional<std::string> HideAnimation;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    // Not owned. While it is null, clicks, back presses and the end of the hide clip have no
    // effect on the popup.
    PopupManager* popupManager = nullptr;

    bool IsBegin = false;
    bool IsClosing = false;

    void Awake() override { PlayShowAnimation(); }
    void OnDestroy() override;

    virtual void SetPopupData(std::shared_ptr<BasePopupData> data) = 0;
    virtual std::shared_ptr<BasePopupData> GetPopupData() const = 0;
    virtual void Init() {}
    virtual void Begin() {}
    virtual void OnOutsideClick();
    virtual void OnBackButtonPressed();
    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    virtual void OnHideAnimationCompleted();
    virtual void OnShowAnimationCompleted();
    virtual void Dispose() {}

private:
    void PlayClip(const std::string& clip, void (BasePopup::*atEnd)());
    void StopAnimation();
    bool AcceptsInput() const { return IsBegin && !IsClosing; }
};

// A popup with data of its own type.
template <class T>
class BasePopupT : public BasePopup {
public:
    std::shared_ptr<T> PopupData;

    void SetPopupData(std::shared_ptr<BasePopupData> data) override {
        auto typed = std::dynamic_pointer_cast<T>(data);
        // Null data is accepted and clears PopupData. Data of another type throws, which the
        // manager catches and treats as a failed show.
        if (data && !typed)
            throw std::invalid_argument("Specified cast is not valid: popup data of another type");
        PopupData = std::move(typed);
    }
    std::shared_ptr<BasePopupData> GetPopupData() const override { return PopupData; }

    // Defined in PopupManager.h because it needs the complete manager type, so code that calls it
    // must include that header.
    void Hide();
};

}  // namespace Glimmets
