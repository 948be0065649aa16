/*
 * Keeps one process-wide set of online settings and picks backend addresses from it. Set installs
 * a candidate only after Validate accepts its address and session secrets, so Current returns
 * either the defaults or settings that passed.
 */
#include "online/http/OnlineSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace Glimmets {
namespace {

// The local static is built on first use, so it is ready even for a caller that runs during static
// initialization.
OnlineSettings& Installed() {
    static OnlineSettings settings;
    return settings;
}

// Bytes from 0x80 up fail whether char is signed (negative) or unsigned (above 0x7e).
bool IsPrintableAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

bool IsDigits(const std::string& text) {
    // isdigit is undefined for negative values other than EOF, hence the cast.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

const char* BuiltInAddress(UrlVersions version) {
    switch (version) {
        case UrlVersions::QA:
            return OnlineSettings::kQAAddress;
        case UrlVersions::TF:
            return OnlineSettings::kTFAddress;
        case UrlVersions::Prod:
            return OnlineSettings::kProdAddress;
        case UrlVersions::Local:
            return OnlineSettings::kLocalAddress;
    }
    // Reached only for a value outside the enum; IsAllowedBaseAddress refuses the empty text.
    return "";
}

}  // namespace

std::string OnlineSettings::BaseAddress(UrlVersions version) const {
    if (version != environment || backendUrl.empty())
        return BuiltInAddress(version);
    // Request paths bring their own leading "/", so "host//" is cut down to "host".
    std::string address = backendUrl;
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

std::string OnlineSettings::Validate() const {
    std::string address = BaseAddress(environment);
    if (!IsAllowedBaseAddress(environment, address))
        return "The backend address \"" + address +
               "\" is not usable: give scheme and host only, with https outside Local";
    return SessionSecretsProblem(sessionKey, sessionIv);
}

std::string OnlineSettings::SessionSecretsProblem(const std::string& key, const std::string& iv) {
    if (key.size() != 32 || !IsPrintableAscii(key))
        return "The session key must be 32 ASCII characters";
    if (iv.size() != 16 || !IsDigits(iv))
        return "The session IV must be 16 ASCII digits";
    return "";
}

const OnlineSettings& OnlineSettings::Current() {
    return Installed();
}

bool OnlineSettings::Set(const OnlineSettings& settings) {
    std::string problem = settings.Validate();
    if (!problem.empty()) {
        engine::Log::Error(problem);
        return false;
    }
    Installed() = settings;
    return true;
}

}  // namespace Glimmets
