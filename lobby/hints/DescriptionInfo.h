#pragma once

#include <string>

namespace Glimmets {

// A hint bubble's key in the preferences store (absent or 0: not yet shown, 1: shown) and its
// authored text.
struct DescriptionInfo {
    std::string Identifier;
    std::string Description;

    bool IsShowable() const;
    void SetShow() const;
};

}  // namespace Glimmets
