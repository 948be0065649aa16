/*
 * Shows popups from loaded templates and keeps one blocker behind the newest. A show runs as a
 * routine: the data joins the loading list, the template is loaded and instantiated, and the popup
 * joins the active list. Hiding takes the popup out of the active list, plays its hide clip and
 * ends in HideAnimationCompleted, which destroys it and picks the new current popup. SetBlocker
 * places the blocker from the state of both lists.
 */
#include "foundation/popups/PopupManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/routine/FrameWait.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/startup/AssetLoaderService.h"

namespace Glimmets {

void PopupManager::Init() {
    backButtonPressedEvent_ = serviceLocator()->Get<BackButtonPressedEvent>();
    popupShowEvent_ = serviceLocator()->Get<PopupShowEvent>();
    popupHideEvent_ = serviceLocator()->Get<PopupHideEvent>();
    assetLoaderService_ = serviceLocator()->Get<AssetLoaderService>();
    if (popupBlocker)
        popupBlocker->popupManager = this;
}

void PopupManager::Begin() {
    SetReady();
    if (backButtonPressedEvent_)
        backButtonPressedEvent_->Subscribe(this, &PopupManager::OnBackButtonPressed);
}

void PopupManager::Dispose() {
    if (backButtonPressedEvent_)
        backButtonPressedEvent_->UnSubscribe(this, &PopupManager::OnBackButtonPressed);
}

void PopupManager::Show(std::shared_ptr<BasePopupData> data) {
    if (!data)
        return;
    StartRoutine(ShowRoutine(std::move(data)));
}

engine::Routine PopupManager::ShowRoutine(std::shared_ptr<BasePopupData> data) {
    if (IsOpen(data->Name))
        co_return;
    // The entry is added and the blocker raised before the load starts, so clicks are already
    // caught while the template is on its way.
    loadingPopups_.push_back(data);
    SetBlockerVisibility(!data->InvisibleBlocker);
    SetBlocker();

    std::optional<engine::Asset> asset;
    if (assetLoaderService_) {
        auto load = assetLoaderService_->LoadAssetAsync(data->Name);
        co_await engine::WaitUntil([&load] { return load.IsCompleted(); });
        asset = load.Result();
    }
    co_await engine::NextFrame();

    auto stopLoading = [this, &data] {
        // Compares pointers, so another request with the same name but its own data object stays
        // listed.
        std::erase(loadingPopups_, data);
        SetBlocker();
    };
    // A popup that cannot be shown must not leave the blocker raised for it.
    auto fail = [&stopLoading](const std::string& problem, engine::GameObject* instance) {
        engine::Log::Error(problem);
        if (instance)
            engine::DestroyImmediate(instance);
        stopLoading();
    };
    if (!asset || !asset->prefab) {
        fail("Popup template could not be loaded: " + data->Name, nullptr);
        co_return;
    }
    engine::GameObject& instance =
        engine::Instantiate(*asset->prefab, panel ? &panel->transform() : nullptr);
    auto* popup = instance.GetComponent<BasePopup>();
    if (!popup) {
        fail("Popup template has no popup component: " + data->Name, &instance);
        co_return;
    }
    popup->popupManager = this;
    try {
        popup->SetPopupData(data);
    } catch (const std::invalid_argument& e) {
        fail("Popup " + data->Name + " cannot take its data: " + e.what(), &instance);
        co_return;
    }
    // IsOpen and GetActivePopup search by this object name, while Hide compares the name in the
    // data, so the two must agree.
    instance.SetName(data->Name);
    // The popup joins the active list before stopLoading removes its loading entry. In the other
    // order SetBlocker could find both lists empty and switch the blocker off under a popup that
    // is just opening.
    activePopups_.emplace_back(popup);
    currentPopup_ = popup;
    popup->Init();
    stopLoading();
    if (popupShowEvent_)
        popupShowEvent_->Fire(popup);
}

void PopupManager::StartHide(std::size_t index) {
    // The popup is taken out of the list before its clip is played. Without a clip,
    // PlayHideAnimation runs HideAnimationCompleted at once, which edits the same list and could
    // leave index pointing at another entry.
    engine::Ref<BasePopup> popup = activePopups_[index];
    activePopups_.erase(activePopups_.begin() + static_cast<long>(index));
    if (popup)
        popup->PlayHideAnimation();
}

void PopupManager::HideCurrent() {
    // References to popups destroyed elsewhere are null, and one at the end would be taken for the
    // newest popup.
    std::erase_if(activePopups_, [](const auto& p) { return !p; });
    if (!activePopups_.empty())
        StartHide(activePopups_.size() - 1);
}

void PopupManager::Hide(const std::string& name) {
    for (std::size_t i = 0; i < activePopups_.size(); ++i) {
        auto data = activePopups_[i] ? activePopups_[i]->GetPopupData() : nullptr;
        if (data && data->Name == name) {
            StartHide(i);
            return;
        }
    }
    engine::Log::Warning("Popup " + name + " is not found.");
}

void PopupManager::HideAll() {
    // The number of rounds is fixed up front. With three entries of which one is already
    // destroyed, two rounds hide a popup and the third finds the list empty and does nothing.
    for (std::size_t count = activePopups_.size(); count > 0; --count)
        HideCurrent();
}

bool PopupManager::IsOpen(const std::string& name) const {
    return GetActivePopup(name) != nullptr;
}

BasePopup* PopupManager::GetActivePopup(const std::string& name) const {
    // Searches from the newest popup back, so the latest one wins if two share a name.
    for (auto it = activePopups_.rbegin(); it != activePopups_.rend(); ++it)
        if (*it && (*it)->gameObject().name() == name)
            return it->Get();
    return nullptr;
}

std::vector<BasePopup*> PopupManager::GetActivePopups() const {
    std::vector<BasePopup*> popups;
    for (const auto& p : activePopups_)
        if (p)
            popups.push_back(p.Get());
    return popups;
}

bool PopupManager::IsAnyPopupOpen() const {
    return std::any_of(activePopups_.begin(), activePopups_.end(),
                       [](const auto& p) { return p && !p->IsClosing; });
}

bool PopupManager::IsLoading(const std::string& name) const {
    return std::any_of(loadingPopups_.begin(), loadingPopups_.end(),
                       [&](const auto& d) { return d->Name == name; });
}

bool PopupManager::IsLoading(const std::shared_ptr<BasePopupData>& data) const {
    // Looks for this very data object, unlike the overload that goes by name.
    return std::find(loadingPopups_.begin(), loadingPopups_.end(), data) != loadingPopups_.end();
}

void PopupManager::SetBlockerVisibility(bool visible) {
    if (popupBlocker)
        popupBlocker->SetVisible(visible);
}

void PopupManager::SetBlocker() {
    if (!popupBlocker)
        return;
    engine::GameObject& blocker = popupBlocker->gameObject();
    engine::Transform& blockerTransform = blocker.transform();
    if (!loadingPopups_.empty()) {
        blocker.SetActive(true);
        // While anything is loading, the blocker goes after its siblings, the popups already open
        // included.
        blockerTransform.SetAsLastSibling();
    } else if (!GetActivePopups().empty()) {
        blocker.SetActive(true);
        engine::Transform* parent = blockerTransform.parent();
        int count = parent ? parent->childCount() : 1;
        // Leaves one sibling after the blocker. With four children, the blocker among them, it
        // gets index 2 and the last child keeps index 3. With a single child the lower bound gives
        // 0 instead of -1.
        blockerTransform.SetSiblingIndex(std::max(0, count - 2));
    } else {
        blocker.SetActive(false);
    }
}

void PopupManager::HideAnimationCompleted(BasePopup& popup) {
    // Held here because destroying the popup releases its own reference, and the hide event still
    // needs the data.
    std::shared_ptr<const BasePopupData> data = popup.GetPopupData();
    popup.Dispose();
    engine::DestroyImmediate(&popup.gameObject());
    // Drops references that the destruction has turned null, since the last entry is dereferenced
    // next.
    std::erase_if(activePopups_, [](const auto& p) { return !p; });
    if (!activePopups_.empty()) {
        currentPopup_ = activePopups_.back();
        auto currentData = currentPopup_->GetPopupData();
        // The blocker is shared, so it must take on the option of the popup that is now on top.
        SetBlockerVisibility(!(currentData && currentData->InvisibleBlocker));
    } else {
        currentPopup_ = nullptr;
    }
    SetBlocker();
    if (popupHideEvent_)
        popupHideEvent_->Fire(data);
}

void PopupManager::OnBackButtonPressed(bool) {
    // The current popup can be one that is still playing its hide clip. It ignores the press
    // itself, so the popup below is not hidden by mistake.
    if (BasePopup* current = CurrentPopup())
        current->OnBackButtonPressed();
}

}  // namespace Glimmets
