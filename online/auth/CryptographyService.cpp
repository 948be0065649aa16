/*
 * Turns text into Base64 cipher text and back, stopping with none at the first step that fails.
 * Both directions read key and iv on each call, so changing either leaves earlier stored values
 * unreadable.
 */
#include "online/auth/CryptographyService.h"

#include "engine/Log.h"
#include "platform/Utf8.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace Glimmets {

void CryptographyService::Init() {
    std::string problem = OnlineSettings::SessionSecretsProblem(key, iv);
    if (!problem.empty())
        engine::Log::Error("CryptographyService: " + problem);
}

std::optional<std::string> CryptographyService::AESEncryption(const std::string& inputData) const {
    auto cipher = platform::AesCbc::Encrypt(inputData, key, iv);
    if (!cipher)
        return std::nullopt;
    return platform::Base64::Encode(*cipher);
}

std::optional<std::string> CryptographyService::AESDecryption(const std::string& inputData) const {
    auto cipher = platform::Base64::Decode(inputData);
    if (!cipher)
        return std::nullopt;
    auto plain = platform::AesCbc::Decrypt(*cipher, key, iv);
    // A wrong key can by chance still yield valid padding; the UTF-8 check rejects most such
    // results.
    if (!plain || !platform::IsValidUtf8(*plain))
        return std::nullopt;
    return plain;
}

}  // namespace Glimmets
