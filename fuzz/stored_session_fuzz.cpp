// The stored session as the sign-in reads it from the preferences: Base64 of AES cipher text
// under the built-in key, whose plain text is the sign-in reply or the credentials; and the
// save time beside them. Text stored the way the sign-in stores it must read back the same.
#include <cstdlib>
#include <string>

#include "FuzzReaders.h"
#include "FuzzWorld.h"
#include "online/auth/AuthValues.h"
#include "online/auth/CryptographyService.h"
#include "online/auth/StoredSession.h"
#include "online/protocol/UserRecords.h"
#include "platform/Utf8.h"

using namespace Glimmets;

namespace {

const CryptographyService& Cryptography() {
    static Fuzz::FuzzWorld world;
    static CryptographyService& service =
        world.Create("CryptographyService").AddComponent<CryptographyService>();
    return service;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string stored(Fuzz::Text(data, size));
    if (auto plain = Cryptography().AESDecryption(stored))
        Fuzz::ParseEach<UserInfoData, AuthValues>(*plain);
    StoredSession::DecodeSaveTime(stored);
    if (!platform::IsValidUtf8(stored))
        return 0;
    const auto cipher = Cryptography().AESEncryption(stored);
    if (!cipher || Cryptography().AESDecryption(*cipher) != stored)
        std::abort();
    Fuzz::ParseEach<UserInfoData, AuthValues>(stored);
    return 0;
}
