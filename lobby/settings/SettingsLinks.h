#pragma once

#include <string>

namespace Glimmets {

// The addresses the settings screen opens; set with the scene.
struct SettingsLinks {
    std::string support;
    std::string privacyPolicy;
    std::string home;
    std::string discord;
    std::string twitter;
};

}  // namespace Glimmets
