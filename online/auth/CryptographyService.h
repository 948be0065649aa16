#pragma once

#include <optional>
#include <string>

#include "foundation/services/Service.h"
#include "online/http/OnlineSettings.h"

namespace Glimmets {

// Encryption of stored values: AES-256-CBC with PKCS7 padding, Base64 of the cipher bytes.
// The key and IV are settings, the same on every run so that stored values stay readable;
// nothing logs them.
class CryptographyService : public ServiceT<CryptographyService> {
public:
    // 32 ASCII characters.
    std::string key = OnlineSettings::kDefaultSessionKey;
    // 16 ASCII digits.
    std::string iv = OnlineSettings::kDefaultSessionIv;

    void Init() override;
    void Begin() override { SetReady(); }

    // The Base64 cipher text of the text's UTF-8 bytes; none when the key or IV is unusable.
    std::optional<std::string> AESEncryption(const std::string& inputData) const;
    // The text again; none unless the input is Base64 of a cipher text under this key whose
    // plain bytes are UTF-8.
    std::optional<std::string> AESDecryption(const std::string& inputData) const;
};

}  // namespace Glimmets
