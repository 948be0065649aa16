#pragma once

#include <functional>
#include <string>

namespace Glimmets {

// The identity and options of one popup request.
struct BasePopupData {
    virtual ~BasePopupData() = default;

    // The template's key in the asset catalogue; the popup's object is named after it.
    std::string Name;
    // The blocker behind the popup is transparent (it still catches clicks).
    bool InvisibleBlocker = false;
    // Runs when the popup's object is destroyed.
    std::function<void()> OnDestroy;
};

// Popup data made from a name alone.
struct DefaultPopupData : BasePopupData {
    explicit DefaultPopupData(std::string name) { Name = std::move(name); }
};

}  // namespace Glimmets
