#pragma once

#include <string>

#include "online/http/UrlVersions.h"

namespace Glimmets {

// Settings of the online services for one run, given by the app before the initializing scene
// is built.
struct OnlineSettings {
    static constexpr const char* kLocalAddress = "http://127.0.0.1:8080";
    static constexpr const char* kQAAddress = "https://qa.glimmets.example";
    static constexpr const char* kTFAddress = "https://tf.glimmets.example";
    static constexpr const char* kProdAddress = "https://api.glimmets.example";
    // Key and IV of the stored session; the same on every run so stored sessions stay readable.
    static constexpr const char* kDefaultSessionKey = "Gl1mmetsSt0redSess10nKey#2024v01";
    static constexpr const char* kDefaultSessionIv = "7305918264403172";

    UrlVersions environment = UrlVersions::Local;
    // Replaces the built-in address of the chosen environment when not empty.
    std::string backendUrl;
    // 32 ASCII characters.
    std::string sessionKey = kDefaultSessionKey;
    // 16 ASCII digits.
    std::string sessionIv = kDefaultSessionIv;

    // The base address of an environment: the override for the chosen one, else the built-in one.
    std::string BaseAddress(UrlVersions version) const;

    // What is wrong with the settings, or the empty text when they can be used.
    std::string Validate() const;
    // What is wrong with a session key and IV (never quoting them), or the empty text.
    static std::string SessionSecretsProblem(const std::string& key, const std::string& iv);

    static const OnlineSettings& Current();
    // Installs settings that validate; otherwise logs the problem, keeps the current settings and
    // returns false.
    static bool Set(const OnlineSettings& settings);
};

}  // namespace Glimmets
