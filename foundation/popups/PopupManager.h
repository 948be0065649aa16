/*
 * Declares the manager that runs popups from request to destruction, and defines the typed popup's
 * Hide, which needs the manager's full type. Callers use the show and hide methods.
 * HideAnimationCompleted is the popup's answer when its hide clip has ended, and the blocker reads
 * CurrentPopup to know where a click belongs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/popups/BasePopup.h"
#include "foundation/popups/PopupBlocker.h"
#include "foundation/services/Service.h"

namespace Glimmets {

class AssetLoaderService;
class BackButtonPressedEvent;
class PopupHideEvent;
class PopupShowEvent;

// The stack of modal popups over every scene, with one shared blocker behind the newest.
class PopupManager : public ServiceT<PopupManager> {
public:
    engine::Ref<PopupBlocker> popupBlocker;
    // Parent of the popup instances and the blocker.
    engine::Ref<engine::GameObject> panel;

    void Init() override;
    void Begin() override;
    void Dispose() override;

    void Show(std::shared_ptr<BasePopupData> data);
    void HideCurrent();
    void Hide(const std::string& name);
    void HideAll();
    // False for a popup that is still loading or already hiding, because neither is in the active
    // list.
    bool IsOpen(const std::string& name) const;
    BasePopup* GetActivePopup(const std::string& name) const;
    std::vector<BasePopup*> GetActivePopups() const;
    bool IsAnyPopupOpen() const;
    bool IsLoading(const std::string& name) const;
    bool IsLoading(const std::shared_ptr<BasePopupData>& data) const;
    BasePopup* CurrentPopup() const { return currentPopup_.Get(); }

    void SetBlockerVisibility(bool visible);
    void SetBlocker();
    void HideAnimationCompleted(BasePopup& popup);
    void OnBackButtonPressed(bool pressed);

private:
    engine::Routine ShowRoutine(std::shared_ptr<BasePopupData> data);
    void StartHide(std::size_t index);

    // Ordered from oldest to newest. A popup leaves as soon as its hide starts, and an entry turns
    // null if its object is destroyed elsewhere.
    std::vector<engine::Ref<BasePopup>> activePopups_;
    // Requests whose popup is not up yet. A single entry is enough to keep the blocker raised.
    std::vector<std::shared_ptr<BasePopupData>> loadingPopups_;
    // Can still refer to a popup during its hide clip, when it has already left activePopups_.
    engine::Ref<BasePopup> currentPopup_;
    engine::Ref<BackButtonPressedEvent> backButtonPressedEvent_;
    engine::Ref<PopupShowEvent> popupShowEvent_;
    engine::Ref<PopupHideEvent> popupHideEvent_;
    engine::Ref<AssetLoaderService> assetLoaderService_;
};

template <class T>
void BasePopupT<T>::Hide() {
    if (popupManager && PopupData)
        popupManager->Hide(PopupData->Name);
}

}  // namespace Glimmets
